#pragma once
// The toolkit's toggle: a click flips it, its check mark shows while it is checked, and a
// radio group (a group number other than 0) keeps at most one of its members checked; a
// member is unchecked only by checking another, unless optionCanBeNone.

#include "engine/core/Behaviour.h"
#include "engine/ui/Callbacks.h"

namespace engine::ui {

class UIWidget;

class UICheckbox : public Cloneable<UICheckbox, Behaviour> {
public:
    // Shown (alpha 1) while checked, hidden (alpha 0) while not.
    Ref<UIWidget> checkSprite;
    int group = 0;
    bool optionCanBeNone = false;
    bool startsChecked = false;
    // Hears every change, with the new state.
    Callbacks<bool> onStateChange;

    // The checkbox whose change is being announced, during its listeners.
    static UICheckbox* current();

    bool isChecked() const { return checked_; }
    void SetChecked(bool checked);

protected:
    void Awake() override;

private:
    void OnClick();
    void Apply(bool checked, bool notify);

    bool checked_ = false;
};

}  // namespace engine::ui
