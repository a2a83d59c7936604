// The happy-hour question as the game asks it many times a frame: answered from the day's cached
// entry, with the feature locker in the scene, touching no preference store. One brush sample of
// a scratch card on a 1024 x 512 coating, with its one upload.

#include <benchmark/benchmark.h>

#include "app/App.h"
#include "app/player/Player.h"
#include "engine/loop/HeadlessWorld.h"
#include "engine/storage/Prefs.h"
#include "engine/time/Clock.h"
#include "progression/bonuses/SpecialsManager.h"
#include "progression/features/FeatureLocker.h"
#include "progression/vip/ScratchLayer.h"

namespace {

void BM_HappyHourIsActiveCached(benchmark::State& state) {
    engine::Prefs::Scoped prefs(engine::Prefs::InMemory());
    engine::Clock::Scoped clock(
        std::make_unique<engine::ManualClock>(*engine::DateTime::Parse("2024-03-14T17:07:09Z")));
    engine::HeadlessWorld world;
    auto& object = engine::GameObject::Create("App");
    auto& player = object.AddComponent<zentorra::Player>();
    object.AddComponent<zentorra::App>().playerData = &player;
    player.level = 8;
    engine::GameObject::Create("FeatureLocker").AddComponent<zentorra::FeatureLocker>();
    zentorra::SpecialsManager::IsActive("none");
    // From here on a store read would find nothing and make a schedule in this empty store.
    engine::Prefs::Scoped untouched(engine::Prefs::InMemory());
    for (auto _ : state) benchmark::DoNotOptimize(zentorra::SpecialsManager::IsActive("2x_xp"));
    if (engine::Prefs::Current().HasKey(zentorra::SpecialsManager::happy_hour_queue_key)) {
        state.SkipWithError("the cached answer touched the store");
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_ScratchSample(benchmark::State& state) {
    zentorra::ScratchLayer layer(zentorra::MakeSilverLayer(1024, 512));
    const auto uploadsBefore = layer.uploads();
    int x = 20;
    int y = 20;
    for (auto _ : state) {
        benchmark::DoNotOptimize(layer.ScratchPoint(x, y));
        // A finger moving across the card, so most samples clear fresh pixels.
        x = x >= 1000 ? 20 : x + 9;
        if (x == 20) y = y >= 490 ? 20 : y + 30;
    }
    const auto uploads = layer.uploads() - uploadsBefore;
    if (uploads != static_cast<std::uint64_t>(state.iterations()))
        state.SkipWithError("not one upload a sample");
    state.SetItemsProcessed(state.iterations());
    state.SetLabel("one upload a sample");
}

BENCHMARK(BM_HappyHourIsActiveCached);
BENCHMARK(BM_ScratchSample);

}  // namespace
