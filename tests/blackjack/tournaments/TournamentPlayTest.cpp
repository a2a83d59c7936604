// Tournaments played at a headless table: the start and its refusals, ten seeded hands to one
// history record, the prize paid and saved at the end while the window only holds it back from
// the displays, the exit, and a restart over the same store with the window open.

#include <gtest/gtest.h>

#include <filesystem>

#include "blackjack/TableServicesInstall.h"
#include "blackjack/rules/TournamentRules.h"
#include "blackjack/tournaments/TournamentFixture.h"
#include "blackjack/tournaments/TournamentHUD.h"
#include "blackjack/tournaments/TournamentPanel.h"
#include "engine/storage/Prefs.h"
#include "progression/bonuses/LevelUpRewards.h"
#include "progression/bonuses/SpecialsManager.h"

namespace zentorra::testing {
namespace {

using engine::Decimal;

// The first number is the fee, which sets the chips and the prizes, and the second is the charge
// taken from the balance. Here both are 1000, so a start leaves 99000 of the 100000 credits, and
// first place pays 25000.
const blackjack::TournamentEntry kClassic{"Classic Tournament", 1000, 1000, false};

// Loads the table with the result window and an address where nobody answers. Tests start
// tournaments through activateTournamentMode and either play the hands out or set the user's chips
// and call playedTournamentHand, which settles a hand without dealing. That call ends the
// tournament when the hands run out or the chips fall below 10, and it pays and records the result
// before the window is seen.
class TournamentPlayTest : public TournamentFixture {
protected:
    TournamentPlayTest() { LoadTable(world, Nowhere()); }
};

TEST_F(TournamentPlayTest, ASeededTournamentPlaysTenHandsToOneRecord) {
    engine::log::Capture log;
    // Kept from before the start, to tell later whether the tournament's experience raised the
    // level and so added a reward to the balance.
    const std::int32_t levelBefore = player().level;
    table().activateTournamentMode(kClassic);
    ASSERT_TRUE(table().tournamentMode);
    EXPECT_EQ(player().credits(), Decimal(99000));
    EXPECT_TRUE(Tracked("Tournament Spend 1000"));
    EXPECT_EQ(player().Properties().LifetimeTournaments(), 1);
    EXPECT_EQ(Blackjack::tournamentMinPlace(), 10) << "the first tournament ever";
    EXPECT_TRUE(log.Contains(">-- tournament minimum place is 10 --<"));
    EXPECT_EQ(table().getPlayerCredits(), Decimal(1000)) << "the table plays with the chips";
    EXPECT_EQ(table().ladder().betSetpoints[0], 10);
    EXPECT_TRUE(manager().tournamentHUD->gameObject().ActiveInHierarchy());
    EXPECT_EQ(manager().tournamentHUD->playerHolders.size(), 10U);
    EXPECT_EQ(manager().tournamentHUD->handsLabel->text(), "1/10");

    const int hands = PlayOut();
    ASSERT_FALSE(table().tournamentMode);
    // Fewer than ten hands are right only if the user ran out of chips: below 10, the lowest bet
    // on the ladder, the tournament ends early.
    const bool broke = table().tournamentPlayers().User().creds < Decimal(10);
    EXPECT_TRUE(hands == 10 || broke) << hands << " hands";
    ASSERT_EQ(data().tournamentHistory.size(), 1U);
    const blackjack::TournamentResult& result = data().tournamentHistory.front();
    // UserIndex counts from 0 and the recorded rank from 1, while getTournamentPayout takes the
    // index again. The winner has index 0, place 1 and payout index 0.
    const int place = table().tournamentPlayers().UserIndex() + 1;
    // The tournament's experience may raise the level: the level-up slide pays its reward too.
    const std::int64_t levelReward = player().level > levelBefore ? LevelUpReward() : 0;
    const std::int64_t prize = blackjack::getTournamentPayout(place - 1, 1000);
    EXPECT_EQ(result.name, "Classic Tournament");
    EXPECT_EQ(result.rank, place);
    EXPECT_EQ(result.payout, prize);
    EXPECT_EQ(player().credits(), Decimal(99000 + prize + levelReward))
        << "paid when the result is known";
    EXPECT_EQ(Held(), Decimal(prize)) << "and held back from the displays until the exit";
    EXPECT_TRUE(Tracked("Tournament Win 1000"));
    for (const auto& line : tracker->events) {
        EXPECT_EQ(line.find("BlackJack"), std::string::npos) << "every deal was a tournament's";
    }

    world.StepFrames(3);
    ASSERT_TRUE(WindowShown());
    EXPECT_EQ(window()->prize(), prize);
    // The label leaves out just the prize. A level reward is not held back, so it shows at once:
    // 99000 plus the reward now, and the prize on top after the exit.
    const auto* credits = engine::FindObjectOfType<blackjack::TableScreen>()->creditsLabel.Get();
    EXPECT_EQ(credits->text(), Decimal(99000 + levelReward).Format("#,##0"))
        << "the balance shows the prize after the exit";
    std::vector<std::string> goals;
    // Put in place after the hands were played, so the list holds what the exit sends. Two exits
    // follow, and one goal is expected.
    blackjack::Services().sendGoalEvent = [&goals](const blackjack::GoalEvent& goal) {
        goals.push_back(goal.type + " " + goal.item);
    };
    // The second call stands for a double press. It must neither release the prize again nor send
    // a second goal.
    window()->ExitTournament();
    window()->ExitTournament();
    EXPECT_EQ(Held(), Decimal(0));
    EXPECT_EQ(player().credits(), Decimal(99000 + prize + levelReward))
        << "the exit pays nothing more";
    world.StepFrames(1);
    EXPECT_EQ(credits->text(), Decimal(99000 + prize + levelReward).Format("#,##0"));
    world.StepFrames(120);
    EXPECT_FALSE(WindowShown());
    EXPECT_FALSE(manager().tournamentHUD->gameObject().ActiveInHierarchy());
    EXPECT_TRUE(manager().tournamentSetup->ActiveInHierarchy()) << "back to the selection";
    EXPECT_FALSE(blackjack::TournamentPanel::duelMode());
    EXPECT_EQ(goals, std::vector<std::string>{"Play Tournament"}) << "one tournament played";
}

TEST_F(TournamentPlayTest, ChipsBelowTenEndTheTournamentAtOnce) {
    table().activateTournamentMode(kClassic);
    for (int i = 0; i < 3; ++i) PlayHand();
    ASSERT_TRUE(table().tournamentMode || table().tournamentHands < 7);
    if (!table().tournamentMode) GTEST_SKIP() << "the seeded hands lost everything already";
    table().tournamentPlayers().User().creds = Decimal(5);
    // Called directly, so that the chips are exactly 5 when the hand is settled. tournamentHands
    // counts the hands left: three deals bring 10 down to 7, and this call makes it 6, so the end
    // comes from the chips and not from the count.
    table().playedTournamentHand();
    EXPECT_FALSE(table().tournamentMode);
    EXPECT_EQ(table().tournamentHands, 6);
    EXPECT_EQ(data().tournamentHistory.size(), 1U);
}

TEST_F(TournamentPlayTest, RefusedStarts) {
    engine::log::Capture log;
    table().dealButtonPressed();
    ASSERT_TRUE(table().handInProgress());
    // Taken after the deal, so the bet already on the table does not blur the comparison.
    const Decimal before = player().credits();
    table().activateTournamentMode(kClassic);
    EXPECT_FALSE(table().tournamentMode) << "its return would land in the chips";
    EXPECT_EQ(player().credits(), before);
    EXPECT_TRUE(log.Contains("No tournament starts while a hand is on the cloth"));
    // The open hand is finished first. Otherwise the next start would be refused for that reason
    // and say nothing about the balance of 999.
    PlayHand();

    player().SetCredits(999);
    table().activateTournamentMode(kClassic);
    EXPECT_FALSE(table().tournamentMode) << "the balance does not cover it";
    EXPECT_EQ(player().credits(), Decimal(999));

    // 5000 less one fee of 1000 is 4000. A second charge would show as 3000.
    player().SetCredits(5000);
    table().activateTournamentMode(kClassic);
    ASSERT_TRUE(table().tournamentMode);
    table().activateTournamentMode(kClassic);
    EXPECT_EQ(player().credits(), Decimal(4000)) << "a second start in a tournament is ignored";
}

// Charge and fee are separate numbers in the entry. The odd fee shows why: a fee rebuilt as twice
// the charge of 500 would give 1000 chips and not 1001.
TEST_F(TournamentPlayTest, TheHalfPriceHourChargesHalfAndPlaysTheFee) {
    struct Case {
        const char* name;
        blackjack::TournamentEntry entry;
        std::int64_t charged;
        std::int64_t chips;
    };
    const std::vector<Case> cases = {
        {"a halved charge", {"T", 1000, 500, false}, 500, 1000},
        {"an odd fee", {"T", 1001, 500, false}, 500, 1001},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        player().SetCredits(10000);
        table().activateTournamentMode(c.entry);
        ASSERT_TRUE(table().tournamentMode);
        EXPECT_EQ(player().credits(), Decimal(10000 - c.charged));
        EXPECT_EQ(table().getPlayerCredits(), Decimal(c.chips));
        EXPECT_EQ(Blackjack::tournamentBuyin(), c.chips);
        // With no chips left the next settled hand ends the tournament without playing it out. The
        // window is then closed and given 120 frames to go, so the next case starts from a table
        // outside any tournament.
        table().tournamentPlayers().User().creds = Decimal(0);
        table().playedTournamentHand();
        world.StepFrames(3);
        window()->ExitTournament();
        world.StepFrames(120);
    }
    // The day's special, as the product's happy hours answer it.
    prefs().SetString(
        SpecialsManager::current_happy_hour_key,
        SpecialsManager::HappyHour{"half_price_tournament", SpecialsManager::LocalNow()}
            .ToJson()
            .Write());
    // The fixture has reset the services, so the product's own are installed here for
    // isSpecialActive to read the preference just written.
    blackjack::InstallTableServices();
    ASSERT_TRUE(blackjack::Services().isSpecialActive("half_price_tournament"));
    player().SetCredits(10000);
    const std::int32_t bet = table().ladder().bet;
    // The current bet is fee and charge in one and stays whole during the half price hour. The
    // name is made from it too: a bet of 100 would give "100Bet".
    table().activateTourneyWithCurrentBet();
    ASSERT_TRUE(table().tournamentMode);
    EXPECT_EQ(player().credits(), Decimal(10000 - bet));
    EXPECT_EQ(table().getPlayerCredits(), Decimal(bet)) << "a start at the bet is not doubled";
    EXPECT_EQ(table().tournamentName, std::to_string(bet) + "Bet");
}

class TournamentWithoutWindowTest : public TournamentFixture {
protected:
    TournamentWithoutWindowTest() { LoadTable(world, Nowhere(), false); }
};

// Paying and recording must not hang on the window. One hand left and 50000 chips make this call
// end the tournament in first place, which pays 25 * 1000. Nothing is held back, since there is no
// window whose exit could release it.
TEST_F(TournamentWithoutWindowTest, AMissingWindowStillPaysAndRecords) {
    table().activateTournamentMode(kClassic);
    table().tournamentPlayers().User().creds = Decimal(50000);
    table().tournamentHands = 1;
    table().playedTournamentHand();
    EXPECT_EQ(window(), nullptr);
    EXPECT_EQ(player().credits(), Decimal(99000 + 25000));
    EXPECT_EQ(Held(), Decimal(0));
    ASSERT_EQ(data().tournamentHistory.size(), 1U);
    EXPECT_EQ(data().tournamentHistory.front().rank, 1);
}

// Loads nothing on construction, because the scene has to be built while the file store is in
// place.
class TournamentRestartTest : public TournamentFixture {};

TEST_F(TournamentRestartTest, ARestartWithTheWindowOpenShowsThePrizeOnce) {
    const auto folder = dataDir.Path() / "store";
    std::filesystem::create_directories(folder);
    {
        engine::Prefs::Scoped fileStore(engine::Prefs::Open(folder / "prefs.db"));
        LoadTable(world, Nowhere());
        // Stores the starting values. The test does not save again after this, so the 124000 read
        // after the restart shows that the tournament itself saved the fee and the prize.
        player().SaveState();
        table().activateTournamentMode(kClassic);
        table().tournamentPlayers().User().creds = Decimal(50000);
        table().tournamentHands = 1;
        table().playedTournamentHand();
        world.StepFrames(3);
        ASSERT_TRUE(WindowShown());
        EXPECT_EQ(Held(), Decimal(25000));
        // The app ends here, the window still open.
    }
    {
        // The same file is opened again after the first block has closed it. The new scene sets no
        // credits, level or history, so everything checked below comes from the store and the data
        // folder.
        engine::Prefs::Scoped reopened(engine::Prefs::Open(folder / "prefs.db"));
        engine::HeadlessWorld restarted;
        blackjack::ResetServices();
        RegisterWindowTemplates();
        blackjack::RegisterTournamentWin();
        engine::SceneManager::RegisterScene("Again", [] {
            BuildScoredApp<BlackjackApp>();
            Monolith::Instance();
            blackjack::BuildTableScene();
        });
        engine::SceneManager::LoadScene("Again");
        restarted.StepFrames(2);
        EXPECT_EQ(App::Player()->credits(), Decimal(99000 + 25000));
        // The amount held back does not survive the restart, while the credits do. The player
        // therefore sees the whole balance without having pressed the exit.
        EXPECT_EQ(PlayerStatsUIDeductibles::credits(), Decimal(0)) << "shown once, in full";
        ASSERT_EQ(BlackjackApp::Data()->tournamentHistory.size(), 1U);
    }
}

}  // namespace
}  // namespace zentorra::testing
