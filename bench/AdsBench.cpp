// A gameplay frame with and without the advert objects (settings, mediation bridge over its
// stand-in, rewarded videos, interstitial scheduler, banner, native callbacks). The objects must
// cost next to nothing per frame and allocate nothing: "allocs/frame" counts the heap
// allocations of the measured frames, and a frame that allocates fails the run.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "AllocationCount.h"
#include "ads/AdsInstall.h"
#include "ads/AdsManager.h"
#include "app/App.h"
#include "app/core/NotificationCenter.h"
#include "app/player/Player.h"
#include "app/player/PlayerScore.h"
#include "engine/log/Log.h"
#include "engine/loop/HeadlessWorld.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Prefs.h"
#include "engine/time/Clock.h"
#include "platform/MediationSdk.h"

namespace {

// Turns on interstitials, banner and rewarded videos, with level 1 as the threshold of the last
// two, so that the measured frames include active adverts.
constexpr const char* kKnob =
    R"({"android_minutes_displayAd":1,"interstitial_ads":{"on_level":{"seconds":3600}},)"
    R"("banner_ads":{"enabled":true,"level":1},"video_ads":{"enabled":true,"level":1},)"
    R"("video_ad_reward":"25"})";

// Both benchmarks share this body, and the library may call it several times with growing
// iteration counts; each call builds its own world. The scoped preferences, clock and mediation
// are declared before the world, so they are destroyed after it and outlast its objects.
void GameplayFrame(benchmark::State& state, bool withAdverts) {
    engine::log::SetEcho(false);
    engine::Prefs::Scoped prefs(engine::Prefs::InMemory());
    engine::Clock::Scoped clock(
        std::make_unique<engine::ManualClock>(engine::DateTime::UnixEpoch.AddSeconds(1.7e9)));
    platform::MediationSdk::Scoped mediation(platform::MediationSdk::MakeDefault());
    engine::HeadlessWorld world;
    // Stored before the adverts are installed and the scene is loaded, so the setting is there
    // when they start. The run without adverts gets it too, which leaves the advert calls as the
    // only difference.
    engine::Prefs::Current().SetString(zentorra::AdsManager::kKnobKey, kKnob);
    if (withAdverts) zentorra::InstallAds();
    // The builder captures the flag by value and creates the player and app before the advert
    // objects.
    engine::SceneManager::RegisterScene("MainScene", [withAdverts] {
        auto& object = engine::GameObject::Create("App");
        auto& player = object.AddComponent<zentorra::Player>();
        object.AddComponent<zentorra::App>().playerData = &player;
        engine::GameObject::Create("Score").AddComponent<zentorra::PlayerScore>();
        if (withAdverts) zentorra::BuildAdsObjects();
    });
    engine::SceneManager::LoadScene("MainScene");
    zentorra::NotificationCenter::DefaultCenter()->PostNotification(
        nullptr, zentorra::notification::OnDataReady);
    world.StepFrames(600);  // start-up, the first loads, the banner
    long frames = 0;
    // Read after the warm-up, so allocations made by start-up and first loads stay out of the
    // figure.
    const long before = zentorra::bench::AllocationCount();
    for (auto _ : state) {
        world.GetEngine().Step(1.0 / 60.0);
        ++frames;
    }
    const long allocated = zentorra::bench::AllocationCount() - before;
    state.counters["allocs/frame"] = static_cast<double>(allocated) / static_cast<double>(frames);
    // The inverted rate is time per frame: 1000 frames in 0.5 s show as 0.0005 s.
    state.counters["frame"] =
        benchmark::Counter(static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    // Tests the total and not the average, so a single allocation in a million frames still fails.
    // The run without adverts only reports its count.
    if (withAdverts && allocated > 0) state.SkipWithError("the advert objects allocate per frame");
    engine::log::SetEcho(true);
}

void BM_GameplayFrameWithoutAdverts(benchmark::State& state) {
    GameplayFrame(state, false);
}
void BM_GameplayFrameWithAdverts(benchmark::State& state) {
    GameplayFrame(state, true);
}

}  // namespace

// Both use the same unit, so the difference between the two rows is the adverts' cost per frame.
BENCHMARK(BM_GameplayFrameWithoutAdverts)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GameplayFrameWithAdverts)->Unit(benchmark::kMicrosecond);
