#pragma once
// The one guard of the debug tools: every debug behaviour derives from DebugBehaviour, which asks
// the registered-device gate when the behaviour wakes. On a device the gate does not know, the
// behaviour disables itself, deactivates its object and its own wake never runs, so none of its
// controls, panels or read-outs can be reached; on a registered device it wakes as any behaviour
// does.

#include "engine/core/Behaviour.h"

namespace zentorra::debug {

class DebugBehaviour : public engine::Behaviour {
public:
    // Whether this device may run the debug tools (the gate's answer; none without its list).
    static bool RegisteredDevice();

protected:
    void Awake() final;
    // The tool's own wake, on a registered device only.
    virtual void AwakeOnRegisteredDevice() {}
};

}  // namespace zentorra::debug
