// Each machine's base-game return and free-spin trigger rate worked out exactly from its tables,
// and a seeded simulation of it lying within its 95% interval of both.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "slot_rules/RulesTestSupport.h"
#include "slot_rules/machines/MachineOdds.h"
#include "slots/machines/FiveStarSlotMachine.h"
#include "slots/machines/FortunateWheelSlotMachine.h"
#include "slots/machines/MysteryStacksSlotMachine.h"
#include "slots/machines/StarlumeSlotMachine.h"
#include "slots/machines/Tessel1SlotMachine.h"
#include "slots/machines/Tessel3SlotMachine.h"
#include "slots/machines/TumblerSlotMachine.h"

namespace zentorra {
namespace {

using testing::LineRule;
using testing::LineRun;
using testing::Shares;

// The same sample in every build: each check is a 95% one, which a seed misses one time in
// twenty, so a smaller sample under the sanitizers would be another draw of that chance.
constexpr std::int64_t kSpins = 1'500'000;
// One seed for every machine of a lot (a later lot has its own, which all its checks pass).
constexpr std::uint64_t kSeed = 2;
constexpr std::uint64_t kLastLotSeed = 4;

// The strips of reel set 0.
std::vector<std::vector<std::string>> BaseStrips(const SlotMachine& machine) {
    return {machine.reelsData.begin(), machine.reelsData.begin() + machine.numberOfReels};
}

// The simulation's base-game return lies within its interval of the exact one, and its trigger
// rate within the binomial 95% interval of the exact chance.
// A respin start rate below 0 is not checked.
void ExpectSimulationAgrees(MachineType type, double baseReturn, double trigger,
                            double respinStart = -1, std::uint64_t seed = kSeed) {
    const testing::SimulatedFigures simulated = testing::Simulate(type, kSpins, seed);
    const std::string name = MachineTypeName(type);
    EXPECT_LE(simulated.baseLow, baseReturn) << name;
    EXPECT_GE(simulated.baseHigh, baseReturn) << name;
    const auto halfWidth = [&simulated](double chance) {
        return 1.96 * std::sqrt(chance * (1 - chance) / static_cast<double>(simulated.spins));
    };
    EXPECT_NEAR(simulated.triggerRate, trigger, halfWidth(trigger)) << name;
    if (respinStart >= 0) {
        EXPECT_NEAR(simulated.respinStartRate, respinStart, halfWidth(respinStart)) << name;
    }
}

// The chance that a reel's window shows `code` at all, by its stops.
double ChanceShown(const std::vector<std::string>& strip, int rows, const std::string& code) {
    int shown = 0;
    for (std::size_t stop = 0; stop < strip.size(); ++stop) {
        bool any = false;
        for (int row = 0; row < rows; ++row) {
            any = any || strip[(stop + static_cast<std::size_t>(row)) % strip.size()] == code;
        }
        shown += any;
    }
    return shown / static_cast<double>(strip.size());
}

// The mean value of a weighted roller's values:weights.
double MeanOf(const std::vector<std::pair<int, int>>& weights) {
    double sum = 0, total = 0;
    for (const auto& [value, weight] : weights) {
        sum += static_cast<double>(value) * weight;
        total += weight;
    }
    return sum / total;
}

// A run from reel 0 on which wilds carry any symbol; `wilds` counts every wild of the run, or
// only those leading it.
std::function<bool(LineRun&, const std::string&)> RunStep(bool leadingWildsOnly) {
    return [leadingWildsOnly](LineRun& run, const std::string& code) {
        if (code == "wi") {
            if (!leadingWildsOnly || run.wilds == run.cells) ++run.wilds;
        } else if (testing::IsNumber(code) && (code == run.symbol || run.symbol == "wi")) {
            run.symbol = code;
        } else {
            return false;
        }
        ++run.cells;
        return true;
    };
}

// The pay of `count` of a kind of a key, in line bets.
double PayOf(const testing::PayTable& pays, const std::string& key, int count) {
    return count < 2 ? 0.0 : pays.at(key)[static_cast<std::size_t>(count - 2)];
}

// Tessel1's line rule on its tables: a run pays its symbol's row.
LineRule TesselLines(const testing::PayTable& pays) {
    return {RunStep(false),
            [&pays](const LineRun& run) { return PayOf(pays, run.symbol, run.cells); }};
}

TEST(ExactReturn, Tessel1) {
    auto machine = SlotMachine::CreateMachine(MachineType::Tessel1);
    std::vector<Shares> reels;
    for (const auto& strip : BaseStrips(*machine)) reels.push_back(testing::RowShares(strip));
    // Every row of a reel shows the same shares, so every line pays the same on average.
    const double line = testing::LineExpectation(reels, TesselLines(machine->payoutData));
    const double baseReturn = 30 * line / 50;
    const double trigger = testing::ChanceOfAtLeast(BaseStrips(*machine), 3, "bo", 3);
    EXPECT_NEAR(baseReturn, 0.7103, 0.00005);
    EXPECT_NEAR(trigger, 0.01, 1e-12) << "12/60 x 12/60 x 15/60";
    ExpectSimulationAgrees(MachineType::Tessel1, baseReturn, trigger);
}

// Rara Ruva pays its lines with the star as a wild, and one spin at the free-spin bet when the
// fifth star locks: at a steady bet that is one spin's price. A reel shows its star in 3 of its
// 120 stops, so the collection ends after the longest of five waits of chance 1/40 each.
TEST(ExactReturn, FiveStarWithTheStarAsWild) {
    auto machine = SlotMachine::CreateMachine(MachineType::FiveStar);
    std::vector<Shares> reels;
    for (const auto& strip : BaseStrips(*machine)) {
        Shares shares = testing::RowShares(strip);
        shares["wi"] += shares["bo"];
        shares.erase("bo");
        reels.push_back(shares);
    }
    const double line = testing::LineExpectation(reels, TesselLines(machine->payoutData));
    double spinsToLockAll = 0;
    for (int k = 0; k < 20000; ++k) spinsToLockAll += 1 - std::pow(1 - std::pow(39.0 / 40, k), 5);
    const double trigger = 1 / spinsToLockAll;
    EXPECT_NEAR(spinsToLockAll, 90.687, 0.0005) << "the machine's design figure is 90.7";
    const double baseReturn = 30 * line / 30 + trigger;
    ExpectSimulationAgrees(MachineType::FiveStar, baseReturn, trigger);
}

// Pyramid's paid spins play set 0, 1 or 2 by weight 20, 62, 18; the trigger (reels 1 to 3 full
// of "bo") pays a prize of m stakes, m drawn with the mean 1.40.
TEST(ExactReturn, PyramidOverItsWeightedSets) {
    auto machine = SlotMachine::CreateMachine(MachineType::Pyramid);
    const double weights[] = {0.20, 0.62, 0.18};
    double baseReturn = 0, trigger = 0;
    for (std::size_t set = 0; set < 3; ++set) {
        const std::vector<std::vector<std::string>> strips(
            machine->reelsData.begin() + static_cast<std::ptrdiff_t>(5 * set),
            machine->reelsData.begin() + static_cast<std::ptrdiff_t>(5 * set + 5));
        std::vector<Shares> reels;
        for (const auto& strip : strips) reels.push_back(testing::RowShares(strip));
        const double line = testing::LineExpectation(reels, TesselLines(machine->payoutData));
        const double setTrigger = testing::ChanceOfAtLeast(strips, 3, "bo", 9);
        baseReturn += weights[set] * (25 * line / 25 + setTrigger * 1.40);
        trigger += weights[set] * setTrigger;
    }
    EXPECT_NEAR(1 / trigger, 23.37, 0.5) << "the machine's design figure";
    ExpectSimulationAgrees(MachineType::Pyramid, baseReturn, trigger);
}

// Casino's paid spin pays its own lines on set 0 (its streak respins count apart); a "bo" on
// reels 1 and 5 triggers.
TEST(ExactReturn, CasinoPaidSpins) {
    auto machine = SlotMachine::CreateMachine(MachineType::Casino);
    std::vector<Shares> reels;
    for (const auto& strip : BaseStrips(*machine)) reels.push_back(testing::RowShares(strip));
    const double baseReturn = testing::LineExpectation(reels, TesselLines(machine->payoutData));
    const double trigger = testing::ChanceOfAtLeast(BaseStrips(*machine), 3, "bo", 2);
    EXPECT_NEAR(trigger, 6.0 / 33 * 6.0 / 38, 1e-12);
    ExpectSimulationAgrees(MachineType::Casino, baseReturn, trigger);
}

// Golden Dragon's paid spin: its lines by the better of leading wilds and run, the "bo" pay of
// three to five leading reels (1, 5 or 10 stakes), and the lion and crab prizes, each needing
// its symbol on both end reels (a window shows each at most once).
TEST(ExactReturn, GoldenDragonPaidSpins) {
    auto machine = SlotMachine::CreateMachine(MachineType::GoldenDragon);
    const auto& pays = machine->payoutData;
    const LineRule rule = {RunStep(true), [&pays](const LineRun& run) {
                               return std::max(PayOf(pays, "wi", run.wilds),
                                               PayOf(pays, run.symbol, run.cells));
                           }};
    std::vector<Shares> reels;
    for (const auto& strip : BaseStrips(*machine)) reels.push_back(testing::RowShares(strip));
    const double line = testing::LineExpectation(reels, rule);
    std::vector<double> bo;
    for (const auto& strip : BaseStrips(*machine)) bo.push_back(ChanceShown(strip, 3, "bo"));
    const double trigger = bo[0] * bo[1] * bo[2];
    const double boPay = trigger * ((1 - bo[3]) * 1 + bo[3] * (1 - bo[4]) * 5 + bo[3] * bo[4] * 10);
    const auto ends = [&](const std::string& code) {
        return ChanceShown(machine->reelsData[0], 3, code) *
               ChanceShown(machine->reelsData[4], 3, code);
    };
    const double lion = MeanOf({{1, 487},
                                {2, 200},
                                {3, 180},
                                {4, 100},
                                {5, 10},
                                {10, 10},
                                {20, 5},
                                {30, 5},
                                {35, 1},
                                {40, 1},
                                {50, 1}});
    const double crab = MeanOf({{1, 479},
                                {2, 200},
                                {3, 272},
                                {4, 10},
                                {5, 7},
                                {10, 7},
                                {20, 5},
                                {30, 5},
                                {40, 5},
                                {50, 5},
                                {60, 1},
                                {70, 1},
                                {80, 1},
                                {90, 1},
                                {100, 1}});
    const double baseReturn = line + boPay + ends("07") * lion + ends("08") * crab;
    EXPECT_NEAR(1 / trigger, 44.36, 0.005) << "the machine's design figure";
    ExpectSimulationAgrees(MachineType::GoldenDragon, baseReturn, trigger);
}

// Quorin's paid spin pays its lines and the "bo" stake, except when reel 1 stops full of "10"
// (stops 3 and 4 of 34): that spin starts the feature and its lines are dropped. Each line's
// reel-1 cell therefore follows the other 32 stops at the line's row.
TEST(ExactReturn, QuorinWithoutTheDroppedLines) {
    auto machine = SlotMachine::CreateMachine(MachineType::Quorin);
    const auto strips = BaseStrips(*machine);
    const auto& first = strips[0];
    const std::vector<std::size_t> starts = {3, 4};
    std::vector<Shares> later;
    for (std::size_t reel = 1; reel < 5; ++reel) later.push_back(testing::RowShares(strips[reel]));
    double lines = 0;
    for (const auto& rows : machine->lineStrings) {
        Shares reel1;
        for (std::size_t stop = 0; stop < first.size(); ++stop) {
            if (std::find(starts.begin(), starts.end(), stop) != starts.end()) continue;
            reel1[first[(stop + static_cast<std::size_t>(rows[0])) % first.size()]] +=
                1.0 / static_cast<double>(first.size());
        }
        std::vector<Shares> reels = {reel1};
        reels.insert(reels.end(), later.begin(), later.end());
        lines += testing::LineExpectation(reels, TesselLines(machine->payoutData));
    }
    // Three "bo" need one on each of reels 1 to 3, so never come with a start.
    const double trigger = testing::ChanceOfAtLeast(strips, 4, "bo", 3);
    const double baseReturn = lines / 50 + trigger;
    EXPECT_NEAR(1 / trigger, 58.88, 0.005) << "the machine's design figure";
    ExpectSimulationAgrees(MachineType::Quorin, baseReturn, trigger, 2.0 / 34);
}

// Werewolf's paid spins all play set 0 at the table. Paid triggers alternate between locking
// the bet and starting the streak (which ends on a respin), so half of them start one.
TEST(ExactReturn, WerewolfPaidSpinsAndItsStreakStarts) {
    auto machine = SlotMachine::CreateMachine(MachineType::Werewolf);
    std::vector<Shares> reels;
    for (const auto& strip : BaseStrips(*machine)) reels.push_back(testing::RowShares(strip));
    const double baseReturn = testing::LineExpectation(reels, TesselLines(machine->payoutData));
    const double trigger = testing::ChanceOfAtLeast(BaseStrips(*machine), 3, "bo", 3);
    EXPECT_NEAR(1 / trigger, 19.44, 0.005) << "the machine's design figure";
    ExpectSimulationAgrees(MachineType::Werewolf, baseReturn, 0, trigger / 2);
}

TEST(ExactReturn, TheWaysMachines) {
    const struct {
        MachineType type;
        double baseReturn;
        double trigger;
    } machines[] = {{MachineType::Tessel2, 0.6528, 1.0 / 80},
                    {MachineType::Tessel4, 0.5787, 1.0 / 64},
                    {MachineType::WaysOne, -1, 9.0 / 45 * 12.0 / 45 * 15.0 / 45}};
    for (const auto& m : machines) {
        auto machine = SlotMachine::CreateMachine(m.type);
        const double baseReturn =
            testing::WaysExpectation(BaseStrips(*machine), machine->numberOfRows,
                                     machine->payoutData) /
            machine->PlayPriceForBetLevel(engine::Decimal(1)).ToDouble();
        const double trigger =
            testing::ChanceOfAtLeast(BaseStrips(*machine), machine->numberOfRows, "bo", 3);
        // Ways One's figure is the tables' own: its design figures are not its return.
        if (m.baseReturn > 0) {
            EXPECT_NEAR(baseReturn, m.baseReturn, 0.00005) << MachineTypeName(m.type);
        }
        EXPECT_NEAR(trigger, m.trigger, 1e-12) << MachineTypeName(m.type);
        ExpectSimulationAgrees(m.type, baseReturn, trigger);
    }
}

TEST(ExactReturn, Tessel3OverTheTenThousandCombinations) {
    auto machine = SlotMachine::Make<Tessel3SlotMachine>();
    machine->spinType = SpinType::NORMAL;
    machine->SetSpinBet(1);
    machine->spinLineLevel = 27;
    const auto weights = machine->stopWeightsLow;
    const double total = Tessel3SlotMachine::kTableTotals[0];
    double paid = 0, trigger = 0;
    for (std::int32_t i = 0; i < Tessel3SlotMachine::kCombinations; ++i) {
        const std::int32_t stops[3] = {i / 500, i % 500 / 20, i % 20};
        for (int reel = 0; reel < 3; ++reel) {
            const auto& strip = machine->reelsData[static_cast<std::size_t>(reel)];
            for (int row = 0; row < 3; ++row) {
                machine->SetSymbol(
                    reel, row, strip[static_cast<std::size_t>(stops[reel] + row) % strip.size()]);
            }
        }
        machine->Tally();
        machine->SetFinalPayout();
        const double chance = weights[static_cast<std::size_t>(i)] / total;
        paid += chance * machine->finalCreditPayout.ToDouble();
        if (machine->freespinsGained > 0) trigger += chance;
    }
    const double baseReturn = paid / 50;
    EXPECT_GE(baseReturn, 0.62);
    EXPECT_LE(baseReturn, 0.65);
    EXPECT_NEAR(trigger, 27 * 492.5 / total, 27 * 0.5 / total) << "27 combinations of 492 or 493";
    ExpectSimulationAgrees(MachineType::Tessel3, baseReturn, trigger);
}

TEST(ExactReturn, MysteryStacksOverEveryKey) {
    auto machine = SlotMachine::Make<MysteryStacksSlotMachine>();
    const auto& pays = machine->payoutData;
    // The better of the leading wilds and the line's run; wilds past the first other symbol
    // carry the run but no longer count as leading.
    const LineRule rule = {RunStep(true), [&pays](const LineRun& run) {
                               return std::max(PayOf(pays, "wi", run.wilds),
                                               PayOf(pays, run.symbol, run.cells));
                           }};
    const RandomSet& roller = machine->mysterySymbolRoller;
    const double total = roller.totalItemWeight();
    // Every key in turn, as the roller draws them: draw d gives the key whose running sum first
    // passes d.
    double baseReturn = 0;
    std::int32_t previous = 0;
    for (std::int32_t draw = 0; draw < roller.totalItemWeight(); ++draw) {
        const std::int32_t key = machine->KeyOf(false, draw);
        if (key == previous) continue;
        previous = key;
        std::int32_t weight = 0;
        for (std::int32_t d = draw; d < roller.totalItemWeight() && machine->KeyOf(false, d) == key;
             ++d)
            ++weight;
        const MysteryStacksSlotMachine::MysteryKey decoded =
            MysteryStacksSlotMachine::DecodeKey(key);
        std::vector<Shares> reels;
        for (int reel = 0; reel < 5; ++reel) {
            const std::string& mystery = machine->mysterySymbolTable[static_cast<std::size_t>(
                reel == decoded.exceptionReel ? decoded.exceptionSymbol : decoded.symbol)];
            Shares shares;
            for (const auto& [code, share] :
                 testing::RowShares(machine->reelsData[static_cast<std::size_t>(reel)]))
                shares[code == "ms" ? mystery : code] += share;
            reels.push_back(shares);
        }
        // 50 lines at a line bet, for a price of 50 line bets.
        baseReturn += weight / total * testing::LineExpectation(reels, rule);
    }
    const double trigger = testing::ChanceOfAtLeast(BaseStrips(*machine), 4, "bo", 3);
    EXPECT_NEAR(baseReturn, 0.7570, 0.00005);
    EXPECT_NEAR(1 / trigger, 102.48, 0.005);
    ExpectSimulationAgrees(MachineType::MysteryStacks, baseReturn, trigger);
}

// Tumbler's paid spin pays its lines, its scatters and, when it wins nothing else (it would
// tumble) the "bo" row for three "bo", which stand only on reels 1 to 3, one at most each. Its
// tumbles are free spins of the round, apart from the base game. The rolls showing three "bo"
// are walked one by one: 9 stops of each of reels 1 to 3 show one, by all 1600 of reels 4 and 5.
TEST(ExactReturn, TumblerPaidSpinsBeforeTheirTumbles) {
    auto machine = SlotMachine::Make<TumblerSlotMachine>();
    const auto strips = BaseStrips(*machine);
    std::vector<Shares> reels;
    for (const auto& strip : strips) reels.push_back(testing::RowShares(strip));
    const double line = testing::LineExpectation(reels, TesselLines(machine->payoutData));
    double scatters = 0;
    for (int count = 3; count <= 5; ++count) {
        const double exactly = testing::ChanceOfAtLeast(strips, 3, "sc", count) -
                               testing::ChanceOfAtLeast(strips, 3, "sc", count + 1);
        scatters += exactly * PayOf(machine->payoutData, "sc", count);
    }
    machine->spinType = SpinType::NORMAL;
    machine->SetSpinBet(1);
    machine->spinLineLevel = 20;
    const auto show = [&machine, &strips](int reel, std::size_t stop) {
        const auto& strip = strips[static_cast<std::size_t>(reel)];
        for (int row = 0; row < 3; ++row) {
            machine->SetSymbol(reel, row, strip[(stop + static_cast<std::size_t>(row)) % 40]);
        }
    };
    const auto showsBo = [&strips](int reel, std::size_t stop) {
        for (std::size_t row = 0; row < 3; ++row) {
            if (strips[static_cast<std::size_t>(reel)][(stop + row) % 40] == "bo") return true;
        }
        return false;
    };
    double trigger = 0, boPay = 0;
    const double chance = 1 / std::pow(40.0, 5);
    for (std::size_t a = 0; a < 40; ++a) {
        if (!showsBo(0, a)) continue;
        show(0, a);
        for (std::size_t b = 0; b < 40; ++b) {
            if (!showsBo(1, b)) continue;
            show(1, b);
            for (std::size_t c = 0; c < 40; ++c) {
                if (!showsBo(2, c)) continue;
                show(2, c);
                for (std::size_t d = 0; d < 40 * 40; ++d) {
                    show(3, d / 40);
                    show(4, d % 40);
                    machine->Tally();
                    if (!machine->freespinFeatureTriggered) continue;
                    trigger += chance;
                    boPay += chance * machine->freespinHitCreditValue.ToDouble() / 20;
                }
            }
        }
    }
    const double baseReturn = line + scatters + boPay;
    EXPECT_GT(trigger, 0);
    EXPECT_LT(trigger, testing::ChanceOfAtLeast(strips, 3, "bo", 3));
    ExpectSimulationAgrees(MachineType::Tumble, baseReturn, trigger);
}

// Starlume's paid spin pays its 25 lines after its landing wilds have expanded. A reel that
// carries a wild shows it in 3 of its stops and is then all wild; otherwise a row shows its
// strip over the other stops. The rows of a reel differ then, so each line is valued alone.
// Its free spins come at 142 in 10000 of the paid spins that land no wild.
TEST(ExactReturn, StarlumeWithItsExpandedReels) {
    auto machine = SlotMachine::Make<StarlumeSlotMachine>();
    const auto strips = BaseStrips(*machine);
    // [reel][row]: what the row shows after the expansion.
    std::vector<std::vector<Shares>> shown(strips.size(), std::vector<Shares>(3));
    double noWild = 1;
    for (std::size_t reel = 0; reel < strips.size(); ++reel) {
        const auto& strip = strips[reel];
        const double stops = static_cast<double>(strip.size());
        double wildStops = 0;
        for (std::size_t stop = 0; stop < strip.size(); ++stop) {
            bool wild = false;
            for (std::size_t row = 0; row < 3; ++row)
                wild = wild || strip[(stop + row) % strip.size()] == "wi";
            for (std::size_t row = 0; row < 3; ++row) {
                shown[reel][row][wild ? "wi" : strip[(stop + row) % strip.size()]] += 1 / stops;
            }
            wildStops += wild ? 1 : 0;
        }
        noWild *= 1 - wildStops / stops;
    }
    double lines = 0;
    for (const auto& payline : machine->lineStrings) {
        std::vector<Shares> reels;
        for (std::size_t reel = 0; reel < payline.size(); ++reel) {
            reels.push_back(shown[reel][static_cast<std::size_t>(payline[reel])]);
        }
        lines += testing::LineExpectation(reels, TesselLines(machine->payoutData));
    }
    const double baseReturn = lines / 25;
    const double trigger = noWild * 142 / 10000;
    EXPECT_NEAR(noWild, (1 - 3.0 / 43) * (1 - 3.0 / 43) * (1 - 3.0 / 30), 1e-12);
    ExpectSimulationAgrees(MachineType::Starlume, baseReturn, trigger);
}

// The chance that each reel of a set shows `code` in some row (the reels one "bo" apart at
// most), from reel 0.
std::vector<double> ShowChances(const SlotMachine& machine, std::size_t set,
                                const std::string& code) {
    std::vector<double> chances;
    for (int reel = 0; reel < machine.numberOfReels; ++reel) {
        const auto& strip =
            machine.reelsData[set * static_cast<std::size_t>(machine.numberOfReels) +
                              static_cast<std::size_t>(reel)];
        double shows = 0;
        for (std::size_t stop = 0; stop < strip.size(); ++stop) {
            bool any = false;
            for (std::size_t row = 0; row < static_cast<std::size_t>(machine.numberOfRows); ++row)
                any = any || strip[(stop + row) % strip.size()] == code;
            shows += any ? 1.0 : 0.0;
        }
        chances.push_back(shows / static_cast<double>(strip.size()));
    }
    return chances;
}

// The chance of exactly `count` of `code` in a window of set 0.
double ChanceOfExactly(const SlotMachine& machine, const std::string& code, int count) {
    return testing::ChanceOfAtLeast(BaseStrips(machine), machine.numberOfRows, code, count) -
           testing::ChanceOfAtLeast(BaseStrips(machine), machine.numberOfRows, code, count + 1);
}

// The expected pay, in line bets, of a pay row indexed by the count of `code` anywhere.
double CountPay(const SlotMachine& machine, const std::string& code) {
    double expected = 0;
    const auto& row = machine.payoutData.at(code);
    for (int count = 2; count < 2 + static_cast<int>(row.size()); ++count)
        expected +=
            ChanceOfExactly(machine, code, count) * row[static_cast<std::size_t>(count - 2)];
    return expected;
}

double LinesOfSetZero(const SlotMachine& machine, const LineRule& rule) {
    std::vector<Shares> reels;
    for (const auto& strip : BaseStrips(machine)) reels.push_back(testing::RowShares(strip));
    return testing::LineExpectation(reels, rule);
}

// Stacked, Reels One, Knight, Chicken and Birthday pay their lines by the plain rule; each adds
// what its feature pays with the paid spin, in stakes (a spin's price is its lines' bets).
TEST(ExactReturn, ThePlainLineMachines) {
    const auto stacked = SlotMachine::CreateMachine(MachineType::Stacked);
    const auto reelsOne = SlotMachine::CreateMachine(MachineType::ReelsOne);
    const auto knight = SlotMachine::CreateMachine(MachineType::Knight);
    const auto chicken = SlotMachine::CreateMachine(MachineType::Chicken);
    const auto birthday = SlotMachine::CreateMachine(MachineType::BirthdayParty);
    const auto shown = [](const SlotMachine& machine) { return ShowChances(machine, 0, "bo"); };
    const std::vector<double> k = shown(*knight), c = shown(*chicken), b = shown(*birthday);
    // Knight's prize multiplier 4, 5, 6, 7 or 11 by weight 40, 35, 20, 4, 1; Chicken's 1 to 4 by
    // 381, 381, 119, 119; Birthday's "bo" pays by the leading reels that show one.
    const double knightPrize = (4 * 40 + 5 * 35 + 6 * 20 + 7 * 4 + 11 * 1) / 100.0;
    const double chickenPrize = (1 * 381 + 2 * 381 + 3 * 119 + 4 * 119) / 1000.0;
    const double leading3 = b[0] * b[1] * b[2];
    const struct {
        const SlotMachine& machine;
        double feature;
        double trigger;
    } machines[] = {
        {*stacked, CountPay(*stacked, "bo"),
         testing::ChanceOfAtLeast(BaseStrips(*stacked), 3, "bo", 3)},
        {*reelsOne, CountPay(*reelsOne, "bo") + CountPay(*reelsOne, "sc"),
         testing::ChanceOfAtLeast(BaseStrips(*reelsOne), 3, "bo", 3)},
        {*knight, k[0] * k[1] * k[2] * knightPrize, k[0] * k[1] * k[2]},
        {*chicken, c[0] * c[1] * (1 - c[2]) * chickenPrize, c[0] * c[1] * c[2]},
        {*birthday,
         leading3 * (1 - b[3]) * 1 + leading3 * b[3] * (1 - b[4]) * 3 + leading3 * b[3] * b[4] * 10,
         leading3},
    };
    for (const auto& m : machines) {
        const double line = LinesOfSetZero(m.machine, TesselLines(m.machine.payoutData));
        const double lines = m.machine.numberOfLines();
        const double baseReturn = line + m.feature;
        EXPECT_GT(baseReturn, 0.3) << MachineTypeName(m.machine.type);
        EXPECT_LT(baseReturn, 1.0) << MachineTypeName(m.machine.type);
        EXPECT_EQ(lines, m.machine.PlayPriceForBetLevel(engine::Decimal(1)).ToDouble());
        ExpectSimulationAgrees(m.machine.type, baseReturn, m.trigger, -1, kLastLotSeed);
    }
    EXPECT_NEAR(k[0] * k[1] * k[2], 9.0 / 23 * 9.0 / 28 * 6.0 / 27, 1e-12);
    EXPECT_NEAR(c[0] * c[1] * c[2], 6.0 / 25 * 9.0 / 30 * 9.0 / 30, 1e-12);
}

// Zarovodu pays a run with one wild three times and with two wilds nine times its symbol's pay;
// the trigger pays 1, 2, 3 or 5 stakes by weight 750, 240, 8, 2.
TEST(ExactReturn, ZarovoduWithItsWildKeys) {
    const auto machine = SlotMachine::CreateMachine(MachineType::ZarovoduCity);
    const auto& pays = machine->payoutData;
    const LineRule rule = {
        RunStep(false), [&pays](const LineRun& run) {
            const std::string suffix = run.wilds == 1 ? "wi" : run.wilds == 2 ? "wiwi" : "";
            const std::string key = run.symbol + suffix;
            return PayOf(pays, pays.count(key) > 0 ? key : run.symbol, run.cells);
        }};
    const std::vector<double> shows = ShowChances(*machine, 0, "bo");
    const double trigger = shows[0] * shows[2] * shows[4];
    const double prize = (1 * 750 + 2 * 240 + 3 * 8 + 5 * 2) / 1000.0;
    const double baseReturn = LinesOfSetZero(*machine, rule) + trigger * prize;
    EXPECT_NEAR(trigger, 9.0 / 27 * 6.0 / 25 * 9.0 / 28, 1e-12);
    ExpectSimulationAgrees(MachineType::ZarovoduCity, baseReturn, trigger, -1, kLastLotSeed);
}

// Wealth God pays its ways at 30 bets a spin and the "bo" by their count.
TEST(ExactReturn, WealthGodWays) {
    const auto machine = SlotMachine::CreateMachine(MachineType::WealthGod);
    const double ways = testing::WaysExpectation(BaseStrips(*machine), 3, machine->payoutData);
    const double baseReturn = (ways + CountPay(*machine, "bo")) / 30;
    const double trigger = testing::ChanceOfAtLeast(BaseStrips(*machine), 3, "bo", 3);
    ExpectSimulationAgrees(MachineType::WealthGod, baseReturn, trigger, -1, kLastLotSeed);
}

// The three-reel machines' line rule: wilds stand for anything, members of one family pay the
// family, and a key with one "wi" per wild pays when the table has it.
std::string FamilyOf(const std::string& code) {
    if (code == "06" || code == "07" || code == "08") return "ab";
    if (code == "09" || code == "10") return "a7";
    return code;
}
double ThreeReelPay(const testing::PayTable& pays, const std::vector<std::string>& cells) {
    std::string symbol = "wi";
    int wilds = 0;
    for (const std::string& code : cells) {
        if (code == "wi") {
            ++wilds;
        } else if (!testing::IsNumber(code)) {
            return 0;
        } else if (symbol == "wi" || symbol == code) {
            symbol = code;
        } else if (FamilyOf(symbol) == FamilyOf(code)) {
            symbol = FamilyOf(code);
        } else {
            return 0;
        }
    }
    std::string key = symbol;
    for (int w = 0; w < wilds && symbol != "wi"; ++w) key += "wi";
    return PayOf(pays, pays.count(key) > 0 ? key : symbol, 3);
}

// Fiery Sevens over every one of its 72 x 72 x 72 stops, at 3 bets a spin.
TEST(ExactReturn, FierySevensOverEveryStop) {
    const auto machine = SlotMachine::CreateMachine(MachineType::FierySevens);
    const auto& strips = machine->reelsData;
    double paid = 0;
    for (std::size_t a = 0; a < 72; ++a) {
        for (std::size_t b = 0; b < 72; ++b) {
            for (std::size_t c = 0; c < 72; ++c) {
                paid += ThreeReelPay(
                    machine->payoutData,
                    {strips[0][(a + 1) % 72], strips[1][(b + 1) % 72], strips[2][(c + 1) % 72]});
            }
        }
    }
    const double baseReturn = paid / (72.0 * 72 * 72) / 3;
    EXPECT_GT(baseReturn, 0.5);
    EXPECT_LT(baseReturn, 1.1);
    ExpectSimulationAgrees(MachineType::FierySevens, baseReturn, 0, -1, kLastLotSeed);
}

// Fortunate Wheel over its weighted stops: five lines, and the wheel's mean prize (9452 / 700
// units of five line bets) whenever reel 3 shows its "mg".
TEST(ExactReturn, FortunateWheelOverItsWeightedStops) {
    const auto machine = SlotMachine::Make<FortunateWheelSlotMachine>();
    const auto& strips = machine->reelsData;
    double weightTotal = 0;
    for (const auto& [value, weight] : std::vector<std::pair<int, int>>{
             {7, 54},  {35, 8},  {5, 50},  {75, 1},  {9, 56},  {20, 40}, {11, 54}, {50, 6},
             {6, 20},  {100, 3}, {3, 2},   {25, 15}, {15, 91}, {12, 54}, {8, 54},  {80, 1},
             {14, 45}, {20, 30}, {10, 56}, {60, 4},  {13, 45}, {30, 11}}) {
        weightTotal += value * weight;
    }
    const double wheelMean = weightTotal / 700;
    EXPECT_NEAR(wheelMean, 9452.0 / 700, 1e-12);
    // The stop weights restated from the machine's table; the rollers must total the same.
    const double stopWeights[3][24] = {
        {10, 10, 1, 1, 1, 1, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 1, 1, 10, 10, 10, 10, 10, 10},
        {10, 10, 10, 10, 1, 1, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 1, 1, 1, 1, 10, 10, 10, 10},
        {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 10, 10, 10, 10, 7, 7, 7, 7, 7, 7, 7, 7, 10, 10}};
    for (std::size_t reel = 0; reel < 3; ++reel) {
        EXPECT_EQ(machine->reelsWeights[reel].totalItemWeight(), 126) << reel;
    }
    double paid = 0, wheel = 0;
    for (std::size_t a = 0; a < 24; ++a) {
        for (std::size_t b = 0; b < 24; ++b) {
            for (std::size_t c = 0; c < 24; ++c) {
                const double chance =
                    stopWeights[0][a] * stopWeights[1][b] * stopWeights[2][c] / (126.0 * 126 * 126);
                const std::size_t stops[3] = {a, b, c};
                for (const auto& line : machine->lineStrings) {
                    std::vector<std::string> cells;
                    for (std::size_t reel = 0; reel < 3; ++reel)
                        cells.push_back(
                            strips[reel]
                                  [(stops[reel] + static_cast<std::size_t>(line[reel])) % 24]);
                    paid += chance * ThreeReelPay(machine->payoutData, cells);
                }
                if (c <= 2) wheel += chance;
            }
        }
    }
    EXPECT_NEAR(wheel, 3.0 / 126, 1e-12) << "\"mg\" shows when reel 3 stops at 0, 1 or 2";
    const double baseReturn = (paid + wheel * wheelMean * 5) / 5;
    ExpectSimulationAgrees(MachineType::FortunateWheel, baseReturn, 0, -1, kLastLotSeed);
}

}  // namespace
}  // namespace zentorra
