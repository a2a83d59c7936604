#pragma once
// One buffer of a reel: rows + 2 cells (row -1 above the window, the visible rows, row `rows`
// below it), each a sprite named by its symbol code, laid out from the top at the display
// configuration's row spacing.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/Transform.h"
#include "engine/ui/UISprite.h"
#include "slots/engine/ReelDisplayConfig.h"

namespace zentorra {

class Reel2DSymbolsStrip : public engine::Behaviour {
public:
    // Cell sprites are this square, in UI units, before the symbol scale.
    static constexpr float kSymbolSize = 140;

    void Init(int rows, const ReelDisplayConfig& config);
    int Rows() const { return rows_; }
    // Row -1 .. rows; any other row is refused with a log line.
    void SetSymbol(int row, const std::string& code);
    // Not animated: the cell shows the code at once. Animated: the cell's flip plays to it.
    void SwapSymbol(int row, const std::string& code, bool animated);
    const std::string& GetSymbol(int row) const;
    engine::Ref<engine::ui::UISprite> GetSymbolObject(int row) const;
    // Local y of a row's cell: (rows + 1) / 2 spacings above the centre for row -1, downwards.
    static float CellY(int index, int rows, float spacing);
    void Show(bool show);
    bool Shown() const;
    void ShowCell(int row, bool show);

    // The tumble motions of one cell (s the symbol spacing). FallFrom: put n x s + s / 4 above
    // its rest, it falls back there after `delay`, then bounces and calls `landed`. FallAway:
    // after `delay` it falls to 3 x s + s / 4 below its rest.
    void FallFrom(int row, int rowsAbove, double delay, const ReelAnimationConfiguration& config,
                  std::function<void()> landed);
    void FallAway(int row, double delay, const ReelAnimationConfiguration& config);
    // Back to its rest, then a knock of kBounceHeight upwards over kBounceTime.
    void Bounce(int row);
    // Every cell back at its rest, its motions stopped.
    void ResetPositions();
    engine::ui::Vec3 RestPosition(int row) const;

    static constexpr float kBounceHeight = 20;
    static constexpr double kBounceTime = 0.32;

private:
    bool ValidRow(int row) const;
    static std::size_t CellIndex(int row);
    engine::ui::Transform* CellTransform(int row) const;

    int rows_ = 0;
    float rowSpacing_ = 0;
    float symbolSpacing_ = 0;
    std::vector<engine::Ref<engine::ui::UISprite>> cells_;
    std::vector<std::string> codes_;
};

}  // namespace zentorra
