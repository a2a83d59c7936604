#pragma once
// The desktop's stand-in for the native activity helper: "getGitHubLog" answers the build's
// version and source commit, as the phone's build log would.

#include <string>
#include <string_view>
#include <vector>

#include "platform/NativeBridge.h"

namespace platform {

class DesktopActivityHelper : public NativePlugin {
public:
    static constexpr const char* kClassName = "com.zentorra.helpers.ActivityHelper";

    DesktopActivityHelper(std::string version, std::string commit);
    // Registers a helper for this run's engine.
    static void Install(std::string version, std::string commit);

    std::string Call(std::string_view method, const std::vector<NativeArg>& args) override;

private:
    std::string version_;
    std::string commit_;
};

}  // namespace platform
