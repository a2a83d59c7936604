#pragma once
// Desktop stand-in for the phone's device plugins (device id, advertising id, device properties,
// push registration). Each answer is optional: an empty optional is what the phone gives when the
// plugin's instance is missing, and the callers fall back as they do there.

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/service/Service.h"

namespace platform {

struct DeviceAnswers {
    std::optional<std::string> deviceId;
    std::optional<std::string> versionCode;
    std::optional<std::string> country;
    std::optional<std::string> macAddress;
    std::optional<std::string> googleAdId;
    std::optional<std::string> registrationToken;
    std::optional<std::string> locale;
    std::string model;
    std::string os;
};

// Tests and tools install other answers: NativeDevice::Scoped(std::make_unique<NativeDevice>(a)).
class NativeDevice : public engine::Service<NativeDevice> {
public:
    explicit NativeDevice(DeviceAnswers answers) : answers_(std::move(answers)) {}

    static const DeviceAnswers& Answers() { return Current().answers_; }

    // What this desktop answers: a stable id kept in the app's data folder (made on first use),
    // the build's version code, the country of the environment's locale name, no hardware
    // address, advertising id or push token, and the machine and system names.
    static std::unique_ptr<NativeDevice> MakeDefault();

    // The build's version code, as the store knows it.
    static constexpr const char* kVersionCode = "1";

private:
    DeviceAnswers answers_;
};

}  // namespace platform
