// The table with the product's own services: what the player gets from them. The happy hours
// multiply a deal's experience, a level-up pays through the HUD's slide and opens the secret
// gift, the teaser and the ratings window, and every tenth deal sends the record to the server.

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "ads/RatingsFlow.h"
#include "app/server/ServerHandler.h"
#include "blackjack/TableServicesInstall.h"
#include "blackjack/table/Experience.h"
#include "blackjack/tournaments/TournamentFixture.h"
#include "blackjack/tournaments/TournamentPanel.h"
#include "blackjack/tournaments/TournamentPlate.h"
#include "engine/net/Reachability.h"
#include "progression/bonuses/LevelUpRewards.h"
#include "progression/bonuses/SecretGift.h"
#include "progression/bonuses/SpecialsManager.h"
#include "progression/features/FeatureLocker.h"
#include "social/SocialScreens.h"
#include "support/NetStepping.h"

namespace zentorra::testing {
namespace {

using engine::Decimal;

void TodaysSpecial(const std::string& id) {
    engine::Prefs::Current().SetString(
        SpecialsManager::current_happy_hour_key,
        SpecialsManager::HappyHour{id, SpecialsManager::LocalNow()}.ToJson().Write());
}

class TableServicesTest : public TournamentFixture {
protected:
    explicit TableServicesTest(const std::string& serverUrl = Nowhere()) {
        RegisterSecretGiftWindows();
        LoadTable(world, serverUrl);
        blackjack::InstallTableServices();
    }

    // Puts the player one point short of the next level, at that level's economy.
    static void OneShortOf(std::int32_t next) {
        player().level = next - 1;
        Economy::setLevel(next - 1);
        player().experience(Decimal(Economy::xpNeeded() - 1));
    }
    template <class Window>
    static bool Shown() {
        Window* window = ConnectionlessPopupManager::GetWindow<Window>();
        return window != nullptr && window->gameObject().ActiveInHierarchy();
    }
};

// Reaching a gift level opens the secret gift, which pays when it closes; other levels do not.
TEST_F(TableServicesTest, TheGiftLevelsOpenTheSecretGift) {
    struct Case {
        std::int32_t level;
        bool gift;
        std::int64_t amount;
    };
    for (const Case& c : {Case{5, true, 100}, Case{6, false, 0}, Case{20, true, 150}}) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        OneShortOf(c.level);
        const Decimal before = player().credits();
        table().expGainLevelUpStuff(Decimal(1));
        ASSERT_EQ(player().level, c.level);
        world.StepFrames(3);
        auto* gift = ConnectionlessPopupManager::GetWindow<SecretGiftAnimation>();
        EXPECT_EQ(Shown<SecretGiftAnimation>(), c.gift);
        if (!c.gift) continue;
        ASSERT_TRUE(gift->armedAmount().has_value());
        EXPECT_EQ(*gift->armedAmount(), Decimal(c.amount));
        gift->gameObject().SetActive(false);
        EXPECT_EQ(player().credits(), before + Decimal(c.amount));
        world.StepFrames(3);
    }
}

// A young player's level-up shows the secret-gift teaser a second later; from level 5 on, none.
TEST_F(TableServicesTest, EarlyLevelUpsShowTheGiftTeaserASecondLater) {
    struct Case {
        std::int32_t level;
        bool teaser;
    };
    for (const Case& c : {Case{3, true}, Case{4, true}, Case{6, false}}) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        OneShortOf(c.level);
        table().expGainLevelUpStuff(Decimal(1));
        world.RunFor(0.5);
        EXPECT_FALSE(Shown<SecretGiftTeaser>());
        world.RunFor(0.6);
        EXPECT_EQ(Shown<SecretGiftTeaser>(), c.teaser);
        if (auto* teaser = ConnectionlessPopupManager::GetWindow<SecretGiftTeaser>()) {
            teaser->OnFinished();
        }
        world.StepFrames(3);
    }
}

// The level-up slide pays the level's credits once, as it closes; a level that arrives with the
// player's data (not granted at the table) pays nothing.
TEST_F(TableServicesTest, ALevelUpAtTheTablePaysItsRewardOnce) {
    struct Case {
        const char* name;
        bool atTheTable;
        std::int64_t paid;
    };
    for (const Case& c : {Case{"granted at the table", true, LevelUpReward()},
                          Case{"loaded with the data", false, 0}}) {
        SCOPED_TRACE(c.name);
        OneShortOf(12);
        world.StepFrames(2);
        const Decimal before = player().credits();
        if (c.atTheTable) {
            table().expGainLevelUpStuff(Decimal(1));
        } else {
            player().level = 12;
            Economy::setLevel(12);
            player().experience(Decimal(0));
        }
        world.RunFor(8.0);
        EXPECT_EQ(player().credits(), before + Decimal(c.paid));
        const auto* slide = engine::FindObjectOfType<LevelupFrictionless>(true);
        ASSERT_NE(slide, nullptr);
        EXPECT_FALSE(slide->gameObject().ActiveInHierarchy()) << "closed again";
    }
}

// After a level-up the ratings window opens when the ratings flow may ask, and only then.
TEST_F(TableServicesTest, ALevelUpOpensTheRatingsWindowWhenItMayAsk) {
    AddFeatureLocker(engine::GameObject::Create("FeatureLocker"), "data/features/GameLobby.json");
    RegisterRatingsFlowWindow();
    // A named player: no profile prompt waits in the queue before the ratings.
    player().Properties().profile_name("Ace");
    for (const bool online : {false, true}) {
        SCOPED_TRACE(online ? "online" : "offline");
        engine::net::ScopedReachability reachable{online};
        OneShortOf(12);
        table().expGainLevelUpStuff(Decimal(1));
        world.StepFrames(3);
        EXPECT_EQ(Shown<RatingsFlow>(), online);
    }
}

// From the profile's level on, a level-up offers the profile prompt to a player who kept the
// default name, once per run.
TEST_F(TableServicesTest, ALevelUpOffersTheProfilePromptOnce) {
    player().Properties().profile_name("Player");
    for (const bool expected : {true, false}) {
        SCOPED_TRACE(expected ? "first level-up" : "second level-up");
        OneShortOf(12);
        table().expGainLevelUpStuff(Decimal(1));
        world.StepFrames(3);
        EXPECT_EQ(Shown<UpdateProfilePopup>(), expected);
        if (auto* prompt = ConnectionlessPopupManager::GetWindow<UpdateProfilePopup>()) {
            prompt->gameObject().SetActive(false);
        }
        world.StepFrames(3);
    }
}

// The day's special, as the table sees it: the experience hours multiply what a deal earns, and
// the selection's plates show a halved buy-in or a doubled experience pool.
struct DaySpecial {
    const char* id;
    std::int64_t dealFactor;
    const char* buyIn;
    const char* expPool;
};

class HappyHourTest : public TableServicesTest, public ::testing::WithParamInterface<DaySpecial> {
protected:
    // Each world reads the day's special once: a case per world.
    HappyHourTest() { TodaysSpecial(GetParam().id); }
};

TEST_P(HappyHourTest, MultipliesTheDealsExperience) {
    player().experience(Decimal(0));
    table().ladder().bet = 100;
    PlayHand();
    const float bonus = table().ladder().betBonusMulti;
    const std::int64_t plain = blackjack::Experience::DealExperience(100, false, false, bonus);
    EXPECT_EQ(player().experience(), Decimal(plain * GetParam().dealFactor));
}

TEST_P(HappyHourTest, ThePlatesShowIt) {
    auto* panel = engine::FindObjectOfType<blackjack::TournamentPanel>(true);
    ASSERT_NE(panel, nullptr);
    panel->CreatePlates();
    ASSERT_FALSE(panel->plates.empty());
    const blackjack::TournamentPlate& starter = *panel->plates.front();
    EXPECT_EQ(starter.buyInLabel->text(), GetParam().buyIn);
    EXPECT_EQ(starter.totalExpLabel->text(), GetParam().expPool);
}

std::string CaseName(const ::testing::TestParamInfo<DaySpecial>& info) {
    std::string name = info.param.id;
    for (char& c : name) {
        if (std::isalnum(static_cast<unsigned char>(c)) == 0) c = '_';
    }
    return "day_" + name;
}

INSTANTIATE_TEST_SUITE_P(Specials, HappyHourTest,
                         ::testing::Values(DaySpecial{"none", 1, "500", "8,250"},
                                           DaySpecial{"2x_xp", 2, "500", "8,250"},
                                           DaySpecial{"3x_xp", 3, "500", "8,250"},
                                           DaySpecial{"half_price_tournament", 1, "250", "8,250"},
                                           DaySpecial{"2x_xp_tournament", 1, "500", "16,500"}),
                         CaseName);

// The game server on loopback, up before the table that talks to it.
struct LoopbackServer {
    engine::net::ScopedReachability reachable{true};
    testsupport::TestGameServer server;
};

// Every tenth deal sends the player's record, with its balance, to the game server.
class TableFlushTest : protected LoopbackServer, public TableServicesTest {
protected:
    TableFlushTest() : TableServicesTest(server.Url()) {}
    ~TableFlushTest() override { testsupport::DrainTransfers(world); }

    std::size_t Syncs() const { return server.RequestsTo("PUT", "/api/users/<id>").size(); }
    void Settle() {
        testsupport::DrainTransfers(world);
        world.StepFrames(3);
    }
};

TEST_F(TableFlushTest, TheTenthDealSendsThePlayersRecord) {
    // The start registers the player, then sends the sync it held meanwhile.
    ASSERT_TRUE(testsupport::StepUntil(world, [&] { return Syncs() == 1; }));
    Settle();
    const std::size_t before = Syncs();
    for (int deal = 1; deal <= 9; ++deal) PlayHand();
    Settle();
    EXPECT_EQ(Syncs(), before) << "nine deals send nothing";
    PlayHand();
    ASSERT_TRUE(testsupport::StepUntil(world, [&] { return Syncs() == before + 1; }));
    Settle();
    const auto puts = server.RequestsTo("PUT", "/api/users/<id>");
    const auto body = engine::Json::Parse(puts.back().body);
    ASSERT_TRUE(body.has_value());
    const engine::Json* user = body->Find("user");
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(user->Find("credits")->Write(), player().credits().ToString())
        << "the balance after the tenth deal";
}

}  // namespace
}  // namespace zentorra::testing
