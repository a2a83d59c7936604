/*
 * Checks both directions of the server exchange: Encode and GetDeviceProperties write JSON whose
 * text must match exactly, and UpdateData merges a user object into the local record. Whether the
 * server's progress is taken depends on the level, then the experience, unless
 * forceUpdateFromServer is set; identities and the last daily credits are handled apart from that
 * choice. The merge table covers one rule per case, and the tests after it follow single fields in
 * more detail. Players made in one test share the same prefs, so a later one can load what an
 * earlier merge saved.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "app/AppTestSupport.h"
#include "app/player/Player.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

namespace zentorra {
namespace {

using engine::Decimal;

// The result of Parse is dereferenced unchecked, so the text must be a readable amount. Parsing
// from text keeps the written digits, such as the last 0 in 12345.50, which the string comparisons
// rely on.
Decimal D(const char* text) {
    return *Decimal::Parse(text);
}

// The text must be valid JSON, as the parse result is dereferenced without a check.
engine::Json J(const char* text) {
    return *engine::Json::Parse(text);
}

class PlayerServerFormTest : public testing::AppFixture {
protected:
    // Initialize loads from prefs if a record is there, so a second call within one test does not
    // give a blank player once the first has been saved.
    Player& NewPlayer() {
        Player& player = engine::GameObject::Create("App").AddComponent<Player>();
        player.Initialize();
        return player;
    }
};

TEST_F(PlayerServerFormTest, TheUserObjectMemberForMember) {
    Player& player = NewPlayer();
    player.SetCredits(D("12345.50"));
    player.experience(D("150"));
    player.level = 5;
    player.TotalPurchase(19.99f);
    player.Email("someone@example.com");
    player.Properties().powerups["pu3x"] = 2;
    player.Properties().highScores[1] = D("12.5");
    // The text is compared whole, so member order and number style count: credits go out as a bare
    // number with its digits kept, while experience_bind, total_purchase and high_scores are
    // strings. high_scores is a JSON array packed inside a string.
    EXPECT_EQ(player.Encode().Write(),
              R"({"level":5,"experience_bind":"150","credits":12345.50,"no_ads":1,)"
              R"("total_purchase":"19.99","level_gift":0,"lifetime_plays":0,"google_ad_id":"NA",)"
              R"("client_version":"157","country":"US","email":"someone@example.com",)"
              R"("last_daily_credits":"1/1/0001 12:00:00 AM","vip_points":0,"coins":0,"keys":10,)"
              R"("powerups":{"pu3x":2},"last_more_games":"1/1/1970 12:00:00 AM",)"
              R"("high_scores":"[0,12.5,0,0,0,0,0,0,0,0]"})");
}

TEST_F(PlayerServerFormTest, OptionalMembers) {
    auto device = testing::TestDevice();
    device.country = "";
    platform::NativeDevice::Install(std::make_unique<platform::NativeDevice>(device));
    Player& player = NewPlayer();
    const engine::Json without = player.Encode();
    EXPECT_EQ(without.Find("country"), nullptr);
    EXPECT_EQ(without.Find("free_item"), nullptr);
    // Set after the first Encode on the same player, so the second result shows that the flag is
    // read from prefs when encoding and not held from loading.
    prefs().SetInt("player_got_free_item", 1);
    const engine::Json with = player.Encode();
    const engine::Json* freeItem = with.Find("free_item");
    ASSERT_NE(freeItem, nullptr);
    EXPECT_EQ(freeItem->Write(), "1");
}

TEST_F(PlayerServerFormTest, TheDeviceObject) {
    EXPECT_EQ(Player::GetDeviceProperties().Write(),
              R"({"mac":"","model":"Test Model","os":"Test OS 1","language":"",)"
              R"("platform":"android","idfa":""})");
    auto device = testing::TestDevice();
    // Without a token the notification_token member is left out altogether, whereas an unset
    // language is still sent as an empty string.
    device.registrationToken = "push-token";
    platform::NativeDevice::Install(std::make_unique<platform::NativeDevice>(device));
    prefs().SetString("Language", "fr");
    EXPECT_EQ(Player::GetDeviceProperties().Write(),
              R"({"mac":"","model":"Test Model","os":"Test OS 1","language":"fr",)"
              R"("platform":"android","idfa":"","notification_token":"push-token"})");
}

// The player's state before the merge. A case names just the fields that differ from level 5, 100
// experience and 1000 credits.
struct Local {
    int level = 5;
    const char* experience = "100";
    const char* credits = "1000";
    int noAds = 1;
    float totalPurchase = 0;
    int vipPoints = 0;
    bool forced = false;
};

// The state expected after the merge. Level, experience and credits have no defaults, so each case
// states them; the other defaults equal those of Local, meaning "unchanged" for a case that leaves
// them out.
struct After {
    int level;
    const char* experience;
    const char* credits;
    int noAds = 1;
    float totalPurchase = 0;
    int vipPoints = 0;
    bool forcedStill = false;
};

struct MergeCase {
    const char* name;
    Local local;
    const char* user;
    After after;
};

class MergeTest : public PlayerServerFormTest, public ::testing::WithParamInterface<MergeCase> {};

TEST_P(MergeTest, MergesByTheRule) {
    const MergeCase& c = GetParam();
    Player& player = NewPlayer();
    player.level = c.local.level;
    player.experience(D(c.local.experience));
    player.SetCredits(D(c.local.credits));
    player.no_ads = c.local.noAds;
    player.TotalPurchase(c.local.totalPurchase);
    player.VipPonts(c.local.vipPoints);
    // Set before the merge because UpdateData reads it. A merge that takes the server's copy
    // clears it, while one without a level leaves it set for the next reply.
    player.forceUpdateFromServer(c.local.forced);

    player.UpdateData(J(c.user));

    EXPECT_EQ(player.level, c.after.level);
    EXPECT_EQ(player.experience().ToString(), c.after.experience);
    EXPECT_EQ(player.credits().ToString(), c.after.credits);
    EXPECT_EQ(player.no_ads, c.after.noAds);
    EXPECT_FLOAT_EQ(player.TotalPurchase(), c.after.totalPurchase);
    EXPECT_EQ(player.VipPonts(), c.after.vipPoints);
    EXPECT_EQ(player.forceUpdateFromServer(), c.after.forcedStill);
    EXPECT_EQ(prefs().GetString("player_credits", ""), c.after.credits) << "the merge saves";
}

// The server's copy wins with a higher level, or with the same level and more experience. Level 6
// here beats level 5 there even against 99999 experience, and a full tie keeps the local 1000
// credits. When the copy wins, fields still have their own rules: money spent never drops, VIP
// points may, and a served no_ads of 1 leaves 0 alone while 2 is taken. Amounts may carry signs
// and separators, so " $1,234.50 " reads as 1234.50, and "(25)" counts as negative and is refused.
const MergeCase kMergeCases[] = {
    {"ServerAheadOnExperience",
     {},
     R"j({"level":5,"experience_bind":"150","credits":"9000"})j",
     {.level = 5, .experience = "150", .credits = "9000"}},
    {"LocalAheadOnExperience",
     {.experience = "150"},
     R"j({"level":5,"experience_bind":"100","credits":"9000"})j",
     {.level = 5, .experience = "150", .credits = "1000"}},
    {"LocalAheadOnLevel",
     {.level = 6},
     R"j({"level":5,"experience_bind":"99999","credits":"9000"})j",
     {.level = 6, .experience = "100", .credits = "1000"}},
    {"EqualLevelAndExperience",
     {},
     R"j({"level":5,"experience_bind":"100","credits":"9000"})j",
     {.level = 5, .experience = "100", .credits = "1000"}},
    {"ForcedWithALowerLevel",
     {.level = 9, .forced = true},
     R"j({"level":3,"experience_bind":"20","credits":"50"})j",
     {.level = 3, .experience = "20", .credits = "50"}},
    {"ExperienceAsAWholeNumber",
     {},
     R"j({"level":6,"experience":42,"credits":7})j",
     {.level = 6, .experience = "42", .credits = "7"}},
    {"NoAdsOnlyRises",
     {.noAds = 0},
     R"j({"level":6,"no_ads":1})j",
     {.level = 6, .experience = "100", .credits = "1000", .noAds = 0}},
    {"NoAdsTakesTwoOrMore",
     {},
     R"j({"level":6,"no_ads":2})j",
     {.level = 6, .experience = "100", .credits = "1000", .noAds = 2}},
    {"MoneySpentNeverDrops",
     {.totalPurchase = 19.99f},
     R"j({"level":6,"total_purchase":"4.99"})j",
     {.level = 6, .experience = "100", .credits = "1000", .totalPurchase = 19.99f}},
    {"MoneySpentRises",
     {.totalPurchase = 4.99f},
     R"j({"level":6,"total_purchase":19.99})j",
     {.level = 6, .experience = "100", .credits = "1000", .totalPurchase = 19.99f}},
    {"VipPointsMayDrop",
     {.vipPoints = 500},
     R"j({"level":6,"vip_points":40})j",
     {.level = 6, .experience = "100", .credits = "1000", .vipPoints = 40}},
    {"WithoutLevelOnlyIdentities",
     {.forced = true},
     R"j({"id":"77","experience_bind":"5000","credits":"1"})j",
     {.level = 5, .experience = "100", .credits = "1000", .forcedStill = true}},
    {"CreditsInAnyNumberStyle",
     {},
     R"j({"level":6,"credits":" $1,234.50 "})j",
     {.level = 6, .experience = "100", .credits = "1234.50"}},
    {"NegativeCreditsAreRefused",
     {},
     R"j({"level":6,"credits":"(25)"})j",
     {.level = 6, .experience = "100", .credits = "1000"}},
    {"AHugeLevelIsClamped",
     {},
     R"j({"level":2000000000})j",
     {.level = Economy::kMaxLevel, .experience = "100", .credits = "1000"}},
    {"AnUnreadableLevelChangesNothing",
     {},
     R"j({"level":"abc","credits":"9000"})j",
     {.level = 5, .experience = "100", .credits = "1000"}},
    {"UnreadableFieldsKeepTheirValues",
     {},
     R"j({"level":6,"credits":"lots","experience_bind":[1]})j",
     {.level = 6, .experience = "100", .credits = "1000"}},
};

// The case name becomes part of the test name, so GoogleTest needs it to be unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, MergeTest, ::testing::ValuesIn(kMergeCases),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(PlayerServerFormTest, ATrustedMergeSetsTheEconomyToTheServerLevel) {
    Player& player = NewPlayer();
    player.level = 9;
    // Economy keeps its level outside the player. It is put at 9 first so that the drop to 4 can
    // be seen, and the force flag is needed because 4 is below the player's 9.
    Economy::setLevel(9);
    player.forceUpdateFromServer(true);
    player.UpdateData(J(R"({"level":4})"));
    EXPECT_EQ(Economy::currentLevel(), 4);
}

TEST_F(PlayerServerFormTest, ANegativeServerBalanceIsRefusedAndTheLocalOneKept) {
    Player& player = NewPlayer();
    player.SetCredits(D("1234.5"));
    // Three spellings of a negative amount: text, a bare number and accounting parentheses. The
    // capture is made anew in each pass, so exactly one warning per reply is counted.
    for (const char* credits : {"\"-500\"", "-1", "\"(20)\""}) {
        engine::log::Capture log;
        // The joined string is a temporary that lives until the end of this statement, long enough
        // for J to parse it through c_str().
        player.UpdateData(J((std::string(R"({"level":9,"credits":)") + credits + "}").c_str()));
        EXPECT_EQ(player.credits(), D("1234.5")) << credits;
        EXPECT_EQ(player.level, 9) << "the rest of the trusted copy is taken";
        EXPECT_EQ(log.Count(engine::log::Level::Warning), 1u) << credits;
        EXPECT_TRUE(log.Contains("\"credits\"")) << credits;
        // Back below the served 9, so that the next reply wins on level again.
        player.level = 1;
    }
}

TEST_F(PlayerServerFormTest, Identities) {
    struct Case {
        const char* localId;
        const char* user;
        const char* id;
    };
    // None of these replies has a level, so identities are taken without the progress comparison.
    // A single space stands for "no id yet" and is the value that gets replaced; "abc" stays. A
    // number is accepted as well as text, but an empty id or one with path characters is refused.
    const Case cases[] = {
        {" ", R"({"id":"123"})", "123"},   {" ", R"({"id":123})", "123"},
        {"abc", R"({"id":"123"})", "abc"}, {" ", R"({"id":"../users/9?x=1"})", " "},
        {" ", R"({"id":""})", " "},
    };
    for (const Case& c : cases) {
        Player& player = NewPlayer();
        // Set in each pass because the new player may have loaded the id that an earlier pass
        // saved.
        player.id = c.localId;
        player.UpdateData(J(c.user));
        EXPECT_EQ(player.id, c.id) << c.user;
    }
    Player& player = NewPlayer();
    player.UpdateData(J(R"({"support":"1234-5678-9100","link_code":"654321"})"));
    EXPECT_EQ(player.support, "1234-5678-9100");
    EXPECT_EQ(player.linkCode, "654321");
    EXPECT_EQ(prefs().GetString("player_link_code", ""), "654321");
}

TEST_F(PlayerServerFormTest, TheLastDailyCreditsAreSetOnce) {
    Player& player = NewPlayer();
    // Even an empty object fills in a time that was never set, using one day before now. From then
    // on a served time is ignored.
    player.UpdateData(J(R"({})"));
    EXPECT_EQ(player.last_daily_credits, testing::TestNow().AddSeconds(-86400));
    player.UpdateData(J(R"({"last_daily_credits":"3/1/2024 1:00:00 PM"})"));
    EXPECT_EQ(player.last_daily_credits, testing::TestNow().AddSeconds(-86400));

    Player& fresh = NewPlayer();
    // This player may have loaded the time saved by the merges above, so it is put back to "never
    // set" before the served time is tried.
    fresh.last_daily_credits = engine::DateTime::MinValue;
    fresh.UpdateData(J(R"({"last_daily_credits":"3/1/2024 1:00:00 PM"})"));
    EXPECT_EQ(fresh.last_daily_credits, *engine::DateTime::Parse("2024-03-01T13:00:00Z"));
}

TEST_F(PlayerServerFormTest, TrustedPropertiesMerge) {
    Player& player = NewPlayer();
    player.Properties().keys = 40;
    player.Properties().highScores[0] = 9;
    // Level 6 beats the new player's level, so the holdings are merged too. Keys fall from 40 to
    // 25, and the two served scores replace the table, taking slot 0 from 9 to 5.
    player.UpdateData(J(R"({"level":6,"keys":25,"coins":"3","high_scores":"[5,6]"})"));
    EXPECT_EQ(player.Properties().keys, 25);
    EXPECT_EQ(player.Properties().coins, 3);
    EXPECT_EQ(player.Properties().highScores[0], Decimal(5));
    EXPECT_EQ(player.Properties().highScores[1], Decimal(6));
    EXPECT_EQ(player.Properties().highScores[2], Decimal(0));
}

TEST_F(PlayerServerFormTest, ANonObjectLeavesTheRecordAsItWas) {
    Player& player = NewPlayer();
    player.UpdateData(J("[1,2]"));
    player.UpdateData(J("\"user\""));
    EXPECT_EQ(player.credits(), Decimal(500));
    // An empty object would have set this to a day ago; MinValue shows that a reply of the wrong
    // kind is dropped before that step.
    EXPECT_EQ(player.last_daily_credits, engine::DateTime::MinValue);
}

}  // namespace
}  // namespace zentorra
