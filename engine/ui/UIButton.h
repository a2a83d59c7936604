#pragma once
// A button: its collider takes the touches, its tint target's widget shows hover, pressed and
// disabled colours (tweened over `duration`), and a click while enabled runs its click
// listeners. The button is enabled while its collider is.

#include "engine/core/Behaviour.h"
#include "engine/ui/Callbacks.h"
#include "engine/ui/Geometry.h"

namespace engine::ui {

class UIButton : public Cloneable<UIButton, Behaviour> {
public:
    // The object whose widget is tinted; the button's own object when empty.
    Ref<GameObject> tweenTarget;
    Color hover{225.0F / 255, 200.0F / 255, 150.0F / 255, 1};
    Color pressed{183.0F / 255, 163.0F / 255, 123.0F / 255, 1};
    Color disabledColor{0.5F, 0.5F, 0.5F, 1};
    float duration = 0.2F;
    Callbacks<> onClick;

    // The button running its click listeners, while they run.
    static UIButton* current();

    bool isEnabled() const;
    // Turns the collider on or off and shows the normal or disabled colour at once.
    void SetIsEnabled(bool enabled);

    // The target's colour when idle (taken from its widget when the button wakes, or at its
    // first tint when the widget came later).
    const Color& defaultColor() const { return defaultColor_; }
    void SetDefaultColor(const Color& color);
    // Tints to the colour for the state: normal or disabled, at once or tweened.
    void UpdateColor(bool shownEnabled, bool immediate);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    GameObject* Target() const;
    void LearnDefaultColor();
    void TintTo(const Color& color, bool immediate);
    void OnHover(bool over);
    void OnPress(bool down);
    void OnClick();

    Color defaultColor_;
    bool colorKnown_ = false;
};

}  // namespace engine::ui
