#pragma once
// The frame that marks one of the three highest-ranked line symbols of a machine: three looks,
// one per rank, of which at most one shows. The reels make it on each cell where rank frames
// are wanted; without art its looks are flat rectangles standing a little out behind the cell.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UISprite.h"

namespace zentorra {

class ReelSymbolFrame : public engine::Behaviour {
public:
    // How far a look stands out on each side of the cell's symbol, in UI units.
    static constexpr float kMargin = 6;

    engine::Ref<engine::ui::UISprite> frame;
    engine::Ref<engine::GameObject> glowEffect;
    engine::Ref<engine::ui::UISprite> rank1;
    engine::Ref<engine::ui::UISprite> rank2;
    engine::Ref<engine::ui::UISprite> rank3;

    // A frame object named "frame" under the cell, with a look per rank around a symbol of
    // that size, at `depth` (under the symbol).
    static ReelSymbolFrame& Create(engine::GameObject& cell, engine::ui::Vec2 symbolSize,
                                   int depth);

    // Rank 1, 2 or 3 shows that look alone and hides the glow; any other rank only warns.
    void SetFrame(int rank);

protected:
    void Awake() override;
};

}  // namespace zentorra
