// One frame of a busy screen: 2,000 widgets under ten panels (sprites of every kind and
// labels with colour tags), a tenth of them fading, updated and collected into a draw list.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/log/Log.h"
#include "engine/loop/HeadlessWorld.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Transform.h"
#include "engine/ui/UIDraw.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweens.h"

namespace {

constexpr int kPanels = 10;
constexpr int kWidgetsPerPanel = 200;

using engine::GameObject;
using engine::ui::Transform;

std::shared_ptr<engine::ui::UIAtlas> BenchAtlas() {
    auto atlas = std::make_shared<engine::ui::UIAtlas>("Bench");
    engine::ui::AtlasSprite frame;
    frame.name = "Frame";
    frame.width = 32;
    frame.height = 32;
    // Borders of 8 on a 32 by 32 frame leave a 16 by 16 centre.
    frame.borderLeft = frame.borderRight = frame.borderTop = frame.borderBottom = 8;
    atlas->AddSprite(frame);
    return atlas;
}

// The index runs on from panel to panel, 0 to 1999, so names, depths and grid places don't repeat.
// Index 45 falls in column 5 of row 2, at x = 5 * 60 - 600 = -300 and y = 2 * 30 - 300 = -240.
void AddWidget(GameObject& panel, int index, const std::shared_ptr<engine::ui::UIAtlas>& atlas) {
    GameObject& object = GameObject::Create("W" + std::to_string(index));
    object.SetParent(&panel);
    Transform::Of(object).SetLocalPosition(
        {static_cast<float>(index % 20) * 60 - 600, static_cast<float>(index / 20) * 30 - 300, 0});
    // Every fourth widget is a label; index 7 reads "Win [ffcc00]875[-] coins". As remainder 3 is
    // taken here, the cast to a sprite type below sees only 0, 1 and 2.
    if (index % 4 == 3) {
        auto& label = object.AddComponent<engine::ui::UILabel>();
        label.SetDimensions(18, 18);
        label.SetText("Win [ffcc00]" + std::to_string(index * 125) + "[-] coins");
        label.SetDepth(index);
    } else {
        auto& sprite = object.AddComponent<engine::ui::UISprite>();
        sprite.SetAtlas(atlas);
        sprite.SetSpriteName("Frame");
        sprite.SetDimensions(56, 26);
        sprite.SetDepth(index);
        sprite.SetType(static_cast<engine::ui::UISprite::Type>(index % 4));
        sprite.SetFillAmount(0.6F);
    }
    // Multiples of ten are even and labels have odd indexes, so only sprites fade. PingPong sends
    // the fade back and forth, which keeps these widgets changing however many frames are
    // measured.
    if (index % 10 == 0) {
        auto& fade = engine::ui::TweenAlpha::Begin(object, 2, 0.2F);
        fade.style = engine::ui::UITweener::Style::PingPong;
    }
}

void BM_UiFrame(benchmark::State& state) {
    engine::log::SetEcho(false);
    engine::HeadlessWorld world;
    auto& root = engine::ui::UIRoot::Create();
    const auto atlas = BenchAtlas();
    int index = 0;
    for (int p = 0; p < kPanels; ++p) {
        GameObject& panel = GameObject::Create("Panel" + std::to_string(p));
        panel.SetParent(&root.gameObject());
        auto& component = panel.AddComponent<engine::ui::UIPanel>();
        component.SetDepth(p);
        // Half of the panels clip, so both the clipped and the unclipped path are part of the
        // frame.
        if (p % 2 == 0) {
            component.SetClipping(engine::ui::Clipping::AlphaClip);
            component.SetClipRange({0, 0, 1000, 500});
        }
        for (int w = 0; w < kWidgetsPerPanel; ++w) AddWidget(panel, index++, atlas);
    }
    engine::render::DrawList list;
    // The first frame of the new widgets is stepped before the timed loop, to keep its set-up cost
    // out of the result.
    world.StepFrames(1);
    for (auto _ : state) {
        world.StepFrames(1);
        engine::ui::FillDrawList(list);
        benchmark::DoNotOptimize(list.commands.data());
    }
    // Read after the loop, so this is the list as the last frame left it, not a sum over the
    // frames.
    state.counters["commands"] = static_cast<double>(list.commands.size());
}
BENCHMARK(BM_UiFrame)->Unit(benchmark::kMillisecond);

}  // namespace
