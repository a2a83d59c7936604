#pragma once
// The opener of the cheats overlay: a screen area whose double click ("OnDoubleClick") shows or
// hides the overlay's object, and which shows or hides the frame-rate label ("ShowFPS",
// "HideFPS"). It starts with the overlay hidden.

#include "debug/DebugBehaviour.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace zentorra::debug {

class DebugGameTriggerBox : public DebugBehaviour {
public:
    bool showDebug = false;
    engine::Ref<engine::GameObject> debugObject;
    engine::Ref<engine::GameObject> FPSPanel;

    void OnDoubleClick();
    void ShowFPS();
    void HideFPS();

protected:
    void AwakeOnRegisteredDevice() override;
    void Start() override;
};

}  // namespace zentorra::debug
