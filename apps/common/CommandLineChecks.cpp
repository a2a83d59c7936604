#include "apps/common/CommandLineChecks.h"

#include <fmt/format.h>

namespace zentorra::cli {

std::string PlainNumber(double value) {
    return fmt::format("{:.15g}", value);
}

CLI::Validator NotEmpty(const std::string& what) {
    return CLI::Validator(
        [what](std::string& input) -> std::string {
            return input.empty() ? "needs " + what + ", not an empty text" : std::string();
        },
        what);
}

}  // namespace zentorra::cli
