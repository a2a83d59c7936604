#pragma once
// Lays its children out by their widgets' bounds: left to right in rows of `columns` (0: one
// row), each row as high as its tallest child and each column as wide as its widest, with
// padding around every child; rows go down (or up).

#include "engine/core/Behaviour.h"
#include "engine/ui/Callbacks.h"
#include "engine/ui/Geometry.h"

namespace engine::ui {

class UITable : public Cloneable<UITable, Behaviour> {
public:
    enum class Direction { Down, Up };

    int columns = 0;
    Direction direction = Direction::Down;
    Vec2 padding;
    bool sorted = false;
    bool hideInactive = true;
    bool repositionNow = false;
    Callbacks<> onReposition;

    void Reposition();

protected:
    void Start() override;
    void LateUpdate() override;
};

}  // namespace engine::ui
