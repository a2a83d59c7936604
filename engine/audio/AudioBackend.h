#pragma once
// Where the sound manager's decisions go: the speakers in a window run (MixerAudio), a record
// in headless runs and tests (RecordingAudio). Volumes arrive already multiplied out (global,
// listener, track); a voice is one capped channel of the manager. A voice plays one clip at a
// time: a clip started on it, once or looping, cuts the one before.

#include <deque>
#include <map>
#include <string>

namespace engine::audio {

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual void PlayEffect(const std::string& clip, int voice, float volume) = 0;
    virtual void PlayLoop(const std::string& clip, int voice, float volume) = 0;
    virtual void SetVoiceVolume(int voice, float volume) = 0;
    virtual void StopVoice(int voice) = 0;
    // Every voice at this volume.
    virtual void SetEffectVolume(float volume) = 0;
    virtual void PlayMusic(const std::string& clip, float volume) = 0;  // looping
    virtual void SetMusicVolume(float volume) = 0;
    virtual void StopMusic() = 0;
    virtual void SetPaused(bool paused) = 0;
};

// Keeps the most recent effects it was given, for tests and the debug read-outs.
class RecordingAudio final : public AudioBackend {
public:
    struct Effect {
        std::string clip;
        int voice = 0;
        float volume = 0;
        bool loops = false;
    };
    static constexpr std::size_t kKept = 256;

    void PlayEffect(const std::string& clip, int voice, float volume) override;
    void PlayLoop(const std::string& clip, int voice, float volume) override;
    void SetVoiceVolume(int voice, float volume) override;
    void StopVoice(int voice) override { loops_.erase(voice); }
    void SetEffectVolume(float volume) override { effectVolume_ = volume; }
    void PlayMusic(const std::string& clip, float volume) override;
    void SetMusicVolume(float volume) override { musicVolume_ = volume; }
    void StopMusic() override { music_.clear(); }
    void SetPaused(bool paused) override { paused_ = paused; }

    const std::deque<Effect>& effects() const { return effects_; }
    // The voices looping now, with their volumes.
    const std::map<int, float>& loops() const { return loops_; }
    const std::string& music() const { return music_; }
    float musicVolume() const { return musicVolume_; }
    float effectVolume() const { return effectVolume_; }
    bool paused() const { return paused_; }

private:
    std::deque<Effect> effects_;
    std::map<int, float> loops_;
    std::string music_;
    float musicVolume_ = 1;
    float effectVolume_ = 1;
    bool paused_ = false;
};

}  // namespace engine::audio
