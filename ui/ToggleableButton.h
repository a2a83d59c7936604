#pragma once
// A two-button switch (sound, notifications): the on-button shows while on, the off-button
// while off; a click on the one shown flips it. Flipping dispatches the object's click event
// with the state, flips the followers, tells the listed objects by method name and, for a
// saved switch, writes 1 or 0 under its key.

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "ui/ButtonClickedEvent.h"

namespace zentorra {

class ToggleableButton : public engine::Behaviour {
public:
    engine::Ref<ButtonClickedEvent> OnButton;
    engine::Ref<ButtonClickedEvent> OffButton;
    engine::Ref<engine::GameObject> SoundSprite;
    std::vector<engine::Ref<ToggleableButton>> followers;
    bool startToggled = false;
    bool sendNotifications = false;
    std::vector<engine::Ref<engine::GameObject>> objectsToNotify;
    std::string functionName;
    bool isSavedState = false;
    std::string savedStateKey;
    bool isInitialized = false;

    // Followers that lead back to a switch already flipping are not flipped again.
    void Toggle(bool isOn);
    // Only the two buttons.
    void PrivateSetOn(bool isOn);

protected:
    void Start() override;

private:
    bool toggling_ = false;
};

}  // namespace zentorra
