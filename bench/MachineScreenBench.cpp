// One headless frame of the machine screen mid-spin with one of every screen behaviour on it:
// the HUD, the spin controls, the bet list, the visibility and machine-bound behaviours, the
// full-screen fades; the engine's update and the draw list.
#include <benchmark/benchmark.h>

#include "app/App.h"
#include "app/player/Player.h"
#include "app/player/PlayerScore.h"
#include "engine/core/Find.h"
#include "engine/log/Log.h"
#include "engine/loop/HeadlessWorld.h"
#include "engine/render/DrawList.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIDraw.h"
#include "slots/engine/BrevantoGame.h"
#include "slots/engine/ReelsManager.h"
#include "slots/engine/SlotsEngine.h"
#include "slots/screen/FullScreenView.h"
#include "slots/screen/MachineBoundWidgets.h"
#include "slots/screen/MiniGameHolds.h"
#include "slots/screen/SlotsGameScene.h"
#include "slots/screen/SpinButton.h"
#include "slots/screen/SpinStateBehaviours.h"
#include "ui/WindowBuilder.h"

namespace {

using engine::GameObject;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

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

class MachineScreenMidSpin {
public:
    MachineScreenMidSpin() {
        engine::log::SetEcho(false);
        engine::ui::Screen::SetSize(kWidth, kHeight);
        auto& object = engine::GameObject::Create("App");
        auto& player = object.AddComponent<zentorra::Player>();
        object.AddComponent<zentorra::App>().playerData = &player;
        engine::GameObject::Create("Score").AddComponent<zentorra::PlayerScore>();
        world_.StepFrames(1);
        player.SetCredits(1000000);
        zentorra::BrevantoGame::levelName = "Tessel1";
        zentorra::SlotsEngine::Instance()->SetMachine(zentorra::MachineType::Tessel1, 1);
        zentorra::BuildSlotsGameScene();
        AddEveryBehaviour(*engine::Find("MachineScreen"));
        zentorra::ReelsManager::Instance()->animConfig.spinTime = 1e9f;
        world_.StepFrames(2);
        engine::FindObjectOfType<zentorra::SpinButton>()->OnClick();
        world_.RunFor(0.5);  // every wind-up has ended
    }
    engine::render::DrawList Frame() {
        world_.StepFrames(1);
        engine::render::DrawList list;
        list.width = kWidth;
        list.height = kHeight;
        engine::ui::FillDrawList(list);
        return list;
    }

private:
    engine::Prefs::Scoped prefs_{engine::Prefs::InMemory()};
    engine::HeadlessWorld world_;
};

void BM_MachineScreenMidSpinFrame(benchmark::State& state) {
    MachineScreenMidSpin screen;
    for (auto _ : state) {
        benchmark::DoNotOptimize(screen.Frame());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MachineScreenMidSpinFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
