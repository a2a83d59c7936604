#pragma once
// What the table asks of the subsystems built after it: daily goals, club points, the feature
// locker, the happy hours, the ratings prompt, the out-of-credits flow and windows by type.
// Each owner installs its own answer when it lands; until then the table records the calls and
// answers as a new player's device would: features unlock at their default levels, no special
// is active, no ratings prompt may show, and a window without a template is logged and skipped.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zentorra::blackjack {

struct GoalEvent {
    std::string type;  // "Use" or "Collect"
    std::string item;  // "SideBet", "Blackjack", "Hand", "Score"
    std::string parameter;
    std::int64_t value = 0;
};

struct TableServices {
    std::function<void(const GoalEvent&)> sendGoalEvent;
    // Points, condition (BIG_WIN 4, LEVEL_UP 0).
    std::function<void(std::int32_t, std::int32_t)> contributeClubPoints;
    std::function<bool(std::string_view name, std::int32_t defaultLevel)> isFeatureUnlocked;
    std::function<bool(std::string_view special)> isSpecialActive;
    std::function<bool()> ratingsCanShow;
    std::function<void()> showOutOfCredits;
    // Opens a window by type at a priority; false when the type has no template.
    std::function<bool(std::string_view type, std::int32_t priority)> openWindow;
    std::function<void()> requestDataFlush;

    // What the stand-ins were asked, in order ("goal Use SideBet", "window SecretGiftTeaser"...).
    std::vector<std::string> calls;
};

// The table's services; the stand-ins until their owners install theirs.
TableServices& Services();
// Back to the stand-ins (a new world, a test).
void ResetServices();

inline constexpr std::int32_t kClubPointsBigWin = 100;
inline constexpr std::int32_t kBigWinCondition = 4;

}  // namespace zentorra::blackjack
