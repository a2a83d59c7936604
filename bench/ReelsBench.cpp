// One frame of a spinning Tessel1 screen: the engine's update (reels, ring, tweens, routines)
// and the draw list, headless; and the same frame drawn by the off-screen renderer.
#include <benchmark/benchmark.h>

#include "app/App.h"
#include "app/player/Player.h"
#include "app/player/PlayerScore.h"
#include "engine/log/Log.h"
#include "engine/loop/HeadlessWorld.h"
#include "engine/render/DrawList.h"
#include "engine/render/SdlRenderer.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UIDraw.h"
#include "slots/engine/BrevantoGame.h"
#include "slots/engine/ReelsManager.h"
#include "slots/engine/SlotsEngine.h"
#include "slots/screen/SlotsGameScene.h"

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

// A Tessel1 screen whose reels spin and never stop: the spin time is out of reach.
class SpinningTessel1 {
public:
    SpinningTessel1() {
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
        zentorra::ReelsManager::Instance()->animConfig.spinTime = 1e9f;
        world_.StepFrames(1);
        zentorra::ReelsManager::Instance()->SpinButtonPressed();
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

void BM_SpinningTessel1Frame(benchmark::State& state) {
    SpinningTessel1 screen;
    for (auto _ : state) {
        benchmark::DoNotOptimize(screen.Frame());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SpinningTessel1Frame)->Unit(benchmark::kMicrosecond);

void BM_SpinningTessel1FrameOffscreen(benchmark::State& state) {
    SpinningTessel1 screen;
    auto renderer = engine::render::SdlRenderer::Offscreen();
    renderer->Render(screen.Frame());  // the placeholder tiles are made once, then reused
    for (auto _ : state) {
        renderer->Render(screen.Frame());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SpinningTessel1FrameOffscreen)->Unit(benchmark::kMicrosecond);

}  // namespace
