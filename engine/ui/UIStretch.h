#pragma once
// Sizes its object (its local scale, a widget's size) to a container each frame: a widget's
// rectangle, or else the screen in the camera's units, times relativeSize plus pixelOffset.

#include "engine/core/Behaviour.h"
#include "engine/ui/Geometry.h"

namespace engine::ui {

class UIStretch : public Cloneable<UIStretch, Behaviour> {
public:
    enum class Style { None, Horizontal, Vertical, Both, BasedOnHeight };

    Style style = Style::None;
    // A widget's object to match; the whole screen when empty.
    Ref<GameObject> container;
    Vec2 relativeSize{1, 1};
    Vec2 pixelOffset;

    void Stretch();

protected:
    void Update() override { Stretch(); }
};

}  // namespace engine::ui
