// A frame of a busy scene and notification delivery.
#include <benchmark/benchmark.h>

#include "app/core/NotificationCenter.h"
#include "engine/log/Log.h"
#include "engine/loop/HeadlessWorld.h"

namespace {

// The first kRoutines of these behaviours also carry a coroutine, so 1,000 tick and resume while
// the other 9,000 only tick.
constexpr int kBehaviours = 10000;
constexpr int kRoutines = 1000;
constexpr int kObservers = 100;

class Ticker : public engine::Behaviour {
public:
    long ticks = 0;

protected:
    void Update() override { ++ticks; }
};

// Loops without end, adding one per resumption. The coroutine keeps a reference, not a copy, so
// the counter has to outlive the last resumption.
engine::Routine EveryFrame(long& count) {
    for (;;) {
        co_await engine::WaitForFrames{1};
        ++count;
    }
}

engine::Routine EveryTenthOfASecond(long& count) {
    for (;;) {
        co_await engine::WaitForSeconds{0.1};
        ++count;
    }
}

void BM_FrameOfBusyScene(benchmark::State& state) {
    engine::log::SetEcho(false);
    engine::HeadlessWorld world;
    long resumed = 0;
    for (int i = 0; i < kBehaviours; ++i) {
        auto& ticker = world.Spawn<Ticker>("Ticker" + std::to_string(i));
        if (i < kRoutines) {
            // Even indexes wait a frame and odd ones a tenth of a second, 500 of each. At 60 steps
            // a second the second kind wakes about every sixth step, so a step resumes 500
            // routines plus some 83 on average.
            ticker.StartCoroutine(i % 2 == 0 ? EveryFrame(resumed) : EveryTenthOfASecond(resumed));
        }
    }
    world.StepFrames(1);  // the start phase
    for (auto _ : state) world.GetEngine().Step(1.0 / 60.0);
    benchmark::DoNotOptimize(resumed);
    state.SetItemsProcessed(state.iterations());
    state.counters["behaviours"] = kBehaviours;
    state.counters["routines"] = kRoutines;
    // An inverted rate is time per iteration: 600 frames in 3 seconds show as 0.005 s.
    state.counters["frame"] =
        benchmark::Counter(static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    engine::log::SetEcho(true);
}
BENCHMARK(BM_FrameOfBusyScene)->Unit(benchmark::kMicrosecond);

class Display : public engine::Behaviour {
public:
    long updates = 0;
    void UpdatePlayerStats(const zentorra::Notification&) { ++updates; }

protected:
    // AddObserver is handed an object and a notification but no method; the method is tied to its
    // name here.
    void Awake() override { Answers("UpdatePlayerStats", &Display::UpdatePlayerStats); }
};

void BM_PostToObservers(benchmark::State& state) {
    engine::log::SetEcho(false);
    engine::HeadlessWorld world;
    auto* centre = zentorra::NotificationCenter::DefaultCenter();
    for (int i = 0; i < kObservers; ++i) {
        auto& display = world.Spawn<Display>("Display" + std::to_string(i));
        centre->AddObserver(display.Self(), zentorra::notification::UpdatePlayerStats);
    }
    for (auto _ : state)
        centre->PostNotification(nullptr, zentorra::notification::UpdatePlayerStats);
    // One post goes out to 100 observers, so 2,000 iterations count as 200,000 deliveries and the
    // counter shows the time of one delivery, not of one post.
    const auto deliveries = static_cast<double>(state.iterations()) * kObservers;
    state.SetItemsProcessed(static_cast<std::int64_t>(deliveries));
    state.counters["delivery"] =
        benchmark::Counter(deliveries, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    engine::log::SetEcho(true);
}
BENCHMARK(BM_PostToObservers)->Unit(benchmark::kMicrosecond);

}  // namespace
