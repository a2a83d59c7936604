// Headless frames of the machine screen: mid-spin with one of every screen behaviour on it (the
// HUD, the spin controls, the bet list, the visibility and machine-bound behaviours, the
// full-screen fades), and during a win's presentation (every cell's box lit while the lines take
// turns, five stacks of coins in flight, two count-ups); the engine's update and the draw list.
#include <benchmark/benchmark.h>

#include <vector>

#include "AllocationCount.h"
#include "MachineScreenWorld.h"
#include "app/core/NotificationCenter.h"
#include "engine/core/Find.h"
#include "engine/ui/UIButton.h"
#include "slots/screen/CountUpLabels.h"
#include "slots/screen/FullScreenView.h"
#include "slots/screen/GameControlUI.h"
#include "slots/screen/LinesManager.h"
#include "slots/screen/MachineBoundWidgets.h"
#include "slots/screen/MiniGameHolds.h"
#include "slots/screen/ReelsManager.h"
#include "slots/screen/SpinButton.h"
#include "slots/screen/SpinStateBehaviours.h"
#include "slots/screen/WinBoxes.h"
#include "ui/WindowBuilder.h"
#include "ui/coins/CoinStacks.h"

namespace {

using engine::GameObject;
using zentorra::bench::MachineScreenWorld;

void AddEveryBehaviour(GameObject& screen) {
    namespace z = zentorra;
    namespace w = zentorra::windows;
    auto& button = w::AddButton(screen, "Behaviours", {0, 200, 0}, {80, 40}, "B", [] {});
    GameObject& host = button.gameObject();
    host.AddComponent<z::DisableButtonDuringSpins>();
    host.AddComponent<z::DisableButtonDuringFreespins>();
    host.AddComponent<z::HideOnSpinFinished>();
    host.AddComponent<z::ToggleSpriteOnSpin>();
    host.AddComponent<z::SetAlphaOnFullScreen>();
    host.AddComponent<z::SetColorFromMachineTheme>();
    host.AddComponent<z::HideDuringBetLock>();
    auto& label = w::AddLabel(screen, "Variable", {0, 160, 0}, 20);
    label.gameObject().AddComponent<z::SetLabelToMachineVariable>();
    label.gameObject().AddComponent<z::ToggleLabelOnSpin>();
    auto& faded = w::AddSprite(screen, "Faded", {0, 120, 0}, {20, 20});
    faded.gameObject().AddComponent<z::HideOnSpinStart>();
    GameObject& badge = w::AddChild(screen, "Badge");
    badge.AddComponent<z::ShowBasedOnCreditsMult>().root = &w::AddChild(badge, "Root");
    w::AddChild(screen, "Backgrounds").AddComponent<z::EnableBasedOnLevel>();
    w::AddChild(screen, "Feature").AddComponent<z::ShowBasedOnSymbolAvailable>();
    w::AddChild(screen, "PowerSpins")
        .AddComponent<z::HideIfPowerSpinsDisabled>()
        .invertNormalLogic = true;
    w::AddChild(screen, "ByMode").AddComponent<z::HideBasedOnGameMode>();
    w::AddChild(screen, "BySets").AddComponent<z::HideBasedOnReelSets>();
    w::AddChild(screen, "BySet").AddComponent<z::HideBasedOnReelSet>();
    w::AddChild(screen, "WaitSpin").AddComponent<z::WaitForSpinComplete>();
}

class MachineScreenMidSpin : public MachineScreenWorld {
public:
    MachineScreenMidSpin() {
        AddEveryBehaviour(*engine::Find("MachineScreen"));
        zentorra::ReelsManager::Instance()->animConfig.spinTime = 1e9f;
        world().StepFrames(2);
        engine::FindObjectOfType<zentorra::SpinButton>()->OnClick();
        world().RunFor(0.5);  // every wind-up has ended
    }
};

void BM_MachineScreenMidSpinFrame(benchmark::State& state) {
    MachineScreenMidSpin screen;
    for (auto _ : state) {
        benchmark::DoNotOptimize(screen.Frame());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MachineScreenMidSpinFrame)->Unit(benchmark::kMicrosecond);

// A win under way that never ends: every cell's box lit on one of three lines, the coins of the
// largest stacks flying for ever, two counts that never reach their targets.
class WinPresentation : public MachineScreenWorld {
public:
    static constexpr int kLines = 3;

    WinPresentation() {
        namespace z = zentorra;
        world().StepFrames(2);
        z::WinBoxes& boxes = *z::WinBoxes::Instance();
        for (int reel = 0; reel < 5; ++reel) {
            for (int row = 0; row < 3; ++row) boxes.AddWinBox(reel, row, row + 1, true);
        }
        z::LinesManager& lines = *z::LinesManager::Instance();
        for (int line = 1; line <= kLines; ++line) lines.AddFlashingLine(line);
        lines.ShowWinningLines();
        z::GeneralCoinStackManager& coins = *z::GameControlUI::Instance()->coinStacks;
        coins.BuildStacks(engine::Decimal(100000000), 1);
        world().RunFor(0.5);  // the boxes are in, the coins stand
        for (const auto& stack : coins.coinStacks) stack->flyTime = 1e9F;
        coins.CashOutStacks();
        GameObject& screen = *engine::Find("MachineScreen");
        for (int i = 0; i < 2; ++i) {
            auto& label = zentorra::windows::AddLabel(screen, "Count", {0, 100.0F * i, 0}, 30);
            auto& count = label.gameObject().AddComponent<z::CountUpLabel>();
            count.uiLabel = &label;
            count.countDuration = 1e9F;
            count.SetText(engine::Decimal(1000000000));
        }
        world().StepFrames(2);
    }

    // The turn of the next line, as the lines' cycle posts it.
    void ChangeLine() {
        zentorra::NotificationCenter::DefaultCenter()->PostNotification(
            nullptr, zentorra::notification::OnWinningLineColorChange);
    }
};

void BM_WinPresentationFrame(benchmark::State& state) {
    WinPresentation screen;
    for (auto _ : state) {
        screen.ChangeLine();
        benchmark::DoNotOptimize(screen.Frame());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_WinPresentationFrame)->Unit(benchmark::kMicrosecond);

// Allocations per line change, none being the aim: the whole post ("allocs") and the boxes'
// own part, every box relit or dimmed ("box_allocs").
void BM_WinPresentationLineChange(benchmark::State& state) {
    WinPresentation screen;
    std::vector<zentorra::WinBoxHighlighter*> boxes;
    for (const auto& column : zentorra::WinBoxes::Instance()->reelWinBoxes) {
        for (const auto& box : column) boxes.push_back(box.Get());
    }
    std::int64_t allocations = 0;
    std::int64_t boxAllocations = 0;
    for (auto _ : state) {
        std::int64_t before = zentorra::bench::AllocationCount();
        screen.ChangeLine();
        allocations += zentorra::bench::AllocationCount() - before;
        before = zentorra::bench::AllocationCount();
        for (zentorra::WinBoxHighlighter* box : boxes) box->OnWinningLineColorChange();
        boxAllocations += zentorra::bench::AllocationCount() - before;
    }
    state.counters["allocs"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    state.counters["box_allocs"] =
        benchmark::Counter(static_cast<double>(boxAllocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_WinPresentationLineChange)->Unit(benchmark::kMicrosecond);

}  // namespace
