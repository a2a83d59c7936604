/*
 * Checks a three-reel machine whose normal and free spins draw one of 10,000 weighted stop
 * combinations, from the weight tables through to the pays. The weights are classified, generated
 * again and compared with the shipped tables and their source; then a draw is turned into a
 * combination, the combination into three stops, and the stops into a window that the lines pay
 * on. All of it relies on one numbering, stop 0 times 500 plus stop 1 times 20 plus stop 2, which
 * the helpers here and the machine must share. The last tests cover forced free spins, near hits
 * and bonus spins, with fixed seeds where symbols are drawn.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/random/SlotRandom.h"
#include "slot_rules/RulesTestSupport.h"
#include "slots/machines/Tessel3SlotMachine.h"
#include "slots/machines/Tessel3StopWeights.h"
#include "slots/machines/Tessel3WeightGenerator.h"

namespace zentorra {
namespace {

using engine::Decimal;
using Tessel3Weights::WindowClass;

// A bet of 1 with all 27 lines on, so a line's credit equals its figure in the pay table until a
// test changes the bet.
std::unique_ptr<Tessel3SlotMachine> Ready() {
    auto machine = SlotMachine::Make<Tessel3SlotMachine>();
    machine->spinType = SpinType::NORMAL;
    machine->SetSpinBet(1);
    machine->spinLineLevel = 27;
    return machine;
}

// The window the stops of a combination show, reel by reel, top row first.
std::string WindowOf(Tessel3SlotMachine& machine, std::int32_t combination) {
    std::string window;
    for (int reel = 0; reel < 3; ++reel) {
        const auto& strip = machine.reelsData[static_cast<std::size_t>(reel)];
        // Undoes the numbering for 20, 25 and 20 stops. Combination 2240 gives 2240 / 500 = 4 on
        // reel 0, 240 / 20 = 12 on reel 1 and 2240 % 20 = 0 on reel 2.
        const std::int32_t stop = reel == 0   ? combination / 500
                                  : reel == 1 ? combination % 500 / 20
                                              : combination % 20;
        for (int row = 0; row < 3; ++row) {
            // The strip is a ring: on a strip of 20, stop 19 shows entries 19, 0 and 1.
            window += strip[static_cast<std::size_t>(stop + row) % strip.size()];
            window += row < 2 ? " " : (reel < 2 ? " / " : "");
        }
    }
    return window;
}

TEST(Tessel3Weights, ClassesFollowTheLineRule) {
    const std::vector<WindowClass> classes = Tessel3Weights::ClassifyCombinations();
    std::array<int, 4> counts{};
    // The class value is used as an index, so it has to lie between 0 and 3.
    for (const WindowClass c : classes) ++counts[static_cast<std::size_t>(c)];
    // The counts add up to 10000, one class for each combination. A changed strip or line rule
    // moves combinations between classes and shows up here first.
    EXPECT_EQ(counts, (std::array<int, 4>{27, 3642, 3946, 2385}));
}

TEST(Tessel3Weights, TheShippedTablesAreTheGeneratedOnes) {
    std::string error;
    const Tessel3Weights::Tables tables = Tessel3Weights::Generate(error);
    // ASSERT ends the test here, since tables from a failed generation are not worth comparing.
    ASSERT_EQ(error, "");
    // The order must be the one Generate uses, because the tables are matched by position: low,
    // mid, high, bonus.
    const std::array<const Tessel3StopWeights::Table*, 4> shipped = {
        &Tessel3StopWeights::kLow, &Tessel3StopWeights::kMid, &Tessel3StopWeights::kHigh,
        &Tessel3StopWeights::kBonus};
    for (std::size_t table = 0; table < 4; ++table) {
        // Comparing checksums keeps a failure to one short line per table instead of a dump of
        // 10,000 weights.
        EXPECT_EQ(Tessel3Weights::Checksum(tables[table]),
                  Tessel3Weights::Checksum(*shipped[table]))
            << "table " << table << ": run brevanto-tessel3-weights";
    }
    // Reads the source file from the source tree at run time, so the test needs that tree to be
    // present. If the file can't be opened, the text stays empty and the comparison fails.
    std::ifstream source(std::string(BREVANTO_SOURCE_DIR) +
                         "/slots/machines/Tessel3StopWeights.cpp");
    std::stringstream text;
    text << source.rdbuf();
    // The text is compared character by character, so even a change of layout made by hand in the
    // generated file fails.
    EXPECT_EQ(text.str(), Tessel3Weights::WriteSource(tables)) << "the committed source";
}

TEST(Tessel3Weights, TotalsRangesAndPinnedEntries) {
    auto machine = Ready();
    const std::vector<WindowClass> classes = Tessel3Weights::ClassifyCombinations();
    // The lowest and highest weight of each class, by table.
    const std::array<std::array<std::array<int, 2>, 4>, 4> ranges = {{
        {{{492, 493}, {47, 48}, {14, 15}, {317, 318}}},
        {{{492, 493}, {47, 48}, {16, 17}, {314, 315}}},
        {{{492, 493}, {47, 48}, {18, 19}, {309, 310}}},
        {{{666, 667}, {35, 36}, {66, 67}, {246, 247}}},
    }};
    // Four entries of the low table that lie below the range of their class. They are skipped in
    // the range check and pinned one by one further down.
    const std::array<std::int32_t, 4> lowExceptions = {3745, 6552, 7189, 9710};
    for (std::size_t table = 0; table < 4; ++table) {
        const auto weights = machine->stopWeights[table];
        // The size has to be right before the loop below, which uses the same index for the
        // weights and for the classes.
        ASSERT_EQ(weights.size(), 10'000u);
        EXPECT_EQ(
            Tessel3SlotMachine::WeightsFault(weights, Tessel3SlotMachine::kTableTotals[table]), "");
        for (std::size_t i = 0; i < weights.size(); ++i) {
            // The exception holds for table 0 alone. Entry 9710 weighs 4 there, but 16 in table 1,
            // where it must lie within 16 to 17.
            const bool exception =
                table == 0 && std::count(lowExceptions.begin(), lowExceptions.end(),
                                         static_cast<std::int32_t>(i)) > 0;
            if (exception) continue;
            const auto range = ranges[table][static_cast<std::size_t>(classes[i])];
            ASSERT_GE(weights[i], range[0]) << "table " << table << " entry " << i;
            ASSERT_LE(weights[i], range[1]) << "table " << table << " entry " << i;
        }
    }
    EXPECT_EQ(machine->stopWeightsLow[3745], 8);
    EXPECT_EQ(machine->stopWeightsLow[6552], 8);
    EXPECT_EQ(machine->stopWeightsLow[7189], 7);
    // The lowest weight is the 4 of entry 9710, the one exception not pinned just above; its value
    // is checked in the rows below.
    EXPECT_EQ(*std::min_element(machine->stopWeightsLow.begin(), machine->stopWeightsLow.end()), 4);
    // 667 is the top of class 0 in the bonus table, the weight that combination 2240, with a bo on
    // each reel, has there.
    EXPECT_EQ(*std::max_element(machine->stopWeightsBonus.begin(), machine->stopWeightsBonus.end()),
              667);

    // Each row ties an index to its window and to its weight in all four tables. A strip that
    // changed while the weights stayed would still fail, because the window would read
    // differently.
    const struct {
        std::int32_t index;
        const char* window;
        std::array<int, 4> weights;
    } rows[] = {
        {0, "10 03 09 / 03 05 03 / bo 03 08", {318, 315, 310, 247}},
        {2240, "04 03 bo / 09 03 bo / bo 03 08", {493, 493, 493, 667}},
        {9214, "wi 03 10 / 09 10 09 / xp 03 wi", {47, 47, 47, 35}},
        {9710, "03 10 03 / 09 10 09 / 10 03 09", {4, 16, 18, 66}},
        {9999, "03 10 03 / wi 03 05 / 03 bo 03", {317, 314, 309, 246}},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(WindowOf(*machine, row.index), row.window) << row.index;
        for (std::size_t table = 0; table < 4; ++table) {
            EXPECT_EQ(machine->stopWeights[table][static_cast<std::size_t>(row.index)],
                      row.weights[table])
                << row.index << " table " << table;
        }
    }
}

TEST(Tessel3Weights, ABrokenTableIsNamed) {
    // 10,000 entries of 100 each.
    std::vector<std::int16_t> weights(10'000, 100);  // a total of 1,000,000
    EXPECT_EQ(Tessel3SlotMachine::WeightsFault(weights, 1'000'000), "");
    EXPECT_EQ(Tessel3SlotMachine::WeightsFault(weights, 999'600),
              "the weights sum to 1000000, not 999600");
    // Taking 100 from one entry and adding it to the next keeps the total at 1,000,000, so just
    // the check of the single weights can object.
    weights[17] = 0;
    weights[18] = 200;
    EXPECT_EQ(Tessel3SlotMachine::WeightsFault(weights, 1'000'000), "weight 17 is 0, not above 0");
    // Now the total is off as well, at 999,997, yet the message names the weight: single weights
    // are reported ahead of the sum.
    weights[17] = -3;
    EXPECT_EQ(Tessel3SlotMachine::WeightsFault(weights, 1'000'000), "weight 17 is -3, not above 0");
    // The table now has three faults, a missing entry, a negative weight and a wrong total. The
    // size is the one reported, so it is checked first.
    weights.pop_back();
    EXPECT_EQ(Tessel3SlotMachine::WeightsFault(weights, 1'000'000),
              "9999 weights, not one for each of the 10000 stop combinations");
}

// The walk of the draw as the table reads: subtract each weight until the draw fits one.
std::int32_t Walk(std::span<const std::int16_t> weights, std::int32_t draw) {
    // Draws count from 1, and each entry owns as many draws as its weight. With a first weight of
    // 318, draws 1 to 318 give entry 0 and draw 319 gives entry 1. The draw must lie between 1 and
    // the total of the weights, or the loop runs past the end.
    std::size_t i = 0;
    while (draw > weights[i]) draw -= weights[i++];
    return static_cast<std::int32_t>(i);
}

TEST(Tessel3Draw, TheSearchAgreesWithTheWalkAtEveryBoundary) {
    auto machine = Ready();
    for (std::int32_t table = 0; table < 4; ++table) {
        const auto weights = machine->stopWeights[static_cast<std::size_t>(table)];
        const std::int32_t total =
            Tessel3SlotMachine::kTableTotals[static_cast<std::size_t>(table)];
        // The two ends of the range: the first draw is 1, not 0, and the total itself is still a
        // valid draw.
        EXPECT_EQ(machine->CombinationOf(table, 1), 0);
        EXPECT_EQ(machine->CombinationOf(table, total), 9999);
        std::int32_t sum = 0;
        for (std::size_t i = 0; i < weights.size(); ++i) {
            // The running sum is the last draw that belongs to entry i. Testing it and the next
            // draw covers both sides of each boundary without trying all the draws in between.
            sum += weights[i];
            // The last draw of entry i and the first of entry i + 1.
            for (const std::int32_t draw : {sum, sum + 1}) {
                // After the last entry, sum + 1 lies past the total and belongs to no entry; Walk
                // would read beyond the table.
                if (draw > total) continue;
                ASSERT_EQ(machine->CombinationOf(table, draw), Walk(weights, draw))
                    << "table " << table << " draw " << draw;
            }
        }
    }
}

TEST(Tessel3Draw, ARollShowsItsCombinationAndTheSelectorPicksTheTableOnly) {
    SlotRandom::SeedAll(5);
    testing::FakeSpinContext context;
    auto machine = Ready();
    machine->BindContext(context);
    for (int spin = 0; spin < 300; ++spin) {
        // Every third spin is a free spin, so the selector has to switch back and forth rather
        // than be set once.
        const SpinType kind = spin % 3 == 0 ? SpinType::FREESPIN : SpinType::NORMAL;
        machine->InsertToken(kind, 1, 1);
        machine->RunMachineReelsSpinning();
        // Leftover tokens are dropped, so the next spin takes its kind from the token inserted for
        // it.
        machine->ClearTokens();
        // Free spins draw from table 3, the bonus table, and normal spins at this bet from table
        // 0.
        EXPECT_EQ(machine->currentReelData, kind == SpinType::FREESPIN ? 3 : 0);
        // Puts the three stops back into one number, the reverse of the split in WindowOf: stops
        // 4, 12 and 0 give 2000 + 240 + 0 = 2240.
        const std::int32_t combination =
            machine->stops[0] * 500 + machine->stops[1] * 20 + machine->stops[2];
        std::string shown;
        for (int reel = 0; reel < 3; ++reel) {
            for (int row = 0; row < 3; ++row) {
                shown += machine->slotResults(reel, row);
                shown += row < 2 ? " " : (reel < 2 ? " / " : "");
            }
            // Above and below the window: the one strip set, whatever the selector.
            const auto& strip = machine->reelsData[static_cast<std::size_t>(reel)];
            const auto stop =
                static_cast<std::size_t>(machine->stops[static_cast<std::size_t>(reel)]);
            // Adding the strip's size before taking 1 off keeps the unsigned value from wrapping
            // at stop 0: on a strip of 20, (0 + 20 - 1) % 20 is 19, the last entry.
            EXPECT_EQ(machine->GetSymbol(reel, -1),
                      strip[(stop + strip.size() - 1) % strip.size()]);
            EXPECT_EQ(machine->GetSymbol(reel, 3), strip[(stop + 3) % strip.size()]);
        }
        ASSERT_EQ(shown, WindowOf(*machine, combination)) << spin;
    }
}

TEST(Tessel3Lines, RunsFamiliesAndTheFloatingSymbol) {
    // Pays are for a bet of 1. The floating symbol is 04, which pays without a full run: one pays
    // 2, two pay 5 and three pay 15. Wilds raise a pay: 04 03 wi gives 10 where two plain 04s give
    // 5, and wi wi 04 gives 60. An xp or bo on the line cancels even that pay, and two wilds
    // beside an 03 pay nothing.
    const struct {
        std::array<const char*, 3> cells;
        int pays;
        std::array<int, 3> marked;  // 1: the cell is marked as winning
    } cases[] = {
        {{"wi", "wi", "wi"}, 5000, {1, 1, 1}}, {{"wi", "wi", "04"}, 60, {1, 1, 1}},
        {{"04", "wi", "wi"}, 60, {1, 1, 1}},   {{"04", "04", "04"}, 15, {1, 1, 1}},
        {{"04", "03", "wi"}, 10, {1, 0, 1}},   {{"03", "wi", "04"}, 10, {0, 1, 1}},
        {{"03", "04", "04"}, 5, {0, 1, 1}},    {{"04", "03", "03"}, 2, {1, 0, 0}},
        {{"wi", "wi", "03"}, 0, {0, 0, 0}},    {{"06", "07", "08"}, 10, {1, 1, 1}},
        {{"06", "07", "wi"}, 20, {1, 1, 1}},   {{"06", "wi", "wi"}, 100, {1, 1, 1}},
        {{"09", "10", "10"}, 125, {1, 1, 1}},  {{"05", "05", "05"}, 20, {1, 1, 1}},
        {{"xp", "04", "wi"}, 0, {0, 0, 0}},    {{"bo", "04", "wi"}, 0, {0, 0, 0}},
        {{"08", "08", "03"}, 0, {0, 0, 0}},    {{"10", "wi", "03"}, 0, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        auto machine = Ready();
        // A bet of 2 shows that the line value grows with the bet, hence the doubled pay expected
        // below.
        machine->SetSpinBet(2);
        const std::string name = std::string(c.cells[0]) + " " + c.cells[1] + " " + c.cells[2];
        // The middle row crossed by line 0; the other rows hold the filler.
        testing::SetWindow(
            *machine,
            {{"03", c.cells[0], "03"}, {"03", c.cells[1], "03"}, {"03", c.cells[2], "03"}});
        // GetLineValue is called directly, without Tally, so the marks are cleared here by hand.
        machine->slotWinningSymbols.Fill(0);
        // The 5 is neither a row nor the -1 of a losing cell, so an entry that GetLineValue fails
        // to write is noticed.
        std::vector<std::int32_t> winning(3, 5);
        EXPECT_EQ(machine->GetLineValue(machine->lineStrings[0], winning), Decimal(2 * c.pays))
            << name;
        for (int reel = 0; reel < 3; ++reel) {
            EXPECT_EQ(machine->slotWinningSymbols(reel, 1),
                      c.marked[static_cast<std::size_t>(reel)])
                << name << " reel " << reel;
            EXPECT_EQ(winning[static_cast<std::size_t>(reel)],
                      c.marked[static_cast<std::size_t>(reel)] ? 1 : -1)
                << name << " reel " << reel;
        }
    }
}

TEST(Tessel3Lines, ARolledWindowPaysAsTheLineRuleDoes) {
    // A window as its stops show it is tallied from the lines its combination pays on; with the
    // stops moved away, the same window is valued line by line.
    auto machine = Ready();
    // Puts each line's credit and winning rows into one string, so that two tallies can be
    // compared whole.
    const auto credits = [&machine] {
        std::string out;
        for (std::size_t line = 0; line < 27; ++line) {
            out += machine->lineCreditValues[line].ToString() + ":";
            for (const std::int32_t row : machine->lineWinningSymbols[line])
                out += std::to_string(row);
            out += " ";
        }
        return out;
    };
    for (std::int32_t i = 0; i < Tessel3SlotMachine::kCombinations; ++i) {
        const std::int32_t stops[3] = {i / 500, i % 500 / 20, i % 20};
        for (int reel = 0; reel < 3; ++reel) {
            // Stops and symbols are both written by hand, so that the window agrees with its stops
            // just as after a roll.
            machine->stops[static_cast<std::size_t>(reel)] = stops[reel];
            const auto& strip = machine->reelsData[static_cast<std::size_t>(reel)];
            for (int row = 0; row < 3; ++row) {
                machine->SetSymbol(
                    reel, row, strip[static_cast<std::size_t>(stops[reel] + row) % strip.size()]);
            }
        }
        machine->Tally();
        const std::string rolled = credits();
        // Moving one reel's stop is enough to break that agreement, while the window keeps its
        // symbols. The modulo keeps the stop on the strip of 25, so 24 becomes 0.
        machine->stops[1] = (stops[1] + 1) % 25;
        machine->Tally();
        ASSERT_EQ(rolled, credits()) << "combination " << i;
    }
}

TEST(Tessel3Lines, TheLinesAreEveryRowOnEveryReel) {
    auto machine = Ready();
    ASSERT_EQ(machine->lineStrings.size(), 27u);
    // Sorted in a copy, because unique finds only equal neighbours and the machine's own order is
    // checked below. Three rows on three reels allow 3 * 3 * 3 = 27 lines, so 27 different ones
    // leave none out.
    std::vector<std::vector<std::int32_t>> sorted = machine->lineStrings;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::unique(sorted.begin(), sorted.end()), sorted.end());
    EXPECT_EQ(machine->lineStrings[0], (std::vector<std::int32_t>{1, 1, 1}));
    EXPECT_EQ(machine->lineStrings[26], (std::vector<std::int32_t>{2, 2, 0}));
    EXPECT_EQ(machine->currentPlayPrice(), Decimal(50)) << "50 bets whatever the lines";
}

TEST(Tessel3Features, ForcedFreeSpinsAndNearHit) {
    SlotRandom::SeedAll(11);
    auto machine = Ready();
    testing::SetWindow(*machine, {{"03", "05", "03"}, {"07", "bo", "03"}, {"03", "09", "03"}});
    machine->AddFreespinScatter();
    // The bo already on reel 1 counts as one of the three, so just reels 0 and 2 receive a new
    // one.
    EXPECT_EQ(machine->numFreespinSymbols, 3);
    EXPECT_EQ(machine->slotResults(1, 1), "bo") << "reel 1 kept its own";
    machine->Tally();
    EXPECT_EQ(machine->freespinsGained, 10);
    EXPECT_TRUE(machine->freespinFeatureTriggered);

    machine->spinType = SpinType::FREESPIN;
    testing::SetWindow(*machine, {{"03", "05", "03"}, {"07", "06", "03"}, {"03", "09", "03"}});
    machine->AddFreespinScatter();
    // The count also has to drop from the 3 of the window before.
    EXPECT_EQ(machine->numFreespinSymbols, 0) << "nothing is forced in a free spin";

    machine->spinType = SpinType::NORMAL;
    testing::SetWindow(*machine, {{"bo", "05", "03"}, {"07", "bo", "03"}, {"03", "09", "03"}});
    machine->Tally();
    // The value is the index of the reel that brought the second bo. Without a near hit it is 3,
    // one past the last reel.
    EXPECT_EQ(machine->nearHitAfterReel, 1);
    testing::SetWindow(*machine, {{"bo", "05", "03"}, {"07", "06", "03"}, {"03", "09", "03"}});
    machine->Tally();
    EXPECT_EQ(machine->nearHitAfterReel, 3) << "one bo is no near hit";
}

TEST(Tessel3Features, ABonusSpinRollsThreeReels) {
    SlotRandom::SeedAll(2);
    testing::FakeSpinContext context;
    auto machine = Ready();
    machine->BindContext(context);
    // Whether some line shows one line symbol on all three reels.
    const auto plantedLine = [&machine] {
        for (const auto& line : machine->lineStrings) {
            const std::string& first = machine->slotResults(0, line[0]);
            if (machine->slotResults(1, line[1]) == first &&
                machine->slotResults(2, line[2]) == first)
                return true;
        }
        return false;
    };
    int planted = 0;
    for (int spin = 0; spin < 200; ++spin) {
        // Win alternates and the cap applies on every fifth spin, so all four combinations occur.
        // Of the 100 winning spins 20 are capped, which leaves 80 that must show a line.
        const bool win = spin % 2 == 0;
        const bool capped = spin % 5 == 0;
        // The draw for the coin toss is scripted, 0.9 to win and 0.1 to lose, and the index goes
        // back to 0 so each spin reads its own value.
        context.unitDraws = {win ? 0.9f : 0.1f};
        context.unitIndex = 0;
        context.bonusWinnings = capped ? Decimal(5000) : Decimal();
        machine->InsertToken(SpinType::BONUS, 1, 1);
        machine->RunMachineReelsSpinning();
        for (int reel = 0; reel < 3; ++reel) {
            for (int row = 0; row < 3; ++row) {
                const std::string& code = machine->slotResults(reel, row);
                // A bonus spin must show neither bo nor xp, and no cell may be left blank.
                EXPECT_TRUE(code != "bo" && code != "xp" && !code.empty()) << spin << ": " << code;
            }
        }
        // A coin toss won below the cap lays a line of three; past the cap nothing is laid.
        if (win && !capped) {
            // Just the winning spins below the cap are checked for a line. On the others nothing
            // is claimed, as three equal codes may also line up by chance.
            EXPECT_TRUE(plantedLine()) << spin;
            ++planted;
        }
        EXPECT_EQ(machine->numFreespinSymbols, 0) << spin;
    }
    EXPECT_GT(planted, 0);
}

}  // namespace
}  // namespace zentorra
