#pragma once
// The rules of the periodic credit bonus: when it is ready, how much it pays, and stamping a
// collect. Every reader compares the app clock's UTC time with the player's last collect; a
// last collect in the future (the clock went back) keeps the bonus shut until the interval has
// passed after it, so no clock change pays twice in one interval.

#include <cstdint>

#include "engine/time/DateTime.h"

namespace zentorra {

// What the two front ends (the slot lobby's login window and the blackjack panel) share.
class PeriodicBonus {
public:
    static constexpr const char* kHalfBonusTimeKey = "player_half_bonus_time";

    // The half-interval purchase was made.
    static bool HalfBonusTime();
    // (base + increases), doubled while "2x_bonus_collect" is active; saturates.
    static std::int32_t BaseCredits();
    // Seconds from the last collect to now; negative when the stamp lies ahead.
    static std::int64_t SecondsSinceCollect();
    static engine::DateTime LastCollect();
};

class GeneralBonusCollectWindow {
public:
    // Ready once more than BonusRefresh seconds have passed since the last collect.
    static bool GetCollectState();
    // The amount, with the debug window's extra after the doubling.
    static std::int32_t CreditsBonus();
    // Three times the amount on every fifth collect.
    static std::int32_t CalculateBonusAmount();
    // The slot lobby's interval (7200 s while "bonus_each_2_hours" is active), halved after
    // the half-interval purchase.
    static std::int32_t BonusRefresh();
    // Stamps the collect and reschedules the reminders. It saves nothing and pays nothing: the
    // caller pays and saves the stamp with the payment in one save.
    static void BonusCollected();
    // Replaces the bonus reminders: one when the next bonus is ready, one a day later.
    static void setLocaNotificationsForBonusCollect();
    // Reports the collect to the daily goals.
    static void setDailyGoalFlag();

    static bool hackedBonusCollect();
    static void hackedBonusCollect(bool value);
    static std::int32_t hackedBonusAmount();
    static void hackedBonusAmount(std::int32_t value);
};

}  // namespace zentorra
