// One frame of a spinning Tessel1 screen: the engine's update (reels, ring, tweens, routines)
// and the draw list, headless; and the same frame drawn by the off-screen renderer.
#include <benchmark/benchmark.h>

#include "MachineScreenWorld.h"
#include "engine/render/SdlRenderer.h"
#include "slots/engine/ReelsManager.h"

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
