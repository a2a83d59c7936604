#pragma once
// The player's club as the game server keeps it. One request refreshes it: a PUT on the
// player's club resource that also delivers the club points earned and the thanks given since
// the last delivery. The model keeps the last good reply, works out which bonuses are still to
// collect on this device, notices the start of a new club day and counts down to the next one
// in server time. A GET on the same resource brings the club leaderboard.
//
// Each PUT remembers the points and thanks it carried: its success subtracts exactly those, a
// failed, malformed or dropped one keeps them all for the next PUT. A malformed reply counts as
// a failed one and changes nothing, neither the model nor the stored "collected…" keys.
//
// Static state, per engine; main thread only.

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/json/Json.h"
#include "social/ClubRecords.h"
#include "social/ClubReply.h"

namespace zentorra {

class UIClubButton;

class ClubManager {
public:
    using SyncCallback = std::function<void(bool success)>;

    // Stored keys.
    static constexpr const char* kLastRankedOnKey = "lastClubRankedOn";
    static constexpr const char* kCollectedRankKey = "collectedClubRankBonus";
    static constexpr const char* kCollectedMilestoneKey = "collectedClubMilestoneBonus";
    static constexpr const char* kCollectedMvpKey = "collectedClubMvpBonus";
    static constexpr const char* kCollectedYesterdayKey = "collectedYesterdayMilestoneBonus";
    static constexpr const char* kFirstTimeKey = "first_time_in_clubs";
    static constexpr const char* kClubNameKey = "MyClubName";
    static constexpr const char* kChangeProfileKey = "changeProfile";

    // A second PUT is held back this long after a send that is still unanswered.
    static constexpr double kSyncGuardSeconds = 20.0;
    // The club PUT is given up after this long unanswered, unless a test lowers it.
    static constexpr std::chrono::seconds kTimeout{10};

    // The milestone table: thresholds in club points and their rewards in credits.
    static const std::vector<std::int32_t>& MilestoneThresholds();
    static const std::vector<std::int32_t>& MilestoneRewards();
    // Prize points by place on the club leaderboard; 0 past the tenth place.
    static std::int32_t PrizePoints(std::int32_t place);

    // --- club points earned per kind (the UI bindings read them) ---
    struct Earned {
        std::int64_t collectBonus = 10;
        std::int64_t levelUp = 50;
        std::int64_t bigWin = 100;
    };
    static std::int64_t ClubPointsEarned_CollectBonus();
    static std::int64_t ClubPointsEarned_LevelUp();
    static std::int64_t ClubPointsEarned_BigWin();
    static constexpr std::int32_t ClubPointsEarned_PurchaseMultiplier = 50;
    static void SetEarned(Earned earned);
    // Hands the counts to the UI bindings.
    static void Install();

    // --- the club PUT ---
    // Sends the PUT unless the master switch is off, the guard holds it back (the callback then
    // hears the request in flight) or the device is offline (no request, no callback).
    static void sync(SyncCallback uiCallback, engine::Ref<UIClubButton> uiClubButton,
                     bool sceneChanged);
    // Awards club points to the player's club: dropped below the clubs level; otherwise kept
    // for the next PUT, shown (but not to a clubs newcomer) and a sync is asked for.
    static void contribute(std::int32_t contribution, ContributionCondition condition,
                           bool showBannerImmediately);
    // Adds points to deliver with the next PUT, without gates or display.
    static void AddContribution(std::int32_t points);
    static void commend(const std::string& commendableId);
    static void commend(const Commendable& commendable);
    // The club PUT's time-out (whole seconds, at least one), `kTimeout` until set.
    static std::chrono::seconds RequestTimeout();
    static void RequestTimeout(std::chrono::seconds timeout);
    // The master switch: while off, no club PUT is sent.
    static bool ClubsReadyForLive();
    static void ClubsReadyForLive(bool ready);

    // --- the leaderboard GET and wall posts ---
    static void GetLeaderboards(SyncCallback uiLeaderboardCallback);
    static void FetchWallPosts(
        const std::string& membershipId,
        std::function<void(const std::optional<engine::JsonObject>&)> callback = {});

    // --- marking a bonus collected: available 0, the stored amount the total ---
    static void collectedClubRankBonus();
    static void collectedClubMilestoneBonus();
    static void collectedClubMvpBonus();
    static void collectedYesterdayClubMilestoneBonus();
    // The plates' lists, emptied when the player acts on them.
    static void ClearCommendables();
    static void ClearCommendations();

    // --- the model ---
    static bool HasClub();  // a good reply has come
    static const std::optional<std::string>& clubName();
    static std::int32_t clubUserCount();
    static std::int32_t clubScore();
    static std::int32_t clubUserRank();
    static std::int32_t clubUserContribution();
    static std::int32_t clubRank();
    static std::int32_t availableClubRankBonus();
    static std::int32_t availableClubMilestoneBonus();
    static std::int32_t availableYesterdayClubMilestoneBonus();
    static std::int32_t availableClubMvpBonus();
    static const std::vector<ClubMember>* rankedClubUsers();  // null before any good reply
    static const std::vector<ClubStat>& leaderboard();
    static const std::vector<ClubStat>& leaderboardTop();
    static std::vector<ClubStat> getLeaderboardTop(std::size_t limit);
    static const std::vector<Commendable>& commendables();
    static const std::vector<Commendation>& commendations();
    static const std::vector<std::string>& commendedIdsToSync();
    static std::int32_t contributionToSync();
    static const std::string& ServerUserFbid();
    static void ServerUserFbid(std::string fbid);
    static bool hasRolledOver();
    static bool synching();
    static std::chrono::seconds serverOffsetTime();
    // The milestones around the club score.
    static std::int32_t lastThreshold();
    static std::int32_t nextThreshold();
    static std::int32_t nextReward();
    // Server now to the next midnight of the server's date.
    static std::chrono::seconds clubDayCountdown();
    // The player is a clubs newcomer until the welcome bonus is collected.
    static bool IsClubsNewcomer();

    // The reply handler, reached by the PUT's callback; public for the fuzz target. `carried`
    // are the points and thanks the request delivered.
    static void onRequestResponse(const std::optional<engine::JsonObject>& reply,
                                  std::int32_t carriedPoints,
                                  const std::vector<std::string>& carriedIds);
    static void onLeaderboardResponse(const std::optional<engine::JsonObject>& reply);

    // Forgets everything (a fresh process); tests and the debug tools.
    static void Reset();
};

}  // namespace zentorra
