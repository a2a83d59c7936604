/*
 * Shows the time left until the periodic or the more-games bonus. Enabling, arriving player data
 * and a collect all lead to Restart, which works out the remaining seconds anew. From there
 * UpdateTimer subtracts one per tick without consulting the clock, until it shows the final text
 * and stops.
 */
#include "progression/bonuses/DynamicCountdownLabel.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "app/App.h"
#include "app/DateTimeCheat.h"
#include "app/core/NotificationCenter.h"
#include "app/player/Player.h"
#include "appui/screens/LocalizedText.h"
#include "progression/bonuses/BonusCollectEffect.h"
#include "progression/bonuses/GeneralBonusCollectWindow.h"
#include "progression/goals/DailyGoalsManager.h"

namespace zentorra {

void DynamicCountdownLabel::Awake() {
    ObserveNotification(*this, notification::OnDataReady, &DynamicCountdownLabel::OnDataReady);
    ObserveNotification(*this, notification::BonusCollected,
                        &DynamicCountdownLabel::BonusCollected);
}

void DynamicCountdownLabel::OnEnable() {
    Restart();
}

void DynamicCountdownLabel::OnDestroy() {
    CancelInvoke();
}

void DynamicCountdownLabel::OnDataReady() {
    Restart();
}

void DynamicCountdownLabel::BonusCollected() {
    Restart();
}

void DynamicCountdownLabel::Restart() {
    SetTimeAndStartInvoking(GetTimeRemainingInSeconds());
}

double DynamicCountdownLabel::GetTimeRemainingInSeconds() const {
    if (timeToLookUp == BindToDateTime::BONUS_COLLECT) {
        return static_cast<double>(BonusCollectEffect::BonusRefresh() -
                                   PeriodicBonus::SecondsSinceCollect());
    }
    const Player* player = App::Player();
    // Without a player the last collect counts as the epoch, so the elapsed time is huge and the
    // result negative, which UpdateTimer treats as ready.
    const engine::DateTime last =
        player != nullptr ? player->Properties().lastMoreGamesBonus() : engine::DateTime::UnixEpoch;
    const auto elapsed =
        std::chrono::duration_cast<std::chrono::seconds>(DateTimeCheat::UtcNow() - last).count();
    return kMoreGamesIntervalSeconds - static_cast<double>(elapsed);
}

void DynamicCountdownLabel::SetTimeAndStartInvoking(double seconds) {
    time = seconds;
    // Without this, a second restart would leave two repeats running and the time would fall by 2
    // each second. An inactive object gets no repeat; OnEnable starts it later.
    CancelInvoke("UpdateTimer");
    if (gameObject().ActiveInHierarchy()) {
        InvokeRepeating("UpdateTimer", &DynamicCountdownLabel::UpdateTimer, 0, 1);
    }
}

void DynamicCountdownLabel::UpdateTimer() {
    // Tested before the subtraction, so with 1 second left the label shows 0 for one tick before
    // the final text.
    if (time <= 0 && gameObject().ActiveInHierarchy()) {
        CancelInvoke("UpdateTimer");
        isUpdating = false;
        if (timerLabel)
            timerLabel->SetText(textIsLocalizationKey ? LocalizedText(textWhenZero, textWhenZero)
                                                      : textWhenZero);
        return;
    }
    isUpdating = true;
    time -= 1;
    if (!timerLabel) return;
    if (convertToTimeSpan) {
        // The subtraction can pass zero: 0.4 becomes -0.6, which is shown as 0.
        const auto left =
            std::chrono::seconds{static_cast<std::int64_t>(std::floor(std::max(time, 0.0)))};
        timerLabel->SetText(LocalizedText(timePrefix, timePrefix) + GoalsCountdownText(left));
    } else {
        timerLabel->SetText(std::to_string(static_cast<std::int64_t>(time)));
    }
}

}  // namespace zentorra
