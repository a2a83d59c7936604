#pragma once
// The auto-spin checkbox: switching it on sets the slot engine's auto-spin flag and asks for a
// spin; the engine then chains spins until something cancels auto-spin (the checkbox, bet plus
// or minus, the store opening, the application pausing or resuming, the power-spin panel, the
// help toggle, an unpaid spin). Its hit area comes on one second after the screen starts.

#include "engine/core/Behaviour.h"
#include "engine/ui/UICheckbox.h"

namespace zentorra {

class ButtonAutoSpin : public engine::Behaviour {
public:
    static constexpr double kEnableDelay = 1;

    engine::Ref<engine::ui::UICheckbox> checkbox;
    engine::Ref<engine::GameObject> showWhenOn;
    engine::Ref<engine::GameObject> showWhenOff;
    bool autoSpinActive = false;

    // The scene's auto-spin button; none, with a warning, when the scene has none.
    static ButtonAutoSpin* Instance();

    void StartAutoSpin();
    void CancelAutoSpin();
    void onClicked();
    void RefreshCheckboxLabel();
    void enableCheckbox();
    void disableCheckbox();
    void ShowAutoIsActive();
    void OnStoreOpened();

protected:
    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;

private:
    void SetHitArea(bool on);
};

}  // namespace zentorra
