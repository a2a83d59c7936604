#pragma once
// A button's one click event: the button's "OnClick" raises it for whoever listens.

#include "engine/core/Behaviour.h"
#include "engine/ui/Callbacks.h"

namespace zentorra {

class ButtonClickedEvent : public engine::Behaviour {
public:
    engine::ui::Callbacks<> onClicked;
    void RaiseClicked() { onClicked(); }

protected:
    void Awake() override { Answers("OnClick", &ButtonClickedEvent::RaiseClicked); }
};

}  // namespace zentorra
