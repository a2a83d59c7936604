/*
 * Puts a switch into a given state and carries that state to everything tied to it. Start hooks up
 * the two buttons and then chooses the first state from the saved value, the notification settings
 * or startToggled, in that order. Toggle does the full work, while PrivateSetOn changes only what
 * the buttons show.
 */
#include "ui/ToggleableButton.h"

#include <any>

#include "app/core/OnClickDispatchEvent.h"
#include "engine/storage/Prefs.h"
#include "services/LocalNotificationsPlugin.h"
#include "services/PushNotifier.h"

namespace zentorra {

void ToggleableButton::PrivateSetOn(bool isOn) {
    if (OnButton) OnButton->gameObject().SetActive(isOn);
    if (OffButton) OffButton->gameObject().SetActive(!isOn);
}

void ToggleableButton::Toggle(bool isOn) {
    // Stops the recursion when two switches list each other as followers.
    if (toggling_) return;
    toggling_ = true;
    PrivateSetOn(isOn);
    if (SoundSprite) SoundSprite->SetActive(isOn);
    if (auto* dispatch = GetComponent<OnClickDispatchEvent>()) dispatch->OnToggle(isOn);
    for (const auto& follower : followers) {
        if (follower) follower->Toggle(isOn);
    }
    if (sendNotifications && !functionName.empty()) {
        const std::any flag = isOn;
        for (const auto& target : objectsToNotify) {
            if (target) {
                target->SendMessage(functionName, flag,
                                    engine::SendMessageOptions::DontRequireReceiver);
            }
        }
    }
    if (isSavedState && !savedStateKey.empty()) {
        engine::Prefs& prefs = engine::Prefs::Current();
        prefs.SetInt(savedStateKey, isOn ? 1 : 0);
        prefs.Flush();
    }
    toggling_ = false;
}

void ToggleableButton::Start() {
    // The handlers hold a reference and test it, so a click after this switch is gone does
    // nothing.
    const engine::Ref<ToggleableButton> self(this);
    if (OnButton)
        OnButton->onClicked.Add([self] {
            if (self) self->Toggle(false);
        });
    if (OffButton)
        OffButton->onClicked.Add([self] {
            if (self) self->Toggle(true);
        });
    if (isSavedState && !savedStateKey.empty()) {
        // A key never written counts as on. Toggle runs in full here, so followers and listed
        // objects learn the state at start.
        Toggle(engine::Prefs::Current().GetInt(savedStateKey, 1) != 0);
    } else if (!isInitialized) {
        if (const auto* push = GetComponent<PushNotifier>()) {
            if (push->PushType == NotificationType::ALL) {
                // Only the buttons are set for ALL: no click event is dispatched and no follower
                // flips.
                PrivateSetOn(LocalNotificationsPlugin::AllOn());
            } else {
                Toggle(LocalNotificationsPlugin::IsNotificationEnabled(push->PushType));
            }
        } else {
            Toggle(startToggled);
        }
    }
    isInitialized = true;
}

}  // namespace zentorra
