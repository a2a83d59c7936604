#pragma once
// The boxes behind the reel columns, one per reel, in the look the machine's catalogue entry
// names (none for `None`). Made once the reels exist ("OnReelsInitialized"): the behaviour's
// object carries the grid that lays them out at the reels' pitch, and sits in a parent of the
// reels' units with a scale that makes its own units pixels.

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UISprite.h"
#include "ui/CurrentLevel.h"

namespace zentorra {

struct ReelDisplayConfig;

class ReelColumnsBG : public engine::Behaviour {
public:
    // Around the column of cells: at each side, and at the top and the bottom.
    static constexpr float kSideMargin = 12;
    static constexpr float kEndMargin = 32;

    // The template of one box: a sprite, given the option's name.
    std::string reelColumnBGPrefab;
    std::vector<engine::Ref<engine::ui::UISprite>> reelColumnBG;

    // One row spacing wide and all the rows high, with the margins.
    static engine::ui::Vec2 ColumnSize(const ReelDisplayConfig& config, int rows);
    // The sprite of an option; empty for None.
    static std::string SpriteName(ReelColumnBGOptions option);

protected:
    void Awake() override;

private:
    void OnReelsInitialized();
    engine::Routine Build();
    void ClearColumns();

    engine::Ref<engine::ui::UIGrid> grid_;
    // Where the scene put the row's centre.
    engine::ui::Vec3 home_;
};

}  // namespace zentorra
