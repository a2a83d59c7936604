#pragma once
// The machine screen's display of the player's credits: its label follows every
// "UpdatePlayerStats" unless the display is held (a window animating the credits holds it).

#include "engine/ui/UILabel.h"
#include "ui/numbers/HoldableStatView.h"

namespace zentorra {

class CurrencyStatView : public engine::Cloneable<CurrencyStatView, HoldableStatView> {
public:
    bool holdDisplayValue = false;
    engine::Ref<engine::ui::UILabel> label;

    void SetHoldDisplayValue(bool hold) override { holdDisplayValue = hold; }
    void UpdatePlayerStats();

protected:
    void Awake() override;
    void OnEnable() override { UpdatePlayerStats(); }
};

}  // namespace zentorra
