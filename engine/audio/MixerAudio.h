#pragma once
// The sound manager's backend in a window run: SDL2_mixer, one mixer channel per voice, clips
// loaded once from data/sounds/<name>.wav or .ogg. A clip without a file is logged once and
// stays silent.

#include <memory>
#include <set>
#include <string>
#include <unordered_map>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine::audio {

class MixerAudio final : public AudioBackend {
public:
    // Nothing (with a log line) when the audio device cannot be opened.
    static std::unique_ptr<MixerAudio> Open();
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    void PlayEffect(const std::string& clip, int voice, float volume) override;
    void PlayLoop(const std::string& clip, int voice, float volume) override;
    void SetVoiceVolume(int voice, float volume) override;
    void StopVoice(int voice) override;
    void SetEffectVolume(float volume) override;
    void PlayMusic(const std::string& clip, float volume) override;
    void SetMusicVolume(float volume) override;
    void StopMusic() override;
    void SetPaused(bool paused) override;

    // Stops the loops and the music, then waits until the effects still playing (and not
    // paused) have ended, at most `longestSeconds`: the end of a run without a window, whose
    // frames outrun the device, so that a file driver receives the run's last sounds whole.
    void LetEffectsFinish(double longestSeconds);

private:
    MixerAudio() = default;
    // The file of a clip, or empty (logged once per clip) when there is none.
    std::string FileOf(const std::string& clip);
    Mix_Chunk* Chunk(const std::string& clip);
    void Play(const std::string& clip, int voice, float volume, bool loops);

    struct ChunkFree {
        void operator()(Mix_Chunk* chunk) const;
    };
    struct MusicFree {
        void operator()(Mix_Music* music) const;
    };
    std::unordered_map<std::string, std::unique_ptr<Mix_Chunk, ChunkFree>> chunks_;
    std::unique_ptr<Mix_Music, MusicFree> music_;
    std::set<std::string> missing_;
    std::set<int> loopVoices_;
    int channels_ = 0;
};

}  // namespace engine::audio
