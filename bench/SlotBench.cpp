// One natural spin of each machine (roll, tally, payout), and the Tessel3 stop draw alone.

#include <benchmark/benchmark.h>

#include "engine/random/SlotRandom.h"
#include "slots/machines/Tessel3SlotMachine.h"
#include "slots/rules/SlotMachine.h"
#include "slots/rules/SpinContext.h"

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
BENCHMARK_CAPTURE(NaturalSpins, Tessel1, zentorra::MachineType::Tessel1);
BENCHMARK_CAPTURE(NaturalSpins, Tessel2, zentorra::MachineType::Tessel2);
BENCHMARK_CAPTURE(NaturalSpins, Tessel3, zentorra::MachineType::Tessel3);
BENCHMARK_CAPTURE(NaturalSpins, Tessel4, zentorra::MachineType::Tessel4);
BENCHMARK_CAPTURE(NaturalSpins, MysteryStacks, zentorra::MachineType::MysteryStacks);
BENCHMARK_CAPTURE(NaturalSpins, FiveStar, zentorra::MachineType::FiveStar);
BENCHMARK_CAPTURE(NaturalSpins, Pyramid, zentorra::MachineType::Pyramid);
BENCHMARK_CAPTURE(NaturalSpins, Casino, zentorra::MachineType::Casino);
BENCHMARK_CAPTURE(NaturalSpins, WaysOne, zentorra::MachineType::WaysOne);
BENCHMARK_CAPTURE(NaturalSpins, Tumbler, zentorra::MachineType::Tumble);
BENCHMARK_CAPTURE(NaturalSpins, Starlume, zentorra::MachineType::Starlume);
BENCHMARK_CAPTURE(NaturalSpins, GoldenDragon, zentorra::MachineType::GoldenDragon);
BENCHMARK_CAPTURE(NaturalSpins, Quorin, zentorra::MachineType::Quorin);
BENCHMARK_CAPTURE(NaturalSpins, Werewolf, zentorra::MachineType::Werewolf);
BENCHMARK_CAPTURE(NaturalSpins, ReelsOne, zentorra::MachineType::ReelsOne);
BENCHMARK_CAPTURE(NaturalSpins, Stacked, zentorra::MachineType::Stacked);
BENCHMARK_CAPTURE(NaturalSpins, FierySevens, zentorra::MachineType::FierySevens);
BENCHMARK_CAPTURE(NaturalSpins, Knight, zentorra::MachineType::Knight);
BENCHMARK_CAPTURE(NaturalSpins, ZarovoduCity, zentorra::MachineType::ZarovoduCity);
BENCHMARK_CAPTURE(NaturalSpins, BirthdayParty, zentorra::MachineType::BirthdayParty);
BENCHMARK_CAPTURE(NaturalSpins, Chicken, zentorra::MachineType::Chicken);
BENCHMARK_CAPTURE(NaturalSpins, FortunateWheel, zentorra::MachineType::FortunateWheel);
BENCHMARK_CAPTURE(NaturalSpins, WealthGod, zentorra::MachineType::WealthGod);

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
