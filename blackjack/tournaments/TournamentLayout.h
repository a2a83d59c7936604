#pragma once
// Where the tournament screens' parts stand in each screen layout: positions, scales, panel
// sizes and how many cells a grid line holds, switched when the screen turns.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIWidget.h"

namespace zentorra::blackjack {

class TournamentLayout : public engine::Behaviour {
public:
    struct Place {
        engine::Ref<engine::GameObject> object;
        engine::ui::Vec3 landscape;
        engine::ui::Vec3 portrait;
    };
    struct Size {
        engine::Ref<engine::ui::UIWidget> widget;
        engine::ui::Vec2 landscape;
        engine::ui::Vec2 portrait;
    };
    struct Scale {
        engine::Ref<engine::GameObject> object;
        engine::ui::Vec3 landscape;
        engine::ui::Vec3 portrait;
    };
    struct Lines {
        engine::Ref<engine::ui::UIGrid> grid;
        int landscape = 0;
        int portrait = 0;
    };

    std::vector<Place> places;
    std::vector<Size> sizes;
    std::vector<Scale> scales;
    std::vector<Lines> lines;

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Apply(bool portrait);

    bool known_ = false;
    bool portrait_ = false;
};

}  // namespace zentorra::blackjack
