#pragma once
// The phone's installed-apps plugin: which of a list of packages are installed, and opening a
// package (or its store page) with a campaign tag. The desktop stand-in records every call,
// reports no package installed and opens nothing; tests script its answer.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/service/Service.h"

namespace platform {

class InstalledApps : public engine::Service<InstalledApps> {
public:
    virtual ~InstalledApps() = default;
    // One character per package, in order: "0" not installed, anything else installed. Nothing
    // when the plugin cannot answer.
    virtual std::optional<std::string> checkInstalledApps(
        const std::vector<std::string>& packages) = 0;
    virtual void openApp(const std::string& package, const std::string& referrer) = 0;

    // The desktop stand-in.
    static std::unique_ptr<InstalledApps> MakeDefault();
};

class DesktopInstalledApps final : public InstalledApps {
public:
    std::optional<std::string> checkInstalledApps(
        const std::vector<std::string>& packages) override;
    void openApp(const std::string& package, const std::string& referrer) override;

    // The scripted answer of the next checks; unset answers "0" for every package.
    std::optional<std::string> answer;
    // "check a,b,c" and "open <package> <referrer>", in order.
    std::vector<std::string> calls;
};

}  // namespace platform
