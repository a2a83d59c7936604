#pragma once
// A display of the player's holdings that can hold the value it shows (a window animating the
// credits holds its copy while the real amount moves on). The machine screen's currency display
// implements it.

#include "engine/core/Behaviour.h"

namespace zentorra {

class HoldableStatView : public engine::Behaviour {
public:
    virtual void SetHoldDisplayValue(bool hold) = 0;
};

}  // namespace zentorra
