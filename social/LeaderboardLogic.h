#pragma once
// Leaderboards against simulated players: hourly, daily, weekly and all-time. A bot's score
// comes from a generator seeded by the period and its position, so every device with the same
// "leaderboard" knob sees the same bots at the same minute; the server only sends the knob. The
// player's amount per board lives in the player record's statistics.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/decimal/Decimal.h"
#include "engine/random/SubtractiveRandom.h"
#include "engine/time/DateTime.h"

namespace zentorra {

// What a board is made from: its length, its score range and its period on the clock.
struct LeaderboardSettings {
    std::string name;
    std::int32_t positions = 0;
    std::int32_t lowThreshold = 0;
    std::int32_t highThreshold = 0;
    std::int32_t minutes = 0;  // 0 for all_time
    std::int64_t period = 0;   // the period number the board belongs to
    std::int32_t elapsed = 0;  // minutes of the period already gone when it was made
};

class LeaderboardPlayer {
public:
    static constexpr std::int32_t kDefaultSeed = 54321;

    LeaderboardPlayer(std::int32_t index, const LeaderboardSettings& board);

    // Scores m minutes of draws, in single precision.
    void gainCredits(std::int32_t m);
    // Scores at most up to the end of the period.
    void update(std::int32_t m);

    std::int32_t index = 0;
    std::int32_t seed = kDefaultSeed;
    std::int32_t credits = 0;
    std::int32_t minutes = 0;

private:
    SubtractiveRandom rand_;
    std::int32_t low_ = 0;
    std::int32_t high_ = 0;
    std::int32_t periodMinutes_ = 0;
};

class LeaderboardData {
public:
    LeaderboardData(LeaderboardSettings settings, engine::Decimal userCredits);

    const std::string& name() const { return settings_.name; }
    const LeaderboardSettings& settings() const { return settings_; }
    const std::vector<LeaderboardPlayer>& players() const { return players_; }
    const engine::Decimal& userCredits() const { return userCredits_; }

    // Advances every bot by m minutes; true, after the winner step, when the period ended.
    bool update(std::int32_t m, const engine::DateTime& now);
    std::vector<LeaderboardPlayer> getLeaders() const;
    // 1 to 20, or 21 when every bot is above the player.
    std::int32_t rank() const;
    void awardWinner() const;
    void playerWin(const engine::Decimal& winAmount);

private:
    LeaderboardSettings settings_;
    std::vector<LeaderboardPlayer> players_;
    engine::Decimal userCredits_;
};

class LeaderboardLogic {
public:
    static constexpr const char* HOURLY = "hourly";
    static constexpr const char* DAILY = "daily";
    static constexpr const char* WEEKLY = "weekly";
    static constexpr const char* ALL_TIME = "all_time";
    // More bots than this on a board is a knob's mistake: they are capped, with a warning.
    static constexpr std::int32_t kMaxPositions = 100;

    static engine::DateTime DawnOfTime();

    // Reads the knob and makes the boards; off when the knob is missing or not enabled.
    static void OnDataReady();
    // Advances the boards by the whole minutes since the last advance; true when it ran.
    static bool Update(bool force);
    static std::int32_t getPlayerRank(const std::string& name);
    // The board of that name, else the first of all_time, weekly, daily, hourly; null for none.
    static const LeaderboardData* GetLeaderboard(const std::string& name);
    static void PlayerWin(const engine::Decimal& winAmount);
    static bool initialized();

    // The period clock.
    static std::int64_t hoursSinceDawn();
    static std::int64_t daysSinceDawn();
    static std::int64_t weeksSinceDawn();
    static std::int32_t currentDay();
    static std::int32_t currentHour();
    static std::int32_t currentMinute();

    static void Reset();
};

}  // namespace zentorra
