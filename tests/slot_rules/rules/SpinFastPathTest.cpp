// The spin's fast paths against plain reference rules: the window roll through the prepared
// strips, and the money of a win at whole, fractional and very large bets.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/random/SlotRandom.h"
#include "slot_rules/RulesTestSupport.h"
#include "slots/machines/Tessel1SlotMachine.h"

namespace zentorra {
namespace {

using engine::Decimal;

// Strips shorter than the window, one of a single stop: the window wraps round more than once.
class ShortStripMachine : public testing::FixtureMachine {
public:
    void InitMachineData() override {
        FixtureMachine::InitMachineData();
        reelsData = {{"02", "sc"}, {"wi"}, {"bo", "mg", "xp", "03"}, {"sc", "sc"}, {"04", "bo"}};
    }
};

// Four reels of two rows: the window's padding is too short for the last reel's whole store,
// so that reel is copied cell by cell.
class FourByTwoMachine : public testing::FixtureMachine {
public:
    void InitMachineData() override {
        FixtureMachine::InitMachineData();
        numberOfReels = 4;
        numberOfRows = 2;
        reelsData.resize(4);
        lineStrings = {{0, 0, 0, 0}, {1, 1, 1, 1}, {0, 1, 0, 1}};
    }
};

// The window the strips show at the machine's stops, and how often each code shows.
void ExpectWindowFollowsTheStrips(const SlotMachine& machine, const std::string& what) {
    std::map<std::string, int> shown;
    for (int reel = 0; reel < machine.numberOfReels; ++reel) {
        const auto& strip = machine.reelsData[static_cast<std::size_t>(
            reel + machine.numberOfReels * machine.currentReelData)];
        const auto stop = static_cast<std::size_t>(machine.stops[static_cast<std::size_t>(reel)]);
        ASSERT_LT(stop, strip.size()) << what;
        for (int row = 0; row < machine.numberOfRows; ++row) {
            const std::string& code = strip[(stop + static_cast<std::size_t>(row)) % strip.size()];
            ASSERT_EQ(machine.slotResults(reel, row), code) << what << " reel " << reel;
            ++shown[code];
        }
    }
    EXPECT_EQ(machine.numScatterSymbols, shown["sc"]) << what;
    EXPECT_EQ(machine.numFreespinSymbols, shown["bo"]) << what;
    EXPECT_EQ(machine.numMinigameSymbols, shown["mg"]) << what;
    EXPECT_EQ(machine.numWildSymbols, shown["wi"]) << what;
    EXPECT_EQ(machine.numRubySymbols, shown["xp"]) << what;
}

TEST(PlainRoll, ShowsTheStripsAtTheStopsAndCountsWhatItShows) {
    testing::FakeSpinContext context;  // a seasoned player: natural spins, nothing forced
    std::vector<std::pair<std::string, std::unique_ptr<SlotMachine>>> machines;
    machines.emplace_back("Tessel1", SlotMachine::Make<Tessel1SlotMachine>());
    machines.emplace_back("fixture", SlotMachine::Make<testing::FixtureMachine>());
    machines.emplace_back("short strips", SlotMachine::Make<ShortStripMachine>());
    machines.emplace_back("four by two", SlotMachine::Make<FourByTwoMachine>());
    for (auto& [name, machine] : machines) {
        machine->BindContext(context);
        for (int spin = 0; spin < 400; ++spin) {
            SlotRandom::SeedAll(static_cast<std::uint64_t>(spin));
            // Tessel1's free spins roll its own reel set.
            const SpinType kind = spin % 4 == 0 ? SpinType::FREESPIN : SpinType::NORMAL;
            machine->InsertToken(kind, 1, 1);
            machine->RunMachineReelsSpinning();
            machine->ClearTokens();
            ExpectWindowFollowsTheStrips(*machine, name + " spin " + std::to_string(spin));
        }
    }
}

// The plain line tally (a machine that sets plainLineRule) against the line-by-line rule, on
// window shapes other than Tessel1's: two reels, and four rows with pairs of rows no line takes.
template <class Base>
class PlainRule : public Base {
public:
    PlainRule() { this->plainLineRule = true; }
};

class TwoReelMachine : public testing::FixtureMachine {
public:
    void InitMachineData() override {
        FixtureMachine::InitMachineData();
        numberOfReels = 2;
        reelsData.resize(2);
        lineStrings = {{0, 0}, {1, 1}, {2, 2}, {0, 1}, {2, 0}};
    }
};

class FourRowMachine : public testing::FixtureMachine {
public:
    void InitMachineData() override {
        FixtureMachine::InitMachineData();
        numberOfRows = 4;
        lineStrings = {{0, 0, 0, 0, 0}, {3, 3, 3, 3, 3}, {0, 1, 2, 3, 3},
                       {3, 2, 1, 0, 0}, {1, 1, 2, 2, 1}, {0, 0, 1, 1, 0}};
    }
};

// Line pays from three of a kind only, scatters included: the line tally skips the lines that
// run two reels, across families and wild-combination keys.
class ThreeOfAKindMachine : public testing::FixtureMachine {
public:
    void InitMachineData() override {
        FixtureMachine::InitMachineData();
        payoutData["sc"] = {0, 5, 10, 50};
    }
};

// Every window shows wilds on the first three reels: every class runs over them.
class WildFirstReelsMachine : public ThreeOfAKindMachine {
public:
    void InitMachineData() override {
        ThreeOfAKindMachine::InitMachineData();
        for (int reel = 0; reel < 3; ++reel) reelsData[reel] = SplitCodes("wi 07 wi 08 wi 04");
    }
};

template <class Machine>
void ExpectPlainTallyAgrees(const std::string& name) {
    testing::FakeSpinContext context;
    auto plain = SlotMachine::Make<PlainRule<Machine>>();
    auto byLine = SlotMachine::Make<Machine>();
    for (int lines : {byLine->numberOfLines(), 3}) {
        for (SlotMachine* machine :
             {static_cast<SlotMachine*>(plain.get()), static_cast<SlotMachine*>(byLine.get())}) {
            machine->BindContext(context);
            machine->SetLineLevel(lines);
        }
        for (int spin = 0; spin < 2000; ++spin) {
            for (SlotMachine* machine : {static_cast<SlotMachine*>(plain.get()),
                                         static_cast<SlotMachine*>(byLine.get())}) {
                SlotRandom::SeedAll(static_cast<std::uint64_t>(spin));
                machine->InsertToken(SpinType::NORMAL, 2, 1);
                machine->RunMachineReelsSpinning();
                machine->RunMachinePayout();
                machine->ClearTokens();
            }
            const std::string what = name + " spin " + std::to_string(spin);
            ASSERT_EQ(plain->lineCreditValues, byLine->lineCreditValues) << what;
            ASSERT_EQ(plain->lineWinningSymbols, byLine->lineWinningSymbols) << what;
            ASSERT_EQ(plain->finalCreditPayout, byLine->finalCreditPayout) << what;
            for (int reel = 0; reel < plain->numberOfReels; ++reel) {
                for (int row = 0; row < plain->numberOfRows; ++row) {
                    ASSERT_EQ(plain->slotWinningSymbols(reel, row),
                              byLine->slotWinningSymbols(reel, row))
                        << what;
                }
            }
        }
    }
}

TEST(PlainLineTally, AgreesWithTheLineByLineRuleOnOtherWindows) {
    ExpectPlainTallyAgrees<testing::FixtureMachine>("fixture");
    ExpectPlainTallyAgrees<TwoReelMachine>("two reels");
    ExpectPlainTallyAgrees<ThreeOfAKindMachine>("three of a kind");
    ExpectPlainTallyAgrees<WildFirstReelsMachine>("wilds on the first reels");
    ExpectPlainTallyAgrees<FourRowMachine>("four rows");
}

// Three 10s on line 0 pay 75 bets: the credit is the exact product at the bet's scale, and the
// payout the exact sum with the multiplier applied, as the general decimal code gives them.
// The line tally reads a rolled window through the tables of its stops; once a cell is
// written by hand it reads the cells. Both readings of one window give the same wins, and the
// near hit read from the stops' counts is the one read from the cells.
template <class Machine>
void ExpectRolledAndWrittenWindowsAgree(const std::string& name) {
    testing::FakeSpinContext context;
    auto machine = SlotMachine::Make<Machine>();
    machine->BindContext(context);
    for (int spin = 0; spin < 2000; ++spin) {
        SlotRandom::SeedAll(static_cast<std::uint64_t>(spin));
        machine->InsertToken(SpinType::NORMAL, 2, 1);
        machine->RunMachineReelsSpinning();
        machine->ClearTokens();
        const std::vector<Decimal> rolled = machine->lineCreditValues;
        const std::vector<std::vector<std::int32_t>> rolledRows = machine->lineWinningSymbols;
        const int rolledNearHit = machine->nearHitAfterReel;
        // The same symbol written back: the window is unchanged, but no longer as rolled.
        machine->SetSymbol(0, 0, machine->slotResults(0, 0));
        machine->Tally();
        const std::string what = name + " spin " + std::to_string(spin);
        ASSERT_EQ(machine->lineCreditValues, rolled) << what;
        ASSERT_EQ(machine->lineWinningSymbols, rolledRows) << what;
        ASSERT_EQ(machine->nearHitAfterReel, rolledNearHit) << what;
    }
}

TEST(PlainLineTally, ARolledWindowAndTheSameWindowWrittenByHandPayAlike) {
    ExpectRolledAndWrittenWindowsAgree<Tessel1SlotMachine>("Tessel1");
    ExpectRolledAndWrittenWindowsAgree<PlainRule<ThreeOfAKindMachine>>("three of a kind");
    ExpectRolledAndWrittenWindowsAgree<PlainRule<FourRowMachine>>("four rows");
    ExpectRolledAndWrittenWindowsAgree<PlainRule<WildFirstReelsMachine>>("wilds first");
}

TEST(SpinMoney, AWinIsExactAtEveryBet) {
    struct Case {
        const char* bet;
        const char* credit;
        const char* spend;  // the price of a spin: 50 bets
    };
    const Case cases[] = {
        {"3", "225", "150"},
        {"0.05", "3.75", "2.50"},
        {"0.10", "7.50", "5.00"},
        {"18446744073709551616", "1383505805528216371200", "922337203685477580800"},
        {"100000000000000000000000000", "7500000000000000000000000000",
         "5000000000000000000000000000"},
        {"0.0000000000000000000000000003", "0.0000000000000000000000000225",
         "0.0000000000000000000000000150"},
    };
    for (const Case& c : cases) {
        const Decimal bet = Decimal::Parse(c.bet).value();
        auto machine = SlotMachine::Make<Tessel1SlotMachine>();
        testing::FakeSpinContext context;
        machine->BindContext(context);
        machine->spinType = SpinType::NORMAL;
        machine->SetSpinBet(bet);
        machine->spinLineLevel = 1;
        std::vector<std::vector<std::string>> window = testing::LosingWindow();
        for (int reel = 0; reel < 3; ++reel) window[static_cast<std::size_t>(reel)][1] = "10";
        testing::SetWindow(*machine, window);
        machine->Tally();
        machine->creditWinningsMult = Decimal::Parse("1.5").value();
        machine->RunMachinePayout();

        EXPECT_EQ(machine->lineCreditValues[0].ToString(), c.credit) << c.bet;
        const Decimal expected =
            Decimal::TryMultiply(Decimal::TryMultiply(Decimal(75), bet).value(),
                                 machine->creditWinningsMult)
                .value();
        EXPECT_EQ(machine->finalCreditPayout.ToString(), expected.ToString()) << c.bet;
        EXPECT_EQ(machine->sampleSpend.Value().ToString(), c.spend) << c.bet;
        EXPECT_EQ(machine->sampleMG_Win.ToString(), expected.ToString()) << c.bet;
    }
}

// The price kept between spins is worked out again whenever the bet (its written scale too)
// or the lines change, in any order of changes.
TEST(SpinMoney, TheKeptSpinPriceFollowsTheBetItsScaleAndTheLines) {
    struct Case {
        const char* bet;
        std::int32_t lines;
        const char* price;  // a bet a line
    };
    const Case cases[] = {
        {"2", 3, "6"},     {"2.00", 3, "6.00"}, {"2.00", 25, "50.00"}, {"2", 25, "50"},
        {"0.5", 1, "0.5"}, {"0.50", 1, "0.50"}, {"0.5", 1, "0.5"},     {"3", 1, "3"},
    };
    auto machine = SlotMachine::Make<testing::FixtureMachine>();
    for (const Case& c : cases) {
        machine->SetLineLevel(c.lines);
        machine->SetSpinBet(Decimal::Parse(c.bet).value());
        EXPECT_EQ(machine->SpinPrice().ToString(), c.price) << c.bet << " x " << c.lines;
        EXPECT_EQ(machine->SpinPrice().ToString(),
                  machine->PlayPriceForBetLevel(machine->spinBetLevel).ToString());
    }
}

// Steps of the spin taken as the base's when a machine's class keeps them: each of these
// classes has steps of its own, declared in ways that must all still be called.
class OwnSteps : public testing::FixtureMachine {
public:
    int prepared = 0, scattersTallied = 0, bigWinsSet = 0, historiesLogged = 0;
    void PrepMachine() override {
        FixtureMachine::PrepMachine();
        ++prepared;
    }
    void TallyScatter() override {
        FixtureMachine::TallyScatter();
        ++scattersTallied;
    }
    void SetBigWin() override {
        FixtureMachine::SetBigWin();
        ++bigWinsSet;
    }

private:
    void LogHistory() override {
        FixtureMachine::LogHistory();
        ++historiesLogged;
    }
};

// Its steps are its base's own: a class between it and the machine base declares them.
class InheritedSteps : public OwnSteps {};

TEST(KeptSteps, EveryStepAMachineDeclaresIsCalledHowever) {
    testing::FakeSpinContext context;
    auto own = SlotMachine::Make<OwnSteps>();
    std::unique_ptr<OwnSteps> inherited = SlotMachine::Make<InheritedSteps>();
    for (OwnSteps* machine : {own.get(), inherited.get()}) {
        machine->BindContext(context);
        SlotRandom::SeedAll(7);
        constexpr int kSpins = 50;
        for (int spin = 0; spin < kSpins; ++spin) {
            machine->InsertToken(SpinType::NORMAL, 1, 1);
            machine->RunMachineReelsSpinning();
            machine->RunMachineReelsStopped();
            machine->RunMachinePayout();
            machine->ClearTokens();
        }
        // A natural spin takes one roll.
        EXPECT_EQ(machine->prepared, kSpins);
        EXPECT_EQ(machine->scattersTallied, kSpins);
        EXPECT_EQ(machine->bigWinsSet, kSpins);
        EXPECT_EQ(machine->historiesLogged, kSpins);
    }
}

}  // namespace
}  // namespace zentorra
