#include "platform/DesktopDeeplinkPlugin.h"

#include <fmt/format.h>

#include <memory>
#include <stdexcept>
#include <utility>

namespace platform {

DesktopDeeplinkPlugin& DesktopDeeplinkPlugin::Install() {
    auto plugin = std::make_shared<DesktopDeeplinkPlugin>();
    DesktopDeeplinkPlugin& installed = *plugin;
    NativeBridge::Register(kClassName, std::move(plugin));
    return installed;
}

std::string DesktopDeeplinkPlugin::Call(std::string_view method,
                                        const std::vector<NativeArg>& /*args*/) {
    calls_.emplace_back(method);
    if (method == "getAction") return std::exchange(action_, {});
    if (method == "getNotificationData") return std::exchange(notificationData_, {});
    if (method == "getActionParameters" || method == "getSwipedNotification" ||
        method == "getReferal") {
        return {};
    }
    throw std::invalid_argument(fmt::format("DeeplinkPlugin has no method {}", method));
}

}  // namespace platform
