/*
 * Records app checks and openings as text lines and answers checks from a script or with zeros.
 */
#include "platform/InstalledApps.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace platform {

std::unique_ptr<InstalledApps> InstalledApps::MakeDefault() {
    return std::make_unique<DesktopInstalledApps>();
}

std::optional<std::string> DesktopInstalledApps::checkInstalledApps(
    const std::vector<std::string>& packages) {
    calls.push_back(fmt::format("check {}", fmt::join(packages, ",")));
    // A scripted answer goes out unchanged, whatever its length; otherwise three packages give
    // "000".
    if (answer) return answer;
    return std::string(packages.size(), '0');
}

void DesktopInstalledApps::openApp(const std::string& package, const std::string& referrer) {
    calls.push_back(fmt::format("open {} {}", package, referrer));
}

}  // namespace platform
