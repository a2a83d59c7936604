// One natural spin of each machine (roll, tally, payout), and the Tessel3 stop draw alone.

#include <benchmark/benchmark.h>

#include "engine/random/SlotRandom.h"
#include "slots/engine/SlotMachine.h"
#include "slots/engine/SlotSimulator.h"
#include "slots/engine/SpinContext.h"
#include "slots/machines/Tessel3SlotMachine.h"

namespace {

using zentorra::SlotMachine;
using zentorra::SpinType;

// A seasoned player with no balance to guard: no outcome control, no engine.
class NaturalContext final : public zentorra::SpinContext {
public:
    std::int32_t PlayerLevel() const override { return 20; }
    Decimal PlayerCredits() const override { return 1000; }
    Decimal SelectedBet() const override { return 1; }
    bool BetSelectionLocked() const override { return locked_; }
    void LockBetSelection() override { locked_ = true; }
    void UnlockBetSelection() override { locked_ = false; }
    bool HasPowerSpins() const override { return false; }
    bool PowerUpActive() const override { return false; }
    Decimal PowerUpMultiplier() const override { return 1; }
    Decimal BonusSpinWinnings() const override { return 0; }
    void AddBonusSpinWinnings(const Decimal&) override {}
    Decimal BonusSpinMaxWinnings() const override { return 1000; }
    float UnitValue() override { return 0.5f; }
    bool Settled() const override { return true; }

private:
    bool locked_ = false;
};

void NaturalSpins(benchmark::State& state, zentorra::MachineType type) {
    zentorra::SlotRandom::SeedAll(1);
    NaturalContext context;
    auto machine = SlotMachine::CreateMachine(type);
    machine->BindContext(context);
    for (auto _ : state) {
        machine->InsertToken(SpinType::NORMAL, 1, 1);
        machine->RunMachineReelsSpinning();
        machine->RunMachineReelsStopped();
        machine->RunMachinePayout();
        machine->ClearTokens();  // free spins won are not played here
        benchmark::DoNotOptimize(machine->finalCreditPayout);
    }
    state.SetItemsProcessed(state.iterations());
}
// One a machine type, by the name the simulator and the logs give it.
const bool kNaturalSpinsRegistered = [] {
    for (const zentorra::MachineType type : zentorra::SimulatedMachines()) {
        benchmark::RegisterBenchmark(("NaturalSpins/" + zentorra::MachineTypeName(type)).c_str(),
                                     NaturalSpins, type);
    }
    return true;
}();

// The draw of one stop combination from the low table.
void BM_Tessel3Draw(benchmark::State& state) {
    zentorra::SlotRandom::SeedAll(1);
    auto machine = SlotMachine::Make<zentorra::Tessel3SlotMachine>();
    const std::int32_t total = zentorra::Tessel3SlotMachine::kTableTotals[0];
    for (auto _ : state) {
        const std::int32_t draw = zentorra::RandomSet::singleInRange(1, total);
        benchmark::DoNotOptimize(machine->CombinationOf(0, draw));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Tessel3Draw);

}  // namespace
