/*
 * Answers messages from the scene and the overlay by switching two objects on or off, each only
 * when it is set.
 */
#include "debug/DebugGameTriggerBox.h"

#include "engine/core/GameObject.h"

namespace zentorra::debug {

void DebugGameTriggerBox::AwakeOnRegisteredDevice() {
    Answers("OnDoubleClick", &DebugGameTriggerBox::OnDoubleClick);
    Answers("ShowFPS", &DebugGameTriggerBox::ShowFPS);
    Answers("HideFPS", &DebugGameTriggerBox::HideFPS);
}

void DebugGameTriggerBox::Start() {
    if (debugObject) debugObject->SetActive(false);
}

void DebugGameTriggerBox::OnDoubleClick() {
    // The flag flips even without an object, so it follows the messages received, not what is
    // visible.
    showDebug = !showDebug;
    if (debugObject) debugObject->SetActive(showDebug);
}

void DebugGameTriggerBox::ShowFPS() {
    if (FPSPanel) FPSPanel->SetActive(true);
}

void DebugGameTriggerBox::HideFPS() {
    if (FPSPanel) FPSPanel->SetActive(false);
}

}  // namespace zentorra::debug
