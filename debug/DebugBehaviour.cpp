#include "debug/DebugBehaviour.h"

#include "app/CompanyDevices.h"
#include "engine/core/GameObject.h"

namespace zentorra::debug {

bool DebugBehaviour::RegisteredDevice() {
    CompanyDevices* devices = CompanyDevices::Instance();
    return devices != nullptr && devices->CompanyDevice();
}

void DebugBehaviour::Awake() {
    if (!RegisteredDevice()) {
        // Off twice over: an object switched back on later still carries a disabled tool.
        SetEnabled(false);
        gameObject().SetActive(false);
        return;
    }
    AwakeOnRegisteredDevice();
}

}  // namespace zentorra::debug
