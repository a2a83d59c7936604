/*
 * Exercises a slot machine's rules without a scene: a machine bound to a fake context, its draws
 * seeded, is put into a known state and asked for one step at a time. Some tests write the window
 * or the counters directly and call a single operation; others queue tokens and run the machine's
 * phases in order: reels spinning, reels stopped, payout. The machine reads the context through
 * its binding, so a test may change the lock after set-up and the next call sees it. The last test
 * covers the factory and the names of the machine types.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/log/Log.h"
#include "engine/random/RandomSet.h"
#include "engine/random/SlotRandom.h"
#include "slots/SlotTestSupport.h"
#include "slots/machines/Tessel1SlotMachine.h"

namespace zentorra {
namespace {

using engine::Decimal;

// Gives each test its own machine, already on a paid spin at bet 1 over 25 lines, so an operation
// that works on the current spin can be called without queueing a token first.
class SlotMachineTest : public ::testing::Test {
protected:
    void SetUp() override {
        // With a fixed seed, the windows and forced placements that are drawn at random repeat
        // from run to run.
        SlotRandom::SeedAll(99);
        machine = SlotMachine::Make<testing::FixtureMachine>();
        machine->BindContext(context);
        machine->spinType = SpinType::NORMAL;
        machine->SetSpinBet(1);
        machine->spinLineLevel = 25;
    }
    // Each comparison adds 0 or 1, so the result lies between 0 and the 15 cells of the window.
    int Count(const std::string& code) const {
        int n = 0;
        for (int reel = 0; reel < 5; ++reel) {
            for (int row = 0; row < 3; ++row) n += machine->slotResults(reel, row) == code;
        }
        return n;
    }

    // Declared before the machine, so it is destroyed after it and the machine's binding never
    // outlives its target.
    testing::FakeSpinContext context;
    std::unique_ptr<testing::FixtureMachine> machine;
};

TEST_F(SlotMachineTest, LineLevels) {
    struct Case {
        int asked;
        int selected;
    };
    // The results fit a remainder on division by 26 with 0 raised to 1: 30 leaves 4, 25 stays 25,
    // and 26 leaves 0 and so gives 1.
    for (const Case c : {Case{0, 1}, Case{26, 1}, Case{25, 25}, Case{30, 4}, Case{7, 7}}) {
        machine->SetLineLevel(c.asked);
        EXPECT_EQ(machine->lineLevelSelection, c.selected) << c.asked;
    }
    // The loop ended on 7, so 7 is what the refused request for 3 must leave in place.
    context.locked = true;
    machine->SetLineLevel(3);
    EXPECT_EQ(machine->lineLevelSelection, 7) << "a locked bet keeps its lines";
}

TEST_F(SlotMachineTest, Tokens) {
    // NextToken looks at the head of the queue without removing it and answers NONE when the queue
    // is empty; LoadNextToken takes the token off and makes it the current spin.
    EXPECT_EQ(machine->NextToken(), SpinType::NONE);
    machine->InsertToken(SpinType::FREESPIN, 2, 10);
    // A count of 0 or below queues nothing, so the paid token added later comes straight after the
    // ten free spins.
    machine->InsertToken(SpinType::RESPIN, 2, 0);
    machine->InsertToken(SpinType::NORMAL, 2, -1);
    EXPECT_EQ(machine->GetTokenCount(SpinType::FREESPIN), 10);
    EXPECT_EQ(machine->GetTokenCount(SpinType::RESPIN), 0);
    machine->InsertToken(SpinType::NORMAL, 3, 1);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(machine->NextToken(), SpinType::FREESPIN);
        EXPECT_TRUE(machine->LoadNextToken());
    }
    EXPECT_TRUE(machine->LoadNextToken());
    EXPECT_EQ(machine->spinType, SpinType::NORMAL);
    // The token brings its own bet, which replaces the bet of 1 from set-up.
    EXPECT_EQ(machine->spinBetLevel, Decimal(3));
    EXPECT_EQ(machine->spinLineLevel, 25);
    EXPECT_FALSE(machine->LoadNextToken());
}

TEST_F(SlotMachineTest, DerivedSymbolLists) {
    EXPECT_EQ(machine->lineSymbols,
              (std::vector<std::string>{"02", "03", "04", "05", "06", "07", "08"}));
    // The list keeps duplicates, so its size is not the number of distinct codes.
    EXPECT_EQ(std::count(machine->allSymbols.begin(), machine->allSymbols.end(), "xp"), 2)
        << "once from the strips, once appended";
    EXPECT_EQ(machine->allSymbols.back(), "jp");
    EXPECT_EQ(machine->symbolFamilies.at("04wi"), "04wi") << "a key is its own family";
    EXPECT_EQ(machine->symbolFamilies.at("07"), "a7");
}

TEST_F(SlotMachineTest, SymbolsAboveAndBelowTheWindow) {
    // Strip of 20: stop 0 shows positions 0 to 2; -1 is position 19, row 3 is position 3.
    machine->stops[0] = 0;
    EXPECT_EQ(machine->GetSymbol(0, -1), "02");
    EXPECT_EQ(machine->GetSymbol(0, 3), "05");
    machine->stops[0] = 19;
    // Row 3 from stop 19 is position 22, which wraps to 2 on the strip of 20.
    EXPECT_EQ(machine->GetSymbol(0, 3), "04");
}

TEST_F(SlotMachineTest, ForcingOperations) {
    testing::SetWindow(*machine, testing::LosingWindow());
    machine->SetSymbol(0, 0, "zz");
    EXPECT_EQ(machine->slotResults(0, 0), "02") << "an unknown code changes nothing";
    machine->SetSymbol(0, 0, "sc");
    machine->SetSymbol(1, 0, "sc");
    machine->SetSymbol(2, 0, "sc");
    // SetSymbol keeps the counters in step with the cells, so they can be read without a separate
    // recount.
    EXPECT_EQ(machine->numScatterSymbols, 3);
    machine->AddScatter();
    EXPECT_EQ(Count("sc"), 3) << "three scatters already show";

    // The request is cut to the 5 x 3 cells, and filling them overwrites the three scatters, so
    // the scatter counter falls to 0.
    machine->SetWildCount(16);
    EXPECT_EQ(Count("wi"), 15) << "the window holds no more than 15";
    EXPECT_EQ(machine->numWildSymbols, 15);
    EXPECT_EQ(machine->numScatterSymbols, 0) << "the counts follow the cells";

    testing::SetWindow(*machine, testing::LosingWindow());
    machine->AddFreespinScatter();
    // Both features have to fit in one window: if the second placement landed on the cells of the
    // first, the count of three "bo" would drop.
    machine->AddMinigameScatter();
    EXPECT_EQ(machine->numFreespinSymbols, 3);
    EXPECT_EQ(machine->numMinigameSymbols, 3);
    machine->WipeBonusSymbols();
    EXPECT_EQ(Count("bo") + Count("mg"), 0);
}

TEST_F(SlotMachineTest, SetLossAndSetMaxLineLength) {
    // Tessel1 has no families, so a loss on reels 0 and 1 is a loss on every line.
    auto tessel = SlotMachine::Make<Tessel1SlotMachine>();
    tessel->BindContext(context);
    tessel->spinType = SpinType::NORMAL;
    tessel->SetSpinBet(1);
    tessel->spinLineLevel = 30;
    // The windows are drawn at random, so the two forcing operations are tried on 200 of them
    // each, not on one chosen case.
    for (int i = 0; i < 200; ++i) {
        tessel->SetSlotResults();
        // Forcing comes after the draw and before the tally: a later draw would undo it, and an
        // earlier tally would have paid the window as it was drawn.
        tessel->SetLoss();
        tessel->Tally();
        for (std::size_t line = 0; line < tessel->lineCreditValues.size(); ++line) {
            EXPECT_TRUE(tessel->lineCreditValues[line].IsZero()) << i << ", line " << line;
        }
        EXPECT_EQ(tessel->numFreespinSymbols, 0);

        tessel->SetSlotResults();
        tessel->SetMaxLineLength(4);
        tessel->Tally();
        // The index is the reel, counted from 0, and -1 means that the line's win does not reach
        // it. With a limit of 4 a win may cover reels 0 to 3, so reel 4 is never part of one.
        for (const auto& rows : tessel->lineWinningSymbols) EXPECT_EQ(rows[4], -1) << i;
    }
    tessel->SetMaxLineLength(5);  // no reel 5 to rewrite: nothing happens
}

TEST_F(SlotMachineTest, AddGameFeatureSymbolTakesAFreeCell) {
    testing::SetWindow(*machine, testing::LosingWindow());
    // A nonzero mark means that the cell belongs to a win. With all cells marked there is no free
    // one, and the call returns false.
    machine->slotWinningSymbols.Fill(1);
    EXPECT_FALSE(machine->AddGameFeatureSymbol("pu"));
    machine->slotWinningSymbols.Fill(0);
    machine->slotWinningSymbols(2, 1) = 1;
    // One marked cell leaves 14. All 14 calls succeed and 14 cells show "pu", so a call does not
    // reuse a cell that already holds the symbol, and a fifteenth finds no place.
    for (int i = 0; i < 14; ++i) EXPECT_TRUE(machine->AddGameFeatureSymbol("pu"));
    EXPECT_EQ(Count("pu"), 14);
    EXPECT_NE(machine->slotResults(2, 1), "pu");
    EXPECT_FALSE(machine->AddGameFeatureSymbol("pu"));
}

TEST_F(SlotMachineTest, Payout) {
    machine->lineCreditValues[0] = 2;
    machine->lineCreditValues[1] = 3;
    machine->scatterCreditValue = 5;
    machine->creditWinningsMult = 2;
    machine->SetFinalPayout();
    // Lines and scatter are added before the multiplier applies: (2 + 3 + 5) x 2 = 20.
    EXPECT_EQ(machine->finalCreditPayout, Decimal(20));
    EXPECT_EQ(machine->lastWin, Decimal(20));
    machine->lineCreditValues[0] = machine->lineCreditValues[1] = machine->scatterCreditValue = 0;
    machine->SetFinalPayout();
    EXPECT_EQ(machine->lastWin, Decimal(20)) << "a losing spin keeps the last win";
}

// Each history keeps its triggers' ages as if it counted every paid spin, whether the other
// history or neither held anything meanwhile; a spin of another kind counts for neither.
TEST_F(SlotMachineTest, TriggerHistoriesAgeByPaidSpins) {
    context.level = 1;  // the first levels: both histories forget at historyFresh
    // These two are the plain model: they advance on every paid spin, and the machine's own
    // histories must show the same ages after each one.
    TriggerHistory freespins;
    TriggerHistory minigames;
    for (int spin = 0; spin < 400; ++spin) {
        // Free spins in bursts with long gaps between, mini-games rarely.
        const bool freespin = spin % 97 < 3 || spin == 250;
        const bool minigame = spin % 151 == 40;
        // Every seventh spin is a free one, and a trigger that falls on it must be ignored. Spin
        // 97 is such a case for the free spins and spin 342 for the mini-games.
        machine->spinType = spin % 7 == 6 ? SpinType::FREESPIN : SpinType::NORMAL;
        machine->freespinFeatureTriggered = freespin;
        machine->minigameFeatureTriggered = minigame;
        // Called for the free spins too. If one of them changed a history, the comparison after
        // the next paid spin would show it.
        machine->LogHistory();
        if (machine->spinType != SpinType::NORMAL) continue;
        // Older triggers age first and the new one is recorded after, so a trigger is not aged by
        // the spin that brought it.
        freespins.Advance(machine->historyFresh);
        minigames.Advance(machine->historyFresh);
        if (freespin) freespins.Record();
        if (minigame) minigames.Record();
        ASSERT_EQ(machine->freespinHistory.Ages(), freespins.Ages()) << "spin " << spin;
        ASSERT_EQ(machine->minigameHistory.Ages(), minigames.Ages()) << "spin " << spin;
    }
}

TEST_F(SlotMachineTest, BigWins) {
    // A win is big from six times the price, that amount included: 600 at a price of 100 is,
    // 599.99 is not. A free-spin trigger rules it out however large the win, and so does being a
    // free spin, while a respin can still have one.
    struct Case {
        const char* win;
        bool triggered;
        SpinType kind;
        bool big;
    };
    // 25 lines at bet 4: a price of 100.
    const Case cases[] = {{"600", false, SpinType::NORMAL, true},
                          {"599.99", false, SpinType::NORMAL, false},
                          {"1000", true, SpinType::NORMAL, false},
                          {"1000", false, SpinType::RESPIN, true},
                          {"1000", false, SpinType::FREESPIN, false}};
    for (const Case& c : cases) {
        machine->spinType = c.kind;
        machine->SetSpinBet(4);
        // Parsed from text, so that 599.99 is exactly that and the case just under the limit is
        // not blurred by rounding.
        machine->finalCreditPayout = Decimal::Parse(c.win).value();
        machine->freespinFeatureTriggered = c.triggered;
        machine->SetBigWin();
        EXPECT_EQ(machine->bigWin, c.big) << c.win;
    }
}

TEST_F(SlotMachineTest, FreeSpinsAreQueuedWhenTheReelsStop) {
    // Shows the same window on every spin: "bo" in the top row of reels 1 to 3 and nothing else
    // that pays, so each spin triggers free spins.
    class Trigger : public testing::FixtureMachine {
    public:
        void SetSlotResults() override {
            testing::SetWindow(*this, testing::LosingWindow());
            for (int reel = 1; reel <= 3; ++reel) SetSymbol(reel, 0, "bo");
        }
    };
    auto trigger = SlotMachine::Make<Trigger>();
    trigger->BindContext(context);
    trigger->InsertToken(SpinType::NORMAL, 2, 1);
    trigger->RunMachineReelsSpinning();
    EXPECT_EQ(trigger->GetTokenCount(SpinType::FREESPIN), 0) << "not before the reels stop";
    trigger->RunMachineReelsStopped();
    EXPECT_EQ(trigger->GetTokenCount(SpinType::FREESPIN), 10);
    trigger->RunMachinePayout();
    EXPECT_EQ(trigger->finalCreditPayout, Decimal(100)) << "bo pays 2 x bet 2 x 25 lines";

    // A free spin adds to the free-spin total; the next paid spin starts it again.
    trigger->RunMachineReelsSpinning();
    trigger->RunMachineReelsStopped();
    trigger->RunMachinePayout();
    // The free spin runs at the bet and lines of the spin that won it, so the same window pays 100
    // again.
    EXPECT_EQ(trigger->totalFreespinPayout, Decimal(100));
    // Ten were waiting, one was played and ten were won: 10 - 1 + 10 = 19.
    EXPECT_EQ(trigger->GetTokenCount(SpinType::FREESPIN), 19) << "a retrigger adds ten";
    // The 19 free spins would be played before a new paid token, so they are dropped first.
    trigger->ClearTokens();
    trigger->InsertToken(SpinType::NORMAL, 2, 1);
    trigger->RunMachineReelsSpinning();
    EXPECT_TRUE(trigger->totalFreespinPayout.IsZero());
}

TEST_F(SlotMachineTest, TheSamplingReport) {
    machine->sampleSpend = Decimal(1000);
    machine->sampleMG_Spins = 40;
    machine->sampleMG_Hits = 16;
    machine->sampleMG_Win = 700;
    machine->sampleMG_PriTrigs = 3;
    machine->sampleFG_Spins = 30;
    machine->sampleFG_Hits = 10;
    machine->sampleFG_Win = Decimal::Parse("212.5").value();
    machine->sampleFG_PriTrigs = 1;
    machine->sampleMG_Respins = 25;
    machine->sampleMG_RespinHits = 5;
    machine->sampleMG_RespinSecTrigs = 2;
    // The numbers are chosen to be followed by hand. Sampled spins are 40 + 30 + 25 = 95, and the
    // return is (700 + 212.5) / 1000 = 91.25%. The respin rate is taken over main-game spins and
    // respins together, 25 / 65 = 38.46%, and the respin trigger rate is 25 / 2 = 12.5.
    EXPECT_EQ(machine->SamplingReport(),
              "^v^v^v  Sampled 95 Spins (free spins and respins included) in ReelsOne v^v^v^\n"
              "    machine RTP  --  91.25%\n"
              "        MG             :  70%\n"
              "        FG             :  21.25%\n"
              "\n"
              "    Main Game\n"
              "        hitrate        :  40%, every 2.5\n"
              "        FG trig rate   :  every 13.33\n"
              "        respin rate    :  38.46% of MG spins are respins\n"
              "        respin hitrate :  20%, every 5\n"
              "        respin feature trig rate:  every 12.5\n"
              "    Free Game\n"
              "        hitrate        :  33.33%, every 3\n"
              "        FG retrig rate :  every 30\n");
    // With nothing sampled there is nothing to divide by: the rates read n/a, and the respin lines
    // and the free game's part are left out.
    machine->ResetSampling();
    EXPECT_EQ(machine->SamplingReport(),
              "^v^v^v  Sampled 0 Spins (free spins and respins included) in ReelsOne v^v^v^\n"
              "    machine RTP  --  n/a\n"
              "        MG             :  n/a\n"
              "\n"
              "    Main Game\n"
              "        hitrate        :  n/a, every n/a\n");
}

// A free spin retriggers when it wins more free spins, by whatever rule the machine has: three
// "bo" that are not the machine's trigger are no retrigger, spins won by collecting are.
TEST_F(SlotMachineTest, AFreeSpinCountsAsARetriggerWhenItWinsFreeSpins) {
    const struct {
        std::int32_t freespinSymbols;
        std::int32_t freespinsGained;
        std::int64_t retriggers;
    } cases[] = {{3, 0, 0}, {1, 4, 1}, {3, 10, 1}, {0, 0, 0}};
    for (const auto& c : cases) {
        // One machine serves all the cases, so the samples of the case before must go first.
        machine->ResetSampling();
        machine->InsertToken(SpinType::FREESPIN, 1, 1);
        machine->RunMachineReelsSpinning();
        // Written after the reels have spun, so that they replace what the drawn window gave and
        // LogSample sees just these two numbers.
        machine->numFreespinSymbols = c.freespinSymbols;
        machine->freespinsGained = c.freespinsGained;
        machine->LogSample();
        EXPECT_EQ(machine->sampleFG_Spins, 1);
        EXPECT_EQ(machine->sampleFG_PriTrigs, c.retriggers)
            << c.freespinSymbols << " bo, " << c.freespinsGained << " spins won";
        machine->ClearTokens();
    }
}

TEST_F(SlotMachineTest, AReelSetTheTablesLackShowsEmptyCells) {
    class MissingSet : public testing::FixtureMachine {
    public:
        void PrepMachine() override {
            // The base runs first and the set number is written after it, so that the base's own
            // choice cannot overwrite it.
            FixtureMachine::PrepMachine();
            currentReelData = 4;
        }
    };
    auto missing = SlotMachine::Make<MissingSet>();
    missing->BindContext(context);
    missing->InsertToken(SpinType::NORMAL, 1, 1);
    missing->RunMachineReelsSpinning();
    EXPECT_EQ(missing->slotResults(0, 0), "");
    EXPECT_TRUE(missing->finalCreditPayout.IsZero());
    EXPECT_EQ(missing->GetSymbol(0, -1), "");
}

TEST(SlotMachineFactory, MakesKnownTypesAndRefusesOthers) {
    auto tessel = SlotMachine::CreateMachine(MachineType::Tessel1);
    ASSERT_NE(tessel, nullptr);
    EXPECT_EQ(tessel->type, MachineType::Tessel1);
    engine::log::Capture log;
    // Neither number belongs to a machine, and each refusal logs one error, which makes the two
    // counted below.
    EXPECT_EQ(SlotMachine::CreateMachine(static_cast<MachineType>(0)), nullptr);
    EXPECT_EQ(SlotMachine::CreateMachine(static_cast<MachineType>(99)), nullptr);
    EXPECT_EQ(log.Count(engine::log::Level::Error), 2u);
    EXPECT_EQ(MachineTypeName(MachineType::Tessel1), "Tessel1");
    EXPECT_EQ(ParseMachineType("Pyramid"), MachineType::Pyramid);
    // Names are matched by case, and an unknown one gives no value instead of a default machine.
    EXPECT_EQ(ParseMachineType("pyramid"), std::nullopt);
}

}  // namespace
}  // namespace zentorra
