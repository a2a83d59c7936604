#include "slots/engine/Reel2DSymbolsStrip.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/Transform.h"
#include "slots/engine/SymbolEffects.h"

namespace zentorra {

float Reel2DSymbolsStrip::CellY(int index, int rows, float spacing) {
    return (static_cast<float>(rows + 1) / 2.0f - static_cast<float>(index)) * spacing;
}

void Reel2DSymbolsStrip::Init(int rows, const ReelDisplayConfig& config) {
    rows_ = rows;
    cells_.clear();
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
    if (!animated) {
        SetSymbol(row, code);
        return;
    }
    if (auto* flip = sprite->gameObject().GetComponent<AnimatedSwapReelSymbol>()) flip->Play(code);
}

const std::string& Reel2DSymbolsStrip::GetSymbol(int row) const {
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

}  // namespace zentorra
