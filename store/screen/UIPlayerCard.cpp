/*
 * Animates the spend card from a single bar value. Init takes the player's total and writes the
 * tier labels, then TweenSlider turns an amount into a bar fraction and tweens from zero up to it.
 * Each tween step passes through UpdateTotalSpent, which derives both bars, the dollar text, the
 * tier colour and the bonus from that value. Disabling the card stops the tween and empties the
 * bars.
 */
#include "store/screen/UIPlayerCard.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "app/App.h"
#include "app/player/Player.h"
#include "engine/ui/Transform.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UIWidget.h"

namespace zentorra {
namespace {

// The lowest value either slider is given, both while filling and on reset.
constexpr float kEmptyBar = 0.01F;

// Whole dollars bare, others with their cents: "$1500", "$19.99".
std::string DollarsText(std::int64_t cents) {
    if (cents % 100 == 0) return fmt::format("${}", cents / 100);
    // The cents are padded to two digits: 1905 gives "$19.05".
    return fmt::format("${}.{:02}", cents / 100, cents % 100);
}

}  // namespace

void UIPlayerCard::Init() {
    if (const Player* player = App::Player()) {
        dollarsSpent = static_cast<std::int32_t>(player->TotalPurchase());
        // A total of 19.99 gives 19 whole dollars above and 1999 cents here. Rounding matters
        // because the floating-point product can land just below the whole cent.
        centsSpent_ = std::llround(static_cast<double>(player->TotalPurchase()) * 100);
    }
    isReady = !amountLabels.empty() && !percentLabels.empty();
    if (!isReady) return;
    UpdateLabels(amountLabels, totalAmounts, false);
    UpdateLabels(percentLabels, bonusPercents, true);
}

void UIPlayerCard::UpdateLabels(const std::vector<engine::Ref<engine::ui::UILabel>>& labels,
                                const std::vector<std::int32_t>& values, bool isPercent) {
    for (std::size_t i = 0; i < labels.size(); ++i) {
        engine::ui::UILabel* label = labels[i].Get();
        if (label == nullptr) return;
        if (i >= values.size()) {
            label->gameObject().SetActive(false);
            continue;
        }
        // Brings back a label that an earlier, shorter list had hidden.
        label->gameObject().SetActive(true);
        label->SetText(isPercent ? fmt::format("{}%", values[i]) : fmt::format("${}", values[i]));
    }
}

void UIPlayerCard::SetSpendValues(const std::vector<std::int32_t>& values) {
    totalAmounts = values;
    UpdateLabels(amountLabels, totalAmounts, false);
}

void UIPlayerCard::SetBonusValues(const std::vector<std::int32_t>& values) {
    bonusPercents = values;
    UpdateLabels(percentLabels, bonusPercents, true);
}

void UIPlayerCard::SetMessage(const std::string& msg) {
    if (xAwayLabel) xAwayLabel->SetText(msg);
}

void UIPlayerCard::TweenSlider(std::int32_t totalSpent, std::int32_t previousOne) {
    const float top = totalAmounts.empty() ? 1.0F : static_cast<float>(totalAmounts.back());
    float fraction = 0;
    // With the default ladder a total of 250 fills 0.25 of the bar; a small card with 200 as the
    // previous tier fills (250 - 200) / 100 = 0.5. The fraction is not capped: 1500 dollars give
    // 1.5, which lets the label count past the ladder's top.
    if (totalSpent >= 1000) {
        fraction = static_cast<float>(dollarsSpent) / top;
    } else if (isSmall) {
        fraction = static_cast<float>(totalSpent - previousOne) / 100.0F;
    } else {
        fraction = static_cast<float>(totalSpent) / top;
    }
    // Two running tweens would both write to the same bar and label.
    if (tween_ != 0) engine::tween::Kill(tween_);
    // The bar fills to the whole dollars; the label ends on what the player really spent.
    const bool showsOwnTotal = !isSmall && totalSpent == dollarsSpent;
    const engine::Ref<UIPlayerCard> self(this);
    tween_ = engine::tween::Value(
        self,
        {.from = 0,
         .to = fraction,
         .timing = {.duration = sliderTime, .ease = easeType, .ignoreTimeScale = ignoreTimeScale},
         .onUpdate =
             [self](float value) {
                 if (self) self->UpdateTotalSpent(value);
             },
         .onComplete =
             [self, showsOwnTotal] {
                 if (!self) return;
                 self->OnComplete();
                 // Has to follow the last update, which wrote whole dollars: "$19" becomes
                 // "$19.99".
                 if (showsOwnTotal && self->totalSpentLabel)
                     self->totalSpentLabel->SetText(DollarsText(self->centsSpent_));
             }});
}

void UIPlayerCard::UpdateTotalSpent(float val) {
    if (progressBar) progressBar->SetValue(std::max(val, kEmptyBar));
    // The second bar moves in steps of a tenth: 0.37 shows as 0.3.
    if (progressBar2) progressBar2->SetValue(std::max(std::floor(val * 10) / 10, kEmptyBar));
    const float first = totalAmounts.empty() ? 0.0F : static_cast<float>(totalAmounts.front());
    const float second = totalAmounts.size() > 1 ? static_cast<float>(totalAmounts[1]) : 0.0F;
    const float last = totalAmounts.empty() ? 0.0F : static_cast<float>(totalAmounts.back());
    float shown = last * val;
    // Undoes TweenSlider's fraction. Below 1000 dollars, 0.5 on a card whose first amount is 200
    // reads 0.5 * 100 + 200 = 250. From 1000 on, a card with two amounts has its top tier second,
    // so the product gives the dollars again.
    if (isSmall) shown = dollarsSpent < 1000 ? val * 100 + first : second * val;
    if (totalSpentLabel) {
        totalSpentLabel->SetText(fmt::format("${}", static_cast<std::int64_t>(std::floor(shown))));
    }
    if (tierColors.size() > 0) UpdateBarColor(tierColors[ReflectColorFromValue(val)]);
    if (currentBonus && !bonusPercents.empty()) {
        currentBonus->SetText(fmt::format("{}%", bonusPercents[GetIndexFromSliderValue(val)]));
    }
    MatchForegroud();
}

void UIPlayerCard::OnComplete() {
    if (tween_ != 0) engine::tween::Kill(tween_);
    tween_ = 0;
}

std::size_t UIPlayerCard::GetIndexFromSliderValue(float val) const {
    if (bonusPercents.empty()) return 0;
    // One bonus entry per tenth of the bar: 0.37 picks index 3, which is 30% by default. A value
    // of 1.5 gives 15 and is clamped to the last entry.
    const auto step = static_cast<std::int64_t>(std::floor(val * 10));
    return static_cast<std::size_t>(
        std::clamp<std::int64_t>(step, 0, static_cast<std::int64_t>(bonusPercents.size()) - 1));
}

std::size_t UIPlayerCard::ReflectColorFromValue(float val) {
    // Tested from the top down, so the first match is the highest band reached: 0.65 gives 3. The
    // results 0 to 5 match the six entries of tierColors.
    if (val >= 0.9F) return 5;
    if (val >= 0.7F) return 4;
    if (val >= 0.5F) return 3;
    if (val >= 0.3F) return 2;
    if (val >= 0.1F) return 1;
    return 0;
}

void UIPlayerCard::UpdateBarColor(const engine::ui::Color& c) {
    if (barForegroundSprite) barForegroundSprite->SetColor(c);
}

void UIPlayerCard::MatchForegroud() {
    if (!background || !barForegroundSprite) return;
    engine::ui::Transform::Of(*background)
        .SetLocalScale(engine::ui::Transform::Of(barForegroundSprite->gameObject()).localScale());
}

void UIPlayerCard::ResetSlider() {
    if (progressBar) progressBar->SetValue(kEmptyBar);
    if (progressBar2) progressBar2->SetValue(kEmptyBar);
}

void UIPlayerCard::OnDisable() {
    // The tween must stop before the reset, or its next update would fill the bars again.
    OnComplete();
    ResetSlider();
}

}  // namespace zentorra
