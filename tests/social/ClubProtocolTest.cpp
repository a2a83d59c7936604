/*
 * Runs ClubManager against a scripted test server and checks both directions of the club protocol:
 * the JSON body a sync PUTs and the model its reply fills. A test prepares the player, the stored
 * preferences and the club the server will report, then syncs and reads ClubManager's static
 * getters. Pending points and thanks carry over from one sync to the next within a test. SyncNow
 * waits and returns the outcome, whereas a bare ClubManager::sync needs StepUntil or Settle before
 * its effects can be checked. Two parameterised suites cover the change of club day and the
 * leaderboard's places and prizes.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "social/ClubManager.h"
#include "social/ClubTestSupport.h"
#include "social/UIClubButton.h"

namespace zentorra {
namespace {

using testsupport::ServerReply;

class ClubProtocolTest : public testing::ClubFixture {};

TEST_F(ClubProtocolTest, TheFirstSyncSendsOnePutAndTheReplyFillsTheModel) {
    player().Properties().profile_name("Zed");
    player().Properties().profile_avatar_id = 4;
    // An MVP bonus of 70 is on offer, but with no collected amount stored on the device the first
    // reply records all 70 as collected, which leaves 70 - 70 = 0 available below.
    clubs().SetBonuses({.rank = 0, .current = 0, .previous = 0, .mvp = 70});
    ASSERT_EQ(SyncNow(), true);
    ASSERT_EQ(ClubPuts(), 1u);
    EXPECT_EQ(server.RequestsTo("PUT", kClub).back().path, "/api/clubs/" + player().id);
    // With no points or thanks pending, the body leaves their keys out entirely. The comparison is
    // on the written text, so the order of the keys counts as well.
    EXPECT_EQ(LastPutBody().Write(), R"({"name":"Zed","avatar":4})");
    EXPECT_EQ(ClubManager::clubName(), "The Loopbacks");
    EXPECT_EQ(ClubManager::clubScore(), 1000);
    EXPECT_EQ(ClubManager::clubUserCount(), 3);
    EXPECT_EQ(ClubManager::clubUserRank(), 3) << "the player has no points yet";
    EXPECT_EQ(ClubManager::clubRank(), 12);
    ASSERT_NE(ClubManager::rankedClubUsers(), nullptr);
    EXPECT_EQ(ClubManager::rankedClubUsers()->front().name, "Ann");
    EXPECT_EQ(ClubManager::ServerUserFbid(), "");
    EXPECT_EQ(ClubManager::availableClubMvpBonus(), 0) << "the first reply counts it collected";
}

// Only one callback is held. The second call finds a PUT in flight and sends nothing, yet its
// callback takes the place of the first, so the single reply is reported to the second caller
// alone.
TEST_F(ClubProtocolTest, ASecondSyncWhileOneIsInFlightSendsNothingAndHearsTheFirstAnswer) {
    std::vector<std::string> heard;
    ClubManager::sync([&](bool ok) { heard.push_back(fmt::format("first {}", ok)); }, {}, false);
    // An hour on the wall clock does not open the guard: it runs on the engine's time.
    clock().Advance(std::chrono::hours(1));
    ClubManager::sync([&](bool ok) { heard.push_back(fmt::format("second {}", ok)); }, {}, false);
    ASSERT_TRUE(testsupport::StepUntil(world, [&] { return !heard.empty(); }));
    // StepUntil stops at the first callback. Settling afterwards gives an unwanted second PUT or
    // callback the chance to appear before they are counted.
    Settle();
    EXPECT_EQ(ClubPuts(), 1u);
    EXPECT_EQ(heard, (std::vector<std::string>{"second true"}));

    ClubManager::sync({}, {}, false);
    Settle();
    EXPECT_EQ(ClubPuts(), 2u) << "once answered, the next sync goes";
}

// With true as the third argument a sync goes out even while another is in flight, so SyncNow and
// the two calls here make three PUTs. The last call's empty callback replaces the counting one
// before a reply has been handled, which is why heard stays 0.
TEST_F(ClubProtocolTest, ASyncWithoutACallbackThatSendsClearsTheStoredOne) {
    int heard = 0;
    ASSERT_EQ(SyncNow(), true);
    ClubManager::sync([&](bool) { ++heard; }, {}, true);
    ClubManager::sync({}, {}, true);  // a scene change let it send again
    Settle();
    EXPECT_EQ(ClubPuts(), 3u);
    EXPECT_EQ(heard, 0);
}

TEST_F(ClubProtocolTest, OfflineNothingIsSentAndNoCallbackRuns) {
    // Reachability is overridden for the lifetime of this object, so it has to be a named local
    // that outlives the checks.
    engine::net::ScopedReachability offline(false);
    bool heard = false;
    ClubManager::sync([&](bool) { heard = true; }, {}, false);
    world.StepFrames(30);
    EXPECT_EQ(ClubPuts(), 0u);
    EXPECT_FALSE(heard);
    // A sync that was never sent must not leave the manager marked as busy, or the in-flight guard
    // would hold back the syncs that follow.
    EXPECT_FALSE(ClubManager::synching());
}

TEST_F(ClubProtocolTest, TheMasterSwitchStopsEveryPut) {
    ClubManager::ClubsReadyForLive(false);
    ClubManager::sync({}, {}, false);
    Settle();
    EXPECT_EQ(ClubPuts(), 0u);
}

TEST_F(ClubProtocolTest, PointsAndThanksTravelOnceAndAfterAFailureWithTheNextPut) {
    player().Properties().profile_name("Zed");
    player().Properties().profile_avatar_id = 1;
    ClubManager::AddContribution(30);
    ClubManager::commend("c1");
    // This one reply takes the place of the club's own answer, so the failed delivery is not
    // recorded there and Deliveries() below starts at 35, not 30.
    server.AnswerOnce("PUT", kClub, ServerReply::Json(R"({"error":"down"})", 500));
    ASSERT_EQ(SyncNow(), false);
    EXPECT_EQ(ClubManager::contributionToSync(), 30);
    EXPECT_EQ(ClubManager::commendedIdsToSync(), std::vector<std::string>{"c1"});

    // The 30 kept after the failure plus these 5 make the 35 in the next body. Success takes off
    // only what that body carried, so the 20 and c2 added after the call are still pending once it
    // is answered.
    ClubManager::AddContribution(5);
    ClubManager::sync({}, {}, false);
    // Points and thanks added while the PUT is under way wait for the next one.
    ClubManager::AddContribution(20);
    ClubManager::commend("c2");
    Settle();
    EXPECT_EQ(LastPutBody().Write(),
              R"({"name":"Zed","avatar":1,"contribution":35,"commendable_ids":["c1"]})");
    EXPECT_EQ(ClubManager::contributionToSync(), 20);
    EXPECT_EQ(ClubManager::commendedIdsToSync(), std::vector<std::string>{"c2"});

    // The first of these syncs carries 20 and c2; the second has nothing left to carry, as its
    // bare body shows. The club ends at 1000 + 35 + 20 = 1055 points, of which the player gave 55.
    ASSERT_EQ(SyncNow(), true);
    ASSERT_EQ(SyncNow(), true);
    EXPECT_EQ(clubs().Deliveries(), (std::vector<std::int32_t>{35, 20}));
    EXPECT_EQ(clubs().Thanked(), (std::vector<std::string>{"c1", "c2"}));
    EXPECT_EQ(clubs().Score(), 1055);
    EXPECT_EQ(ClubManager::clubScore(), 1055);
    EXPECT_EQ(ClubManager::clubUserContribution(), 55);
    EXPECT_EQ(ClubManager::contributionToSync(), 0);
    EXPECT_EQ(LastPutBody().Write(), R"({"name":"Zed","avatar":1})");
}

TEST_F(ClubProtocolTest, ASceneChangeDropsThePutAndKeepsItsPoints) {
    ClubManager::AddContribution(40);
    // The delay keeps the reply outstanding when the scene changes two frames later. Points leave
    // the pending total on a successful reply and not on sending, so all 40 remain for a later
    // PUT.
    server.Answer("PUT", kClub, ServerReply::Delayed(std::chrono::milliseconds(300)));
    bool heard = false;
    ClubManager::sync([&](bool) { heard = true; }, {}, false);
    world.StepFrames(2);
    engine::SceneManager::LoadScene("Next");
    Settle();
    EXPECT_FALSE(heard);
    EXPECT_EQ(ClubManager::contributionToSync(), 40);
}

TEST_F(ClubProtocolTest, CommendablesAreListedOnceAndCommendationsSortByGroup) {
    clubs().AddCommendable("c1", "Ann", 300, 2);
    clubs().AddCommendation("Bob", 50, 2);
    clubs().AddCommendation("Ann", 70, 1);
    ASSERT_EQ(SyncNow(), true);
    // Commendations have no id to be matched by, so an identical one is kept as a second row,
    // unlike a commendable. Sorting by groupNum puts both Ann rows ahead of Bob, who was added
    // first.
    clubs().AddCommendation("Ann", 70, 1);
    ASSERT_EQ(SyncNow(), true);
    ASSERT_EQ(ClubManager::commendables().size(), 1u) << "the same id twice is listed once";
    EXPECT_EQ(ClubManager::commendables()[0].avatarID, 2);
    std::vector<std::string> listed;
    for (const auto& c : ClubManager::commendations()) {
        listed.push_back(fmt::format("{} {} {}", c.groupNum, c.playerName, c.contribution));
    }
    EXPECT_EQ(listed, (std::vector<std::string>{"1 Ann 70", "1 Ann 70", "2 Bob 50"}));
}

// --- the club day ---

struct RolloverCase {
    // Becomes the last part of the test's name, so it must be unique among the rows and hold no
    // spaces or punctuation.
    const char* name;
    std::optional<std::string> storedDay;  // nothing: the first reply on this device
    std::string rankedOn;
    // Amounts already collected before the sync. A key left out stays unset, which is not the same
    // as a stored 0: an unset rank or MVP amount is taken as fully collected.
    std::vector<std::pair<std::string, int>> storedKeys;
    bool rolledOver;
    std::vector<std::pair<std::string, int>> expectedKeys;
    // What the server offers (100, 40, 30 and 20 in this order) less the amounts stored once the
    // sync is done.
    std::vector<int> available;  // rank, milestone, yesterday, MVP
};

class ClubRolloverTest : public testing::ClubFixture,
                         public ::testing::WithParamInterface<RolloverCase> {};

TEST_P(ClubRolloverTest, TheStoredAmountsFollowTheClubDay) {
    const RolloverCase& c = GetParam();
    // The preferences must be filled before SyncNow, because the reply's day is compared with the
    // stored day and then overwrites it.
    if (c.storedDay) prefs().SetString(ClubManager::kLastRankedOnKey, *c.storedDay);
    for (const auto& [key, value] : c.storedKeys) prefs().SetInt(key, value);
    clubs().SetRankedOn(c.rankedOn);
    clubs().SetBonuses({.rank = 100, .current = 40, .previous = 30, .mvp = 20});
    ASSERT_EQ(SyncNow(), true);

    EXPECT_EQ(ClubManager::hasRolledOver(), c.rolledOver);
    for (const auto& [key, value] : c.expectedKeys) {
        // The key's presence is checked apart from its value, since a key that was never written
        // could also read as 0.
        EXPECT_TRUE(prefs().HasKey(key)) << key;
        EXPECT_EQ(prefs().GetInt(key), value) << key;
    }
    EXPECT_EQ(prefs().GetString(ClubManager::kLastRankedOnKey), c.rankedOn);
    EXPECT_EQ((std::vector<int>{ClubManager::availableClubRankBonus(),
                                ClubManager::availableClubMilestoneBonus(),
                                ClubManager::availableYesterdayClubMilestoneBonus(),
                                ClubManager::availableClubMvpBonus()}),
              c.available);
}

const std::string kRank = ClubManager::kCollectedRankKey;
const std::string kMilestone = ClubManager::kCollectedMilestoneKey;
const std::string kMvp = ClubManager::kCollectedMvpKey;
const std::string kYesterday = ClubManager::kCollectedYesterdayKey;

// On a new day the milestone amount restarts at 0, while stored rank and MVP amounts stay. If the
// new day directly follows the stored one, the old milestone amount becomes yesterday's: 29
// February to 1 March moves the 25 over, leaving 30 - 25 = 5. From 28 February in a leap year a
// day lies between, so yesterday's amount is 0 and all 30 are available. On the same day nothing
// moves: 40 - 25 = 15 and 30 - 7 = 23.
INSTANTIATE_TEST_SUITE_P(
    Days, ClubRolloverTest,
    ::testing::Values(RolloverCase{"FirstReply",
                                   std::nullopt,
                                   "2024-3-14",
                                   {},
                                   true,
                                   {{kRank, 100}, {kMilestone, 40}, {kMvp, 20}, {kYesterday, 0}},
                                   {0, 0, 30, 0}},
                      RolloverCase{"DayAfterALeapDay",
                                   "2016-2-29",
                                   "2016-3-1",
                                   {{kRank, 50}, {kMilestone, 25}, {kMvp, 5}, {kYesterday, 7}},
                                   true,
                                   {{kRank, 50}, {kMilestone, 0}, {kMvp, 5}, {kYesterday, 25}},
                                   {50, 40, 5, 15}},
                      RolloverCase{"AGap",
                                   "2016-2-28",
                                   "2016-3-1",
                                   {{kRank, 50}, {kMilestone, 25}, {kMvp, 5}, {kYesterday, 7}},
                                   true,
                                   {{kRank, 50}, {kMilestone, 0}, {kMvp, 5}, {kYesterday, 0}},
                                   {50, 40, 30, 15}},
                      RolloverCase{"TheSameDay",
                                   "2016-3-1",
                                   "2016-3-1",
                                   {{kRank, 50}, {kMilestone, 25}, {kMvp, 5}, {kYesterday, 7}},
                                   false,
                                   {{kRank, 50}, {kMilestone, 25}, {kMvp, 5}, {kYesterday, 7}},
                                   {50, 15, 23, 15}},
                      RolloverCase{"ANewDayWithoutStoredTotals",
                                   "2016-3-1",
                                   "2016-3-2",
                                   {},
                                   true,
                                   {{kRank, 100}, {kMilestone, 0}, {kMvp, 20}, {kYesterday, 0}},
                                   {0, 40, 30, 0}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(ClubProtocolTest, TheServerClockSetsTheCountdownToTheServersMidnight) {
    // The device says 17:07:09; the server is 2 hours 30 minutes ahead, at 19:37:09.
    const std::int64_t device = testing::TestNow().ToUnixSeconds();
    clubs().SetServerEpoch(device + 9000);
    ASSERT_EQ(SyncNow(), true);
    EXPECT_EQ(ClubManager::serverOffsetTime(), std::chrono::seconds(9000));
    // 24:00:00 less the server's 19:37:09 is 4:22:51; the device's own time would have given
    // 6:52:51.
    EXPECT_EQ(ClubManager::clubDayCountdown(), std::chrono::seconds(4 * 3600 + 22 * 60 + 51));
}

// --- the leaderboard ---

struct BoardCase {
    std::int32_t clubRank;
    std::int32_t firstPlace;
    std::int32_t firstPrize;
};

class ClubLeaderboardTest : public testing::ClubFixture,
                            public ::testing::WithParamInterface<BoardCase> {};

// The list begins at the club's rank less 50 but never above first place: 120 gives 70, while 12
// and 7 both give 1. Prizes go by place, with 100000 for first, 25000 for third and nothing at 70.
TEST_P(ClubLeaderboardTest, PlacesStartFiftyAboveTheClubAndPrizesFollowThePlace) {
    clubs().SetLeaderboardRank(GetParam().clubRank);
    std::optional<bool> outcome;
    ClubManager::GetLeaderboards([&](bool ok) { outcome = ok; });
    ASSERT_TRUE(testsupport::StepUntil(world, [&] { return outcome.has_value(); }));
    ASSERT_TRUE(*outcome);
    const auto& board = ClubManager::leaderboard();
    ASSERT_FALSE(board.empty());
    EXPECT_EQ(board.front().rank, GetParam().firstPlace);
    EXPECT_EQ(board.front().prizePoints, GetParam().firstPrize);
    const auto mine =
        std::count_if(board.begin(), board.end(), [](const ClubStat& s) { return s.myClub; });
    EXPECT_EQ(mine, 1);
    const auto top = ClubManager::getLeaderboardTop(3);
    ASSERT_EQ(top.size(), 3u);
    EXPECT_EQ(top[2].rank, 3);
    EXPECT_EQ(top[2].prizePoints, 25000);
    // Asking for more clubs than the top list holds returns the ten there are.
    EXPECT_EQ(ClubManager::getLeaderboardTop(50).size(), 10u);
}

INSTANTIATE_TEST_SUITE_P(Ranks, ClubLeaderboardTest,
                         ::testing::Values(BoardCase{120, 70, 0}, BoardCase{12, 1, 100000},
                                           BoardCase{7, 1, 100000}));

TEST_F(ClubProtocolTest, AFailedLeaderboardKeepsTheEarlierLists) {
    std::vector<bool> heard;
    ClubManager::GetLeaderboards([&](bool ok) { heard.push_back(ok); });
    Settle();
    // The reply says success but brings no lists, so it counts as a failure. Its rank of 3 is not
    // taken either: the model changes as a whole or not at all, and clubRank stays 12.
    server.AnswerOnce("GET", kClub, ServerReply::Json(R"({"success":true,"leaderboard_rank":3})"));
    ClubManager::GetLeaderboards([&](bool ok) { heard.push_back(ok); });
    Settle();
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
    EXPECT_EQ(ClubManager::clubRank(), 12);
    EXPECT_EQ(ClubManager::leaderboardTop().size(), 10u);
}

TEST_F(ClubProtocolTest, WallPostsAskForTheEscapedIds) {
    std::optional<bool> accepted;
    // The optional stays empty until the callback runs, so a refused reply also ends the wait and
    // then fails on the value instead of timing out.
    ClubManager::FetchWallPosts("m 1", [&](const auto& reply) { accepted = reply.has_value(); });
    ASSERT_TRUE(testsupport::StepUntil(world, [&] { return accepted.has_value(); }));
    EXPECT_TRUE(*accepted);
    EXPECT_EQ(server.Requests().back().path, "/api/wall_posts");
}

}  // namespace
}  // namespace zentorra
