#pragma once
// The counter of one of the player's holdings (credits, keys, eggs or power-ups) on a trough,
// with its currency icon and a "more" button that opens the store. Its number ticks up on every
// "UpdatePlayerStats" and "OnServerDataReceived" unless the display is held (a window animating
// the credits, or a free-spin run, holds it). A counter of a currency the store does not sell
// hides itself. The machine screen's credits counter carries the tag "PlayerCreditsStatView".

#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "ui/numbers/HoldableStatView.h"
#include "ui/numbers/TickUpLabel.h"
#include "ui/theme/GameVisuals.h"

namespace zentorra {

class ButtonOpenStore;

class CurrencyStatView : public engine::Cloneable<CurrencyStatView, HoldableStatView> {
public:
    struct UISetup {
        engine::Ref<ButtonOpenStore> moreButton;
        engine::Ref<engine::ui::UISprite> trough;
        // Counts the number up when set; without it the label jumps.
        engine::Ref<TickUpLabel> tickLabel;
        engine::Ref<engine::ui::UILabel> label;
        engine::Ref<VariableGameBasedSprite> currencySprite;
    };

    VariableSpriteType currency = VariableSpriteType::credits;
    VariableSpriteType lastCurrency = VariableSpriteType::credits;
    // The trough's size in UI units.
    float width = 100;
    float height = 49;
    bool showMoreButton = true;
    bool holdDisplayValue = false;
    // The narrow "+" more button instead of the wide one.
    bool moreIsPlus = false;
    UISetup UI;

    float MORE_BUTTON_WIDTH() const { return moreIsPlus ? 45.0F : 108.0F; }

    // Sets the flag alone: a release waits for the next refresh.
    void SetHoldDisplayValue(bool hold) override { holdDisplayValue = hold; }
    // A release ticks up to the holdings at once.
    void HoldDisplayValue(bool hold);
    double GetTickTimeLeft() const;
    void UpdatePlayerStats();
    void OnServerDataReceived() { UpdatePlayerStats(); }

    void RefreshLabel(TickOptions options);
    void UpdateCurrency();
    void UpdateMoreButton();
    void UpdateTrough();

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    // A copy of a counter (a window shows one over its own) is made with its original's number
    // label: it takes its own copy of that label, so that it neither moves the original's number
    // (held or not) nor keeps a number that never moves.
    void TakeOwnNumberLabel();
    void ScaleTrough();
    // Whether some package of the store converts to this counter's currency.
    bool Sold() const;
};

}  // namespace zentorra
