#pragma once
// Put on a button or toggle: its click ("OnClick") or change ("OnToggle", with the state)
// dispatches eventName through the event dispatcher, on this object only or to every listener.

#include <string>

#include "engine/core/Behaviour.h"

namespace zentorra {

class OnClickDispatchEvent : public engine::Behaviour {
public:
    std::string eventName;
    bool local = true;

    void OnClick();
    void OnToggle(bool isOn);

protected:
    void Awake() override;
};

}  // namespace zentorra
