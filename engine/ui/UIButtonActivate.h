#pragma once
// Switches an object on or off when its own object is clicked.

#include "engine/core/Behaviour.h"

namespace engine::ui {

class UIButtonActivate : public Cloneable<UIButtonActivate, Behaviour> {
public:
    Ref<GameObject> target;
    bool state = true;

protected:
    void Awake() override;

private:
    void OnClick();
};

}  // namespace engine::ui
