#pragma once
// The machine screen's display of the player's credits, as far as the UI framework uses it: the
// switch that holds its shown value. The display itself comes with the machine screen.

#include "ui/numbers/HoldableStatView.h"

namespace zentorra {

class CurrencyStatView : public engine::Cloneable<CurrencyStatView, HoldableStatView> {
public:
    bool holdDisplayValue = false;
    void SetHoldDisplayValue(bool hold) override { holdDisplayValue = hold; }
};

}  // namespace zentorra
