#pragma once
// Lays its children out in cells: along a row (Horizontal) or a column (Vertical), starting a
// new line every maxPerLine children (0: one line). The first cell is at the grid's origin;
// rows go down, columns right. Children keep their z.

#include <vector>

#include "engine/core/Behaviour.h"

namespace engine::ui {

class UIGrid : public Cloneable<UIGrid, Behaviour> {
public:
    enum class Arrangement { Horizontal, Vertical };

    Arrangement arrangement = Arrangement::Horizontal;
    int maxPerLine = 0;
    float cellWidth = 200;
    float cellHeight = 200;
    // By name instead of in child order.
    bool sorted = false;
    bool hideInactive = true;
    // Repositions on the next update (and is cleared).
    bool repositionNow = false;

    void Reposition();

protected:
    void Start() override;
    void Update() override;
};

// The children a layout places: in order (or by name), the inactive ones left out if asked.
std::vector<GameObject*> LayoutChildren(const GameObject& parent, bool sorted, bool hideInactive);

}  // namespace engine::ui
