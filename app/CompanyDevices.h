#pragma once
// The maker's registered test devices, a data asset packed under "data/Company_Devices": a JSON
// object whose lists name the devices. "deviceIds" and "allowedAddresses" (hardware addresses,
// upper case) register a device; "allowedIDFAs", "allowedEmails" and "lowEndDevices" are carried
// for people and no test reads them. Devices are {"id": ..., "description": ...}. On a registered
// device the test branches of the game open (the app clock's day shift, the debug tools); every
// other device runs the game as shipped. An asset with empty lists registers no device.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Json;
}

namespace zentorra {

struct AllowedDevice {
    std::string id;           // matched exactly, letter case included
    std::string description;  // whose device it is, for people
};

class CompanyDevices {
public:
    // The asset, loaded on the first call and kept by the running engine; nullptr without one.
    static CompanyDevices* Instance();

    // Whether this device's id (DeviceIdPlugin::GetDeviceId) is one of deviceIds or, failing
    // that, its upper-cased hardware address one of allowedAddresses. Worked out on the first
    // call and kept: a change of the asset or of the device shows at the next start. A device
    // without an id matches by address only; a placeholder address never matches. No device is
    // registered in a build without the debug tools (BREVANTO_DEBUG_TOOLS).
    bool CompanyDevice();

    // Whether `address` is one that devices report when they hide theirs: empty, all zeros, or
    // the fixed "02:00:00:00:00:00" of newer systems. Such an address identifies no device.
    static bool PlaceholderAddress(std::string_view address);

    // Reads the lists; an entry that is not an object with a non-empty text "id" (or, in the text
    // lists, not a non-empty text) is skipped with a warning that never shows the entry, and so
    // is a placeholder in allowedAddresses.
    static CompanyDevices FromJson(const engine::Json& asset);

    std::vector<AllowedDevice> allowedAddresses;
    std::vector<AllowedDevice> allowedIDFAs;
    std::vector<AllowedDevice> deviceIds;
    std::vector<std::string> allowedEmails;
    std::vector<std::string> lowEndDevices;

    // The debug switch that lets a registered device send tracking events and charges too.
    // Process-wide, off at every start, never saved.
    static inline bool TrackingAllowed = false;

private:
    static CompanyDevices Load();
    bool Matches() const;

    std::optional<bool> answer_;
};

}  // namespace zentorra
