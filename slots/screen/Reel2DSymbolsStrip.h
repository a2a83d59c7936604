#pragma once
// One buffer of a reel: rows + 2 cells (row -1 above the window, the visible rows, row `rows`
// below it), each a ReelSymbol showing a symbol code, laid out from the top at the display
// configuration's row spacing, with a background tile behind each cell when the reels have a
// tile template.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/Transform.h"
#include "engine/ui/UISprite.h"
#include "slots/screen/ReelDisplayConfig.h"
#include "slots/screen/ReelSymbol.h"
#include "slots/screen/SymbolColorSet.h"

namespace zentorra {

class Reel2DSymbolsStrip : public engine::Behaviour {
public:
    static constexpr float kSymbolSize = ReelSymbol::kSymbolSize;
    static constexpr float kBounceHeight = ReelSymbol::kBounceHeight;
    static constexpr double kBounceTime = ReelSymbol::kBounceTime;

    // What the owning reel adds to the display configuration.
    struct CellParts {
        engine::ui::Vec3 foregroundOffset{};
        // Behind the cell by default.
        engine::ui::Vec3 backgroundOffset{0, 0, 10};
        // Copied behind every cell when set; it must carry a sprite.
        engine::Ref<engine::GameObject> tileTemplate;
        bool rankFrames = false;
    };

    void Init(int rows, const ReelDisplayConfig& config, const CellParts& parts);
    int Rows() const { return rows_; }
    // Row -1 .. rows; any other row is refused with a log line. Line symbols draw at depth
    // 5 + index, the others at 10 + index: wilds and scatters over line symbols, lower rows over
    // higher ones.
    void SetSymbol(int row, const std::string& code);
    // The code in a row's cell as SetSymbol shows it (name, depth, tile tint, label hidden),
    // the strip left where it stands: a cell's flip changes it this way at its mid-turn.
    void ShowCode(int row, const std::string& code);
    // Not animated: the cell shows the code at once, at its depth. Animated: the cell's flip
    // plays to it.
    void SwapSymbol(int row, const std::string& code, bool animated);
    const std::string& GetSymbol(int row) const;
    engine::Ref<engine::ui::UISprite> GetSymbolObject(int row) const;
    // Index 0 .. rows + 1 (row -1 .. rows); null past them.
    ReelSymbol* GetSymbolByIndex(int index) const;
    // Local y of a cell by index: (rows + 1) / 2 spacings above the centre for index 0,
    // downwards.
    static float CellY(int index, int rows, float spacing);
    void Show(bool show);
    bool Shown() const;
    // The cells above and below the window, with their tiles.
    void SetPeripherierySymbolsVisible(bool state);
    // A whole cell of a row hidden or shown (its picture, label and frame).
    void HideSymbol(int row);
    void ShowSymbol(int row);

    // The tumble motions of a row's cell (see ReelSymbol).
    void FallFrom(int row, int rowsAbove, double delay, const ReelAnimationConfiguration& config,
                  std::function<void()> landed);
    void FallAway(int row, double delay, const ReelAnimationConfiguration& config);
    void Bounce(int row);
    // Every cell back at its rest, its motions stopped.
    void ResetPositions();
    engine::ui::Vec3 RestPosition(int row) const;

private:
    bool ValidRow(int row) const;
    static std::size_t CellIndex(int row);
    ReelSymbol* Cell(int row) const;
    void SetCellShown(std::size_t index, bool shown);
    void MakeTile(std::size_t index, engine::ui::Vec3 at, const CellParts& parts);

    int rows_ = 0;
    std::vector<engine::Ref<ReelSymbol>> cells_;
    std::vector<engine::Ref<engine::ui::UISprite>> symbolBackgrounds_;
    std::vector<std::string> codes_;
    engine::Ref<engine::GameObject> tileTemplate_;
    engine::Ref<SymbolColorSet> symbolColorSet_;
};

}  // namespace zentorra
