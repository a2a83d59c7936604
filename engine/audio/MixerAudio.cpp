/*
 * Plays the sound manager's voices through SDL_mixer, with each voice number used directly as a
 * mixer channel. Effects are loaded on first use and kept until shutdown, while only one music
 * track is held at a time. Clips that cannot be found or read are remembered, so an effect's
 * failure is logged once and later plays stay silent. The set of looping voices exists so that
 * shutdown can tell endless sounds from ones worth waiting for.
 */
#include "engine/audio/MixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/log/Log.h"
#include "engine/storage/Resources.h"

namespace engine::audio {

namespace {
int MixerVolume(float volume) {
    // Maps 0 to 1 onto the mixer's 0 to 128, clamping first: 0.5 gives 64 and 1.7 gives 128.
    return static_cast<int>(std::lround(std::clamp(volume, 0.0F, 1.0F) * MIX_MAX_VOLUME));
}
}  // namespace

void MixerAudio::ChunkFree::operator()(Mix_Chunk* chunk) const {
    Mix_FreeChunk(chunk);
}

void MixerAudio::MusicFree::operator()(Mix_Music* music) const {
    Mix_FreeMusic(music);
}

// Returns nullptr if either step fails, and a mixer failure also undoes the SDL audio start, so
// nothing is left half open. The destructor can therefore rely on both being up.
std::unique_ptr<MixerAudio> MixerAudio::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log::Warning(std::string("No audio device; the game runs silent: ") + SDL_GetError());
        return nullptr;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        log::Warning(std::string("The mixer cannot open the audio device: ") + Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    return std::unique_ptr<MixerAudio>(new MixerAudio());
}

MixerAudio::~MixerAudio() {
    // Playback stops first, then the music and chunks are freed, and only then is the mixer
    // closed; freeing them after the close is not allowed.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    music_.reset();
    chunks_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::string MixerAudio::FileOf(const std::string& clip) {
    // The resources' root is the game's data folder itself.
    const std::filesystem::path folder = Resources::Root() / "sounds";
    // The .wav file wins when both exist. The error_code overload makes an unreadable path count
    // as absent instead of throwing.
    for (const char* extension : {".wav", ".ogg"}) {
        const std::filesystem::path file = folder / (clip + extension);
        std::error_code error;
        if (std::filesystem::is_regular_file(file, error)) return file.string();
    }
    if (missing_.insert(clip).second) {
        log::Warning("Sound clip \"" + clip + "\" has no file under data/sounds/; it stays silent");
    }
    return {};
}

Mix_Chunk* MixerAudio::Chunk(const std::string& clip) {
    auto found = chunks_.find(clip);
    if (found != chunks_.end()) return found->second.get();
    // Skips the disk search for clips already known to be absent or unreadable.
    if (missing_.contains(clip)) return nullptr;
    const std::string file = FileOf(clip);
    if (file.empty()) return nullptr;
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    if (chunk == nullptr) {
        missing_.insert(clip);
        log::Warning("Sound clip \"" + clip + "\" cannot be read: " + Mix_GetError());
        return nullptr;
    }
    // The cache owns the chunk until the destructor, so a channel never plays from freed memory.
    return chunks_.emplace(clip, std::unique_ptr<Mix_Chunk, ChunkFree>(chunk)).first->second.get();
}

void MixerAudio::Play(const std::string& clip, int voice, float volume, bool loops) {
    Mix_Chunk* chunk = Chunk(clip);
    if (chunk == nullptr || voice < 0) return;
    // Channels grow on demand: voice 9 needs 10 of them. If the mixer grants fewer, the sound is
    // dropped.
    if (voice >= channels_) {
        channels_ = Mix_AllocateChannels(voice + 1);
        if (voice >= channels_) return;
    }
    // A one-shot replaces a loop on the same voice, so the voice must leave the set too.
    if (loops) {
        loopVoices_.insert(voice);
    } else {
        loopVoices_.erase(voice);
    }
    // Set before playing, so the clip does not start at the channel's previous volume.
    Mix_Volume(voice, MixerVolume(volume));
    Mix_PlayChannel(voice, chunk, loops ? -1 : 0);
}

void MixerAudio::PlayEffect(const std::string& clip, int voice, float volume) {
    Play(clip, voice, volume, false);
}

void MixerAudio::PlayLoop(const std::string& clip, int voice, float volume) {
    Play(clip, voice, volume, true);
}

void MixerAudio::SetVoiceVolume(int voice, float volume) {
    if (voice >= 0 && voice < channels_) Mix_Volume(voice, MixerVolume(volume));
}

void MixerAudio::StopVoice(int voice) {
    loopVoices_.erase(voice);
    if (voice >= 0 && voice < channels_) Mix_HaltChannel(voice);
}

// Blocks the calling thread until the one-shot effects end or the time is up; 1.5 allows 1500 ms
// and a negative value no wait. Loops and music are stopped first because they would never end by
// themselves.
void MixerAudio::LetEffectsFinish(double longestSeconds) {
    for (const int voice : loopVoices_) Mix_HaltChannel(voice);
    loopVoices_.clear();
    StopMusic();
    const auto deadline =
        SDL_GetTicks64() + static_cast<Uint64>(std::max(0.0, longestSeconds) * 1000);
    // Paused channels still count as playing, so the wait also ends once all the remaining ones
    // are paused.
    while (Mix_Playing(-1) > 0 && Mix_Paused(-1) < Mix_Playing(-1) && SDL_GetTicks64() < deadline) {
        SDL_Delay(10);
    }
}

void MixerAudio::SetEffectVolume(float volume) {
    Mix_Volume(-1, MixerVolume(volume));
}

void MixerAudio::PlayMusic(const std::string& clip, float volume) {
    // The old track goes before the new file is looked for, so a missing or unreadable clip leaves
    // silence, not the previous music.
    Mix_HaltMusic();
    music_.reset();
    const std::string file = FileOf(clip);
    if (file.empty()) return;
    music_.reset(Mix_LoadMUS(file.c_str()));
    if (!music_) {
        log::Warning("Music \"" + clip + "\" cannot be read: " + Mix_GetError());
        return;
    }
    Mix_VolumeMusic(MixerVolume(volume));
    Mix_PlayMusic(music_.get(), -1);
}

void MixerAudio::SetMusicVolume(float volume) {
    Mix_VolumeMusic(MixerVolume(volume));
}

void MixerAudio::StopMusic() {
    Mix_HaltMusic();
    music_.reset();
}

void MixerAudio::SetPaused(bool paused) {
    if (paused) {
        Mix_Pause(-1);
        Mix_PauseMusic();
    } else {
        Mix_Resume(-1);
        Mix_ResumeMusic();
    }
}

}  // namespace engine::audio
