// One natural Tessel1 spin: roll, tally, payout.

#include <benchmark/benchmark.h>

#include "engine/random/SlotRandom.h"
#include "slots/engine/SlotMachine.h"
#include "slots/engine/SpinContext.h"

namespace {

using zentorra::SlotMachine;
using zentorra::SpinType;

// A seasoned player with no balance to guard: no outcome control, no engine.
class NaturalContext final : public zentorra::SpinContext {
public:
    std::int32_t PlayerLevel() const override { return 20; }
    Decimal PlayerCredits() const override { return 1000; }
    Decimal SelectedBet() const override { return 1; }
    bool BetSelectionLocked() const override { return false; }
    bool HasPowerSpins() const override { return false; }
    bool PowerUpActive() const override { return false; }
    Decimal PowerUpMultiplier() const override { return 1; }
    Decimal BonusSpinWinnings() const override { return 0; }
    void AddBonusSpinWinnings(const Decimal&) override {}
    Decimal BonusSpinMaxWinnings() const override { return 1000; }
    float UnitValue() override { return 0.5f; }
};

void BM_Tessel1NaturalSpin(benchmark::State& state) {
    zentorra::SlotRandom::SeedAll(1);
    NaturalContext context;
    auto machine = SlotMachine::CreateMachine(zentorra::MachineType::Tessel1);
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
BENCHMARK(BM_Tessel1NaturalSpin);

}  // namespace
