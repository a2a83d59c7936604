// One frame of the lobby's wheel: 30 tiles, each with an alpha fade and a tilt, the wheel
// coasting so that every physics step moves, places and fades every tile.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/fx/HingeJoint.h"
#include "engine/log/Log.h"
#include "engine/loop/HeadlessWorld.h"
#include "engine/render/DrawList.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Transform.h"
#include "engine/ui/UIDraw.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "ui/carousel/UICarousel.h"
#include "ui/carousel/UICarouselItems.h"

namespace {

// The benchmark builds exactly this many tiles, so its times compare only between runs with the
// same count.
constexpr int kTiles = 30;

using engine::GameObject;

// The scene is built and set turning before the loop, so the timed part is one 0.02 s step plus
// filling the draw list. The log echo is a process-wide switch: it is off before the first object
// is made and on again for whatever runs next.
void BM_CarouselFrame(benchmark::State& state) {
    engine::log::SetEcho(false);
    engine::HeadlessWorld world;
    auto& root = engine::ui::UIRoot::Create();
    auto& wheel = GameObject::Create("Carousel");
    wheel.SetParent(&root.gameObject());
    auto& hinge = wheel.AddComponent<engine::fx::HingeJoint>();
    hinge.angularDrag = 0;  // keeps turning for the whole run
    for (int i = 0; i < kTiles; ++i) {
        auto& tile = GameObject::Create("Tile" + std::to_string(i));
        tile.SetParent(&wheel);
        tile.AddComponent<engine::ui::BoxCollider>().SetSize({180, 240, 1});
        auto& art = GameObject::Create("Machine" + std::to_string(i));
        art.SetParent(&tile);
        auto& sprite = art.AddComponent<engine::ui::UISprite>();
        sprite.SetDimensions(180, 240);
        // The fade gets its sprite here but not its carousel, since no UICarousel exists until
        // this loop has ended.
        tile.AddComponent<zentorra::UICarouselItemAlpha>().targets = {&sprite};
        tile.AddComponent<zentorra::UICarouselItemTiltAngle>().rotationalTarget = &art;
    }
    auto& carousel = wheel.AddComponent<zentorra::UICarousel>();
    carousel.hingeJoint = &hinge;
    carousel.springSnapAtVelocity = 0;  // coast, never snap
    // A second pass, now that there is a carousel to point at. Every direct child of the wheel
    // must carry a UICarouselItemAlpha, as the pointer is used directly; the Machine objects are
    // grandchildren and are not visited.
    for (GameObject* tile : wheel.Children()) {
        tile->GetComponent<zentorra::UICarouselItemAlpha>()->carousel = &carousel;
    }
    // These frames run before the wheel is set turning, which keeps first-frame work out of the
    // timing.
    world.StepFrames(2);
    hinge.SetAngularVelocity(90);
    engine::render::DrawList list;
    for (auto _ : state) {
        world.StepFrames(1, 0.02);
        engine::ui::FillDrawList(list);
        benchmark::DoNotOptimize(list.commands.size());
    }
    engine::log::SetEcho(true);
}
BENCHMARK(BM_CarouselFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
