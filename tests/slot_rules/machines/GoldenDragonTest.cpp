// Golden Dragon: the better of the leading wilds and the symbol run, the free-spin multiplier on
// runs with a wild, the leading "bo" reels, the lion and crab prizes on the end reels.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "slot_rules/RulesTestSupport.h"
#include "slots/machines/GoldenDragonSlotMachine.h"

namespace zentorra {
namespace {

using engine::Decimal;
using Machine = GoldenDragonSlotMachine;

// The line bet is 1 and the stake 30, so a pay in line bets equals its value in credits, and a
// trigger pay of 5 stakes comes to 150.
std::unique_ptr<Machine> Ready(SpinType kind = SpinType::NORMAL) {
    return testing::ReadyMachine<Machine>(kind, Decimal(1), 30);
}

// A losing window with line 0 (the middle row) set to `codes`.
void SetMiddleRow(Machine& machine, const std::vector<std::string>& codes) {
    // The whole window is laid first, so rows 0 and 2 hold only losing symbols and a pay can be
    // put down to the middle row.
    testing::SetWindow(machine, testing::LosingWindow());
    for (int reel = 0; reel < 5; ++reel)
        machine.SetSymbol(reel, 1, codes[static_cast<std::size_t>(reel)]);
}

TEST(GoldenDragonTables, StripsAgainstTheirCountsAndEndReels) {
    auto machine = Ready();
    ASSERT_EQ(machine->reelsData.size(), 10u);
    const std::vector<std::size_t> lengths = {28, 35, 33, 41, 34, 29, 37, 36, 41, 34};
    // "bo" and "wi" per strip.
    const std::vector<std::pair<int, int>> boAndWilds = {{3, 1}, {3, 1}, {3, 2}, {2, 2}, {2, 3},
                                                         {3, 2}, {2, 3}, {4, 2}, {2, 2}, {2, 3}};
    for (std::size_t strip = 0; strip < 10; ++strip) {
        const auto& codes = machine->reelsData[strip];
        EXPECT_EQ(codes.size(), lengths[strip]) << strip;
        EXPECT_EQ(std::count(codes.begin(), codes.end(), "bo"), boAndWilds[strip].first) << strip;
        EXPECT_EQ(std::count(codes.begin(), codes.end(), "wi"), boAndWilds[strip].second) << strip;
        // Strips 0 to 4 are the normal reels and 5 to 9 the free-spin ones, so the end reels are
        // strips 0, 4, 5 and 9.
        if (strip % 5 != 0 && strip % 5 != 4) continue;
        // An end reel's window shows each prize symbol once at most: a prize is one per end.
        for (std::size_t stop = 0; stop < codes.size(); ++stop) {
            // The window wraps past the strip's end: on strip 0, with 28 codes, stop 27 shows
            // positions 27, 0 and 1.
            for (const char* prize : {"07", "08"}) {
                int shown = 0;
                for (std::size_t row = 0; row < 3; ++row)
                    shown += codes[(stop + row) % codes.size()] == prize;
                EXPECT_LE(shown, 1) << strip << " stop " << stop << " " << prize;
            }
        }
    }
    EXPECT_EQ(machine->lionPrizeRoller.totalItemWeight(), 1000);
    EXPECT_EQ(machine->crabPrizeRoller.totalItemWeight(), 1000);
    for (const RandomSet& roller : machine->freespinMultRollers) {
        EXPECT_EQ(roller.totalItemWeight(), 100);
        EXPECT_TRUE(roller.replacement);
    }
    // The table check answers with the text of what it finds, so an empty string means that the
    // tables passed.
    EXPECT_EQ(machine->TableFault(), "");
}

TEST(GoldenDragonLines, TheBetterOfWildsAndRun) {
    // Four wilds before "03" pay 125 in normal play, more than the run of five. With multiplier 2
    // that run pays 200 and covers all five cells, which shows that the leading wilds compete
    // without the multiplier: doubled, they would be worth 250 and win. When no symbol carries the
    // run on, the wilds are the run itself and are multiplied: two wilds before a "bo" pay 2 * 2 =
    // 4, and five wilds 750 * 5 = 3750. A run without a wild stays at its plain pay, 5 for three
    // "03" even at multiplier 5.
    const struct {
        std::vector<std::string> line;
        SpinType kind;
        std::int32_t mult;
        int pay;      // line bets
        int covered;  // cells marked from reel 1
    } cases[] = {
        {{"wi", "wi", "wi", "wi", "03"}, SpinType::NORMAL, 0, 125, 4},
        {{"wi", "wi", "wi", "wi", "03"}, SpinType::FREESPIN, 2, 200, 5},
        {{"wi", "wi", "wi", "02", "05"}, SpinType::NORMAL, 0, 25, 4},
        {{"wi", "wi", "wi", "02", "05"}, SpinType::FREESPIN, 3, 75, 4},
        {{"wi", "wi", "wi", "wi", "wi"}, SpinType::NORMAL, 0, 750, 5},
        {{"wi", "wi", "wi", "wi", "wi"}, SpinType::FREESPIN, 5, 3750, 5},
        {{"02", "02", "05", "06", "09"}, SpinType::NORMAL, 0, 2, 2},
        {{"10", "10", "04", "06", "09"}, SpinType::NORMAL, 0, 2, 2},
        {{"wi", "wi", "bo", "06", "09"}, SpinType::NORMAL, 0, 2, 2},
        {{"wi", "wi", "bo", "06", "09"}, SpinType::FREESPIN, 2, 4, 2},
        {{"03", "03", "03", "06", "09"}, SpinType::FREESPIN, 5, 5, 3},
        {{"03", "wi", "03", "06", "09"}, SpinType::FREESPIN, 5, 25, 3},
        {{"bo", "wi", "wi", "06", "09"}, SpinType::NORMAL, 0, 0, 0},
    };
    for (const auto& c : cases) {
        auto machine = Ready(c.kind);
        // The normal cases set 0 here and still pay in full, so the multiplier must count in free
        // spins only.
        machine->setFreegameLineMult(c.mult);
        SetMiddleRow(*machine, c.line);
        // The 7 is neither of the two marks expected below, so a cell that GetLineValue leaves
        // unwritten fails the check.
        std::vector<std::int32_t> winning(5, 7);
        const Decimal value = machine->GetLineValue(machine->lineStrings[0], winning);
        const std::string name = c.line[0] + c.line[1] + c.line[2] + c.line[3] + c.line[4];
        EXPECT_EQ(value, Decimal(c.pay)) << name;
        for (int reel = 0; reel < 5; ++reel) {
            EXPECT_EQ(winning[static_cast<std::size_t>(reel)], reel < c.covered ? 1 : -1)
                << name << " " << reel;
            EXPECT_EQ(machine->slotWinningSymbols(reel, 1) != 0, reel < c.covered)
                << name << " " << reel;
        }
        // The tally pays the same line the same.
        machine->TallyLines();
        EXPECT_EQ(machine->lineCreditValues[0], Decimal(c.pay)) << name;
    }
}

TEST(GoldenDragonFeature, LeadingBoReelsAndTheNearHit) {
    // Reels count from 0 here. Only the unbroken lead from reel 0 sets the pay: {0, 1, 2, 4} has
    // four "bo" but a lead of three, so it pays 1 stake, while {0, 1, 2, 3} pays 5. In a free spin
    // the feature gives 8 more spins and its pay without raising the triggered flag. The near hit
    // is 1 once reels 0 and 1 both show a "bo", and otherwise 5, one past the last reel.
    const struct {
        std::vector<int> boReels;
        SpinType kind;
        bool triggered;
        int gained;
        int stakes;  // the trigger's pay in stakes
        int nearHit;
    } cases[] = {
        {{0, 1, 3}, SpinType::NORMAL, false, 0, 0, 1},
        {{0, 1, 2, 4}, SpinType::NORMAL, true, 8, 1, 1},
        {{0, 1, 2, 3}, SpinType::NORMAL, true, 8, 5, 1},
        {{0, 1, 2, 3, 4}, SpinType::FREESPIN, false, 8, 10, 1},
        {{1, 2, 3}, SpinType::NORMAL, false, 0, 0, 5},
        {{0}, SpinType::NORMAL, false, 0, 0, 5},
    };
    for (const auto& c : cases) {
        auto machine = Ready(c.kind);
        testing::SetWindow(*machine, testing::LosingWindow());
        for (const int reel : c.boReels) machine->SetSymbol(reel, 0, "bo");
        machine->TallyFreespinFeature();
        machine->SetNearHit();
        EXPECT_EQ(machine->freespinFeatureTriggered, c.triggered) << c.boReels.size();
        EXPECT_EQ(machine->freespinsGained, c.gained);
        EXPECT_EQ(machine->freespinHitCreditValue, Decimal(30 * c.stakes));
        EXPECT_EQ(machine->nearHitAfterReel, c.nearHit);
        // Once spins are gained, the "bo" outside the lead is marked as well, such as the one on
        // reel 4 of {0, 1, 2, 4}.
        if (c.gained > 0) {
            for (const int reel : c.boReels)
                EXPECT_TRUE(machine->scatterWinningSymbols(reel, 0)) << reel;
        }
    }
}

TEST(GoldenDragonFeature, ASeriesRollsItsMultipliersFromRicherTables) {
    RandomSet::Seed(5);
    auto machine = Ready();
    // This stands for a count left by an earlier series; the new trigger has to set it back to 0,
    // or the first spins would roll from the richest table.
    machine->currentFreespin = 6;
    testing::SetWindow(*machine, testing::LosingWindow());
    for (int reel = 0; reel < 3; ++reel) machine->SetSymbol(reel, 2, "bo");
    machine->Tally();
    machine->ActuateResults();
    EXPECT_EQ(machine->currentFreespin, 0);
    EXPECT_EQ(machine->GetTokenCount(SpinType::FREESPIN), 8);
    // The n-th free spin rolls from table min(n, 3): the highest multiplier it can reach.
    const std::int32_t highest[] = {5, 6, 8, 10, 10, 10, 10, 10};
    for (int spin = 0; spin < 8; ++spin) {
        // Each pass keeps the order of play: take a token, prepare the machine (which picks reel
        // set 1 and rolls the multiplier), fill the window, tally, then actuate, which moves the
        // count on by one.
        ASSERT_TRUE(machine->LoadNextToken());
        machine->PrepMachine();
        EXPECT_EQ(machine->currentReelData, 1);
        EXPECT_GE(machine->freegameLineMult(), 2);
        // These are bounds and not exact rolls, so they hold for whichever multiplier the table
        // gives.
        EXPECT_LE(machine->freegameLineMult(), highest[spin]) << spin;
        machine->SetSlotResults();
        machine->Tally();
        machine->ActuateResults();
        EXPECT_EQ(machine->currentFreespin, spin + 1) << "a retrigger does not start over";
    }
    // The spin type is set by hand because a retrigger in the loop can leave free-spin tokens
    // waiting.
    machine->spinType = SpinType::NORMAL;
    machine->PrepMachine();
    EXPECT_EQ(machine->currentReelData, 0);
}

TEST(GoldenDragonPrizes, LionAndCrabOnTheEndReels) {
    // A prize needs its symbol on both end reels, so one lion gives none and the preset rows stay
    // at 1. With both pairs the lion is listed before the crab, and the machine's rows read 1 and
    // 1, which are the crab's.
    const struct {
        const char* name;
        std::vector<std::pair<int, int>> lions;  // reel, row
        std::vector<std::pair<int, int>> crabs;
        std::vector<int> firstRows;  // each prize's rows on reels 1 and 5
        std::vector<int> lastRows;
        int rowFirst, rowLast;  // the machine's rows after the tally
    } cases[] = {
        {"lion", {{0, 2}, {4, 0}}, {}, {2}, {0}, 2, 0},
        {"one lion", {{0, 2}}, {}, {}, {}, 1, 1},
        {"both", {{0, 0}, {4, 2}}, {{0, 1}, {4, 1}}, {0, 1}, {2, 1}, 1, 1},
    };
    for (const auto& c : cases) {
        RandomSet::Seed(9);
        auto machine = Ready();
        // The middle row is preset on both ends, so the lone lion on row 2 would show up if it
        // moved the machine's row.
        machine->setFeaturePrizeRowFirstReel(1);
        machine->setFeaturePrizeRowLastReel(1);
        // This window holds neither "07" nor "08", so the prize symbols are just those that the
        // case places.
        testing::SetWindow(*machine, {{"02", "03", "04"},
                                      {"05", "06", "04"},
                                      {"03", "02", "05"},
                                      {"06", "04", "02"},
                                      {"03", "05", "06"}});
        for (const auto& [reel, row] : c.lions) machine->SetSymbol(reel, row, "07");
        for (const auto& [reel, row] : c.crabs) machine->SetSymbol(reel, row, "08");
        machine->TallyMinigameFeature();
        EXPECT_FALSE(machine->minigameFeatureTriggered) << c.name;
        const auto& prizes = machine->featurePrizes();
        // The sizes must agree before the loop, which uses the prize's index to read the expected
        // rows.
        ASSERT_EQ(prizes.size(), c.firstRows.size()) << c.name;
        Decimal sum;
        for (std::size_t i = 0; i < prizes.size(); ++i) {
            EXPECT_EQ(prizes[i].firstReelRow, c.firstRows[i]) << c.name;
            EXPECT_EQ(prizes[i].lastReelRow, c.lastRows[i]) << c.name;
            EXPECT_GT(prizes[i].credit, Decimal()) << c.name;
            // The credit is random, so it is held to a range: above 0 and at most 100 stakes of
            // 30, which is 3000.
            EXPECT_LE(prizes[i].credit, Decimal(100 * 30)) << c.name;
            sum += prizes[i].credit;
        }
        EXPECT_EQ(machine->minigameCreditValue, sum) << c.name;
        EXPECT_EQ(machine->featurePrizeRowFirstReel(), c.rowFirst) << c.name;
        EXPECT_EQ(machine->featurePrizeRowLastReel(), c.rowLast) << c.name;
        // A lion is marked only as half of a pair; the lone one stays unmarked.
        for (const auto& [reel, row] : c.lions) {
            EXPECT_EQ(machine->scatterWinningSymbols(reel, row) != 0, c.lions.size() >= 2)
                << c.name;
        }
    }
}

TEST(GoldenDragonPrizes, APrizeOrTriggerAloneIsNoWinForTheControl) {
    auto machine = Ready();
    machine->control = SpinControl::DESIRE_HIT;
    machine->rngRetriesLeft = 1;
    testing::SetWindow(*machine, testing::LosingWindow());
    // The lions take row 0 and the "bo" row 2, so on reel 0 both symbols stand without overwriting
    // each other.
    machine->SetSymbol(0, 0, "07");
    machine->SetSymbol(4, 0, "07");
    for (int reel = 0; reel < 3; ++reel) machine->SetSymbol(reel, 2, "bo");
    machine->Tally();
    // Both wins must really be there first; in a window without them a spent retry would prove
    // nothing about how the control treats them.
    ASSERT_GT(machine->minigameCreditValue, Decimal());
    ASSERT_TRUE(machine->freespinFeatureTriggered);
    machine->TestRNGControl();
    EXPECT_EQ(machine->rngRetriesLeft, 0) << "no hit for the control: it rolls again";
}

TEST(GoldenDragonFeature, ForcingFreeSpinsOrAPrize) {
    RandomSet::Seed(3);
    auto machine = Ready();
    testing::SetWindow(*machine, testing::LosingWindow());
    // With reels 3 and 4 already filled, adding one more "bo" would make three but no lead from
    // reel 0, so the forcing has to fill reels 0, 1 and 2.
    machine->SetSymbol(3, 0, "bo");
    machine->SetSymbol(4, 0, "bo");
    machine->AddFreespinScatter();
    machine->TallyFreespinFeature();
    EXPECT_TRUE(machine->freespinFeatureTriggered) << "reels 1 to 3 each get a bo";
    testing::SetWindow(*machine, testing::LosingWindow());
    machine->AddMinigameScatter();
    machine->TallyMinigameFeature();
    EXPECT_EQ(machine->featurePrizes().size(), 1u);
    auto freeSpin = Ready(SpinType::FREESPIN);
    testing::SetWindow(*freeSpin, testing::LosingWindow());
    // A free spin is not forced: the same call is expected to leave the count of "bo" at 0.
    freeSpin->AddFreespinScatter();
    EXPECT_EQ(freeSpin->numFreespinSymbols, 0);
}

}  // namespace
}  // namespace zentorra
