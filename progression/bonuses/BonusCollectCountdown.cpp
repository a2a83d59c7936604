/*
 * Refreshes the panel when enabled and then every few frames, showing one of two groups according
 * to the collect window's ready state.
 */
#include "progression/bonuses/BonusCollectCountdown.h"

#include <chrono>

#include "progression/bonuses/GeneralBonusCollectWindow.h"
#include "progression/goals/DailyGoalsManager.h"

namespace zentorra {

void BonusCollectCountdown::OnEnable() {
    UpdateTimer();
    initialized = true;
}

void BonusCollectCountdown::Update() {
    if (!initialized) return;
    ++currentFrame;
    // With a frameSkipper of 20, each twentieth Update refreshes; zero or less stops these
    // refreshes and avoids a division by zero.
    if (frameSkipper > 0 && currentFrame % frameSkipper == 0) {
        UpdateTimer();
        currentFrame = 0;
    }
}

void BonusCollectCountdown::UpdateTimer() {
    lastCollected = PeriodicBonus::LastCollect();
    const bool ready = GeneralBonusCollectWindow::GetCollectState();
    if (ReturnToLobbyGroup) ReturnToLobbyGroup->SetActive(ready);
    if (OOCGroup) OOCGroup->SetActive(!ready);
    if (!ready && timerLabel) {
        // With an interval of 7200 seconds and 6000 elapsed, 1200 are shown.
        const std::int64_t left =
            GeneralBonusCollectWindow::BonusRefresh() - PeriodicBonus::SecondsSinceCollect();
        timerLabel->SetText(GoalsCountdownText(std::chrono::seconds{left}));
    }
}

}  // namespace zentorra
