/*
 * Answers the game's questions about the device, mostly by asking native plugins through Ask,
 * which turns a missing plugin or a throwing call into nothing so that the caller can pick its own
 * fallback. Model, system version and the blank-id check read NativeDevice instead. The language
 * and the generated id come from the preferences.
 */
#include "services/DeviceIdPlugin.h"

#include <exception>
#include <optional>
#include <random>

#include "engine/storage/Prefs.h"
#include "platform/DesktopDevicePlugins.h"
#include "platform/NativeBridge.h"
#include "platform/NativeDevice.h"

namespace zentorra {
namespace {

// The plugin's answer; nothing when the plugin is missing or the call fails.
std::optional<std::string> Ask(const char* className, const char* method) {
    platform::NativePlugin* plugin = platform::NativeBridge::Instance(className);
    if (plugin == nullptr) return std::nullopt;
    try {
        return plugin->Call(method, {});
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace

std::string DeviceIdPlugin::GetDeviceId() {
    return Ask(platform::kDeviceIdPluginClass, "getDeviceId").value_or("");
}

std::string DeviceIdPlugin::GenerateIDForUnidentifiableAndroid(int size) {
    auto& prefs = engine::Prefs::Current();
    constexpr const char* kKey = "player_cached_uia";
    // A stored id wins whatever size is asked for, so the id stays the same from call to call.
    if (prefs.HasKey(kKey)) return prefs.GetString(kKey, "");
    std::random_device source;
    std::uniform_int_distribution<int> letter('A', 'Z');
    std::string id;
    for (int i = 0; i < size; ++i) id += static_cast<char>(letter(source));
    prefs.SetString(kKey, id);
    // Flushed at once, so a sudden exit does not lose the id and lead to a different one next
    // time.
    prefs.Flush();
    return id;
}

std::string DeviceIdPlugin::GetClientVersion() {
    return Ask(platform::kDeviceIdPluginClass, "getVersionCode").value_or("1.0");
}

std::string DeviceIdPlugin::GetGoogleAdId() {
    const auto id = Ask(platform::kAdIdPluginClass, "getGoogleAdId");
    // An empty answer counts as none here, whereas the value_or fallbacks in the other getters let
    // an empty answer through.
    return id && !id->empty() ? *id : "NA";
}

std::string DeviceIdPlugin::GetCountry() {
    return Ask(platform::kDeviceIdPluginClass, "getCountry").value_or("");
}

std::string DeviceIdPlugin::GetMacAddress() {
    return Ask(platform::kDeviceIdPluginClass, "getMacAddress").value_or("");
}

bool DeviceIdPlugin::identifiableDevice() {
    const auto& id = platform::NativeDevice::Answers().deviceId;
    // With no id reported, the device still counts as identifiable.
    return !id || *id != kBlankAndroidId;
}

std::string DeviceProperties::LocaleFromDevice() {
    return Ask(platform::kDevicePropertiesClass, "getLocaleFromDevice").value_or("en-US");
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
    // Left optional, so a missing answer stays distinct from an empty token.
    return Ask(platform::kRemoteNotificationPluginClass, "getRegistrationToken");
}

}  // namespace zentorra
