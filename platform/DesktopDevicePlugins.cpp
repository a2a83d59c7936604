#include "platform/DesktopDevicePlugins.h"

#include <fmt/format.h>

#include <optional>
#include <stdexcept>
#include <string_view>

#include "platform/NativeDevice.h"

namespace platform {
namespace {

using Answer = std::optional<std::string> DeviceAnswers::*;

struct Method {
    std::string_view name;
    Answer answer;
};

class DesktopDevicePlugin final : public NativePlugin {
public:
    DesktopDevicePlugin(std::string_view className, std::vector<Method> methods)
        : className_(className), methods_(std::move(methods)) {}

    std::string Call(std::string_view method, const std::vector<NativeArg>& /*args*/) override {
        for (const Method& known : methods_) {
            if (known.name != method) continue;
            const std::optional<std::string>& answer = NativeDevice::Answers().*known.answer;
            if (!answer)
                throw std::runtime_error(
                    fmt::format("{}.{}: the device has no answer", className_, method));
            return *answer;
        }
        throw std::invalid_argument(fmt::format("{} has no method {}", className_, method));
    }

private:
    std::string_view className_;
    std::vector<Method> methods_;
};

}  // namespace

std::vector<std::pair<std::string, std::shared_ptr<NativePlugin>>> DesktopDevicePlugins() {
    const auto make = [](const char* className, std::vector<Method> methods) {
        return std::pair<std::string, std::shared_ptr<NativePlugin>>(
            className, std::make_shared<DesktopDevicePlugin>(className, std::move(methods)));
    };
    return {make(kDeviceIdPluginClass, {{"getVersionCode", &DeviceAnswers::versionCode},
                                        {"getDeviceId", &DeviceAnswers::deviceId},
                                        {"getMacAddress", &DeviceAnswers::macAddress},
                                        {"getCountry", &DeviceAnswers::country}}),
            make(kAdIdPluginClass, {{"getGoogleAdId", &DeviceAnswers::googleAdId}}),
            make(kDevicePropertiesClass, {{"getLocaleFromDevice", &DeviceAnswers::locale}}),
            make(kRemoteNotificationPluginClass,
                 {{"getRegistrationToken", &DeviceAnswers::registrationToken}})};
}

}  // namespace platform
