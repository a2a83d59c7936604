// Every machine the factory makes, through odd token sequences and random windows written
// cell by cell into every tally: no pay below zero, no cell or pay row read out of range (the
// sanitizer builds watch the reads).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/random/RandomSet.h"
#include "slot_rules/RulesTestSupport.h"
#include "slots/rules/SlotSimulator.h"
#include "slots/rules/SlotsRNGGod.h"

namespace zentorra {
namespace {

using engine::Decimal;

// A whole spin of a token, as the engine plays it.
void PlayToken(SlotMachine& machine, SpinType kind) {
    // The order matters: the token is inserted first, the reels are spun and stopped next, and the
    // payout comes last, so the checks that follow see a settled spin.
    machine.InsertToken(kind, 1, 1);
    machine.RunMachineReelsSpinning();
    machine.RunMachineReelsStopped();
    machine.RunMachinePayout();
}

void ExpectSane(const SlotMachine& machine, const std::string& what) {
    const std::string name = MachineTypeName(machine.type) + " " + what;
    EXPECT_FALSE(machine.finalCreditPayout.IsNegative()) << name;
    EXPECT_FALSE(machine.creditWinningsMult.IsNegative()) << name;
    EXPECT_GE(machine.freespinsGained, 0) << name;
    for (const Decimal& credit : machine.lineCreditValues)
        EXPECT_FALSE(credit.IsNegative()) << name;
    // The upper bound is inclusive because a value equal to the number of reels is valid: Knight,
    // with five reels, gives 5 when there is no near hit.
    EXPECT_GE(machine.nearHitAfterReel, 0) << name;
    EXPECT_LE(machine.nearHitAfterReel, machine.numberOfReels) << name;
    // Features may add tokens of their own; this bound catches one that keeps awarding without
    // end.
    EXPECT_LT(machine.Tokens().Size(), 1000u) << name;
}

// Each sequence runs on a new machine for twenty rounds, so whatever state an odd token leaves
// behind meets the next tokens too.
TEST(EveryMachine, OddTokenSequences) {
    const struct {
        const char* name;
        std::vector<SpinType> tokens;
    } sequences[] = {
        {"a free spin before any trigger", {SpinType::FREESPIN, SpinType::FREESPIN}},
        {"a respin out of turn", {SpinType::RESPIN, SpinType::NORMAL, SpinType::RESPIN}},
        {"bonus spins", {SpinType::BONUS, SpinType::BONUS, SpinType::NORMAL}},
        {"tournament spins", {SpinType::TOURNAMENT, SpinType::NORMAL, SpinType::TOURNAMENT}},
        {"a free spin between paid ones", {SpinType::NORMAL, SpinType::FREESPIN, SpinType::NORMAL}},
        {"none", {SpinType::NONE, SpinType::NORMAL}},
    };
    const std::vector<MachineType> machines = SimulatedMachines();
    ASSERT_GE(machines.size(), 18u);
    for (const MachineType type : machines) {
        for (const auto& sequence : sequences) {
            RandomSet::Seed(51);
            // This counter is static and outlives the machine, so it is reset before each sequence
            // and once more after the test; otherwise results would depend on what ran earlier.
            SlotsRNGGod::fierySevensFTUX() = 0;
            testing::FakeSpinContext context;
            context.level = 1;
            auto machine = SlotMachine::CreateMachine(type);
            ASSERT_NE(machine, nullptr) << MachineTypeName(type);
            machine->BindContext(context);
            for (int round = 0; round < 20; ++round) {
                for (const SpinType kind : sequence.tokens) {
                    PlayToken(*machine, kind);
                    ExpectSane(*machine, sequence.name);
                }
                // Spins won in this round are dropped, so the next one starts from the listed
                // tokens alone.
                machine->ClearTokens();
            }
        }
    }
    SlotsRNGGod::fierySevensFTUX() = 0;
}

TEST(EveryMachine, RandomWindowsThroughEveryTally) {
    const SpinType kinds[] = {SpinType::NORMAL, SpinType::FREESPIN, SpinType::RESPIN,
                              SpinType::BONUS, SpinType::TOURNAMENT};
    for (const MachineType type : SimulatedMachines()) {
        // Seeding per machine keeps its windows the same whatever the machines before it drew.
        RandomSet::Seed(52);
        testing::FakeSpinContext context;
        auto machine = SlotMachine::CreateMachine(type);
        ASSERT_NE(machine, nullptr);
        machine->BindContext(context);
        // Every code the machine knows, and some it does not (refused by SetSymbol).
        std::vector<std::string> codes = machine->allSymbols;
        // A refused code leaves the cell as it was, so symbols from an earlier window can stay and
        // mix with the new ones.
        for (const char* other : {"zz", "", "99", "ab", "wiwi"}) codes.emplace_back(other);
        for (int window = 0; window < 400; ++window) {
            for (int reel = 0; reel < machine->numberOfReels; ++reel) {
                for (int row = 0; row < machine->numberOfRows; ++row) {
                    const auto pick =
                        RandomSet::singleInRange(0, static_cast<int>(codes.size()) - 1);
                    machine->SetSymbol(reel, row, codes[static_cast<std::size_t>(pick)]);
                }
            }
            // Kind, bet and lines step with different periods, so they combine in many ways. On a
            // 25-line machine, window 7 is a RESPIN at bet 2 on 8 lines.
            machine->spinType = kinds[window % 5];
            machine->SetSpinBet(1 + window % 3);
            machine->spinLineLevel = 1 + window % machine->numberOfLines();
            machine->Tally();
            machine->AddFreespinScatter();
            machine->AddMinigameScatter();
            // The forced scatters change the window after the first tally, so it is counted again
            // before the results are acted on and paid.
            machine->Tally();
            machine->ActuateResults();
            machine->SetFinalPayout();
            machine->SetBigWin();
            ExpectSane(*machine, "window " + std::to_string(window));
            // Without this, tokens would pile up over the 400 windows and the size check would
            // measure the pile: 100 triggers of ten free spins already reach its limit of 1000.
            machine->ClearTokens();
        }
    }
}

}  // namespace
}  // namespace zentorra
