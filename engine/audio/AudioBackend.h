#pragma once
// Where the sound manager's decisions go: the speakers in a window run (MixerAudio), a record
// in headless runs and tests (RecordingAudio). Volumes arrive already multiplied out (global,
// listener, track); a voice is one capped channel of the manager.

#include <deque>
#include <string>

namespace engine::audio {

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual void PlayEffect(const std::string& clip, int voice, float volume) = 0;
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
    };
    static constexpr std::size_t kKept = 256;

    void PlayEffect(const std::string& clip, int voice, float volume) override;
    void SetEffectVolume(float volume) override { effectVolume_ = volume; }
    void PlayMusic(const std::string& clip, float volume) override;
    void SetMusicVolume(float volume) override { musicVolume_ = volume; }
    void StopMusic() override { music_.clear(); }
    void SetPaused(bool paused) override { paused_ = paused; }

    const std::deque<Effect>& effects() const { return effects_; }
    const std::string& music() const { return music_; }
    float musicVolume() const { return musicVolume_; }
    float effectVolume() const { return effectVolume_; }
    bool paused() const { return paused_; }

private:
    std::deque<Effect> effects_;
    std::string music_;
    float musicVolume_ = 1;
    float effectVolume_ = 1;
    bool paused_ = false;
};

}  // namespace engine::audio
