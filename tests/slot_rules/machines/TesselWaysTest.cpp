// Tessel2 and Tessel4: Tessel1's rules over all-ways pays on three and four rows.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/random/SlotRandom.h"
#include "slot_rules/RulesTestSupport.h"
#include "slots/machines/Tessel2SlotMachine.h"
#include "slots/machines/Tessel4SlotMachine.h"

namespace zentorra {
namespace {

using engine::Decimal;
using Window = std::vector<std::vector<std::string>>;

// The line level is taken from the machine itself, because the two machines differ in their number
// of lines. The bet is a parameter, since the tests expect credits at different bets.
template <class Machine>
std::unique_ptr<Machine> Ready(const Decimal& bet) {
    auto machine = SlotMachine::Make<Machine>();
    machine->spinType = SpinType::NORMAL;
    machine->SetSpinBet(bet);
    machine->spinLineLevel = machine->numberOfLines();
    return machine;
}

// Each credit is followed by a space, the last one too, so the expected strings end in a space.
// Credits that no win filled read 0.
std::string Credits(const SlotMachine& machine) {
    std::string out;
    for (const Decimal& credit : machine.lineCreditValues) out += credit.ToString() + " ";
    return out;
}

TEST(TesselWays, Tessel2Windows) {
    // Ways are the matching cells per reel multiplied, wilds included, from reel 0 up to the first
    // reel without a match. In the first case 03 has 2 cells on reel 0, 2 on reel 1 with the wild,
    // and 1 on reel 2: 4 ways at 10 and a bet of 2 give 80.
    const struct {
        const char* name;
        Window window;
        // Candidates are taken from reel 0, top row first, with repeats counted once. One that
        // pays nothing keeps its place: in the first case 05 is second and reads 0. With a wild on
        // reel 0, 04 and 06 each gain a cell, so each has two ways.
        const char* credits;  // the per-win credits at bet 2, in order
    } cases[] = {
        {"03 four ways over three reels, 05 two reels",
         {{"03", "05", "03"},
          {"wi", "03", "07"},
          {"03", "02", "09"},
          {"01", "02", "04"},
          {"01", "02", "04"}},
         "80 0 0 "},
        {"a wild on reel 0 counts for every candidate",
         {{"wi", "04", "06"},
          {"04", "06", "01"},
          {"04", "06", "02"},
          {"05", "05", "05"},
          {"01", "02", "03"}},
         "40 60 0 "},
        {"one candidate for a symbol twice on reel 0",
         {{"07", "07", "02"},
          {"07", "01", "03"},
          {"07", "05", "06"},
          {"02", "02", "09"},
          {"01", "02", "03"}},
         "120 0 0 "},
        {"five 10s in a row",
         {{"10", "01", "02"},
          {"10", "03", "04"},
          {"10", "05", "06"},
          {"10", "07", "08"},
          {"10", "01", "02"}},
         "5000 0 0 "},
        {"twice on reels 0 to 2 and not on reel 3: eight ways of three",
         {{"09", "09", "01"},
          {"09", "09", "02"},
          {"09", "09", "03"},
          {"01", "02", "03"},
          {"09", "09", "09"}},
         "800 0 0 "},
        {"two reels pay nothing however many ways",
         {{"08", "08", "wi"},
          {"08", "08", "wi"},
          {"01", "02", "03"},
          {"08", "08", "08"},
          {"08", "08", "08"}},
         "0 0 0 "},
        {"bo and xp match nothing",
         {{"06", "05", "04"},
          {"bo", "xp", "01"},
          {"06", "05", "04"},
          {"06", "05", "04"},
          {"06", "05", "04"}},
         "0 0 0 "},
        {"three candidates fill three credits",
         {{"01", "02", "03"},
          {"01", "02", "03"},
          {"01", "02", "03"},
          {"04", "05", "06"},
          {"07", "08", "09"}},
         "10 10 20 "},
    };
    for (const auto& c : cases) {
        // A new machine per case, at a bet of 2, so each expected credit is twice the pay for its
        // ways.
        auto machine = Ready<Tessel2SlotMachine>(2);
        testing::SetWindow(*machine, c.window);
        machine->Tally();
        EXPECT_EQ(Credits(*machine), c.credits) << c.name;
    }
}

TEST(TesselWays, TheWinningCellsOfAWay) {
    auto machine = Ready<Tessel2SlotMachine>(1);
    testing::SetWindow(*machine, {{"03", "05", "03"},
                                  {"wi", "03", "07"},
                                  {"03", "02", "09"},
                                  {"01", "02", "04"},
                                  {"01", "02", "04"}});
    machine->Tally();
    // The wild and the 03 on reel 1 are both marked, since each is part of a way. The 05 on reel 0
    // is not, as its run ends on reel 1, and reels 3 and 4 lie beyond the win.
    const std::vector<std::vector<int>> marked = {
        {1, 0, 1}, {1, 1, 0}, {1, 0, 0}, {0, 0, 0}, {0, 0, 0}};
    for (int reel = 0; reel < 5; ++reel) {
        for (int row = 0; row < 3; ++row) {
            const int expected =
                marked[static_cast<std::size_t>(reel)][static_cast<std::size_t>(row)];
            EXPECT_EQ(machine->slotWinningSymbols(reel, row), expected) << reel << "," << row;
            // Grid 0 belongs to the first candidate, 03. It matches the machine's overall marks
            // here because no other candidate pays.
            EXPECT_EQ(machine->waysWinningSymbols[0](reel, row), expected) << reel << "," << row;
            EXPECT_EQ(machine->waysWinningSymbols[1](reel, row), 0) << "05 paid nothing";
        }
    }
}

TEST(TesselWays, Tessel4FourRows) {
    auto machine = Ready<Tessel4SlotMachine>(1);
    // Four rows give four lines, and with them the four credits compared below.
    ASSERT_EQ(machine->lineStrings.size(), 4u);
    // Reel 0 at stop 20 of set 0 shows 09 04 09 03; reels 1 and 2 one 09 and one wild each.
    machine->stops[0] = 20;
    // Row -1 is the strip entry just above the stop. The window written afterwards doesn't cover
    // it, so this checks the strip and the stop alone.
    EXPECT_EQ(machine->GetSymbol(0, -1), "01");
    // The 09s have two cells on each of reels 0, 1 and 2, counting the wilds on reels 1 and 2: 2 *
    // 2 * 2 = 8 ways, and 8 * 40 = 320. Reel 3 has neither a 09 nor a wild, which ends the run at
    // three.
    testing::SetWindow(*machine, {{"09", "04", "09", "03"},
                                  {"09", "wi", "01", "02"},
                                  {"05", "09", "wi", "06"},
                                  {"01", "02", "05", "06"},
                                  {"01", "02", "03", "04"}});
    machine->Tally();
    // 04 and 03 reach reel 2 through the wilds alone: one way of three each.
    EXPECT_EQ(Credits(*machine), "320 5 5 0 ") << "8 ways of three 09s at 40";

    // Reel 3 breaks all four runs, so the same symbols showing again on reel 4 add nothing. Each
    // candidate has one way of three, worth 5.
    testing::SetWindow(*machine, {{"01", "02", "03", "04"},
                                  {"01", "02", "03", "04"},
                                  {"01", "02", "03", "04"},
                                  {"05", "06", "07", "08"},
                                  {"01", "02", "03", "04"}});
    machine->Tally();
    EXPECT_EQ(Credits(*machine), "5 5 5 5 ") << "four candidates fill four credits";

    // A "bo" in row 3 counts toward the trigger and the near hit.
    testing::SetWindow(*machine, {{"01", "02", "03", "04"},
                                  {"05", "06", "07", "bo"},
                                  {"bo", "06", "07", "08"},
                                  {"05", "06", "07", "08"},
                                  {"01", "02", "03", "04"}});
    machine->Tally();
    // The second bo stands on reel 2, which is the index reported. Reel 1 shows its bo in the
    // fourth row, so a count that stopped after three rows would miss it and find no near hit.
    EXPECT_EQ(machine->nearHitAfterReel, 2);
    // Two bo symbols are one short of the trigger.
    EXPECT_EQ(machine->freespinsGained, 0);
}

TEST(TesselWays, Tessel1RulesOnTheWaysMachines) {
    testing::FakeSpinContext context;
    for (const bool four : {false, true}) {
        // Held through the base class, so the same checks run on both machines although their
        // types differ.
        std::unique_ptr<SlotMachine> machine;
        if (four) {
            machine = Ready<Tessel4SlotMachine>(10);
        } else {
            machine = Ready<Tessel2SlotMachine>(10);
        }
        machine->BindContext(context);
        const int rows = machine->numberOfRows;
        // A bet of 10 costs 50 on three rows and on four, so the price doesn't follow the number
        // of rows.
        EXPECT_EQ(machine->currentPlayPrice(), Decimal(50)) << rows;
        EXPECT_EQ(machine->lineLevelSelection, rows) << "the straight rows are the selection";
        EXPECT_EQ(machine->minigameSymbolsToTrigger, 1);
        // Forced free spins land on reels 1 to 3, in any row.
        std::vector<int> rowsHit(static_cast<std::size_t>(rows), 0);
        for (int i = 0; i < 200; ++i) {
            // A new seed on each pass varies the rows that are picked, while the run as a whole
            // stays repeatable.
            SlotRandom::SeedAll(static_cast<std::uint64_t>(i));
            // The window starts without any bo, so each one found afterwards was placed by
            // AddFreespinScatter.
            std::vector<std::vector<std::string>> plain(
                5, std::vector<std::string>(static_cast<std::size_t>(rows), "01"));
            testing::SetWindow(*machine, plain);
            machine->AddFreespinScatter();
            ASSERT_EQ(machine->numFreespinSymbols, 3);
            for (int reel = 1; reel <= 3; ++reel) {
                for (int row = 0; row < rows; ++row) {
                    // Counts by row over all 200 passes. Each row has to be hit at least once,
                    // which a fixed row or a range one row too short would fail, notably on the
                    // four-row machine.
                    if (machine->slotResults(reel, row) == "bo")
                        ++rowsHit[static_cast<std::size_t>(row)];
                }
            }
        }
        for (int row = 0; row < rows; ++row)
            EXPECT_GT(rowsHit[static_cast<std::size_t>(row)], 0) << row;
        // Free spins roll on set 3, then a normal spin on set 0 again.
        machine->InsertToken(SpinType::FREESPIN, 1, 1);
        machine->RunMachineReelsSpinning();
        EXPECT_EQ(machine->currentReelData, 3);
        // The switch back matters: a set left at 3 by the free spin would have a normal spin roll
        // on the wrong strips.
        machine->InsertToken(SpinType::NORMAL, 1, 1);
        machine->RunMachineReelsSpinning();
        EXPECT_EQ(machine->currentReelData, 0);
        machine->ClearTokens();
    }
}

}  // namespace
}  // namespace zentorra
