/*
 * Decides when the periodic credit bonus is ready and how much it pays, from the economy's
 * settings, the player's record and a debug override. The amount is built in layers, from
 * BaseCredits through CreditsBonus to CalculateBonusAmount, with 64-bit sums clamped back to 32
 * bits. BonusCollected restarts the wait by moving the stamp, but it leaves bonuses_collected to
 * the caller, which must raise it for the every-fifth tripling to advance.
 */
#include "progression/bonuses/GeneralBonusCollectWindow.h"

#include <algorithm>
#include <chrono>
#include <limits>

#include "app/App.h"
#include "app/DateTimeCheat.h"
#include "app/player/Economy.h"
#include "app/player/Player.h"
#include "engine/loop/Engine.h"
#include "engine/storage/Prefs.h"
#include "progression/bonuses/ChooseBonusReward.h"
#include "progression/bonuses/SpecialsManager.h"
#include "progression/goals/DailyGoalsManager.h"
#include "services/LocalNotificationsPlugin.h"

namespace zentorra {
namespace {

struct DebugBonus {
    bool hacked = false;
    std::int32_t amount = 0;
};

DebugBonus& Debug() {
    return engine::EngineState<DebugBonus>();
}

// Clamps rather than narrows: 3,000,000,000 becomes 2,147,483,647, where a bare cast would wrap to
// a negative amount.
std::int32_t Saturated(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

bool PeriodicBonus::HalfBonusTime() {
    return engine::Prefs::Current().GetInt(kHalfBonusTimeKey, 0) == 1;
}

std::int32_t PeriodicBonus::BaseCredits() {
    const std::int64_t base =
        std::int64_t{Economy::periodicCreditBonus()} + ChooseBonusReward::BonusIncreaseAmount();
    return Saturated(SpecialsManager::IsActive(SpecialsManager::double_bonus_collect) ? base * 2
                                                                                      : base);
}

engine::DateTime PeriodicBonus::LastCollect() {
    const Player* player = App::Player();
    // With no player the stamp is the epoch, so decades seem to have passed and the bonus reads as
    // ready.
    return player != nullptr ? player->last_daily_credits : engine::DateTime::UnixEpoch;
}

std::int64_t PeriodicBonus::SecondsSinceCollect() {
    return std::chrono::duration_cast<std::chrono::seconds>(DateTimeCheat::UtcNow() - LastCollect())
        .count();
}

bool GeneralBonusCollectWindow::GetCollectState() {
    // Whole seconds and a strict comparison: with a 7200 s interval the bonus opens at 7201.
    return PeriodicBonus::SecondsSinceCollect() > BonusRefresh();
}

std::int32_t GeneralBonusCollectWindow::CreditsBonus() {
    const DebugBonus& debug = Debug();
    // The debug extra escapes the doubling but not the later tripling: 500 plus 100 gives 600, and
    // 1800 on a fifth collect.
    return Saturated(std::int64_t{PeriodicBonus::BaseCredits()} +
                     (debug.hacked ? debug.amount : 0));
}

std::int32_t GeneralBonusCollectWindow::CalculateBonusAmount() {
    const Player* player = App::Player();
    // Counts the collect about to be made, so a player with 4 behind them gets the triple now.
    const std::int64_t next = player != nullptr ? std::int64_t{player->bonuses_collected} + 1 : 1;
    return Saturated(next % 5 == 0 ? std::int64_t{CreditsBonus()} * 3 : CreditsBonus());
}

std::int32_t GeneralBonusCollectWindow::BonusRefresh() {
    const std::int32_t interval = Economy::getPeriodicIntervalSeconds();
    return PeriodicBonus::HalfBonusTime() ? interval / 2 : interval;
}

void GeneralBonusCollectWindow::BonusCollected() {
    // The stamp must come from the same clock SecondsSinceCollect reads, or the wait would be off
    // by the difference.
    if (Player* player = App::Player()) player->last_daily_credits = DateTimeCheat::UtcNow();
    setLocaNotificationsForBonusCollect();
}

void GeneralBonusCollectWindow::setLocaNotificationsForBonusCollect() {
    LocalNotificationsPlugin::KillNotification(NotificationType::BONUS_CREDITS);
    const engine::DateTime now = DateTimeCheat::UtcNow();
    // Five seconds past the interval, so GetCollectState already holds when the reminder is due.
    LocalNotificationsPlugin::PostNotification(NotificationType::BONUS_CREDITS,
                                               now.AddSeconds(BonusRefresh() + 5));
    LocalNotificationsPlugin::PostNotification(
        NotificationType::BONUS_CREDITS, now.AddSeconds(Economy::reminderIntervalSeconds + 5));
}

void GeneralBonusCollectWindow::setDailyGoalFlag() {
    DailyGoalsManager::sendEvent(GoalType::Collect, GoalItem::BonusCollect, engine::Decimal(1), {},
                                 true);
}

bool GeneralBonusCollectWindow::hackedBonusCollect() {
    return Debug().hacked;
}

void GeneralBonusCollectWindow::hackedBonusCollect(bool value) {
    Debug().hacked = value;
}

std::int32_t GeneralBonusCollectWindow::hackedBonusAmount() {
    return Debug().amount;
}

void GeneralBonusCollectWindow::hackedBonusAmount(std::int32_t value) {
    Debug().amount = value;
}

}  // namespace zentorra
