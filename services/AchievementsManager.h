/*
 * Names the blackjack achievements and offers two static calls to unlock one or show them. An id
 * reaches the platform unchanged, so editing a constant's text changes which achievement is asked
 * for.
 */
#pragma once
// Game-services achievements, unlocked through the platform's game-services SDK.

#include <string>

namespace zentorra {

class AchievementsManager {
public:
    static constexpr const char* BLACKJACK_GET_A_BLACKJACK = "blackjack_get_a_blackjack";
    static constexpr const char* BLACKJACK_WIN_5_IN_A_ROW = "blackjack_win_5_in_a_row";
    static constexpr const char* BLACKJACK_REACH_LEVEL_7 = "blackjack_reach_level_7";
    static constexpr const char* BLACKJACK_PLAY_7_TOURNAMENTS = "blackjack_play_7_tournaments";
    static constexpr const char* BLACKJACK_HIGH_SCORE = "blackjack_high_score";

    static void UnlockAchievement(const std::string& id);
    static void DisplayAchievements();
};

}  // namespace zentorra
