#pragma once
// The machine screen's display of the player's credits: its label ticks up to the balance on
// every "UpdatePlayerStats" unless the display is held (a window animating the credits, or a
// free-spin run, holds it). The main counter carries the tag "PlayerCreditsStatView".

#include "engine/ui/UILabel.h"
#include "ui/numbers/HoldableStatView.h"
#include "ui/numbers/TickUpLabel.h"

namespace zentorra {

class CurrencyStatView : public engine::Cloneable<CurrencyStatView, HoldableStatView> {
public:
    bool holdDisplayValue = false;
    engine::Ref<engine::ui::UILabel> label;
    // Counts the number up when set; without it the label jumps.
    engine::Ref<TickUpLabel> tickLabel;

    // Sets the flag alone: a release waits for the next refresh.
    void SetHoldDisplayValue(bool hold) override { holdDisplayValue = hold; }
    // A release ticks up to the balance at once.
    void HoldDisplayValue(bool hold);
    void UpdatePlayerStats();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void RefreshLabel(TickOptions options);
};

}  // namespace zentorra
