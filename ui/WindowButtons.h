#pragma once
// Buttons that open windows: through the scene's window queue, or through the popup manager by
// class name (active at once).

#include <string>

#include "engine/core/Behaviour.h"

namespace zentorra {

class WindowsManagerShowWindow : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> window;

    // Queues `window` on the scene's queue; logs "No window is provided" without one.
    void OnClick();

protected:
    void Awake() override;
};

class OnClickEnableWindow : public engine::Behaviour {
public:
    // The class name of a registered window.
    std::string windowToEnable;

    // Opens that window at once; a name of no window class opens nothing.
    void OnClick();

protected:
    void Awake() override;
};

}  // namespace zentorra
