#include "platform/DesktopActivityHelper.h"

#include <fmt/format.h>

#include <memory>
#include <stdexcept>
#include <utility>

namespace platform {

DesktopActivityHelper::DesktopActivityHelper(std::string version, std::string commit)
    : version_(std::move(version)), commit_(std::move(commit)) {}

void DesktopActivityHelper::Install(std::string version, std::string commit) {
    NativeBridge::Register(
        kClassName, std::make_shared<DesktopActivityHelper>(std::move(version), std::move(commit)));
}

std::string DesktopActivityHelper::Call(std::string_view method,
                                        const std::vector<NativeArg>& /*args*/) {
    if (method == "getGitHubLog") return fmt::format("version {}\ncommit {}", version_, commit_);
    throw std::invalid_argument(fmt::format("ActivityHelper has no method {}", method));
}

}  // namespace platform
