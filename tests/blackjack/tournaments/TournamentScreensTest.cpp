// The tournament screens of the table scene: the board's rows, the result window's texts and
// its prize, the plates' figures, the tip, the details, the tabs, and the lobby's request.

#include <gtest/gtest.h>

#include "blackjack/PointerTap.h"
#include "blackjack/tournaments/TournamentFixture.h"
#include "blackjack/tournaments/TournamentHUD.h"
#include "blackjack/tournaments/TournamentHistory.h"
#include "blackjack/tournaments/TournamentPanel.h"
#include "blackjack/tournaments/TournamentPlate.h"
#include "engine/storage/Prefs.h"

namespace zentorra::testing {
namespace {

using engine::Decimal;

// Covers the tournament screens from two sides. Some tests call a screen's setters directly and
// read its labels, with no tournament behind them; others go through the selection, the details
// and the table as a player would. The helpers reach the scene's own objects, so whatever a test
// changes on them stays until that scene is gone.
class TournamentScreensTest : public TournamentFixture {
protected:
    TournamentScreensTest() { LoadTable(world, Nowhere()); }

    static blackjack::TournamentHUD& hud() { return *manager().tournamentHUD; }
    // The argument true includes inactive objects, so the panel is found while the selection is
    // closed as well.
    static blackjack::TournamentPanel& panel() {
        return *engine::FindObjectOfType<blackjack::TournamentPanel>(true);
    }
    static std::vector<Decimal> Chips(std::vector<int> amounts) {
        std::vector<Decimal> chips;
        for (int a : amounts) chips.emplace_back(a);
        return chips;
    }
    // Clicks the manager's button and steps two frames, so the plates are there when the test
    // looks for them.
    void OpenSelection() {
        manager().OnClick();
        world.StepFrames(2);
    }
};

// An exact comparison is enough here, because the labels are given the very colours they are
// compared with and nothing is calculated.
bool Same(const engine::ui::Color& a, const engine::ui::Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

TEST_F(TournamentScreensTest, BoardRows) {
    hud().gameObject().SetActive(true);
    // Position 0 stands for the player and is shown as "ME:"; any other number is a seat and
    // becomes "P12:" for 12. The order in the list is the order of the rows, so the player leads
    // this board.
    const std::vector<int> positions = {0, 12, 5, 7, 8, 9, 10, 11, 13, 14};
    hud().SetEveryPositionAndChips(
        positions, Chips({2400, 1900, 1850, 1800, 1700, 1600, 1500, 1400, 1300, 1200}), 1,
        Decimal(2400));
    ASSERT_EQ(hud().playerHolders.size(), 10U) << "ten rows, made at the first board";
    struct Row {
        std::size_t index;
        std::string name;
        std::string score;
        bool me;
    };
    for (const Row& row : std::vector<Row>{
             {0, "ME:", "2,400", true}, {1, "P12:", "1,900", false}, {2, "P5:", "1,850", false}}) {
        SCOPED_TRACE(row.name);
        blackjack::TournamentPlayerHolder& holder = *hud().playerHolders[row.index];
        EXPECT_EQ(holder.nameLabel->text(), row.name);
        EXPECT_EQ(holder.scoreLabel->text(), row.score);
        EXPECT_TRUE(Same(holder.nameLabel->color(),
                         row.me ? hud().mainPlayerColor : hud().otherPlayersColor));
        EXPECT_TRUE(Same(holder.slotNumber->color(), row.me ? blackjack::TournamentHUD::kYellow
                                                            : blackjack::TournamentHUD::kWhite));
        EXPECT_EQ(holder.mainPlayerGlow->ActiveSelf(), row.me);
        EXPECT_TRUE(holder.glowTween->Enabled()) << "a new position glows";
        EXPECT_EQ(holder.slotNumber->text(), std::to_string(row.index + 1));
    }
    // The first board made every row glow. Switching the tweens off here means that one found
    // enabled below was started by the second call.
    for (const auto& holder : hud().playerHolders) holder->glowTween->SetEnabled(false);
    std::vector<int> moved = positions;
    // Swapping seats 12 and 5 changes rows 1 and 2 and leaves row 0 alone. The chips stay the
    // same, so it is the changed position that starts the glow.
    std::swap(moved[1], moved[2]);
    hud().SetEveryPositionAndChips(
        moved, Chips({2400, 1900, 1850, 1800, 1700, 1600, 1500, 1400, 1300, 1200}), 1,
        Decimal(2400));
    EXPECT_FALSE(hud().playerHolders[0]->glowTween->Enabled()) << "an unchanged row stays";
    EXPECT_TRUE(hud().playerHolders[1]->glowTween->Enabled());
    EXPECT_TRUE(hud().playerHolders[2]->glowTween->Enabled());

    // No 0 in the list means the player is below the ten rows shown. No row may then carry "ME:",
    // and place 37 and its chips appear in the labels beside the board.
    hud().SetEveryPositionAndChips({1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
                                   Chips({9, 8, 7, 6, 5, 4, 3, 2, 1, 1}), 37, Decimal(300));
    for (const auto& holder : hud().playerHolders) EXPECT_NE(holder->nameLabel->text(), "ME:");
    EXPECT_EQ(hud().chipsLabel->text(), "300");
    EXPECT_EQ(hud().placeRankLabel->text(), "37");
    EXPECT_EQ(hud().ordinalLabel->ordinalLabel->text(), "th");

    engine::log::Capture log;
    // Three positions do not fit ten rows, and the call is refused as a whole: even the player's
    // chips stay at 300 and do not become 77.
    hud().SetEveryPositionAndChips({0, 1, 2}, Chips({1, 2, 3}), 1, Decimal(77));
    EXPECT_TRUE(log.Contains("Positions.Length (3) do not match the playerChipLabel.Length (10)"));
    EXPECT_EQ(hud().chipsLabel->text(), "300") << "the board is left as it was";

    hud().SetHands(3);
    EXPECT_EQ(hud().handsLabel->text(), "3/10");

    // In a duel the place, its ordinal and its caption are hidden, though the call still passes
    // 37. The chips go on being updated.
    blackjack::TournamentPanel::SetDuelMode(true);
    hud().SetEveryPositionAndChips({1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
                                   Chips({9, 8, 7, 6, 5, 4, 3, 2, 1, 1}), 37, Decimal(1234));
    EXPECT_EQ(hud().chipsLabel->text(), "1,234");
    EXPECT_FALSE(hud().placeRankLabel->gameObject().ActiveSelf());
    EXPECT_FALSE(hud().placeLabel->gameObject().ActiveSelf());
    EXPECT_FALSE(hud().ordinalLabel->gameObject().ActiveSelf());
}

// SetInfo takes prize, place and experience, and the prize picks the header: 0 gives "Results",
// 250 gives "Congratulations!". SetDuelInfo goes by the place instead, 1 for beaten and 2 for
// lost. The ordinals follow the last digits, so 51 is "st". Winnings are grouped as "1,900" while
// experience is plain "1500".
TEST_F(TournamentScreensTest, ResultWindowTexts) {
    blackjack::TournamentWin& win = *window();
    win.SetInfo(0, 51, 1000);
    EXPECT_EQ(win.header->text(), "Results");
    EXPECT_EQ(win.placeLabel->text(), "51");
    EXPECT_EQ(win.ordinalLabel->ordinalLabel->text(), "st");
    win.SetInfo(250, 12, 1500);
    EXPECT_EQ(win.header->text(), "Congratulations!");
    EXPECT_EQ(win.winningsLabel->text(), "250");
    EXPECT_EQ(win.expLabel->text(), "1500");
    win.SetDuelInfo(1900, 1, 2000, "Dana", 1200);
    EXPECT_EQ(win.header->text(), "You BEAT Dana! (Score: 1200)");
    EXPECT_EQ(win.winningsLabel->text(), "1,900");
    win.SetDuelInfo(0, 2, 1000, "Dana", 1200);
    EXPECT_EQ(win.header->text(), "You lost to Dana! (Score: 1200)");
    win.SetLoading();
    EXPECT_EQ(win.header->text(), "Connecting...");
    EXPECT_EQ(win.placeLabel->text(), "");
    EXPECT_EQ(win.expLabel->text(), "...");
    EXPECT_FALSE(win.exitButton->isEnabled()) << "the exit waits for the duel's result";
    // While the window is loading the call must be ignored as well, not just the button greyed
    // out. The duel result that follows enables both again.
    win.ExitTournament();
    EXPECT_FALSE(win.closing());
    win.SetDuelInfo(0, 2, 1000, "Player", 900);
    EXPECT_TRUE(win.exitButton->isEnabled());
    win.ExitTournament();
    EXPECT_TRUE(win.closing());
}

// One window object serves result after result, so each new one must first let go of what the last
// one held back. The window handles only the display: credits are added by the caller, and
// SetPrizeAmount keeps that sum out of the shown balance until it is released.
TEST_F(TournamentScreensTest, AReusedWindowNeverPaysAnOldPrize) {
    blackjack::TournamentWin& win = *window();
    player().AddCredits(Decimal(25000), "");
    win.SetPrizeAmount(25000);
    EXPECT_EQ(Held(), Decimal(25000));
    win.SetLoading();
    EXPECT_EQ(win.prize(), 0);
    EXPECT_EQ(Held(), Decimal(0)) << "the old prize is shown, not paid again";
    // Noted after the 25000 were added, so that any further payment by the exit would show as a
    // difference.
    const Decimal credits = player().credits();
    win.ExitTournament();
    world.StepFrames(120);
    EXPECT_EQ(player().credits(), credits);
    EXPECT_EQ(Held(), Decimal(0));

    // Taken off screen in the middle of its close, the window still closes the next result.
    ConnectionlessPopupManager::EnableWindow<blackjack::TournamentWin>(128);
    world.StepFrames(3);
    ASSERT_TRUE(WindowShown());
    win.ExitTournament();
    win.gameObject().SetActive(false);
    // Same order as in play: the credits are paid first, then the window is told how much of them
    // to hold back.
    player().AddCredits(Decimal(250), "");
    win.SetInfo(250, 12, 1500);
    win.SetPrizeAmount(250);
    ConnectionlessPopupManager::EnableWindow<blackjack::TournamentWin>(128);
    world.StepFrames(3);
    ASSERT_TRUE(WindowShown());
    // State left from the exit before must not block this one. It has to release the 250 at once
    // and be off the screen after its closing frames.
    win.ExitTournament();
    EXPECT_EQ(Held(), Decimal(0));
    world.StepFrames(120);
    EXPECT_FALSE(WindowShown());
}

// For a fee of 1000 first place pays 25 times the fee, the prize total is 90 times and the
// experience pool is the sum of the listed places, 5000 + 4000 + 3000 + 2000 + 1500 + 1000 =
// 16500. The listed prizes add up to 54250, so the prize total is not their plain sum. One
// experience hour doubles the figures and both together make them 20 times as large. Half price
// changes the charge alone, and a duel ignores both experience hours.
TEST_F(TournamentScreensTest, PlateFigures) {
    blackjack::TournamentDefinition definition{"Classic Tournament", "1000", "", 2, 0};
    struct Case {
        const char* name;
        bool duel;
        blackjack::SelectionSpecials specials;
        std::string shownName;
        std::int32_t players;
        std::int64_t totalPrize;
        std::int64_t expPool;
        std::int32_t charge;
        std::vector<std::int64_t> prizes;
        std::vector<std::int64_t> exp;
    };
    const std::vector<Case> cases = {
        {"tournament",
         false,
         {},
         "Classic Tournament",
         100,
         90000,
         16500,
         1000,
         {25000, 15000, 11000, 3000, 250, 0},
         {5000, 4000, 3000, 2000, 1500, 1000}},
        {"double experience",
         false,
         {false, {false, true}},
         "Classic Tournament",
         100,
         90000,
         33000,
         1000,
         {25000, 15000, 11000, 3000, 250, 0},
         {10000, 8000, 6000, 4000, 3000, 2000}},
        {"both experience hours",
         false,
         {false, {true, true}},
         "Classic Tournament",
         100,
         90000,
         330000,
         1000,
         {25000, 15000, 11000, 3000, 250, 0},
         {100000, 80000, 60000, 40000, 30000, 20000}},
        {"half price",
         false,
         {true, {}},
         "Classic Tournament",
         100,
         90000,
         16500,
         500,
         {25000, 15000, 11000, 3000, 250, 0},
         {5000, 4000, 3000, 2000, 1500, 1000}},
        {"duel",
         true,
         {false, {true, true}},
         "Classic Duel",
         2,
         1900,
         3000,
         1000,
         {1900, 0},
         {2000, 1000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The third argument is the word the shown name ends with, so "Classic Tournament" reads
        // "Classic Duel" on the duels tab.
        const blackjack::PlateFigures figures =
            blackjack::FiguresFor(definition, c.duel, c.duel ? "Duel" : "Tournament", c.specials);
        EXPECT_EQ(figures.name, c.shownName);
        EXPECT_EQ(figures.players, c.players);
        EXPECT_EQ(figures.totalPrize, c.totalPrize);
        EXPECT_EQ(figures.expPool, c.expPool);
        EXPECT_EQ(figures.entry.charge, c.charge);
        EXPECT_EQ(figures.entry.fee, 1000);
        EXPECT_EQ(figures.prizePerRank, c.prizes);
        EXPECT_EQ(figures.expPerRank, c.exp);
    }
    // Half of 1001 in whole numbers is 500, and the fee has to stay 1001 beside it, so it cannot
    // be worked out from the charge.
    definition.fee = "1001";
    const auto odd = blackjack::FiguresFor(definition, false, "Tournament", {true, {}});
    EXPECT_EQ(odd.entry.charge, 500);
    EXPECT_EQ(odd.entry.fee, 1001) << "an odd fee is not cut";
}

TEST_F(TournamentScreensTest, PlatesTabsAndDetails) {
    OpenSelection();
    EXPECT_FALSE(blackjack::TournamentPanel::duelMode());
    ASSERT_EQ(panel().plates.size(), data().tournaments.size());
    // The first plate has a fee of 500, and the later figures follow from it: 90 * 500 = 45,000 in
    // all, 25 * 500 = 12,500 for first place and 500 experience in the last row.
    blackjack::TournamentPlate& starter = *panel().plates.front();
    EXPECT_EQ(starter.gameObject().Parent(), panel().grid.Get());
    EXPECT_EQ(starter.gameObject().Name(), "1_tournament");
    EXPECT_EQ(starter.buyInLabel->text(), "500");
    EXPECT_EQ(starter.totalPrizeLabel->text(), "45,000");

    // Not enough credits: the tip for two seconds, no details.
    player().SetCredits(499);
    starter.OnClick();
    world.StepFrames(1);
    EXPECT_TRUE(starter.tip->ActiveSelf());
    EXPECT_FALSE(panel().detailWindow->gameObject().ActiveSelf());
    world.StepFrames(130);
    EXPECT_FALSE(starter.tip->ActiveSelf());

    player().SetCredits(100000);
    starter.OnClick();
    blackjack::TournamentDetails& details = *panel().detailWindow;
    ASSERT_TRUE(details.gameObject().ActiveSelf());
    EXPECT_EQ(details.nameLabel->text(), "Starter Tournament");
    EXPECT_EQ(details.playersLabel->text(), "100");
    EXPECT_EQ(details.creditLabels[0]->text(), "12,500");
    EXPECT_EQ(details.xpLabels[5]->text(), "500");
    // Closed by hand, so that the duel plate's click below has to open the details again.
    details.gameObject().SetActive(false);

    manager().duelModebtn->OnClick();
    EXPECT_TRUE(blackjack::TournamentPanel::duelMode());
    // One frame lets the old plates leave their grid. The references into plates are taken anew
    // after the switch, because the list now holds the duels' plates and starter belongs to the
    // ones removed.
    world.StepFrames(1);
    ASSERT_EQ(panel().plates.size(), data().tournaments.size());
    EXPECT_EQ(panel().grid->ChildCount(), 0U) << "the tournament plates are gone";
    blackjack::TournamentPlate& duel = *panel().plates.front();
    EXPECT_EQ(duel.gameObject().Parent(), panel().duelsGrid.Get());
    // A duel pays 1.9 times the fee to the winner: 1.9 * 500 = 950.
    EXPECT_EQ(duel.totalPrizeLabel->text(), "950");
    duel.OnClick();
    EXPECT_EQ(details.playersLabel->text(), "2");
    // The label sits two levels below its row, and the row is what gets hidden. Places 1 and 2
    // stay visible, and the third goes.
    EXPECT_TRUE(details.creditLabels[1]->gameObject().Parent()->Parent()->ActiveSelf());
    EXPECT_FALSE(details.creditLabels[2]->gameObject().Parent()->Parent()->ActiveSelf())
        << "a duel has two places";

    // The fee of 500 is taken at once, 100000 to 99500, and the details close with it. The
    // selection stays a little longer, so it is checked both before and after the 20 frames.
    details.PlayTournament();
    EXPECT_TRUE(table().tournamentMode);
    EXPECT_EQ(player().credits(), Decimal(99500));
    EXPECT_FALSE(details.gameObject().ActiveSelf());
    EXPECT_TRUE(manager().tournamentSetup->ActiveSelf());
    world.StepFrames(20);
    EXPECT_FALSE(manager().tournamentSetup->ActiveSelf()) << "the selection closes after 0.3 s";
    EXPECT_EQ(table().tournamentName, duel.figures().name);
}

// Draws each screen in turn and leaves the images in the output folder to be looked at. What can
// fail here is the drawing, the writing or the reading back; the look itself is not compared with
// anything.
TEST_F(TournamentScreensTest, Pictures) {
    Picture("table-landscape", 1280, 720);
    Picture("table-portrait", 720, 1280);
    OpenSelection();
    Picture("selection-portrait", 720, 1280);
    manager().duelModebtn->OnClick();
    panel().plates.front()->OnClick();
    Picture("details-portrait", 720, 1280);
    // The numbers after the date are rank, payout and experience. Both entries go into the list in
    // memory before the history screen is activated, so it has rows to show.
    data().tournamentHistory.push_back(
        {"Classic Duel", *engine::DateTime::Parse("2019-03-15T10:00:00Z"), 1, 9500, 10000});
    data().tournamentHistory.push_back(
        {"Starter Tournament", *engine::DateTime::Parse("2019-03-14T10:00:00Z"), 12, 125, 750});
    panel().detailWindow->gameObject().SetActive(false);
    auto& shown = engine::FindObjectOfType<blackjack::TournamentHistory>(true)->gameObject();
    shown.SetActive(true);
    Picture("history-portrait", 720, 1280);
    Picture("history-landscape");
    shown.SetActive(false);
    panel().detailWindow->gameObject().SetActive(false);
    // The selection is closed and opened again, so that the landscape pictures start from the
    // tournaments tab after the duels tab used above.
    manager().tournamentSetup->SetActive(false);
    OpenSelection();
    Picture("selection-tournaments");
    manager().duelModebtn->OnClick();
    Picture("selection-duels");
    panel().plates.front()->OnClick();
    Picture("details-duel");
    // The mode is still on duels from the last pictures and is set back, so the board and the
    // result drawn next belong to a tournament.
    blackjack::TournamentPanel::SetDuelMode(false);
    manager().tournamentSetup->SetActive(false);
    table().activateTournamentMode({"Classic Tournament", 1000, 1000, false});
    // The mode is checked before each hand, because the tournament can end early when the chips
    // run out.
    for (int i = 0; i < 4 && table().tournamentMode; ++i) PlayHand();
    Picture("board-mid-tournament");
    Picture("board-portrait", 720, 1280);
    while (table().tournamentMode) PlayHand();
    world.StepFrames(3);
    ASSERT_TRUE(WindowShown());
    Picture("result-window");
}

// Goes the whole way with taps on named buttons, for a tournament and then a duel, so a button
// that is hidden, covered or not connected shows up here. The table's decisions are made by direct
// calls, as they depend on the cards.
TEST_F(TournamentScreensTest, APlayerPlaysATournamentAndADuelWithThePointer) {
    // The taps need a known layout, and Picture leaves its own size behind, so the size is set
    // before any tap.
    engine::ui::Screen::SetSize(1920, 1080);
    world.StepFrames(2);
    engine::GameObject& root =
        engine::FindObjectOfType<blackjack::TableScreen>()->root->gameObject();
    const auto tap = [&](engine::GameObject& from, const std::string& path) {
        TapButton(world, from.FindChild(path), path);
    };
    // Both grids name their plates alike, so the grid's name is enough: "TournamentsGrid" leads to
    // TournamentSetup/Panel/TournamentsGrid/1_tournament/Enter. The 20 frames let the selection
    // close, which would otherwise still be up when Deal is tapped.
    const auto enterFirst = [&](const char* grid) {
        tap(root, std::string("TournamentSetup/Panel/") + grid + "/1_tournament/Enter");
        tap(root, "TournamentSetup/Details/Play");
        world.StepFrames(20);
    };
    // Waits for the same settled state as PlayHand, but each deal is a tap on the button. Twelve
    // deals are more than the ten a tournament has, so a tournament that does not end fails the
    // assertion that follows.
    const auto playOut = [&] {
        for (int deal = 0; deal < 12 && table().tournamentMode; ++deal) {
            tap(root, "Controls/Deal");
            world.RunUntil(
                [&] {
                    const auto phase = table().round().phase();
                    if (phase == blackjack::Round::Phase::Decision) table().standButtonPressed();
                    if (phase == blackjack::Round::Phase::Insurance) {
                        table().noInsuranceButtonPressed();
                    }
                    return phase == blackjack::Round::Phase::Betting && !table().handInProgress() &&
                           !table().IsInvoking("setupBetButtons");
                },
                2400);
        }
    };

    tap(root, "TournamentsButton");
    enterFirst("TournamentsGrid");
    ASSERT_TRUE(table().tournamentMode);
    EXPECT_EQ(table().tournamentName, "Starter Tournament");
    playOut();
    ASSERT_FALSE(table().tournamentMode);
    world.StepFrames(3);
    ASSERT_TRUE(WindowShown());
    tap(window()->gameObject(), "ExitButton");
    world.StepFrames(120);
    ASSERT_TRUE(manager().tournamentSetup->ActiveSelf()) << "the selection is back";

    tap(root, "TournamentSetup/DuelsTab/Button");
    enterFirst("DuelsGrid");
    ASSERT_TRUE(table().tournamentMode);
    EXPECT_EQ(table().tournamentName, "Starter Duel");
    playOut();
    ASSERT_FALSE(table().tournamentMode);
    // Nobody answers at the server's address: the window ends as a lost duel.
    ASSERT_TRUE(world.RunUntil([] { return WindowShown() && !window()->loading(); }, 3000));
    tap(window()->gameObject(), "ExitButton");
    world.StepFrames(120);
    EXPECT_TRUE(blackjack::TournamentPanel::duelMode()) << "back on the duels tab";
    // The one entry is the tournament played before the duel.
    EXPECT_EQ(data().tournamentHistory.size(), 1U) << "a duel without a result is not recorded";
}

// Leaves the loading to the tests, since the preference has to be written before the scene that
// reads it is built.
class LobbyRequestTest : public TournamentFixture {};

// The request is used up: the key is gone after the load, so a later visit to the table does not
// open the selection again.
TEST_F(LobbyRequestTest, TheGameModePreferenceOpensTheSelectionOnce) {
    prefs().SetString("GameMode", "TOURNAMENTS");
    LoadTable(world, Nowhere());
    EXPECT_TRUE(manager().tournamentSetup->ActiveSelf());
    EXPECT_FALSE(prefs().HasKey("GameMode"));
}

// A value the table does not handle is neither acted on nor removed, so "CLUBS" can still be read
// after the load.
TEST_F(LobbyRequestTest, AnyOtherGameModeStays) {
    prefs().SetString("GameMode", "CLUBS");
    LoadTable(world, Nowhere());
    EXPECT_FALSE(manager().tournamentSetup->ActiveSelf());
    EXPECT_EQ(prefs().GetString("GameMode"), "CLUBS");
}

}  // namespace
}  // namespace zentorra::testing
