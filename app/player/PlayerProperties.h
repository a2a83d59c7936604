#pragma once
// The player's secondary holdings and profile: coins, keys, power-ups, eggs that hatch after a
// wait, scrapbooks, the profile shown to others, the ten high scores and a few flags. Owned by
// the player record, saved with it and merged at the end of a trusted server update.

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/decimal/Decimal.h"
#include "engine/time/DateTime.h"

namespace engine {
class Json;
}

namespace zentorra {

class PlayerProperties {
public:
    using Decimal = engine::Decimal;
    using DateTime = engine::DateTime;

    struct Scrapbook {
        DateTime available;
        std::vector<std::int32_t> scraps;
    };

    static constexpr std::size_t kHighScores = 10;

    // Fresh defaults, then the new-player values or the stored ones.
    explicit PlayerProperties(bool isPlayerNew);

    std::int32_t coins = 10;
    std::int32_t keys = 10;
    std::map<std::string, std::int32_t> powerups;
    std::int32_t profile_avatar_id = 1;
    std::string offline_fb_id;
    Decimal rank_goal;
    std::array<Decimal, kHighScores> highScores{};

    // Writes the keys and flushes the store.
    void Save() const;
    // Writes the keys without flushing, for a save that commits them with the record's.
    void Write() const;
    // Adds "coins", "keys", "powerups", "last_more_games" and "high_scores" to the user object.
    void Encode(engine::Json& jsonPlayer) const;
    // The server merge: keys, coins, the more-games time and the high scores.
    void Update(const engine::Json& diff);
    void SetLastMoreGamesFromDiff(const engine::Json& diff);
    // Reads the scores from `scores`, or from the stored ones when none is given.
    void ParseHighScores(const std::optional<std::string>& scores);

    void AddScrapbook(const std::string& key, DateTime availableWhen);
    const std::map<std::string, Scrapbook>& Scrapbooks() const { return scrapbooks_; }
    // One more egg, hatching one to three days from now, with a reminder before it hatches.
    void AddEgg();
    const std::map<std::int32_t, DateTime>& Eggs() const { return eggs_; }
    std::int32_t freeEgg() const { return freeEgg_; }

    DateTime lastMoreGamesBonus() const { return last_more_games_bonus_; }
    void SetLastMoreGamesBonus(DateTime when) { last_more_games_bonus_ = when; }
    void ResetLastMoreGames();

    const std::string& profile_name() const { return profile_name_; }
    void profile_name(const std::string& name);
    std::int32_t LifetimeTournaments() const { return lifetimeTournaments_; }
    void LifetimeTournaments(std::int32_t count) { lifetimeTournaments_ = count; }
    bool FirstTimeAds() const { return firstTimeAds_; }
    void FirstTimeAds(bool value) { firstTimeAds_ = value; }
    std::int32_t incentivisedVideosWatched() const { return incentivisedVideosWatched_; }
    void incentivisedVideosWatched(std::int32_t count) { incentivisedVideosWatched_ = count; }

private:
    void CreateNew();
    void LoadFromLocal();
    std::string HighScoresText() const;

    std::map<std::string, Scrapbook> scrapbooks_;
    std::map<std::int32_t, DateTime> eggs_;
    std::int32_t freeEgg_ = 0;
    std::string profile_name_ = "default";
    std::int32_t lifetimeTournaments_ = 0;
    bool firstTimeAds_ = true;
    std::int32_t incentivisedVideosWatched_ = 0;
    DateTime last_more_games_bonus_ = DateTime::UnixEpoch;
};

}  // namespace zentorra
