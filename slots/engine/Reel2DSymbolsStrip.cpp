/*
 * Keeps a column of symbol cells and moves them for the tumble. Init creates the cells and must
 * come first, as it sets the row count and spacings the other methods use. Rows pass through
 * ValidRow and CellIndex to reach cells_ and codes_, which share one index. Each motion starts by
 * stopping the cell's earlier tweens and works from RestPosition, so repeated or interrupted
 * motions do not add up to a drift.
 */
#include "slots/engine/Reel2DSymbolsStrip.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include <cmath>
#include <numbers>

#include "engine/log/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Transform.h"
#include "slots/engine/SymbolEffects.h"

namespace zentorra {

// With 3 rows and spacing 100, indexes 0 to 4 lie at 200, 100, 0, -100 and -200, centred on the
// strip's origin.
float Reel2DSymbolsStrip::CellY(int index, int rows, float spacing) {
    return (static_cast<float>(rows + 1) / 2.0f - static_cast<float>(index)) * spacing;
}

void Reel2DSymbolsStrip::Init(int rows, const ReelDisplayConfig& config) {
    rows_ = rows;
    rowSpacing_ = config.RowSpacing();
    symbolSpacing_ = config.symbolSpacing;
    cells_.clear();
    // One code per cell, hidden ones included, so an index valid for cells_ is valid here.
    codes_.assign(static_cast<std::size_t>(rows) + 2, std::string());
    const float size = kSymbolSize * config.symbolScale;
    for (int i = 0; i < rows + 2; ++i) {
        engine::GameObject& cell = engine::GameObject::Create(fmt::format("s{}", i));
        cell.SetParent(&gameObject());
        engine::ui::Transform::Of(cell).SetLocalPosition(
            {0, CellY(i, rows, config.RowSpacing()), 0});
        auto& sprite = cell.AddComponent<engine::ui::UISprite>();
        sprite.SetDimensions(size, size * config.symbolAspectRatio);
        sprite.SetDepth(5 + i);
        cell.AddComponent<AnimatedSwapReelSymbol>().symbolSprite = &sprite;
        cells_.emplace_back(&sprite);
    }
}

// Row -1 is cell 0.
std::size_t Reel2DSymbolsStrip::CellIndex(int row) {
    // There is no range check here, and row -2 would wrap to a huge index; callers that index the
    // vectors call ValidRow first.
    const int index = row + 1;
    return static_cast<std::size_t>(index);
}

bool Reel2DSymbolsStrip::ValidRow(int row) const {
    if (row >= -1 && row <= rows_) return true;
    engine::log::Error(fmt::format("No cell at row {} on a strip of {} rows", row, rows_));
    return false;
}

void Reel2DSymbolsStrip::SetSymbol(int row, const std::string& code) {
    if (!ValidRow(row)) return;
    const std::size_t index = CellIndex(row);
    // The code is stored even if the sprite is gone, so GetSymbol still answers for that row.
    codes_[index] = code;
    if (auto* sprite = cells_[index].Get()) {
        sprite->SetSpriteName(code);
        sprite->gameObject().SetName(fmt::format("s{}_{}", index, code));
    }
}

void Reel2DSymbolsStrip::SwapSymbol(int row, const std::string& code, bool animated) {
    if (!ValidRow(row)) return;
    engine::ui::UISprite* sprite = cells_[CellIndex(row)].Get();
    if (sprite == nullptr) return;
    // The direct change goes through SetSymbol, which keeps the stored code, sprite and object
    // name in step.
    if (!animated) {
        SetSymbol(row, code);
        return;
    }
    if (auto* flip = sprite->gameObject().GetComponent<AnimatedSwapReelSymbol>()) flip->Play(code);
}

const std::string& Reel2DSymbolsStrip::GetSymbol(int row) const {
    // The result is a reference, so the empty answer for a bad row needs a string that outlives
    // the call.
    static const std::string kNone;
    if (!ValidRow(row)) return kNone;
    return codes_[CellIndex(row)];
}

engine::Ref<engine::ui::UISprite> Reel2DSymbolsStrip::GetSymbolObject(int row) const {
    if (!ValidRow(row)) return {};
    return cells_[CellIndex(row)];
}

void Reel2DSymbolsStrip::Show(bool show) {
    gameObject().SetActive(show);
}

bool Reel2DSymbolsStrip::Shown() const {
    return gameObject().ActiveSelf();
}

void Reel2DSymbolsStrip::ShowCell(int row, bool show) {
    if (!ValidRow(row)) return;
    if (auto* sprite = cells_[CellIndex(row)].Get()) sprite->gameObject().SetActive(show);
}

// Null stands for both a bad row and a destroyed sprite, so the motion methods need just one
// check.
engine::ui::Transform* Reel2DSymbolsStrip::CellTransform(int row) const {
    if (!ValidRow(row)) return nullptr;
    engine::ui::UISprite* sprite = cells_[CellIndex(row)].Get();
    return sprite != nullptr ? &engine::ui::Transform::Of(sprite->gameObject()) : nullptr;
}

engine::ui::Vec3 Reel2DSymbolsStrip::RestPosition(int row) const {
    return {0, CellY(static_cast<int>(CellIndex(row)), rows_, rowSpacing_), 0};
}

void Reel2DSymbolsStrip::FallFrom(int row, int rowsAbove, double delay,
                                  const ReelAnimationConfiguration& config,
                                  std::function<void()> landed) {
    engine::ui::Transform* cell = CellTransform(row);
    if (cell == nullptr) return;
    engine::tween::KillTweensOf(*cell);
    const engine::ui::Vec3 rest = RestPosition(row);
    // With symbol spacing 100 and rowsAbove 2, the cell starts 225 above its rest.
    const float above = static_cast<float>(rowsAbove) * symbolSpacing_ + 0.25f * symbolSpacing_;
    // Placed before the tween starts, so the cell waits up there during the delay.
    cell->SetLocalPosition({rest.x, rest.y + above, rest.z});
    engine::tween::MoveTween fall;
    fall.to = rest;
    fall.timing = {config.tumbleInTime, delay, config.tumbleInTweenType, false};
    // The Ref guards against the strip being destroyed during the fall; in that case neither the
    // bounce nor the callback runs. Otherwise the bounce has already begun when the callback is
    // called.
    fall.onComplete = [self = engine::Ref<Reel2DSymbolsStrip>(this), row,
                       onLanded = std::move(landed)] {
        if (!self) return;
        self->Bounce(row);
        if (onLanded) onLanded();
    };
    engine::tween::Move(cell, std::move(fall));
}

void Reel2DSymbolsStrip::FallAway(int row, double delay, const ReelAnimationConfiguration& config) {
    engine::ui::Transform* cell = CellTransform(row);
    if (cell == nullptr) return;
    engine::tween::KillTweensOf(*cell);
    const engine::ui::Vec3 rest = RestPosition(row);
    cell->SetLocalPosition(rest);
    engine::tween::MoveTween fall;
    // At symbol spacing 100 the cell ends 325 below its rest. Nothing here brings it back: it
    // stays there until FallFrom, Bounce or ResetPositions places it again.
    fall.to = {rest.x, rest.y - 3.25f * symbolSpacing_, rest.z};
    fall.timing = {config.tumbleOutTime, delay, config.tumbleOutTweenType, false};
    engine::tween::Move(cell, std::move(fall));
}

void Reel2DSymbolsStrip::Bounce(int row) {
    engine::ui::Transform* cell = CellTransform(row);
    if (cell == nullptr) return;
    engine::tween::KillTweensOf(*cell);
    const engine::ui::Vec3 rest = RestPosition(row);
    cell->SetLocalPosition(rest);
    engine::tween::ValueTween knock;
    knock.timing.duration = kBounceTime;
    knock.onUpdate = [moved = engine::Ref<engine::ui::Transform>(cell), rest](float t) {
        if (!moved) return;
        // Up to kBounceHeight and back to rest.
        const float lift = std::sin(t * std::numbers::pi_v<float>) * kBounceHeight;
        moved->SetLocalPosition({rest.x, rest.y + lift, rest.z});
    };
    // The cell is the tween's target, the same object that the KillTweensOf calls name.
    engine::tween::Value(engine::Ref<engine::Object>(cell), std::move(knock));
}

void Reel2DSymbolsStrip::ResetPositions() {
    // Both ends are included, so the hidden cells above and below the window are reset too.
    for (int row = -1; row <= rows_; ++row) {
        engine::ui::Transform* cell = CellTransform(row);
        if (cell == nullptr) continue;
        engine::tween::KillTweensOf(*cell);
        cell->SetLocalPosition(RestPosition(row));
    }
}

}  // namespace zentorra
