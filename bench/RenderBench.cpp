// One off-screen frame of a busy screen: 2,000 widgets, each a quad and a label.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/log/Log.h"
#include "engine/render/SdlRenderer.h"

namespace {

constexpr int kWidgets = 2000;
constexpr int kColumns = 50;
constexpr int kWidth = 1280;
constexpr int kHeight = 720;

using engine::render::DrawList;
using engine::render::Quad;
using engine::render::Rgba;
using engine::render::Text;
using engine::render::TextLine;
using engine::render::Vec2;

// A grid of widgets: every other one a sprite (a placeholder tile), the rest gradient panels,
// each with a label of its own.
DrawList BusyScreen() {
    DrawList frame;
    frame.width = kWidth;
    frame.height = kHeight;
    constexpr float kCellWidth = static_cast<float>(kWidth) / kColumns;
    constexpr float kCellHeight = static_cast<float>(kHeight) / (kWidgets / kColumns);
    for (int i = 0; i < kWidgets; ++i) {
        const float x = static_cast<float>(i % kColumns) * kCellWidth;
        const float y = static_cast<float>(i / kColumns) * kCellHeight;
        Quad quad;
        quad.corners = {Vec2{x, y}, Vec2{x + kCellWidth - 1, y},
                        Vec2{x + kCellWidth - 1, y + kCellHeight - 1},
                        Vec2{x, y + kCellHeight - 1}};
        quad.colors = {Rgba{0.9F, 0.3F, 0.2F, 1}, Rgba{0.9F, 0.3F, 0.2F, 1},
                       Rgba{0.2F, 0.3F, 0.9F, 0.8F}, Rgba{0.2F, 0.3F, 0.9F, 0.8F}};
        if (i % 2 == 0) {
            quad.sprite = "Symbol" + std::to_string(i % 12);
        }
        frame.commands.emplace_back(std::move(quad));

        Text label;
        label.fontSize = 10;
        label.lineWidth = kCellWidth;
        label.align = engine::render::TextAlign::Center;
        label.lines.push_back(TextLine{{{std::to_string(i), Rgba{1, 1, 1, 1}}}, Vec2{x, y + 4}});
        frame.commands.emplace_back(std::move(label));
    }
    return frame;
}

void BM_OffscreenFrameOf2000Widgets(benchmark::State& state) {
    engine::log::SetEcho(false);
    const DrawList frame = BusyScreen();
    auto renderer = engine::render::SdlRenderer::Offscreen();
    renderer->Render(frame);  // the text and sprite labels are drawn once, then reused
    for (auto _ : state) {
        renderer->Render(frame);
    }
    state.SetItemsProcessed(state.iterations() * kWidgets);
}
BENCHMARK(BM_OffscreenFrameOf2000Widgets)->Unit(benchmark::kMillisecond);

}  // namespace
