/*
 * Checks three parts of the slots game: the bet ladder built from a balance, the double-up card
 * draw and the sorting of scene names into kinds. The ladder tests compare the ladder that
 * BuildLadder returns with the stored one, which recalcPercentageBets fills and getBet reads. The
 * double-up tests work through static fields: a draw takes its stake from last_awarded_amount and
 * writes the outcome back there, so the stake has to be set before a draw and the order of calls
 * matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/App.h"
#include "app/AppTestSupport.h"
#include "app/player/Player.h"
#include "app/player/PlayerScore.h"
#include "engine/log/Log.h"
#include "engine/random/SlotRandom.h"
#include "engine/scene/SceneManager.h"
#include "slots/screen/BrevantoConstants.h"
#include "slots/screen/BrevantoGame.h"

namespace zentorra {
namespace {

using engine::Decimal;
using DubZilch = BrevantoGame::DubZilch;

class BetLadderTest : public testing::AppFixture {
protected:
    BetLadderTest() {
        engine::SceneManager::RegisterScene("Machine", [] { testing::BuildScoredApp(); });
        engine::SceneManager::LoadScene("Machine");
        world.StepFrames(1);
    }
    std::vector<std::string> Ladder() {
        std::vector<std::string> rungs;
        for (const Decimal& rung : BrevantoConstants::percentageBets()) {
            rungs.push_back(rung.ToString());
        }
        return rungs;
    }
};

TEST_F(BetLadderTest, RungsFollowTheBalance) {
    struct Case {
        const char* balance;
        int mult;
        const char* current;
        std::vector<std::string> rungs;
    };
    // With 50000 and 25 the base is 2000, and the rungs are 2, 3, 4.5, 10, 25, 45 and 100 percent
    // of it. 1234567 / 30 = 41152 shows the cut to two leading digits: 2 percent is 823 and
    // becomes 820. A balance of 500 gets the shares of 3000 (3000 / 25 = 120), with the current
    // bet 1 added as an eighth rung. Likewise, with 3000 / 50 = 60, the current 7 is slotted in
    // between 6 and 15.
    const Case cases[] = {
        {"50000", 25, "40", {"40", "60", "90", "200", "500", "900", "2000"}},
        {"500", 25, "1", {"1", "2", "3", "5", "12", "30", "54", "120"}},
        {"1234567", 30, "820", {"820", "1200", "1800", "4100", "10000", "18000", "41000"}},
        {"1000000000",
         20,
         "100000",
         {"100000", "150000", "220000", "500000", "1200000", "2200000", "5000000"}},
        {"3000", 50, "7", {"1", "1", "2", "6", "7", "15", "27", "60"}},
        // Shares below one bet would truncate to a free spin: they count as 1.
        {"3000", 100, "1", {"1", "1", "1", "3", "7", "13", "30"}},
    };
    for (const Case& c : cases) {
        const Decimal balance = Decimal::Parse(c.balance).value();
        const Decimal current = Decimal::Parse(c.current).value();
        std::vector<std::string> built;
        for (const Decimal& rung : BrevantoConstants::BuildLadder(
                 balance, c.mult, current, BrevantoConstants::betPercentages())) {
            built.push_back(rung.ToString());
        }
        EXPECT_EQ(built, c.rungs) << c.balance;
        // The stored ladder must match the one just returned, and it replaces the ladder of the
        // case before.
        BrevantoConstants::recalcPercentageBets(balance, c.mult, current);
        EXPECT_EQ(Ladder(), c.rungs) << c.balance;
    }
    // These read the ladder left by the last case, {1, 1, 1, 3, 7, 13, 30}: an index below 0 gives
    // the first rung, one past the end the last.
    EXPECT_EQ(BrevantoConstants::getBet(-3), Decimal(1));
    EXPECT_EQ(BrevantoConstants::getBet(99), Decimal(30));
    EXPECT_EQ(BrevantoConstants::getBetCount(), 7);
}

TEST(BetLadder, ABalanceBuildsTheSameLadderWithOrWithoutAScene) {
    engine::HeadlessWorld world;
    // No ladder has been built in this world yet, so the second argument comes back. Once it is
    // built, index 4 counts from zero: 40, 60, 90, 200, 500.
    EXPECT_EQ(BrevantoConstants::getBet(4, 7), Decimal(7)) << "the fallback, not a crash";
    BrevantoConstants::recalcPercentageBets(50000, 25, 40);
    EXPECT_EQ(BrevantoConstants::percentageBets(),
              BrevantoConstants::BuildLadder(50000, 25, 40, BrevantoConstants::betPercentages()))
        << "no player score is needed";
    EXPECT_EQ(BrevantoConstants::getBet(4), Decimal(500));
}

TEST(DoubleUp, Draws) {
    struct Case {
        std::int32_t choice;
        std::int32_t card;
        const char* stake;
        const char* after;
    };
    // A right colour doubles the stake, a right suit pays four times, and a wrong guess leaves 0.
    const Case cases[] = {
        {DubZilch::RED, DubZilch::HEART, "100", "200"},
        {DubZilch::RED, DubZilch::SPADE, "100", "0"},
        {DubZilch::CLUB, DubZilch::CLUB, "100", "400"},
        {DubZilch::BLACK, DubZilch::CLUB, "2.5", "5.0"},
    };
    for (const Case& c : cases) {
        // Draw until the card of the case comes.
        DubZilch::cheat = false;
        for (int tries = 0; tries < 1000; ++tries) {
            // Set again for every try: a draw overwrites it, and the 0 left by a lost one would
            // keep the next draw from dealing a card.
            DubZilch::last_awarded_amount = Decimal::Parse(c.stake).value();
            DubZilch::draw(c.choice);
            if (DubZilch::cardDrawn == c.card) break;
        }
        ASSERT_EQ(DubZilch::cardDrawn, c.card);
        EXPECT_EQ(DubZilch::last_awarded_amount.ToString(), c.after) << c.choice << "/" << c.card;
    }
}

TEST(DoubleUp, CheatNothingAtStakeAndBadChoices) {
    DubZilch::cardList.clear();
    DubZilch::last_awarded_amount = 0;
    DubZilch::draw(DubZilch::RED);
    EXPECT_TRUE(DubZilch::cardList.empty()) << "nothing at stake, no card";

    DubZilch::cheat = true;
    DubZilch::last_awarded_amount = 10;
    // The cheat deals the choice itself as the card, so even a colour pays four times: 10 becomes
    // 40.
    DubZilch::draw(DubZilch::BLACK);
    EXPECT_EQ(DubZilch::last_awarded_amount, Decimal(40));
    EXPECT_EQ(DubZilch::cardList.back(), DubZilch::BLACK);
    DubZilch::CheatToggle();
    EXPECT_FALSE(DubZilch::cheat);

    engine::log::Capture log;
    // Each bad choice logs one error and leaves the 40 at stake untouched.
    for (const std::int32_t bad : {0, 15, 3, -1}) DubZilch::draw(bad);
    EXPECT_EQ(DubZilch::last_awarded_amount, Decimal(40));
    EXPECT_EQ(log.Count(engine::log::Level::Error), 4u);

    DubZilch::last_awarded_amount = Decimal::MaxValue;
    DubZilch::cheat = true;
    // A hit would pay four times the largest Decimal; the stake stays as it is instead.
    DubZilch::draw(DubZilch::SPADE);
    EXPECT_EQ(DubZilch::last_awarded_amount, Decimal::MaxValue) << "no overflow";
    // The fields are static and outlive the test, so they are put back for whatever runs next in
    // the process.
    DubZilch::cheat = false;
    DubZilch::last_awarded_amount = 0;
    DubZilch::cardList.clear();
}

TEST(DoubleUp, SceneKinds) {
    EXPECT_EQ(BrevantoGame::SceneKind("Verdane_MainMenu"), BrevantoGame::GameScenes::mainMenu);
    EXPECT_EQ(BrevantoGame::SceneKind("Tessel1_Game"), BrevantoGame::GameScenes::game);
    // The machine scene: per-machine layouts apply only there.
    EXPECT_EQ(BrevantoGame::SceneKind("SlotsGame"), BrevantoGame::GameScenes::game);
    // A name that merely starts with Game is not a game scene; the two accepted above end with it.
    EXPECT_EQ(BrevantoGame::SceneKind("GameLobby"), BrevantoGame::GameScenes::other);
    EXPECT_EQ(BrevantoGame::SceneKind("Loading"), BrevantoGame::GameScenes::other);
}

}  // namespace
}  // namespace zentorra
