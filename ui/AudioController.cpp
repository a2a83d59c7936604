/*
 * Switches all sound on or off through the listener's volume, which is either 1 or 0.
 */
#include "ui/AudioController.h"

#include <fmt/format.h>

#include "engine/audio/SoundManager.h"
#include "engine/log/Log.h"
#include "ui/SoundPreference.h"

namespace zentorra {

void AudioController::SetListener(std::int32_t value) {
    // The comparison gives a bool, so this calls the other overload: 1 turns sound on, 0 and -1
    // mute it.
    SetListener(value > 0);
}

void AudioController::SetListener(bool on) {
    engine::audio::SoundManager::Instance().SetListenerVolume(on ? 1.0F : 0.0F);
}

void AudioController::Start() {
    const bool on = SoundPreference::IsOn();
    // Set before logging, so the message reports the new volume.
    SetListener(on);
    engine::log::Info(fmt::format("Audio playback {}; listener volume {}", on ? "on" : "off",
                                  engine::audio::SoundManager::Instance().listenerVolume()));
}

}  // namespace zentorra
