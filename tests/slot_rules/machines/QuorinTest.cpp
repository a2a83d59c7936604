// Quorin: the hold and respin through its states 0, 2, 1, 0, held cells through a roll, the
// dropped and the paid lines, the feature in free spins, and what starts it.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "slot_rules/RulesTestSupport.h"
#include "slots/machines/QuorinSlotMachine.h"

namespace zentorra {
namespace {

using engine::Decimal;
using Machine = QuorinSlotMachine;
using Window = std::vector<std::vector<std::string>>;

// Drives the hold and respin by hand, from a written window that starts it to the payout that ends
// it. Settling a window whose first reel is full of 10 drops the lines, holds the 10 and wi cells,
// queues what follows and moves the counter respinFeatureSpins. Each later spin goes through
// LoadNextToken, PrepMachine, SetSlotResults and Settle in that order on the same machine, because
// the holds and the counter pass from one spin to the next. Other tests cover the strips, the spin
// kinds that may start the feature, the order of the queue and the forced symbols.
std::unique_ptr<Machine> Ready(SpinType kind = SpinType::NORMAL) {
    return testing::ReadyMachine<Machine>(kind, Decimal(1), 50);
}

// Reel 1 full of "10", a wild and another "10" further on, and a paying "10" run on row 0.
Window TriggerWindow() {
    // Each inner list is one reel from the top down. The third reel has no 10 and no wi, so a run
    // of 10 stops after two cells; the 10 on the fourth reel is in no run and is there to test the
    // holds.
    return {{"10", "10", "10", "10"},
            {"10", "03", "wi", "05"},
            {"02", "06", "04", "08"},
            {"07", "10", "03", "09"},
            {"04", "05", "06", "02"}};
}

// Plays the steps of one spin after its roll: tally, results, payout.
void Settle(Machine& machine) {
    // The order matters: ActuateResults clears the credits that Tally found before SetFinalPayout
    // adds them up, and the payout step also counts respinFeatureSpins down.
    machine.Tally();
    machine.ActuateResults();
    machine.SetFinalPayout();
}

TEST(QuorinTables, StripsAndTheAllTenStops) {
    auto machine = Ready();
    // Ten strips make two sets of five, so entries 0 and 5 are both the first reel.
    const std::vector<std::size_t> lengths = {34, 38, 35, 30, 32, 31, 36, 40, 34, 34};
    const std::vector<int> bo = {2, 3, 2, 0, 0, 2, 1, 2, 0, 0};
    // The first reel has no wi in either set, so a rolled stop cannot show one there; the wild
    // case in WhatStartsIt has to write it.
    const std::vector<int> wilds = {0, 1, 1, 2, 2, 0, 4, 4, 4, 4};
    ASSERT_EQ(machine->reelsData.size(), 10u);
    for (std::size_t strip = 0; strip < 10; ++strip) {
        const auto& codes = machine->reelsData[strip];
        EXPECT_EQ(codes.size(), lengths[strip]) << strip;
        EXPECT_EQ(std::count(codes.begin(), codes.end(), "bo"), bo[strip]) << strip;
        EXPECT_EQ(std::count(codes.begin(), codes.end(), "wi"), wilds[strip]) << strip;
    }
    // With four rows, stops 3 and 4 mean five 10 in a row, at cells 3 to 7; the second set has
    // six, at cells 3 to 8.
    const std::vector<std::vector<int>> allTen = {{3, 4}, {3, 4, 5}};
    for (std::size_t set = 0; set < 2; ++set) {
        const auto& strip = machine->reelsData[set * 5];
        std::vector<int> found;
        for (std::size_t stop = 0; stop < strip.size(); ++stop) {
            bool all = true;
            // The window wraps past the strip's end: at stop 33 of 34 cells it reads cells 33, 0,
            // 1 and 2.
            for (std::size_t row = 0; row < 4; ++row)
                all = all && strip[(stop + row) % strip.size()] == "10";
            if (all) found.push_back(static_cast<int>(stop));
        }
        EXPECT_EQ(found, allTen[set]) << "set " << set;
    }
    EXPECT_EQ(machine->lineStrings.size(), 50u);
    EXPECT_EQ(machine->TableFault(), "");
}

TEST(QuorinFeature, StatesZeroTwoOneZero) {
    // The respins draw their free cells at random, so a fixed seed makes the run repeatable.
    RandomSet::Seed(4);
    auto machine = Ready();
    testing::SetWindow(*machine, TriggerWindow());
    machine->Tally();
    // Without a paying line here, the zero credits after ActuateResults would prove nothing.
    ASSERT_TRUE(std::any_of(machine->lineCreditValues.begin(), machine->lineCreditValues.end(),
                            [](const Decimal& credit) { return credit > Decimal(); }))
        << "the grid pays lines before they are dropped";
    machine->ActuateResults();
    // The counter starts at 3 and the payout step of this same spin takes it to 2, which leaves
    // one count for each of the two queued respins.
    EXPECT_EQ(machine->respinFeatureSpins, 3);
    EXPECT_TRUE(machine->reelsLocked[0]);
    EXPECT_FALSE(machine->freespinFeatureTriggered);
    for (const Decimal& credit : machine->lineCreditValues) EXPECT_TRUE(credit.IsZero());
    EXPECT_EQ(machine->GetTokenCount(SpinType::RESPIN), 2);
    machine->SetFinalPayout();
    EXPECT_TRUE(machine->finalCreditPayout.IsZero()) << "the trigger spin's lines are dropped";
    EXPECT_EQ(machine->respinFeatureSpins, 2);
    const Window trigger = TriggerWindow();
    for (int reel = 0; reel < 5; ++reel) {
        for (int row = 0; row < 4; ++row) {
            const std::string& code =
                trigger[static_cast<std::size_t>(reel)][static_cast<std::size_t>(row)];
            EXPECT_EQ(machine->symbolsLocked(reel, row) != 0, code == "10" || code == "wi")
                << reel << row;
        }
    }

    // The first respin: the held cells stay, the others are drawn anew; its lines are dropped
    // and the holds renewed from its grid.
    ASSERT_TRUE(machine->LoadNextToken());
    EXPECT_EQ(machine->spinType, SpinType::RESPIN);
    machine->PrepMachine();
    EXPECT_EQ(machine->currentReelData, 0);
    machine->SetSlotResults();
    EXPECT_EQ(machine->slotResults(1, 2), "wi");
    EXPECT_EQ(machine->slotResults(3, 1), "10");
    for (int row = 0; row < 4; ++row) EXPECT_EQ(machine->slotResults(0, row), "10");
    // Written after the roll and before Settle, so that the new 10 is on the grid when the holds
    // are renewed. The cell showed 02 in the trigger window and was therefore free.
    machine->SetSymbol(4, 3, "10");
    Settle(*machine);
    EXPECT_TRUE(machine->finalCreditPayout.IsZero());
    EXPECT_EQ(machine->respinFeatureSpins, 1);
    EXPECT_TRUE(machine->symbolsLocked(4, 3)) << "a new 10 joins the holds";

    // The second respin pays its final grid in full and ends the feature.
    ASSERT_TRUE(machine->LoadNextToken());
    machine->PrepMachine();
    machine->SetSlotResults();
    EXPECT_EQ(machine->slotResults(4, 3), "10");
    // One wi on the third reel's top row makes the lines through it check that a wild stands in
    // for 10. All 50 lines pay 100 at bet 1, which gives 5000.
    for (int reel = 0; reel < 5; ++reel) {
        for (int row = 0; row < 4; ++row)
            machine->SetSymbol(reel, row, reel == 2 && row == 0 ? "wi" : "10");
    }
    Settle(*machine);
    EXPECT_EQ(machine->finalCreditPayout, Decimal(50 * 100))
        << "every line reads five 10 or 10 and wilds";
    EXPECT_EQ(machine->respinFeatureSpins, 0);
    EXPECT_FALSE(machine->reelsLocked[0]);
    for (int reel = 0; reel < 5; ++reel) {
        for (int row = 0; row < 4; ++row) EXPECT_FALSE(machine->symbolsLocked(reel, row));
    }
    // The first reel is full of 10 on this spin too, yet that does not start the feature again.
    EXPECT_EQ(machine->Tokens().Size(), 0u) << "the final spin started nothing new";
}

// The payout is zero just where the feature started, since the lines are dropped there. A paid
// spin queues both respins at once; a free spin queues one more free spin in their place and
// leaves the second to the spin that follows.
TEST(QuorinFeature, WhatStartsIt) {
    const struct {
        const char* name;
        SpinType kind;
        const char* lastCell;  // reel 1, row 3
        int started;           // respinFeatureSpins after the payout
        int respins;
        int freeSpins;
    } cases[] = {
        {"paid", SpinType::NORMAL, "10", 2, 2, 0},
        {"a wild on reel 1", SpinType::NORMAL, "wi", 0, 0, 0},
        {"free spin", SpinType::FREESPIN, "10", 2, 0, 1},
        // A bonus or tournament spin would count the feature down over the next paid spin.
        {"bonus", SpinType::BONUS, "10", 0, 0, 0},
        {"tournament", SpinType::TOURNAMENT, "10", 0, 0, 0},
    };
    for (const auto& c : cases) {
        auto machine = Ready(c.kind);
        Window window = TriggerWindow();
        window[0][3] = c.lastCell;
        testing::SetWindow(*machine, window);
        Settle(*machine);
        EXPECT_EQ(machine->respinFeatureSpins, c.started) << c.name;
        EXPECT_EQ(machine->GetTokenCount(SpinType::RESPIN), c.respins) << c.name;
        EXPECT_EQ(machine->GetTokenCount(SpinType::FREESPIN), c.freeSpins) << c.name;
        EXPECT_EQ(machine->finalCreditPayout.IsZero(), c.started > 0) << c.name;
    }
}

// The queue is empty when the feature starts, so it lives on the spins it adds. The first spin
// leaves the counter at 2 and queues one free spin; that one takes the counter to 1 and queues
// another; the last takes it to 0 and queues none.
TEST(QuorinFeature, OnTheLastFreeSpinTheSeriesGrowsByTwo) {
    auto machine = Ready(SpinType::FREESPIN);
    testing::SetWindow(*machine, TriggerWindow());
    Settle(*machine);
    ASSERT_EQ(machine->GetTokenCount(SpinType::FREESPIN), 1);
    ASSERT_TRUE(machine->LoadNextToken());
    machine->PrepMachine();
    // The feature goes on with free spins here and so rolls from set 1, where the respins after a
    // paid spin use set 0.
    EXPECT_EQ(machine->currentReelData, 1);
    machine->SetSlotResults();
    Settle(*machine);
    EXPECT_EQ(machine->respinFeatureSpins, 1);
    ASSERT_EQ(machine->GetTokenCount(SpinType::FREESPIN), 1);
    ASSERT_TRUE(machine->LoadNextToken());
    machine->PrepMachine();
    machine->SetSlotResults();
    Settle(*machine);
    EXPECT_EQ(machine->respinFeatureSpins, 0);
    EXPECT_EQ(machine->Tokens().Size(), 0u);
}

TEST(QuorinFeature, FreeSpinsWonInsideTheFeatureWaitBehindTheRespins) {
    auto machine = Ready();
    Window window = TriggerWindow();
    // The three bo go on reels 2 to 4, so the first reel stays full and one spin both wins free
    // spins and starts the feature.
    window[1][1] = "bo";
    window[2][1] = "bo";
    window[3][2] = "bo";
    testing::SetWindow(*machine, window);
    machine->Tally();
    // Tally raises the flag and ActuateResults clears it again, so it has to be checked between
    // the two calls.
    ASSERT_TRUE(machine->freespinFeatureTriggered);
    machine->ActuateResults();
    EXPECT_FALSE(machine->freespinFeatureTriggered);
    EXPECT_TRUE(machine->freespinHitCreditValue.IsZero());
    // Two respins at the front and ten free spins behind them make 12.
    ASSERT_EQ(machine->Tokens().Size(), 12u);
    EXPECT_EQ(machine->Tokens().At(0).spinType, SpinType::RESPIN);
    EXPECT_EQ(machine->Tokens().At(1).spinType, SpinType::RESPIN);
    EXPECT_EQ(machine->Tokens().At(2).spinType, SpinType::FREESPIN);
}

TEST(QuorinFeature, ForcingAndTheNearHit) {
    RandomSet::Seed(8);
    auto machine = Ready();
    testing::SetWindow(*machine, TriggerWindow());
    // Breaks the full first reel, so that the four 10 checked next come from the forcing.
    machine->SetSymbol(0, 0, "05");
    machine->AddMinigameScatter();
    for (int row = 0; row < 4; ++row) EXPECT_EQ(machine->slotResults(0, row), "10");
    Settle(*machine);
    ASSERT_EQ(machine->respinFeatureSpins, 2);
    machine->SetSymbol(0, 0, "05");
    machine->AddMinigameScatter();
    EXPECT_EQ(machine->slotResults(0, 0), "05") << "nothing while the feature runs";

    auto other = Ready();
    testing::SetWindow(*other, TriggerWindow());
    // With bo on the first two reels the near hit names index 1, the second of them. Forcing
    // counts the two already shown, so the total ends at 3 and not at 5.
    other->SetSymbol(0, 1, "bo");
    other->SetSymbol(1, 1, "bo");
    other->SetNearHit();
    EXPECT_EQ(other->nearHitAfterReel, 1);
    other->AddFreespinScatter();
    EXPECT_EQ(other->numFreespinSymbols, 3);
}

}  // namespace
}  // namespace zentorra
