/*
 * Checks the holdings part of a player's record when freshly made, when loaded from prefs and when
 * merged with a server reply. Passing true to the PlayerProperties constructor gives the
 * new-player defaults and passing false reads what prefs hold, so a test that wants a loaded
 * object fills or saves prefs first. Prefs and the list of pending local notifications are the
 * state the objects share, and expected times are measured from testing::TestNow().
 */
#include <gtest/gtest.h>

#include "app/AppTestSupport.h"
#include "app/player/PlayerProperties.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/storage/Prefs.h"
#include "engine/time/Clock.h"
#include "platform/LocalNotifications.h"
#include "services/LocalNotificationsPlugin.h"

namespace zentorra {
namespace {

using engine::Decimal;

class PlayerPropertiesTest : public testing::AppFixture {};

TEST_F(PlayerPropertiesTest, ANewPlayersHoldings) {
    const PlayerProperties properties(true);
    EXPECT_EQ(properties.coins, 0);
    EXPECT_EQ(properties.keys, 10);
    EXPECT_EQ(properties.profile_name(), "Player");
    EXPECT_EQ(properties.profile_avatar_id, 0);
    for (const Decimal& score : properties.highScores) EXPECT_EQ(score, Decimal(0));
    EXPECT_EQ(properties.lastMoreGamesBonus(), engine::DateTime::UnixEpoch);
}

TEST_F(PlayerPropertiesTest, EggsTakeTheNextIdAndHatchInOneToThreeDays) {
    PlayerProperties properties(true);
    properties.AddEgg();
    properties.AddEgg();
    ASSERT_EQ(properties.Eggs().size(), 2u);
    const auto now = testing::TestNow();
    for (const auto& [id, hatch] : properties.Eggs()) {
        // The hatch time varies, so a range is checked: one day plus up to 178000 seconds, which
        // is 86400 to 264400 seconds from now.
        EXPECT_GE(hatch, now.AddSeconds(86400)) << id;
        EXPECT_LE(hatch, now.AddSeconds(86400 + 178000)) << id;
    }
    EXPECT_EQ(properties.Eggs().begin()->first, 1);
    const auto& scheduled = platform::LocalNotifications::Pending();
    // Each egg queues one notification. Its time is the hatch less ten seconds, passed through
    // OfficeHours.
    ASSERT_EQ(scheduled.size(), 2u);
    EXPECT_EQ(scheduled[0].type, 4);
    // A hatch at night is told in the morning.
    EXPECT_EQ(scheduled[0].when,
              LocalNotificationsPlugin::OfficeHours(properties.Eggs().at(1).AddSeconds(-10)));

    // The next id is the largest stored id plus one. With 1 and 5 on file it is 6, not the free 2
    // and not 3 from the count.
    prefs().SetString("player_eggs", R"({"1":"3/15/2024 1:00:00 PM","5":"3/16/2024 1:00:00 PM"})");
    PlayerProperties loaded(false);
    loaded.AddEgg();
    EXPECT_EQ(loaded.Eggs().rbegin()->first, 6);
}

TEST_F(PlayerPropertiesTest, HighScores) {
    struct Case {
        const char* stored;
        std::vector<Decimal> first;
        // Expected in slot 9, the last one. Twelve stored scores give 10 there, so the two extra
        // are dropped; two stored scores leave it at 0.
        int tenth = 0;
    };
    const Case cases[] = {
        {"[7,8]", {7, 8, 0}},
        {"[1,2,3,4,5,6,7,8,9,10,11,12]", {1, 2, 3}, 10},
        {R"([12.5,"3000000000",null])",
         {*Decimal::Parse("12.5"), *Decimal::Parse("3000000000"), 0}},
        {"not json", {0, 0, 0}},
    };
    for (const Case& c : cases) {
        prefs().SetString("player_high_score", c.stored);
        PlayerProperties properties(false);
        for (std::size_t i = 0; i < c.first.size(); ++i) {
            EXPECT_EQ(properties.highScores[i], c.first[i]) << c.stored << " [" << i << "]";
        }
        EXPECT_EQ(properties.highScores[9], Decimal(c.tenth)) << c.stored;
    }
}

TEST_F(PlayerPropertiesTest, SavedHoldingsComeBack) {
    PlayerProperties properties(true);
    properties.coins = 3;
    properties.powerups["pu3x"] = 2;
    properties.AddScrapbook("book1", testing::TestNow());
    properties.highScores[0] = *Decimal::Parse("99.5");
    properties.FirstTimeAds(false);
    // Needed before the second object is built, since that one knows nothing of this object and
    // sees only what reached prefs.
    properties.Save();

    const PlayerProperties loaded(false);
    EXPECT_EQ(loaded.coins, 3);
    EXPECT_EQ(loaded.keys, 10);
    EXPECT_EQ(loaded.powerups.at("pu3x"), 2) << "bought power-ups survive a restart";
    ASSERT_EQ(loaded.Scrapbooks().count("book1"), 1u);
    EXPECT_EQ(loaded.Scrapbooks().at("book1").available, testing::TestNow());
    EXPECT_EQ(loaded.highScores[0].ToString(), "99.5");
    EXPECT_FALSE(loaded.FirstTimeAds());
}

TEST_F(PlayerPropertiesTest, ChangingTheProfileNameSavesOnlyWhenItChanges) {
    PlayerProperties properties(true);
    // Setting the name it already has writes nothing. The missing key also shows that building a
    // new object does not store the name by itself.
    properties.profile_name("Player");
    EXPECT_FALSE(prefs().HasKey("player_profile_name"));
    properties.profile_name("Ada");
    EXPECT_EQ(prefs().GetString("player_profile_name", ""), "Ada");
    EXPECT_TRUE(prefs().HasKey("player_coins")) << "all keys are written at once";
}

TEST_F(PlayerPropertiesTest, TheMoreGamesTimeIsTakenOnlyWhenNeverSet) {
    PlayerProperties properties(true);
    const auto diff = *engine::Json::Parse(R"({"last_more_games":"3/1/2024 1:00:00 PM"})");
    properties.SetLastMoreGamesFromDiff(diff);
    EXPECT_EQ(properties.lastMoreGamesBonus(), engine::DateTime::UnixEpoch);
    // MinValue is the mark for "never set". The epoch a new player starts with counts as a set
    // time, which is why the first call above changed nothing.
    properties.SetLastMoreGamesBonus(engine::DateTime::MinValue);
    properties.SetLastMoreGamesFromDiff(diff);
    EXPECT_EQ(properties.lastMoreGamesBonus(), *engine::DateTime::Parse("2024-03-01T13:00:00Z"));
    properties.ResetLastMoreGames();
    EXPECT_EQ(prefs().GetString("last_more_games", ""), "1/1/1970 12:00:00 AM");
}

TEST_F(PlayerPropertiesTest, AServerMergeOfTheProperties) {
    PlayerProperties properties(true);
    properties.keys = 40;
    properties.highScores[3] = 8;
    properties.Update(*engine::Json::Parse(R"({"keys":25,"coins":"7"})"));
    EXPECT_EQ(properties.keys, 25) << "keys follow the server even when lower";
    EXPECT_EQ(properties.coins, 7);
    EXPECT_EQ(properties.highScores[3], Decimal(8)) << "no high scores in the reply: kept";
    // "1e12" is not accepted as a count, so keys stay at 25. A score list that is present replaces
    // the whole table: slot 3 drops from 8 to 0 because the list has one entry.
    properties.Update(*engine::Json::Parse(R"({"keys":"1e12","high_scores":"[1]"})"));
    EXPECT_EQ(properties.keys, 25) << "an unreadable count keeps the local one";
    EXPECT_EQ(properties.highScores[0], Decimal(1));
    EXPECT_EQ(properties.highScores[3], Decimal(0));
    // A readable negative count is raised to 0, unlike an unreadable one, which leaves the old
    // value. The number -7 and the text "-1" are treated alike.
    properties.Update(*engine::Json::Parse(R"({"keys":-7,"coins":"-1"})"));
    EXPECT_EQ(properties.keys, 0) << "a holding never goes below zero";
    EXPECT_EQ(properties.coins, 0);
}

}  // namespace
}  // namespace zentorra
