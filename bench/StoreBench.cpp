// A frame of the open store with a receipt on show: the store's window queue, the receipt
// queue and the screen's widgets, headless. Every allocation made while the frames run is
// counted, so a frame that allocates shows in the "allocations per frame" counter.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "app/App.h"
#include "app/player/Player.h"
#include "engine/loop/HeadlessWorld.h"
#include "store/StoreConfig.h"
#include "store/StoreController.h"
#include "store/screen/StoreReceipts.h"
#include "store/screen/StoreTemplates.h"
#include "store/screen/StoreViewUI.h"

namespace {

std::atomic<long> allocations{0};

}  // namespace

// The counting operator new hands out malloc's memory, so its delete frees it; GCC cannot see
// that pairing where the benchmark library's registration inlines both.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}

void* operator new[](std::size_t size) {
    return operator new(size);
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete[](void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace {

void BM_OpenStoreFrameWithAReceipt(benchmark::State& state) {
    engine::HeadlessWorld world;
    auto& object = engine::GameObject::Create("App");
    auto& player = object.AddComponent<zentorra::Player>();
    object.AddComponent<zentorra::App>().playerData = &player;
    zentorra::StoreConfig::Install();
    zentorra::RegisterStoreTemplates();
    zentorra::StoreViewUI* view = zentorra::StoreViewUI::GetInstance();
    if (view == nullptr) {
        state.SkipWithError("the store was not built");
        return;
    }
    view->OpenStore(zentorra::Consumable::credits);
    world.RunFor(1.0);
    view->ShowReceipts({{zentorra::Consumable::credits, engine::Decimal(3600), 1,
                         zentorra::ReceiptType::PURCHASE}},
                       true);
    // The receipt takes its first frames to come up and draw its texts.
    world.StepFrames(3);
    if (!view->storeReceiptQueue->gameObject().ActiveInHierarchy()) {
        state.SkipWithError("the receipt is not on show");
        return;
    }
    const long before = allocations.load();
    long frames = 0;
    for (auto _ : state) {
        world.StepFrames(1);
        ++frames;
    }
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(allocations.load() - before));
    state.counters["frames"] = benchmark::Counter(static_cast<double>(frames));
    if (!view->storeReceiptQueue->gameObject().ActiveInHierarchy()) {
        state.SkipWithError("the receipt closed while the frames ran");
    }
}
BENCHMARK(BM_OpenStoreFrameWithAReceipt);

}  // namespace
