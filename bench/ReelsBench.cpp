// One frame of a spinning Tessel1 screen: the engine's update (reels, ring, tweens, routines)
// and the draw list, headless; and the same frame drawn by the off-screen renderer.
#include <benchmark/benchmark.h>

#include "MachineScreenWorld.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SpriteArt.h"
#include "slots/screen/ReelsManager.h"
#include "ui/CurrentLevel.h"
#include "ui/GamePictures.h"

namespace {

// A Tessel1 screen whose reels spin and never stop: the spin time is out of reach.
class SpinningTessel1 : public zentorra::bench::MachineScreenWorld {
public:
    SpinningTessel1() {
        zentorra::ReelsManager::Instance()->animConfig.spinTime = 1e9f;
        world().StepFrames(1);
        zentorra::ReelsManager::Instance()->SpinButtonPressed();
        world().RunFor(0.5);  // every wind-up has ended
    }
};

void BM_SpinningTessel1Frame(benchmark::State& state) {
    SpinningTessel1 screen;
    for (auto _ : state) {
        benchmark::DoNotOptimize(screen.Frame());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SpinningTessel1Frame)->Unit(benchmark::kMicrosecond);

// Argument 0: every sprite a labelled tile; 1: the game's pictures, as it ships.
void BM_SpinningTessel1FrameOffscreen(benchmark::State& state) {
    SpinningTessel1 screen;
    zentorra::CurrentLevelInfo tessel1;
    tessel1.levelName = "Tessel1";
    if (state.range(0) == 1) {
        zentorra::SetCurrentLevelSource({[&tessel1] { return &tessel1; }, [] { return true; }, {}});
        zentorra::InstallGamePictures();
    }
    auto renderer = engine::render::SdlRenderer::Offscreen();
    renderer->Render(screen.Frame());  // tiles and pictures are made once, then reused
    for (auto _ : state) {
        renderer->Render(screen.Frame());
    }
    state.SetItemsProcessed(state.iterations());
    state.SetLabel(state.range(0) == 1 ? "pictures" : "tiles");
    engine::render::SpriteArt::Reset();
}
BENCHMARK(BM_SpinningTessel1FrameOffscreen)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
