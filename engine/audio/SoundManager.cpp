/*
 * Holds the sound state the game asked for (music clip, volumes, mute, pause, looping voices) and
 * passes it on to whichever backend is installed. Channel ids are turned into voice numbers, and
 * volumes reach the backend already multiplied together. Volume setters store a clamped value and
 * then push the volumes again, so loops and music already playing follow the change. The recording
 * backend here only notes what it was told.
 */
#include "engine/audio/SoundManager.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/loop/Engine.h"

namespace engine::audio {

namespace {
// Gives 0 for -0.5 and 1 for 1.7. The test has to be value > 0, since comparisons with NaN are
// false and so end at 0.
float Clamp01(float value) {
    return value > 0 ? std::min(value, 1.0F) : 0.0F;  // NaN counts as 0
}
}  // namespace

void RecordingAudio::PlayEffect(const std::string& clip, int voice, float volume) {
    // An effect takes the voice over from a loop, so a later volume change for that voice finds no
    // loop to alter.
    loops_.erase(voice);
    effects_.push_back({clip, voice, volume, false});
    if (effects_.size() > kKept) effects_.pop_front();
}

void RecordingAudio::PlayLoop(const std::string& clip, int voice, float volume) {
    effects_.push_back({clip, voice, volume, true});
    if (effects_.size() > kKept) effects_.pop_front();
    loops_[voice] = volume;
}

void RecordingAudio::SetVoiceVolume(int voice, float volume) {
    if (auto found = loops_.find(voice); found != loops_.end()) found->second = volume;
}

void RecordingAudio::PlayMusic(const std::string& clip, float volume) {
    music_ = clip;
    musicVolume_ = volume;
}

SoundManager::SoundManager() : backend_(std::make_unique<RecordingAudio>()) {}

SoundManager& SoundManager::Instance() {
    if (auto* manager = StaticState<SoundManager>()) return *manager;
    static SoundManager outsideAnyEngine;
    return outsideAnyEngine;
}

void SoundManager::SetBackend(std::unique_ptr<AudioBackend> backend) {
    if (!backend) return;
    backend_ = std::move(backend);
    // The new backend has not been told the current state, so it is handed over here, with pause
    // first so that music does not start on a backend unaware of it.
    backend_->SetPaused(paused_);
    ApplyVolumes();
    if (!music_.empty()) backend_->PlayMusic(music_, MusicVolume());
}

RecordingAudio* SoundManager::recording() {
    return dynamic_cast<RecordingAudio*>(backend_.get());
}

bool SoundManager::Accepts(const AudioClip& clip) const {
    if (clip.empty()) return false;
    if (IsPlainClipName(clip.name)) return true;
    log::Warning("Sound clip name refused (not a plain name): \"" + clip.name + "\"");
    return false;
}

int SoundManager::VoiceOf(std::string_view channelId) {
    auto found = voices_.find(channelId);
    if (found != voices_.end()) return found->second;
    // Ids are never removed from the map, so its size is the next unused number: the third new id
    // gets voice 2.
    const int voice = static_cast<int>(voices_.size());
    voices_.emplace(std::string(channelId), voice);
    return voice;
}

void SoundManager::PlayCapped(const AudioClip& clip, std::string_view channelId) {
    if (paused_ || !Accepts(clip)) return;
    const int voice = VoiceOf(channelId);
    // Without this, the next ApplyVolumes would set the old loop's volume on the voice that now
    // plays the effect.
    loopVolumes_.erase(voice);
    backend_->PlayEffect(clip.name, voice, volume_ * listenerVolume_);
}

void SoundManager::PlayLoop(const AudioClip& clip, std::string_view channelId, float volume) {
    if (paused_ || !Accepts(clip)) return;
    const int voice = VoiceOf(channelId);
    loopVolumes_[voice] = Clamp01(volume);
    // A loop at 0.5 with global volume 0.8 and listener volume 0.5 is sent as 0.2.
    backend_->PlayLoop(clip.name, voice, loopVolumes_[voice] * volume_ * listenerVolume_);
}

void SoundManager::SetLoopVolume(std::string_view channelId, float volume) {
    // Looks the id up directly rather than through VoiceOf, so an unknown id does not use up a
    // voice number.
    const auto voice = voices_.find(channelId);
    if (voice == voices_.end()) return;
    const auto loop = loopVolumes_.find(voice->second);
    if (loop == loopVolumes_.end()) return;
    loop->second = Clamp01(volume);
    backend_->SetVoiceVolume(voice->second, loop->second * volume_ * listenerVolume_);
}

void SoundManager::StopLoop(std::string_view channelId) {
    const auto voice = voices_.find(channelId);
    // Nothing is erased when the voice is not looping, so a one-shot effect on the same id plays
    // on.
    if (voice == voices_.end() || loopVolumes_.erase(voice->second) == 0) return;
    backend_->StopVoice(voice->second);
}

void SoundManager::PlayMusic(const AudioClip& clip, float trackVolume) {
    if (!Accepts(clip)) return;
    music_ = clip.name;
    trackVolume_ = Clamp01(trackVolume);
    backend_->PlayMusic(music_, MusicVolume());
}

void SoundManager::StopMusic() {
    // Forgetting the name keeps SetBackend from starting this music again.
    music_.clear();
    backend_->StopMusic();
}

void SoundManager::SetMusicTrackVolume(float volume) {
    trackVolume_ = Clamp01(volume);
    ApplyVolumes();
}

void SoundManager::MuteMusic(bool muted) {
    musicMuted_ = muted;
    ApplyVolumes();
}

void SoundManager::SetVolume(float volume) {
    volume_ = Clamp01(volume);
    ApplyVolumes();
}

void SoundManager::SetListenerVolume(float volume) {
    listenerVolume_ = Clamp01(volume);
    ApplyVolumes();
}

void SoundManager::Pause() {
    paused_ = true;
    backend_->SetPaused(true);
}

void SoundManager::Resume() {
    paused_ = false;
    backend_->SetPaused(false);
}

float SoundManager::MusicVolume() const {
    // Muting leaves trackVolume_ alone, so unmuting brings the former level back.
    return musicMuted_ ? 0 : trackVolume_ * volume_ * listenerVolume_;
}

void SoundManager::ApplyVolumes() {
    backend_->SetEffectVolume(volume_ * listenerVolume_);
    for (const auto& [voice, own] : loopVolumes_) {
        backend_->SetVoiceVolume(voice, own * volume_ * listenerVolume_);
    }
    backend_->SetMusicVolume(MusicVolume());
}

}  // namespace engine::audio
