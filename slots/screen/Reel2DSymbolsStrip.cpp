/*
 * Builds one vertical strip of symbol cells and shows, hides or moves them on request. Parallel
 * lists share the cell index: cells_, codes_ and, with a tile template, symbolBackgrounds_. Init
 * fills them and has to run before a row is addressed. Callers count rows from -1, which CellIndex
 * turns into indexes from 0 once ValidRow has accepted them. The falls, bounces and flips are
 * played by ReelSymbol and AnimatedSwapReelSymbol; here they are only passed on.
 */
#include "slots/screen/Reel2DSymbolsStrip.h"

#include <fmt/format.h>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/log/Log.h"
#include "engine/ui/Transform.h"
#include "slots/rules/SlotMachine.h"
#include "slots/screen/SlotsEngine.h"
#include "slots/screen/SymbolEffects.h"

namespace zentorra {

using engine::ui::Transform;
using engine::ui::Vec3;

// With 3 rows and a spacing of 100, index 0 sits at (4 / 2 - 0) * 100 = 200, index 2 at 0 and
// index 4 at -200, so the cells stay centred on the strip's origin.
float Reel2DSymbolsStrip::CellY(int index, int rows, float spacing) {
    return (static_cast<float>(rows + 1) / 2.0f - static_cast<float>(index)) * spacing;
}

void Reel2DSymbolsStrip::Init(int rows, const ReelDisplayConfig& config, const CellParts& parts) {
    rows_ = rows;
    cells_.clear();
    symbolBackgrounds_.clear();
    codes_.assign(static_cast<std::size_t>(rows) + 2, std::string());
    tileTemplate_ = parts.tileTemplate;
    symbolColorSet_ = engine::Ref<SymbolColorSet>(engine::FindObjectOfType<SymbolColorSet>());
    for (int i = 0; i < rows + 2; ++i) {
        const Vec3 offset = parts.foregroundOffset;
        const Vec3 rest{offset.x, offset.y + CellY(i, rows, config.RowSpacing()), offset.z};
        ReelSymbol& cell =
            ReelSymbol::Create(gameObject(), fmt::format("s{}", i), rest, config, parts.rankFrames);
        auto& flip = cell.sprite->gameObject().AddComponent<AnimatedSwapReelSymbol>();
        flip.symbolSprite = cell.sprite;
        // The flip is given a row, not an index: cell 0 gets row -1, the numbering ShowCode
        // expects.
        flip.SetupCell(*this, i - 1);
        cells_.emplace_back(&cell);
        MakeTile(static_cast<std::size_t>(i), {0, CellY(i, rows, config.RowSpacing()), 0}, parts);
    }
}

void Reel2DSymbolsStrip::MakeTile(std::size_t index, Vec3 at, const CellParts& parts) {
    if (!parts.tileTemplate) return;
    engine::GameObject& tile = engine::Instantiate(*parts.tileTemplate, &gameObject());
    tile.SetName(fmt::format("s-BG{}", index));
    tile.SetActive(true);
    const Vec3 offset = parts.backgroundOffset;
    Transform::Of(tile).SetLocalPosition({at.x + offset.x, at.y + offset.y, at.z + offset.z});
    auto* sprite = tile.GetComponent<engine::ui::UISprite>();
    if (sprite == nullptr) {
        engine::log::Error(fmt::format(
            "Reel2DSymbolsStrip - could not get UI sprite on symbol BACKGROUND {}. Reel: {}",
            tile.Name(), gameObject().Name()));
        // An empty reference keeps the place of the missing sprite; without it the tiles of later
        // cells would slip by one against cells_.
        symbolBackgrounds_.emplace_back();
        return;
    }
    sprite->SetDepth(0);
    symbolBackgrounds_.emplace_back(sprite);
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

ReelSymbol* Reel2DSymbolsStrip::Cell(int row) const {
    if (!ValidRow(row)) return nullptr;
    return cells_[CellIndex(row)].Get();
}

ReelSymbol* Reel2DSymbolsStrip::GetSymbolByIndex(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= cells_.size()) return nullptr;
    return cells_[static_cast<std::size_t>(index)].Get();
}

void Reel2DSymbolsStrip::SetSymbol(int row, const std::string& code) {
    if (!ValidRow(row)) return;
    // Writing a symbol also puts the whole strip back at its parent's origin, whatever shift it
    // had. The row is checked first, so a refused one does not move the strip.
    Transform::Of(gameObject()).SetLocalPosition({});
    ShowCode(row, code);
}

void Reel2DSymbolsStrip::ShowCode(int row, const std::string& code) {
    if (!ValidRow(row)) return;
    const std::size_t index = CellIndex(row);
    codes_[index] = code;
    ReelSymbol* cell = cells_[index].Get();
    if (cell == nullptr) return;
    cell->gameObject().SetName(fmt::format("s{}_{}", index, code));
    const SlotsEngine* slots = SlotsEngine::Instance();
    const SlotMachine* machine = slots != nullptr ? slots->machine() : nullptr;
    const bool lineSymbol = machine != nullptr && machine->IsLineSymbol(code);
    // With 3 rows, line symbols take depths 5 to 9 and the others 10 to 14, so the two bands do
    // not meet. When there is no machine to ask, a code counts as not being a line symbol.
    cell->SetSprite(code, static_cast<int>(index) + (lineSymbol ? 5 : 10));
    if (index >= symbolBackgrounds_.size() || !symbolBackgrounds_[index]) return;
    engine::ui::UISprite& tile = *symbolBackgrounds_[index].Get();
    // The tile returns to the template's scale before ConstrainBackground runs, so that a scale
    // left from the previous symbol is not carried into the new one.
    Transform::Of(tile.gameObject())
        .SetLocalScale(Transform::Of(*tileTemplate_.Get()).localScale());
    cell->backgroundTile = symbolBackgrounds_[index];
    if (symbolColorSet_) tile.SetColor(symbolColorSet_->GetColor(code));
    cell->ConstrainBackground();
}

// When animated, codes_ is left alone here: GetSymbol keeps giving the old code until the flip
// changes it at its mid-turn.
void Reel2DSymbolsStrip::SwapSymbol(int row, const std::string& code, bool animated) {
    ReelSymbol* cell = Cell(row);
    if (cell == nullptr) return;
    if (!animated) {
        codes_[CellIndex(row)] = code;
        cell->SetSprite(code);
        return;
    }
    if (auto* flip = cell->sprite->gameObject().GetComponent<AnimatedSwapReelSymbol>()) {
        flip->Play(code);
    }
}

// The result is a reference, hence the static string for a refused row. A later ShowCode on the
// row changes the text behind it, so copy it to keep the old code.
const std::string& Reel2DSymbolsStrip::GetSymbol(int row) const {
    static const std::string kNone;
    if (!ValidRow(row)) return kNone;
    return codes_[CellIndex(row)];
}

engine::Ref<engine::ui::UISprite> Reel2DSymbolsStrip::GetSymbolObject(int row) const {
    ReelSymbol* cell = Cell(row);
    return cell != nullptr ? cell->sprite : engine::Ref<engine::ui::UISprite>();
}

void Reel2DSymbolsStrip::Show(bool show) {
    gameObject().SetActive(show);
}

bool Reel2DSymbolsStrip::Shown() const {
    return gameObject().ActiveSelf();
}

void Reel2DSymbolsStrip::SetCellShown(std::size_t index, bool shown) {
    if (ReelSymbol* cell = cells_[index].Get()) cell->gameObject().SetActive(shown);
    if (index < symbolBackgrounds_.size() && symbolBackgrounds_[index]) {
        symbolBackgrounds_[index]->gameObject().SetActive(shown);
    }
}

void Reel2DSymbolsStrip::SetPeripherierySymbolsVisible(bool state) {
    // On an empty strip, size() - 1 would wrap round to a huge index.
    if (cells_.empty()) return;
    SetCellShown(0, state);
    SetCellShown(cells_.size() - 1, state);
}

// The background tile is a separate child of the strip and stays visible, unlike with
// SetCellShown.
void Reel2DSymbolsStrip::HideSymbol(int row) {
    if (ReelSymbol* cell = Cell(row)) cell->gameObject().SetActive(false);
}

void Reel2DSymbolsStrip::ShowSymbol(int row) {
    if (ReelSymbol* cell = Cell(row)) cell->gameObject().SetActive(true);
}

Vec3 Reel2DSymbolsStrip::RestPosition(int row) const {
    ReelSymbol* cell = Cell(row);
    return cell != nullptr ? cell->originalPosition : Vec3{};
}

// If the row is refused or its cell is gone, landed is dropped without being called, so a caller
// that counts landings must pass rows that have a cell.
void Reel2DSymbolsStrip::FallFrom(int row, int rowsAbove, double delay,
                                  const ReelAnimationConfiguration& config,
                                  std::function<void()> landed) {
    if (ReelSymbol* cell = Cell(row)) cell->FallFrom(rowsAbove, delay, config, std::move(landed));
}

void Reel2DSymbolsStrip::FallAway(int row, double delay, const ReelAnimationConfiguration& config) {
    if (ReelSymbol* cell = Cell(row)) cell->FallAway(delay, config);
}

void Reel2DSymbolsStrip::Bounce(int row) {
    if (ReelSymbol* cell = Cell(row)) cell->Bounce();
}

void Reel2DSymbolsStrip::ResetPositions() {
    for (const auto& cell : cells_) {
        if (cell) cell->ResetPosition();
    }
}

}  // namespace zentorra
