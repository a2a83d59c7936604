/*
 * Checks what a tally makes of a known window: line credits, winning rows and marks, scatter pay,
 * feature triggers and the near-hit reel. Most tests prepare a machine with its spin kind, bet and
 * lines, lay a window over it, call Tally and read the results from the machine's own fields. Two
 * tests instead run Tessel1 beside LineByLine, which serves as the reference for its faster tally,
 * one over rolled spins and one over windows written in place. The rest of the rules are checked
 * on fixture machines, some with their pay table altered.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/random/SlotRandom.h"
#include "slot_rules/RulesTestSupport.h"
#include "slots/machines/Tessel1SlotMachine.h"

namespace zentorra {
namespace {

using engine::Decimal;
using Window = std::vector<std::vector<std::string>>;

// A window whose middle row (line 0) reads `line` and whose other rows pay nothing.
Window MiddleRow(const std::vector<std::string>& line) {
    // Windows are indexed by reel, then row, so [reel][1] is the middle row. A line shorter than
    // the window leaves the remaining reels as they were; a longer one would index past its end.
    Window window = testing::LosingWindow();
    for (std::size_t reel = 0; reel < line.size(); ++reel) window[reel][1] = line[reel];
    return window;
}

template <class Machine>
std::unique_ptr<Machine> Ready(const Decimal& bet, int lines) {
    auto machine = SlotMachine::Make<Machine>();
    machine->spinType = SpinType::NORMAL;
    machine->SetSpinBet(bet);
    machine->spinLineLevel = lines;
    return machine;
}

TEST(Tessel1Tally, TheMachinesEdgeCases) {
    struct Case {
        const char* name;
        Window window;
        SpinType kind;
        const char* line0;  // expected pay of line 0 at bet 3
        int freespinsGained;
        bool triggered;
        int nearHitAfterReel;
    };
    const Window noBonus = testing::LosingWindow();
    const auto withBo = [](std::vector<int> reels) {
        Window window = MiddleRow({"02", "03", "04", "05", "06"});
        for (int reel : reels) window[reel][0] = "bo";
        return window;
    };
    // Pays are the bet of 3 times the table's value, so 30 is a pay of 10 bets and 4500 one of
    // 1500. The near-hit value is the reel where the second bo appears, or 5, the number of reels,
    // when there is none: bo on reels 1, 2 and 3 gives 2, on reels 1 and 3 gives 3. In a free spin
    // three bo still gain 10 spins but do not count as a trigger.
    const Case cases[] = {
        {"bo ends the run", MiddleRow({"05", "05", "bo", "05", "05"}), SpinType::NORMAL, "0", 0,
         false, 5},
        {"five wilds pay nothing", MiddleRow({"wi", "wi", "wi", "wi", "wi"}), SpinType::NORMAL, "0",
         0, false, 5},
        {"five 10s", MiddleRow({"10", "10", "10", "10", "10"}), SpinType::NORMAL, "4500", 0, false,
         5},
        {"three 02s from reel 0", MiddleRow({"02", "02", "02", "05", "06"}), SpinType::NORMAL, "30",
         0, false, 5},
        {"wilds carry 08 to four", MiddleRow({"wi", "08", "wi", "08", "xp"}), SpinType::NORMAL,
         "600", 0, false, 5},
        {"two of a kind pay nothing", MiddleRow({"09", "09", "02", "03", "04"}), SpinType::NORMAL,
         "0", 0, false, 5},
        {"bo on reels 1 2 3 triggers", withBo({1, 2, 3}), SpinType::NORMAL, "0", 10, true, 2},
        {"the same in a free spin", withBo({1, 2, 3}), SpinType::FREESPIN, "0", 10, false, 2},
        {"near hit on reels 1 and 3", withBo({1, 3}), SpinType::NORMAL, "0", 0, false, 3},
        {"one bo is no near hit", withBo({2}), SpinType::NORMAL, "0", 0, false, 5},
        {"nothing", noBonus, SpinType::NORMAL, "0", 0, false, 5},
    };
    for (const Case& c : cases) {
        // Line 0 alone is played, so the window's other lines cannot add to the pay.
        auto machine = Ready<Tessel1SlotMachine>(3, 1);
        // Replaces the kind Ready chose, and must come before the tally, whose trigger result
        // depends on it.
        machine->spinType = c.kind;
        testing::SetWindow(*machine, c.window);
        machine->Tally();
        EXPECT_EQ(machine->lineCreditValues[0].ToString(), c.line0) << c.name;
        EXPECT_EQ(machine->freespinsGained, c.freespinsGained) << c.name;
        EXPECT_EQ(machine->freespinFeatureTriggered, c.triggered) << c.name;
        // Holds for the triggering cases too: the free spins are gained without a credit of their
        // own.
        EXPECT_TRUE(machine->freespinHitCreditValue.IsZero()) << c.name;
        EXPECT_EQ(machine->nearHitAfterReel, c.nearHitAfterReel) << c.name;
    }
}

TEST(Tessel1Tally, PriceAndReelSets) {
    auto machine = SlotMachine::Make<Tessel1SlotMachine>();
    // A spin costs 50 bets whatever the number of lines, so a bet of 10 gives 500 even though the
    // machine has 30 lines.
    EXPECT_EQ(machine->PlayPriceForBetLevel(10), Decimal(500));
    machine->SetLineLevel(1);
    EXPECT_EQ(machine->PlayPriceForBetLevel(10), Decimal(500)) << "the lines do not change it";
    EXPECT_EQ(machine->numberOfLines(), 30);
    // The free spin goes first, so the two kinds after it also show that its reel set 3 does not
    // linger.
    for (const auto& [kind, set] :
         {std::pair{SpinType::FREESPIN, 3}, std::pair{SpinType::NORMAL, 0},
          std::pair{SpinType::BONUS, 0}}) {
        machine->InsertToken(kind, 1, 1);
        machine->RunMachineReelsSpinning();
        EXPECT_EQ(machine->currentReelData, set) << SpinTypeName(kind);
    }
}

TEST(Tessel1Tally, ForcedFreeSpinsFillReelsOneToThree) {
    auto machine = Ready<Tessel1SlotMachine>(1, 30);
    Window window = testing::LosingWindow();
    window[2][1] = "bo";
    testing::SetWindow(*machine, window);
    machine->AddFreespinScatter();
    for (int reel = 1; reel <= 3; ++reel) {
        int shown = 0;
        // Adds 1 for each matching cell, so a reel given a second bo would fail as surely as one
        // left without.
        for (int row = 0; row < 3; ++row) shown += machine->slotResults(reel, row) == "bo";
        EXPECT_EQ(shown, 1) << "reel " << reel;
    }
    EXPECT_EQ(machine->slotResults(2, 1), "bo") << "the reel that had one keeps it";
    EXPECT_EQ(machine->numFreespinSymbols, 3);

    // Only the spin kind differs in what matters here: the same call that filled three reels must
    // now leave a window without bo as it is.
    machine->spinType = SpinType::FREESPIN;
    testing::SetWindow(*machine, testing::LosingWindow());
    machine->AddFreespinScatter();
    EXPECT_EQ(machine->numFreespinSymbols, 0) << "never inside free spins";
}

// Tessel1 valued line by line, through GetLineValue.
class LineByLine : public Tessel1SlotMachine {
public:
    // The one difference from Tessel1, so any disagreement between the two machines comes from the
    // way lines are valued.
    LineByLine() { plainLineRule = false; }
};

// The fast line tally must value every window as the line-by-line rule does.
TEST(Tessel1Tally, TheFastLineTallyAgreesWithTheLineByLineRule) {
    testing::FakeSpinContext context;
    auto fast = SlotMachine::Make<Tessel1SlotMachine>();
    auto slow = SlotMachine::Make<LineByLine>();
    fast->BindContext(context);
    slow->BindContext(context);
    // Plays all 30 lines, then only 7, so that the fast tally must also leave out the lines not in
    // play.
    for (int lines : {30, 7}) {
        fast->SetLineLevel(lines);
        slow->SetLineLevel(lines);
        for (int spin = 0; spin < 3000; ++spin) {
            for (SlotMachine* machine :
                 {static_cast<SlotMachine*>(fast.get()), static_cast<SlotMachine*>(slow.get())}) {
                // Seeds again before each machine's turn. Seeded once for both, the second machine
                // would draw on from where the first stopped and show another window.
                SlotRandom::SeedAll(static_cast<std::uint64_t>(spin));
                // Every fifth spin is a free spin, which brings in the reel set those spins use.
                machine->InsertToken(spin % 5 == 0 ? SpinType::FREESPIN : SpinType::NORMAL, 2, 1);
                machine->RunMachineReelsSpinning();
                machine->RunMachinePayout();
                machine->ClearTokens();
            }
            // These comparisons read the rows and marks after every spin, so tallies left unread
            // need the separate test below.
            ASSERT_EQ(fast->lineCreditValues, slow->lineCreditValues) << spin;
            ASSERT_EQ(fast->lineWinningSymbols, slow->lineWinningSymbols) << spin;
            ASSERT_EQ(fast->finalCreditPayout, slow->finalCreditPayout) << spin;
            for (int reel = 0; reel < 5; ++reel) {
                for (int row = 0; row < 3; ++row) {
                    ASSERT_EQ(fast->slotWinningSymbols(reel, row),
                              slow->slotWinningSymbols(reel, row));
                }
            }
        }
    }
}

// The fast tally writes its marks only when they are read; tallies of windows written in place
// (as a tumble does, with no roll between) must leave the marks the line-by-line rule leaves,
// whenever they are read.
TEST(Tessel1Tally, MarksOfTalliesWithoutARollBetweenAreThoseOfTheLineByLineRule) {
    auto fast = Ready<Tessel1SlotMachine>(2, 30);
    auto slow = Ready<LineByLine>(2, 30);
    // Three 10s along the top row win on other cells than the middle-row windows do, so marks lost
    // or kept from the wrong tally show up in the comparison.
    Window topRow = testing::LosingWindow();
    for (int reel = 0; reel < 3; ++reel) topRow[reel][0] = "10";
    const Window windows[] = {MiddleRow({"02", "02", "02", "05", "06"}), topRow,
                              testing::LosingWindow(), MiddleRow({"wi", "08", "wi", "08", "xp"})};
    // Which windows are read after their tally: the marks of unread tallies pile up unseen.
    for (const unsigned reads : {0b1111u, 0b1010u, 0b0100u, 0b1000u}) {
        // No roll clears the grids between passes, so this does. It also drops marks still waiting
        // from a last tally nobody read, as after the pass 0b0100.
        for (SlotMachine* machine :
             {static_cast<SlotMachine*>(fast.get()), static_cast<SlotMachine*>(slow.get())}) {
            machine->slotWinningSymbols.Fill(0);
        }
        for (std::size_t step = 0; step < std::size(windows); ++step) {
            testing::SetWindow(*fast, windows[step]);
            testing::SetWindow(*slow, windows[step]);
            fast->Tally();
            slow->Tally();
            // Bit `step` decides, lowest first: 0b1010 reads after steps 1 and 3 only. The skip
            // must come before the comparisons, because comparing is itself a read and would have
            // the waiting marks written.
            if ((reads >> step & 1) == 0) continue;
            ASSERT_EQ(fast->lineWinningSymbols, slow->lineWinningSymbols) << reads << " " << step;
            for (int reel = 0; reel < 5; ++reel) {
                for (int row = 0; row < 3; ++row) {
                    ASSERT_EQ(fast->slotWinningSymbols(reel, row),
                              slow->slotWinningSymbols(reel, row))
                        << reads << " " << step << " " << reel << "," << row;
                }
            }
        }
    }
}

// The base rules over a machine with families, wild-combination keys, scatters and triggers.
TEST(BaseTally, Lines) {
    struct Case {
        const char* name;
        std::vector<std::string> line;
        const char* pay;  // line 0 at bet 1
        std::vector<int> winningRows;
    };
    // The winning rows hold 1, the middle row, for each reel of the run and -1 past its end. In
    // the first case 05 breaks the run at reel 3, so the 03 on reel 4 adds nothing and three 03s
    // pay 10.
    const Case cases[] = {
        {"03 03 03 05 03", {"03", "03", "03", "05", "03"}, "10", {1, 1, 1, -1, -1}},
        {"wild pair keys", {"wi", "04", "04", "wi", "07"}, "100", {1, 1, 1, 1, -1}},
        {"one wild key", {"04", "wi", "04", "02", "03"}, "25", {1, 1, 1, -1, -1}},
        {"five wilds", {"wi", "wi", "wi", "wi", "wi"}, "1000", {1, 1, 1, 1, 1}},
        {"sc starts nothing", {"sc", "02", "02", "02", "02"}, "0", {-1, -1, -1, -1, -1}},
        {"bo starts nothing", {"bo", "02", "02", "02", "02"}, "0", {-1, -1, -1, -1, -1}},
        {"a family carries", {"07", "08", "07", "02", "03"}, "40", {1, 1, 1, -1, -1}},
        {"another family ends it", {"07", "08", "06", "06", "06"}, "0", {-1, -1, -1, -1, -1}},
        {"one cell only", {"05", "02", "03", "04", "06"}, "0", {-1, -1, -1, -1, -1}},
    };
    for (const Case& c : cases) {
        // A new machine for each case, so no rows or credits carry over from the one before.
        auto machine = Ready<testing::FixtureMachine>(1, 25);
        testing::SetWindow(*machine, MiddleRow(c.line));
        machine->Tally();
        EXPECT_EQ(machine->lineCreditValues[0].ToString(), c.pay) << c.name;
        EXPECT_EQ(machine->lineWinningSymbols[0], c.winningRows) << c.name;
    }
}

// A line's credit is its pay times the bet in play, written at the bet's scale, however the bet
// came (set, or loaded with a token) and whatever was bet before, a bet so large that the top
// pays' credits would not fit included.
TEST(BaseTally, LineCreditsFollowTheBetInPlay) {
    // One machine serves all the bets on purpose: a credit worked out for an earlier bet must not
    // survive into a later one.
    auto machine = Ready<testing::FixtureMachine>(1, 25);
    const Window window = MiddleRow({"03", "03", "03", "05", "03"});  // pays 10 bets
    // Lays the window and tallies afresh on each call, so a bet changed just before it is the bet
    // that counts.
    const auto credit = [&] {
        testing::SetWindow(*machine, window);
        machine->Tally();
        return machine->lineCreditValues[0].ToString();
    };
    EXPECT_EQ(credit(), "10");
    machine->SetSpinBet(Decimal::Parse("0.50").value());
    EXPECT_EQ(credit(), "5.00");
    // Equal in value to the bet before but written with one decimal, so the credit must change
    // from 5.00 to 5.0. A check for a changed bet that compared values alone would miss this.
    machine->SetSpinBet(Decimal::Parse("0.5").value());
    EXPECT_EQ(credit(), "5.0");
    machine->InsertToken(SpinType::NORMAL, 3, 1);
    // The token's bet of 3 takes effect on loading, and it must replace the one set directly.
    ASSERT_TRUE(machine->LoadNextToken());
    EXPECT_EQ(credit(), "30");
    // Its price (25 lines), its big win (6 prices) and ten of it fit; a thousand of it does not.
    const Decimal huge = Decimal::Parse("396140812571321687967719751").value();
    machine->SetSpinBet(huge);
    // The pay of 10 bets must be exact although a pay of 1000, such as five wilds bring, is too
    // large to hold at this bet.
    EXPECT_EQ(credit(), (huge * 10).ToString());
    // Back to an ordinary bet, to show that credits which did not fit leave nothing behind: 10 x
    // 1.25 is 12.50.
    machine->SetSpinBet(Decimal::Parse("1.25").value());
    EXPECT_EQ(credit(), "12.50");
}

TEST(BaseTally, UnplayedLinesPayNothing) {
    auto machine = Ready<testing::FixtureMachine>(1, 10);
    // With 02 in every cell each line is five of a kind, worth 200 at bet 1, so only the number of
    // lines played can make a line pay 0.
    testing::SetWindow(*machine, {{"02", "02", "02"},
                                  {"02", "02", "02"},
                                  {"02", "02", "02"},
                                  {"02", "02", "02"},
                                  {"02", "02", "02"}});
    machine->Tally();
    for (int line = 0; line < 25; ++line) {
        EXPECT_EQ(machine->lineCreditValues[line].ToString(), line < 10 ? "200" : "0") << line;
    }
}

TEST(BaseTally, ScatterTriggersAndNearHit) {
    auto machine = Ready<testing::FixtureMachine>(Decimal::Parse("0.5").value(), 20);
    Window window = testing::LosingWindow();
    // The two scatters stand on reels 0 and 3, in different rows and with reels between them, so
    // the pay cannot come from a run along a line.
    window[0][0] = "sc";
    window[3][2] = "sc";
    testing::SetWindow(*machine, window);
    machine->Tally();
    EXPECT_EQ(machine->scatterCreditValue, Decimal(20)) << "2 x 0.5 x 20 lines";
    EXPECT_TRUE(machine->scatterWinningSymbols(0, 0));
    EXPECT_TRUE(machine->slotWinningSymbols(3, 2));

    window = testing::LosingWindow();
    window[0][0] = "bo";
    window[1][0] = "bo";
    testing::SetWindow(*machine, window);
    machine->Tally();
    // As on Tessel1, the reel of the second bo is the near hit: reels 0 and 1 give 1.
    EXPECT_EQ(machine->nearHitAfterReel, 1);
    window = testing::LosingWindow();
    window[3][0] = "bo";
    window[4][0] = "bo";
    testing::SetWindow(*machine, window);
    machine->Tally();
    EXPECT_EQ(machine->nearHitAfterReel, 5) << "the last reel is never the near-hit reel";

    window = testing::LosingWindow();
    window[0][0] = window[2][0] = window[4][0] = "mg";
    testing::SetWindow(*machine, window);
    machine->Tally();
    EXPECT_TRUE(machine->minigameFeatureTriggered);
    EXPECT_EQ(machine->minigameHitCreditValue, Decimal(10)) << "1 x 0.5 x 20";
}

TEST(BaseTally, Ways) {
    class PairsPay : public testing::WaysFixtureMachine {
    public:
        void InitMachineData() override {
            WaysFixtureMachine::InitMachineData();
            // Pays for two, three, four and five of a kind. The 1 for a pair lets the first window
            // below pay on two reels.
            payoutData["05"] = {1, 20, 80, 400};
        }
    };
    auto machine = Ready<PairsPay>(1, 3);
    // 05 on rows 0 and 2 of reel 0, a 05 and a wild on reel 1, none on reel 2: 2 x 2 ways of
    // two. The 02 of reel 0 reaches reel 1 through the wild only, and two 02s pay nothing.
    testing::SetWindow(*machine, {{"05", "02", "05"},
                                  {"05", "wi", "03"},
                                  {"04", "03", "06"},
                                  {"06", "04", "03"},
                                  {"04", "06", "03"}});
    machine->Tally();
    // The results are indexed by the symbols that start on reel 0, not by lines: 05 comes first
    // and 02 second. Four ways of two at 1 make 4.
    EXPECT_EQ(machine->lineCreditValues[0], Decimal(4));
    EXPECT_TRUE(machine->lineCreditValues[1].IsZero());
    EXPECT_TRUE(machine->waysWinningSymbols[0](1, 1)) << "the wild took part";
    EXPECT_FALSE(machine->waysWinningSymbols[0](1, 2));
    EXPECT_FALSE(machine->slotWinningSymbols(0, 1)) << "the 02 won nothing";

    testing::SetWindow(*machine, {{"05", "02", "05"},
                                  {"05", "wi", "03"},
                                  {"05", "03", "06"},
                                  {"06", "04", "03"},
                                  {"04", "06", "03"}});
    machine->Tally();
    // The longest run alone pays: four ways of three at 20 make 80, with the 4 for the pairs not
    // added.
    EXPECT_EQ(machine->lineCreditValues[0], Decimal(80)) << "2 x 2 x 1 ways of three at 20";
}

TEST(BaseTally, AMissingPayKeyRefusesTheMachineWithOneLog) {
    class NoWildKey : public testing::FixtureMachine {
    public:
        void InitMachineData() override {
            FixtureMachine::InitMachineData();
            // Two keys are removed after the fixture has filled its table, so the count below also
            // shows that several missing keys still make one log.
            payoutData.erase("wi");
            payoutData.erase("02");
        }
    };
    // Must exist before the machine is made, since the error is logged while Make runs.
    engine::log::Capture log;
    EXPECT_EQ(SlotMachine::Make<NoWildKey>(), nullptr);
    EXPECT_EQ(log.Count(engine::log::Level::Error), 1u);
}

}  // namespace
}  // namespace zentorra
