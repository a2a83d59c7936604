/*
 * Finds the scene's sound bank and plays its clips, sequences and music through the engine's
 * SoundManager. Single clips and win sets end in PlayCapped with the caller's cappedID, reel and
 * tumble stops advance a SoundSequence, and music is chosen by track name. The bank found is
 * cached in static state until its object is gone.
 */
#include "ui/SlotsSounds.h"

#include <algorithm>
#include <cctype>

#include "engine/audio/SoundManager.h"
#include "engine/core/Find.h"
#include "engine/log/Log.h"
#include "ui/SoundStateManager.h"

namespace zentorra {

namespace {
// The flag keeps repeated calls without a bank down to one logged error; finding a bank rearms it.
struct BankLookup {
    engine::Ref<SlotsSounds> bank;
    bool reportedMissing = false;
};

// The casts matter: std::tolower is undefined for a negative char other than EOF.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}
}  // namespace

SlotsSounds* SlotsSounds::Instance() {
    auto* lookup = engine::StaticState<BankLookup>();
    if (lookup == nullptr) return nullptr;
    if (lookup->bank) return lookup->bank.Get();
    // Looked up again once its scene is gone: the next game scene brings its own bank.
    const std::vector<SlotsSounds*> banks = engine::FindObjectsOfType<SlotsSounds>();
    if (banks.empty()) {
        if (!lookup->reportedMissing) {
            engine::log::Error(
                "No SlotsSounds (Manager) found... Add one to the Game scene (use "
                "/Prefabs/SlotsSounds)");
        }
        lookup->reportedMissing = true;
        return nullptr;
    }
    lookup->reportedMissing = false;
    // Several banks are not fatal: the first one found is cached and used, so the error appears
    // once per lookup and not at each call.
    if (banks.size() > 1) engine::log::Error("There is more than 1 GameSoundManager in the scene!");
    lookup->bank = banks.front();
    return banks.front();
}

void SlotsSounds::PlaySound(const AudioClip& clip, std::string_view cappedID) {
    engine::audio::SoundManager::Instance().PlayCapped(clip, cappedID);
}

void SlotsSounds::PlaySound(const Clips& clips, std::string_view cappedID) {
    // When PickClip yields no clip, nothing is played and nothing is logged.
    if (const AudioClip* clip = PickClip(clips)) PlaySound(*clip, cappedID);
}

// Names must match exactly, case included, unlike the track names in PlayByName.
void SlotsSounds::PlayNamed(std::string_view name, std::string_view cappedID) {
    if (name == "reels.stop") {
        reels.stop.PlayNext(cappedID);
    } else if (name == "reels.tumbleStop") {
        reels.tumbleStop.PlayNext(cappedID);
    } else if (name == "reels.spinLongerAnticipation") {
        PlaySound(reels.spinLongerAnticipation, cappedID);
    } else if (name == "tinyWinSound") {
        PlaySound(wins.tinyWinSound, cappedID);
    } else if (name == "smallWinSound") {
        PlaySound(wins.smallWinSound, cappedID);
    } else if (name == "midWinSound") {
        PlaySound(wins.midWinSound, cappedID);
    } else if (name == "bigWinSound") {
        PlaySound(wins.bigWinSound, cappedID);
    } else {
        engine::log::Error("SlotsSounds: no sound named '" + std::string(name) + "'");
    }
}

void SlotsSounds::ResetSoundSequences() {
    reels.stop.Reset();
    reels.stairwayStop.Reset();
    reels.scatterStop.Reset();
}

void SlotsSounds::MusicTrack::Play(bool logPlay) const {
    if (logPlay) engine::log::Info("playing " + music.name);
    engine::audio::SoundManager::Instance().PlayMusic(music, volume);
}

void SlotsSounds::Music::Stop() const {
    engine::audio::SoundManager::Instance().StopMusic();
}

bool SlotsSounds::Music::PlayByName(std::string_view name, bool logPlay) const {
    for (const MusicTrack& track : tracks) {
        // The first match wins, so a later track whose name differs only in case is never reached.
        if (!SameIgnoringCase(track.name, name)) continue;
        track.Play(logPlay);
        return true;
    }
    // A miss is logged only on request; the return value reports it in either case.
    if (logPlay) {
        engine::log::Error("SlotsSounds: Did not find music track '" + std::string(name) + "'");
    }
    return false;
}

void SlotsSounds::OnSoundOnOffPressed(bool isChecked) {
    // The bank changes no volume itself; without a SoundStateManager in the scene the press has no
    // effect.
    if (auto* state = engine::FindObjectOfType<SoundStateManager>()) {
        state->OnSoundOnOffPressed(isChecked);
    }
}

}  // namespace zentorra
