/*
 * Applies one on or off state to the sound outputs together. The stored preference, the toggle
 * notification and the "OnSoundOnOffPressed" message all end in the same handler. Nothing here
 * writes the preference, so whoever flips the switch has to store it.
 */
#include "ui/SoundStateManager.h"

#include "app/core/NotificationCenter.h"
#include "engine/audio/SoundManager.h"
#include "engine/ui/UISound.h"
#include "ui/SoundPreference.h"

namespace zentorra {

void SoundStateManager::SoundOff() {
    auto& sounds = engine::audio::SoundManager::Instance();
    sounds.SetListenerVolume(0);
    sounds.SetVolume(0);
    engine::ui::SetSoundVolume(0);
    sounds.MuteMusic(true);
    sounds.Pause();
}

void SoundStateManager::SoundOn() {
    auto& sounds = engine::audio::SoundManager::Instance();
    sounds.SetListenerVolume(1);
    sounds.SetVolume(1);
    sounds.MuteMusic(false);
    sounds.Resume();
    engine::ui::SetSoundVolume(1);
}

void SoundStateManager::OnSoundOnOffPressed(bool isChecked) {
    if (isChecked) {
        SoundOn();
    } else {
        SoundOff();
    }
}

void SoundStateManager::Awake() {
    ObserveNotification(*this, notification::OnSoundOnOffToggled,
                        &SoundStateManager::OnSoundOnOffToggled);
    Answers("OnSoundOnOffPressed", &SoundStateManager::OnSoundOnOffPressed);
}

void SoundStateManager::Start() {
    // With no stored switch the volumes stay as they are; neither SoundOn nor SoundOff runs.
    if (const auto stored = SoundPreference::Stored()) OnSoundOnOffPressed(*stored);
}

void SoundStateManager::OnSoundOnOffToggled(const Notification& notification) {
    // A notification without data, or without a bool under "state", yields null and changes
    // nothing.
    const bool* state = notification.data ? notification.data->Get<bool>("state") : nullptr;
    if (state != nullptr) OnSoundOnOffPressed(*state);
}

}  // namespace zentorra
