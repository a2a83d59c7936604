// A frame of the open store with a receipt on show: the store's window queue, the receipt
// queue and the screen's widgets, headless. Every allocation made while the frames run is
// counted, so a frame that allocates shows in the "allocations per frame" counter.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "AllocationCount.h"
#include "app/App.h"
#include "app/player/Player.h"
#include "engine/loop/HeadlessWorld.h"
#include "store/StoreConfig.h"
#include "store/StoreController.h"
#include "store/screen/StoreReceipts.h"
#include "store/screen/StoreTemplates.h"
#include "store/screen/StoreViewUI.h"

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
    const long before = zentorra::bench::AllocationCount();
    long frames = 0;
    for (auto _ : state) {
        world.StepFrames(1);
        ++frames;
    }
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(zentorra::bench::AllocationCount() - before));
    state.counters["frames"] = benchmark::Counter(static_cast<double>(frames));
    if (!view->storeReceiptQueue->gameObject().ActiveInHierarchy()) {
        state.SkipWithError("the receipt closed while the frames ran");
    }
}
BENCHMARK(BM_OpenStoreFrameWithAReceipt);

}  // namespace
