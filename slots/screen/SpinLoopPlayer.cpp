/*
 * Runs one loop channel and a linear fade on the caller's time, so FadeOut and Update must be
 * given the same clock.
 */
#include "slots/screen/SpinLoopPlayer.h"

#include "engine/audio/SoundManager.h"

namespace zentorra {

void SpinLoopPlayer::Play(const std::string& clip, float volume) {
    fading_ = false;
    volume_ = volume;
    engine::audio::SoundManager::Instance().PlayLoop({clip}, kChannel, volume);
}

void SpinLoopPlayer::Stop() {
    fading_ = false;
    engine::audio::SoundManager::Instance().StopLoop(kChannel);
}

void SpinLoopPlayer::FadeOut(double seconds, double now) {
    // This also keeps the division in Update from dividing by zero.
    if (seconds <= 0) {
        Stop();
        return;
    }
    fading_ = true;
    fadeStart_ = now;
    fadeTime_ = seconds;
}

void SpinLoopPlayer::Update(double now) {
    if (!fading_) return;
    // One second into a two-second fade from 0.8, left is 0.5 and the volume 0.4.
    const double left = 1 - (now - fadeStart_) / fadeTime_;
    if (left <= 0) {
        Stop();
        return;
    }
    engine::audio::SoundManager::Instance().SetLoopVolume(kChannel,
                                                          volume_ * static_cast<float>(left));
}

}  // namespace zentorra
