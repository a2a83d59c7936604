#pragma once
// A slider: a value from 0 to 1 shown by its foreground, which grows from its start to
// fullSize along the slider's direction (a filled sprite fills instead). A press or drag on the
// slider's collider sets the value under the pointer; numberOfSteps above 1 snaps the value to
// that many evenly spaced stops.

#include "engine/core/Behaviour.h"
#include "engine/ui/Callbacks.h"
#include "engine/ui/Geometry.h"

namespace engine::ui {

class UISlider : public Cloneable<UISlider, Behaviour> {
public:
    enum class Direction { Horizontal, Vertical };

    // The object that shows the value (its local scale, or its fill as a filled sprite).
    Ref<GameObject> foreground;
    // Moved to the value's end of the foreground when set.
    Ref<GameObject> thumb;
    Direction direction = Direction::Horizontal;
    // The foreground's size at value 1; taken from its scale when the slider wakes if left 0.
    Vec2 fullSize;
    int numberOfSteps = 0;
    Callbacks<float> onValueChange;

    // The slider whose change is being announced, during its listeners.
    static UISlider* current();

    float value() const { return value_; }
    void SetValue(float value);
    // Shows the value again (after the foreground or full size changed).
    void ForceUpdate();

protected:
    void Awake() override;

private:
    void OnPress(bool pressed);
    void OnDrag(Vec2 delta);
    void SetFromPointer();
    void Show();

    float value_ = 1;
};

}  // namespace engine::ui
