#include "engine/audio/SoundManager.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/loop/Engine.h"

namespace engine::audio {

namespace {
float Clamp01(float value) {
    return value > 0 ? std::min(value, 1.0F) : 0.0F;  // NaN counts as 0
}
}  // namespace

void RecordingAudio::PlayEffect(const std::string& clip, int voice, float volume) {
    effects_.push_back({clip, voice, volume});
    if (effects_.size() > kKept) effects_.pop_front();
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
    const int voice = static_cast<int>(voices_.size());
    voices_.emplace(std::string(channelId), voice);
    return voice;
}

void SoundManager::PlayCapped(const AudioClip& clip, std::string_view channelId) {
    if (paused_ || !Accepts(clip)) return;
    backend_->PlayEffect(clip.name, VoiceOf(channelId), volume_ * listenerVolume_);
}

void SoundManager::PlayMusic(const AudioClip& clip, float trackVolume) {
    if (!Accepts(clip)) return;
    music_ = clip.name;
    trackVolume_ = Clamp01(trackVolume);
    backend_->PlayMusic(music_, MusicVolume());
}

void SoundManager::StopMusic() {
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
    return musicMuted_ ? 0 : trackVolume_ * volume_ * listenerVolume_;
}

void SoundManager::ApplyVolumes() {
    backend_->SetEffectVolume(volume_ * listenerVolume_);
    backend_->SetMusicVolume(MusicVolume());
}

}  // namespace engine::audio
