// The UI framework's per-change and per-frame costs: a layout change reaching 500 saved
// layouts, a frame of 100 anchors that place themselves every frame, and one metric amount.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/decimal/Decimal.h"
#include "engine/log/Log.h"
#include "engine/loop/HeadlessWorld.h"
#include "engine/ui/Transform.h"
#include "engine/ui/UIRoot.h"
#include "ui/anchor/UIAnchor.h"
#include "ui/layout/UISavedLayouts.h"
#include "ui/layout/UISavedLayoutsManager.h"
#include "ui/numbers/MetricSystem.h"

namespace {

using engine::GameObject;

void BM_LayoutChange500SavedLayouts(benchmark::State& state) {
    engine::log::SetEcho(false);
    engine::HeadlessWorld world;
    auto& manager = world.Spawn<zentorra::UISavedLayoutsManager>("Layouts");
    for (int i = 0; i < 500; ++i) {
        auto& layout = world.Spawn<zentorra::UISavedLayoutTransform>("L" + std::to_string(i));
        // Each layout gets a portrait position of its own, while the landscape one keeps its
        // default.
        layout.portraitLayout.position = {static_cast<float>(i), 1, 0};
    }
    // Gives the manager and the layouts a frame to start before the first toggle. No frame is
    // stepped in the timed loop, so only the work done inside ToggleLayouts itself is measured.
    world.StepFrames(1);
    for (auto _ : state) manager.ToggleLayouts();
    engine::log::SetEcho(true);
}
BENCHMARK(BM_LayoutChange500SavedLayouts)->Unit(benchmark::kMicrosecond);

void BM_FrameOf100Anchors(benchmark::State& state) {
    engine::log::SetEcho(false);
    engine::HeadlessWorld world;
    auto& root = engine::ui::UIRoot::Create();
    for (int i = 0; i < 100; ++i) {
        GameObject& object = GameObject::Create("A" + std::to_string(i));
        object.SetParent(&root.gameObject());
        // The remainder spreads the anchors over side values 0 to 8: value 0 gets 12 of the 100
        // and the others 11 each.
        object.AddComponent<zentorra::UIAnchor>().side =
            static_cast<zentorra::UIAnchor::Side>(i % 9);
    }
    // Start-up frames stay outside the timing; the loop then measures frames of anchors already in
    // place.
    world.StepFrames(2);
    for (auto _ : state) world.StepFrames(1);
    engine::log::SetEcho(true);
}
BENCHMARK(BM_FrameOf100Anchors)->Unit(benchmark::kMicrosecond);

void BM_ConvertCurrencyToMetric(benchmark::State& state) {
    // Parsed before the loop so that only the conversion is timed. Each result is dereferenced
    // unchecked, so a new amount must be text that Decimal::Parse accepts.
    const engine::Decimal amounts[] = {*engine::Decimal::Parse("12340000"),
                                       *engine::Decimal::Parse("1234567.89"),
                                       *engine::Decimal::Parse("50000000000")};
    std::size_t i = 0;
    for (auto _ : state) {
        // The index cycles through the three amounts, so the reported time is an average over them
        // and not the cost of one.
        benchmark::DoNotOptimize(
            zentorra::MetricSystem::ConvertCurrencyToMetric(amounts[i++ % 3], 2, 0, 2, 10));
    }
}
BENCHMARK(BM_ConvertCurrencyToMetric)->Unit(benchmark::kNanosecond);

}  // namespace
