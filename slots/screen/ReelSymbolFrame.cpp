/*
 * Builds a frame of three coloured looks around a cell's symbol and switches between them by rank.
 * Create makes the looks hidden, so nothing shows until SetFrame picks one. Both walk the looks in
 * the same order, where index i stands for rank i + 1.
 */
#include "slots/screen/ReelSymbolFrame.h"

#include <fmt/format.h>

#include <array>

#include "engine/log/Log.h"
#include "engine/ui/Transform.h"
#include "ui/WindowBuilder.h"

namespace zentorra {

namespace {

// Gold, silver and bronze for ranks 1 to 3.
constexpr std::array<engine::ui::Color, 3> kRankColours{{
    {0.98f, 0.78f, 0.2f, 1},
    {0.8f, 0.82f, 0.86f, 1},
    {0.8f, 0.5f, 0.25f, 1},
}};

}  // namespace

ReelSymbolFrame& ReelSymbolFrame::Create(engine::GameObject& cell, engine::ui::Vec2 symbolSize,
                                         int depth) {
    engine::GameObject& object = windows::AddChild(cell, "frame");
    auto& made = object.AddComponent<ReelSymbolFrame>();
    // The margin counts on both sides: a symbol of 140 x 105 gets looks of 152 x 117.
    const engine::ui::Vec2 size{symbolSize.x + 2 * kMargin, symbolSize.y + 2 * kMargin};
    std::array<engine::Ref<engine::ui::UISprite>*, 3> looks{&made.rank1, &made.rank2, &made.rank3};
    for (std::size_t i = 0; i < looks.size(); ++i) {
        auto& look = windows::AddSprite(object, fmt::format("rank{}", i + 1), {}, size,
                                        kRankColours[i], depth);
        look.gameObject().SetActive(false);
        *looks[i] = engine::Ref<engine::ui::UISprite>(&look);
    }
    return made;
}

void ReelSymbolFrame::Awake() {
    // Centres the looks that are already set on the frame object; empty references are skipped.
    for (const auto* look : {&rank1, &rank2, &rank3}) {
        if (*look) engine::ui::Transform::Of((*look)->gameObject()).SetLocalPosition({});
    }
}

void ReelSymbolFrame::SetFrame(int rank) {
    // A bad rank returns before anything is switched, so the look shown so far stays.
    if (rank < 1 || rank > 3) {
        engine::log::Warning(fmt::format("Frame rank {} not supported", rank));
        return;
    }
    const std::array<const engine::Ref<engine::ui::UISprite>*, 3> looks{&rank1, &rank2, &rank3};
    for (std::size_t i = 0; i < looks.size(); ++i) {
        if (*looks[i]) (*looks[i])->gameObject().SetActive(static_cast<int>(i) + 1 == rank);
    }
    if (glowEffect) glowEffect->SetActive(false);
}

}  // namespace zentorra
