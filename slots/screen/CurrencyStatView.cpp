/*
 * Keeps one counter's number, icon, "more" button and trough in line with the player's holdings.
 * Awake settles which label the counter writes to, sizes the trough, subscribes to the two data
 * notifications and fills everything in once. After that the notifications lead to RefreshLabel,
 * which reads the balance for the current currency and either ticks or sets the number. Update
 * watches only for a change of currency. The hold flag is tested by the callers of RefreshLabel,
 * not inside it, so a direct call refreshes a held counter too.
 */
#include "slots/screen/CurrencyStatView.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/App.h"
#include "app/core/NotificationCenter.h"
#include "app/player/Player.h"
#include "app/player/PlayerStatsUIDeductibles.h"
#include "engine/log/Log.h"
#include "engine/ui/Transform.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIPanel.h"
#include "slots/screen/BrevantoGame.h"
#include "store/StoreConfig.h"
#include "store/screen/StoreQueuePlaceHolder.h"

namespace zentorra {

namespace {

using engine::ui::Transform;

constexpr const char* kCountFormat = "n0";

}  // namespace

void CurrencyStatView::Awake() {
    // Comes first: the steps below write to the label and the tick label, and on a copy those
    // could still be the original's.
    TakeOwnNumberLabel();
    ScaleTrough();
    UpdateCurrency();
    ObserveNotification(*this, notification::UpdatePlayerStats,
                        &CurrencyStatView::UpdatePlayerStats);
    ObserveNotification(*this, notification::OnServerDataReceived,
                        &CurrencyStatView::OnServerDataReceived);
    RefreshLabel(TickOptions::Instant);
    UpdateMoreButton();
    UpdateTrough();
}

void CurrencyStatView::TakeOwnNumberLabel() {
    if (!UI.label) return;
    engine::GameObject& self = gameObject();
    // The path from the owning counter down to the label, built from the bottom up: a label
    // "Number" under "Trough" gives "Number", then "Trough/Number". The owner's own name is left
    // out, so the same path can be looked up under this object.
    std::string path;
    const engine::GameObject* original = &UI.label->gameObject();
    for (; original != nullptr && original != &self; original = original->Parent()) {
        if (original->GetComponent<CurrencyStatView>() != nullptr) break;
        path.insert(0, path.empty() ? original->Name() : original->Name() + "/");
    }
    // A label of its own, or one that belongs to no counter, stays.
    if (original == nullptr || original == &self) return;
    // An empty path means the label sits on the other counter's own object, so its counterpart is
    // on this one. If no counterpart is found the label becomes null, and the tick label with it.
    engine::GameObject* mine = path.empty() ? &self : self.FindChild(path);
    UI.label = mine != nullptr ? mine->GetComponent<engine::ui::UILabel>() : nullptr;
    // The engine does not copy a tick label: the copy counts on one of its own.
    UI.tickLabel = UI.label != nullptr && UI.tickLabel
                       ? &UI.label->gameObject().GetOrAddComponent<TickUpLabel>()
                       : nullptr;
}

void CurrencyStatView::OnEnable() {
    if (!holdDisplayValue) RefreshLabel(TickOptions::Instant);
}

void CurrencyStatView::Update() {
    // The currency is a public field that others may set directly, so a change is noticed by
    // comparison. Only the icon follows here; the number follows at the next refresh.
    if (currency != lastCurrency) UpdateCurrency();
}

void CurrencyStatView::HoldDisplayValue(bool hold) {
    holdDisplayValue = hold;
    if (!hold) RefreshLabel(TickOptions::TickUpOnly);
}

double CurrencyStatView::GetTickTimeLeft() const {
    return UI.tickLabel ? UI.tickLabel->GetCountUpTimeLeft() : 0;
}

void CurrencyStatView::UpdatePlayerStats() {
    if (!holdDisplayValue) RefreshLabel(TickOptions::TickUpOnly);
}

void CurrencyStatView::UpdateCurrency() {
    if (UI.currencySprite) UI.currencySprite->ChangeSprite(currency, 1);
    lastCurrency = currency;
    // The number is always shown in full.
    if (UI.tickLabel) UI.tickLabel->useMetricDisplay = false;
}

// Each kind on sale is converted to a sprite type before the comparison, as the counter knows its
// currency only in that form. An empty list of purchases hides the counter.
bool CurrencyStatView::Sold() const {
    const auto& sold = StoreConfig::Current().availablePurchases;
    return std::any_of(sold.begin(), sold.end(), [this](Consumable kind) {
        return VariableGameBasedSprite::ConvertConsumableToSpriteType(
                   static_cast<std::int32_t>(kind)) == currency;
    });
}

void CurrencyStatView::RefreshLabel(TickOptions options) {
    const Player* player = App::Player();
    if (player == nullptr) return;
    // Visibility is decided anew on each refresh that has a player, before the number is worked
    // out; the number is still written when the counter has just been hidden.
    gameObject().SetActive(Sold());
    engine::Decimal value;
    const char* format = kCountFormat;
    switch (currency) {
        case VariableSpriteType::credits:
            // Less what a presentation still holds back: a win not yet counted, a reward not
            // yet collected.
            value = PlayerStatsUIDeductibles::ShownCredits();
            format = BrevantoGame::numberFormat;
            break;
        case VariableSpriteType::keys:
            value = engine::Decimal(player->Properties().keys);
            break;
        case VariableSpriteType::eggs:
            value = engine::Decimal(static_cast<std::int64_t>(player->Properties().Eggs().size()));
            break;
        case VariableSpriteType::powerups:
            break;  // no power-up balance is shown
        default:
            engine::log::Error(std::string("currency not implmented for display: ") +
                               VariableGameBasedSprite::TypeName(currency));
            return;
    }
    // The tick label takes precedence and gets the raw value, the format and the options; a plain
    // label gets the finished text, and the options have no effect on it.
    if (UI.tickLabel) {
        UI.tickLabel->TickTo(value, format, options);
    } else if (UI.label) {
        UI.label->SetText(value.Format(format));
    }
}

void CurrencyStatView::UpdateMoreButton() {
    // A counter with neither a button nor a wish for one is a valid setup; only a wanted button
    // that is missing is reported.
    if (!UI.moreButton && !showMoreButton) return;
    if (!UI.moreButton) {
        engine::log::Error("UI.moreButton is null", Name());
        return;
    }
    engine::ui::UIButton* button = UI.moreButton->button();
    if (button == nullptr) {
        engine::log::Error("UI.moreButton.button is null", Name());
        return;
    }
    if (auto* visual = button->GetComponent<engine::ui::UIWidget>()) {
        visual->SetDimensions(visual->localSize().x, height);
        visual->SetDepth(1);
    }
    engine::GameObject& more = UI.moreButton->gameObject();
    // The label is moved and its panel refreshed only when the button's visibility really changes.
    if (more.ActiveSelf() == showMoreButton) return;
    more.SetActive(showMoreButton);
    if (UI.label) {
        Transform& place = Transform::Of(UI.label->gameObject());
        place.SetLocalPosition({-8, place.localPosition().y, place.localPosition().z});
        UI.label->SetDepth(1);
        if (auto* panel = engine::ui::UIPanel::Find(UI.label->gameObject())) panel->Refresh();
    }
}

void CurrencyStatView::ScaleTrough() {
    if (UI.trough) Transform::Of(UI.trough->gameObject()).SetLocalScale({width, height, 1});
}

void CurrencyStatView::UpdateTrough() {
    ScaleTrough();
    if (!UI.trough || !UI.label) return;
    Transform& trough = Transform::Of(UI.trough->gameObject());
    // The line width is worked out again only after the trough's transform has changed; the flag
    // is cleared so that the next call can tell.
    if (!trough.hasChanged()) return;
    trough.SetHasChanged(false);
    const float s = Transform::Of(gameObject()).localScale().x;
    if (s == 0) return;
    const float moreWidth = showMoreButton ? MORE_BUTTON_WIDTH() : 0;
    // The trough's width less a margin of a tenth of the width and less the button, converted by
    // the counter's own scale. With width 300, scale 1 and the wide button: 300 - 30 - 108 = 162.
    // At scale 2: (300 - 15 - 108) / 2 = 88.5, cut to 88.
    UI.label->SetLineWidth(
        static_cast<int>(std::trunc((trough.localScale().x - width / 10 / s - moreWidth) / s)));
}

}  // namespace zentorra
