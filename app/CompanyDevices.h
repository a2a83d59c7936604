#pragma once
// The maker's registered test devices, a data asset packed under "data/Company_Devices": a JSON
// object whose "deviceIds" lists the devices as {"id": ..., "description": ...}. On a registered
// device the test branches of the game open (the app clock's day shift); every other device runs
// the game as shipped. An asset with an empty list registers no device.

#include <optional>
#include <string>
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

    // Whether this device's id (DeviceIdPlugin::GetDeviceId) is one of deviceIds. Worked out on
    // the first call and kept: a change of the asset or of the device shows at the next start.
    // A device without an id is never registered, and no device is in a build without the debug
    // tools (BREVANTO_DEBUG_TOOLS).
    bool CompanyDevice();

    // Reads "deviceIds"; an entry that is not an object with a non-empty text "id" is skipped
    // with a warning (which never shows an id).
    static CompanyDevices FromJson(const engine::Json& asset);

    std::vector<AllowedDevice> deviceIds;

    // The debug switch that lets a registered device send tracking events and charges too.
    // Process-wide, off at every start, never saved.
    static inline bool TrackingAllowed = false;

private:
    static CompanyDevices Load();

    std::optional<bool> answer_;
};

}  // namespace zentorra
