#include "services/DeviceIdPlugin.h"

#include <random>

#include "engine/storage/Prefs.h"
#include "platform/NativeDevice.h"

namespace zentorra {

std::string DeviceIdPlugin::GetDeviceId() {
    return platform::NativeDevice::Answers().deviceId.value_or("");
}

std::string DeviceIdPlugin::GenerateIDForUnidentifiableAndroid(int size) {
    auto& prefs = engine::Prefs::Current();
    constexpr const char* kKey = "player_cached_uia";
    if (prefs.HasKey(kKey)) return prefs.GetString(kKey, "");
    std::random_device source;
    std::uniform_int_distribution<int> letter('A', 'Z');
    std::string id;
    for (int i = 0; i < size; ++i) id += static_cast<char>(letter(source));
    prefs.SetString(kKey, id);
    prefs.Flush();
    return id;
}

std::string DeviceIdPlugin::GetClientVersion() {
    return platform::NativeDevice::Answers().versionCode.value_or("1.0");
}

std::string DeviceIdPlugin::GetGoogleAdId() {
    const auto& id = platform::NativeDevice::Answers().googleAdId;
    return id && !id->empty() ? *id : "NA";
}

std::string DeviceIdPlugin::GetCountry() {
    return platform::NativeDevice::Answers().country.value_or("");
}

std::string DeviceIdPlugin::GetMacAddress() {
    return platform::NativeDevice::Answers().macAddress.value_or("");
}

bool DeviceIdPlugin::identifiableDevice() {
    const auto& id = platform::NativeDevice::Answers().deviceId;
    return !id || *id != kBlankAndroidId;
}

std::string DeviceProperties::LocaleFromDevice() {
    return platform::NativeDevice::Answers().locale.value_or("en-US");
}

std::string DeviceProperties::MacAddress() {
    return DeviceIdPlugin::GetMacAddress();
}
std::string DeviceProperties::DeviceModel() {
    return platform::NativeDevice::Answers().model;
}
std::string DeviceProperties::OSVersion() {
    return platform::NativeDevice::Answers().os;
}

std::string DeviceProperties::LanguageCode() {
    return engine::Prefs::Current().GetString("Language", "");
}

std::optional<std::string> DeviceProperties::notificationToken() {
    return platform::NativeDevice::Answers().registrationToken;
}

}  // namespace zentorra
