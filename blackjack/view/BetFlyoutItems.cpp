/*
 * Sets the look of the bet items from their lock, amount and bonus fields, and runs the side-bet
 * shine. In BetInfo, Refresh applies the stored state, while SetLock and GreyOut write the same
 * overlay and label alpha, so the later call wins.
 */
#include "blackjack/view/BetFlyoutItems.h"

#include <cstdio>
#include <string>

#include "blackjack/view/TableTexts.h"

namespace zentorra::blackjack {

namespace {

constexpr float kLockedAlpha = 0.3F;
constexpr float kGreyAlpha = 0.5F;

}  // namespace

// Callers check betLabel first; only experienceLabel may be missing here.
void BetInfo::SetLabelsAlpha(float alpha) {
    betLabel->SetAlpha(alpha);
    if (experienceLabel) experienceLabel->SetAlpha(alpha);
}

void BetInfo::Refresh() {
    SetLock(isLocked);
    if (betLabel) betLabel->SetText(Amount(betAmount));
    DisplayBonusExp();
}

void BetInfo::SetLock(bool locked) {
    if (!levelLock || !lockBg || !betLabel) return;
    levelLock->SetActive(locked);
    lockBg->SetActive(locked);
    SetLabelsAlpha(locked ? kLockedAlpha : 1.0F);
}

void BetInfo::DisplayBonusExp() {
    if (!experienceLabel) return;
    const bool bonus = bonusExpPercent > 0;
    if (bonus) {
        // The field is a fraction: 0.25 shows "+25%" and 0.125 shows "+12.5%", as %g drops
        // trailing zeros.
        char percent[32];
        std::snprintf(percent, sizeof percent, "+%g%%",
                      static_cast<double>(bonusExpPercent * 100.0F));
        experienceLabel->SetText(percent);
    }
    if (experienceGroup) experienceGroup->SetActive(bonus);
}

void BetInfo::GreyOut(bool grey) {
    if (levelLock) levelLock->SetActive(false);
    if (lockBg) lockBg->SetActive(grey);
    if (betLabel) SetLabelsAlpha(grey ? kGreyAlpha : 1.0F);
}

void BetAllInfo::SetLock(bool locked) {
    if (levelLock) levelLock->SetActive(locked);
    if (buttonLabel) buttonLabel->SetAlpha(locked ? kLockedAlpha : 1.0F);
    if (levelLabel) levelLabel->SetText(std::to_string(level));
}

void SideBetShine::Update() {
    ++frameSkipper;
    // The test for frame <= 0 also keeps the modulo from dividing by zero.
    if (frame <= 0 || frameSkipper % frame != 0 || !buttonShine) return;
    if (sideBetAmount && sideBetAmount->text() == "NONE") {
        // Started only when idle, so a running shine isn't restarted at each check.
        if (!buttonShine->Enabled()) buttonShine->Play(true);
    } else {
        ResetShine();
    }
}

void SideBetShine::ResetShine() {
    if (!buttonShine) return;
    buttonShine->SetTweenFactor(0);
    buttonShine->Sample(0, false);
    buttonShine->SetEnabled(false);
}

}  // namespace zentorra::blackjack
