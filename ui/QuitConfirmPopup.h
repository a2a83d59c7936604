#pragma once
// The quit confirmation: a window of the popup manager, the on-screen button that opens it and
// its yes button, which reports the quit and ends the app.

#include "engine/core/Behaviour.h"
#include "engine/ui/UITweener.h"

namespace zentorra {

class QuitConfirmPopup : public engine::Behaviour {
public:
    // Plays the window's appearance.
    engine::Ref<engine::ui::UITweener> tween;

    // The window of the popup manager, looked up again once its object is gone.
    static QuitConfirmPopup* Instance();
    // Queued ahead of every other window (priority 0).
    void Enable();
    // Plays the appearance backwards.
    void Hide();
    static void Show(bool doShow);

protected:
    // However it was opened, the window plays its appearance: after a Hide it would otherwise
    // show at the appearance's start.
    void OnEnable() override;
};

// Opens the confirmation through the queue with the default priority.
class QuitConfirmButton : public engine::Behaviour {
public:
    void OnClick();

protected:
    void Awake() override;
};

class QuitGameButton : public engine::Behaviour {
public:
    void OnClick();
    void OnQuitGamePressed();

protected:
    void Awake() override;
};

}  // namespace zentorra
