/*
 * Builds and looks up the overlay points, one strip per CreateStrip call. Add fills a strip cell
 * by cell, so the order of those calls decides which row a point answers to. GetSymbolPosition
 * reads that order back, and RepositionStrips runs the anchors that Add stored.
 */
#include "slots/screen/SymbolPositions2D.h"

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "engine/ui/Transform.h"
#include "ui/WindowBuilder.h"

namespace zentorra {

void SymbolPositions2D::PositionStrip::Add(engine::GameObject& t, engine::ui::UICamera* cam) {
    symbolPositions.emplace_back(&t);
    // A strip without a parent still records the cell but makes no point for it, so
    // symbolPositions can be longer than points.
    if (!parent) return;
    engine::GameObject& point =
        windows::AddChild(*parent.Get(), "point", engine::ui::Transform::Of(t).localPosition());
    auto& anchor = point.AddComponent<WorldToScreenSpaceAnchor>();
    anchor.anchorTo = engine::Ref<engine::GameObject>(&t);
    anchor.doOnce = true;
    if (cam != nullptr) anchor.worldCamera = engine::Ref<engine::ui::UICamera>(cam);
    anchor.screenCamera = engine::Ref<engine::ui::UICamera>(engine::ui::UICamera::ForObject(point));
    points.emplace_back(&point);
    anchors.emplace_back(&anchor);
}

SymbolPositions2D::PositionStrip& SymbolPositions2D::CreateStrip() {
    auto strip = std::make_unique<PositionStrip>();
    strip->parent = engine::Ref<engine::GameObject>(&windows::AddChild(gameObject(), "strip"));
    mReels.push_back(std::move(strip));
    return *mReels.back();
}

engine::GameObject* SymbolPositions2D::GetSymbolPosition(int x, int y) const {
    if (x < 0 || static_cast<std::size_t>(x) >= mReels.size()) {
        engine::log::Error(fmt::format("mReels.Count ({}) is < {}", mReels.size(), x));
        return nullptr;
    }
    const auto& points = mReels[static_cast<std::size_t>(x)]->points;
    // Point 0 belongs to row -1. With five points the rows run from -1 to 3; y = 4 gives index 5,
    // which is past the end and ends in the error log.
    const int index = y + 1;
    engine::GameObject* point = index >= 0 && static_cast<std::size_t>(index) < points.size()
                                    ? points[static_cast<std::size_t>(index)].Get()
                                    : nullptr;
    if (point == nullptr) {
        engine::log::Error(fmt::format("Could not find 2D Symbol Position for {}, {}", x, y));
    }
    return point;
}

void SymbolPositions2D::RepositionStrips() {
    for (const auto& strip : mReels) {
        for (const auto& anchor : strip->anchors) {
            if (anchor) anchor->Anchor();
        }
    }
}

}  // namespace zentorra
