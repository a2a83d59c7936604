#pragma once
// The device-id plugin and device properties as the game sees them, with the fallbacks used when
// the native instance is missing.

#include <optional>
#include <string>

namespace zentorra {

class DeviceIdPlugin {
public:
    // Stands as the player's device id when the device cannot be identified.
    static constexpr const char* UNIDENTIFIABLE_ANDROID_DEVICE = "unidentifiableAndroid";
    // The id some devices report for every unit of a model: no identity.
    static constexpr const char* kBlankAndroidId = "9774d56d682e549c";

    // The native device id; empty when there is none.
    static std::string GetDeviceId();
    // The identifier kept under "player_cached_uia"; made of `size` random upper-case letters
    // (and stored, flushed) the first time.
    static std::string GenerateIDForUnidentifiableAndroid(int size);
    // The app's version code; "1.0" when the native instance is missing.
    static std::string GetClientVersion();
    // The advertising id; "NA" when there is none.
    static std::string GetGoogleAdId();
    // The device's country code; "" when the native instance is missing.
    static std::string GetCountry();
    static std::string GetMacAddress();
    // "dummyIosId" on iOS; this build has none.
    static std::string GetIdfa() { return ""; }
    // The engine's own device identifier is not the blank one some devices report.
    static bool identifiableDevice();
};

class DeviceProperties {
public:
    // The device's locale; "en-US" when the native instance is missing.
    static std::string LocaleFromDevice();
    static std::string LoadingTime() { return "0"; }
    static std::string MacAddress();
    static std::string DeviceModel();
    static std::string OSVersion();
    // The preference "Language"; "" when unset.
    static std::string LanguageCode();
    static std::string Platform() { return "android"; }
    static std::string Idfa() { return DeviceIdPlugin::GetIdfa(); }
    // The push registration token; nothing when the native instance is missing.
    static std::optional<std::string> notificationToken();
};

}  // namespace zentorra
