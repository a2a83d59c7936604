#pragma once
// The game's sound manager, one per engine: looping music at a track volume, capped effects,
// a global volume, mute of the music, pause and resume, and the master listener volume that
// scales everything heard. A capped channel id holds one voice: an effect on a busy id cuts
// the one before, so one id never piles up.
//
// It plays through a backend: a RecordingAudio unless the window run installs MixerAudio.
// Clip names must be plain (see IsPlainClipName); others are refused with a log line.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"

namespace engine::audio {

class SoundManager {
public:
    SoundManager();

    // The current engine's manager (a fresh one per engine).
    static SoundManager& Instance();

    void SetBackend(std::unique_ptr<AudioBackend> backend);
    AudioBackend& backend() { return *backend_; }
    // The recording backend, or nullptr when another one is installed.
    RecordingAudio* recording();

    // An effect on the channel id's one voice; nothing while paused or for an empty clip.
    void PlayCapped(const AudioClip& clip, std::string_view channelId);
    // A player of its own: the clip loops on the channel id's voice at `volume` (times the
    // global and listener volumes) until StopLoop or another clip on that id.
    void PlayLoop(const AudioClip& clip, std::string_view channelId, float volume);
    void SetLoopVolume(std::string_view channelId, float volume);
    void StopLoop(std::string_view channelId);

    void PlayMusic(const AudioClip& clip, float trackVolume = 1);
    void StopMusic();
    const std::string& music() const { return music_; }
    float musicTrackVolume() const { return trackVolume_; }
    void SetMusicTrackVolume(float volume);
    void MuteMusic(bool muted);
    bool musicMuted() const { return musicMuted_; }

    float volume() const { return volume_; }
    void SetVolume(float volume);
    float listenerVolume() const { return listenerVolume_; }
    void SetListenerVolume(float volume);

    void Pause();
    void Resume();
    bool paused() const { return paused_; }

private:
    bool Accepts(const AudioClip& clip) const;
    int VoiceOf(std::string_view channelId);
    float MusicVolume() const;
    void ApplyVolumes();

    std::unique_ptr<AudioBackend> backend_;
    std::map<std::string, int, std::less<>> voices_;
    // The looping voices and their own volumes.
    std::map<int, float> loopVolumes_;
    std::string music_;
    float trackVolume_ = 1;
    float volume_ = 1;
    float listenerVolume_ = 1;
    bool musicMuted_ = false;
    bool paused_ = false;
};

}  // namespace engine::audio
