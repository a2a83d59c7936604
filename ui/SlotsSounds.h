#pragma once
// The slot scene's sound bank: rewards, wins, reels, controls and music tracks.

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "ui/SoundSequence.h"

namespace zentorra {

class SlotsSounds : public engine::Behaviour {
public:
    using AudioClip = engine::audio::AudioClip;
    using Clips = std::vector<AudioClip>;

    struct Rewards {
        AudioClip getCoupon, getKey, getStar, freeSpinsStartSound, stairwayStartSound, levelUp,
            levelUpVIP, powerupChargeSpin, powerupChargeEarned;
    };
    struct Wins {
        Clips tinyWinSound, smallWinSound, midWinSound, bigWinSound;
    };
    struct Reels {
        SoundSequence reelSpins, stop, scatterStop, stairwayStop, tumbleStop;
        AudioClip powerSpinBackgroundLoop, spinLongerAnticipation;
    };
    struct Controls {
        AudioClip autoSpinStart, autoSpinStop;
    };
    struct MusicTrack {
        std::string name;
        AudioClip music;
        float volume = 1;
        void Play(bool logPlay) const;
    };
    struct Music {
        std::vector<MusicTrack> tracks;
        void Stop() const;
        // The first track named so, ignoring case, plays looping at its volume.
        bool PlayByName(std::string_view name, bool logPlay) const;
    };

    bool debug = false;
    Rewards rewards;
    Wins wins;
    Reels reels;
    Controls controls;
    Music music;

    // The scene's bank, looked up once per scene (logged when there is none or several).
    static SlotsSounds* Instance();

    static void PlaySound(const AudioClip& clip, std::string_view cappedID);
    static void PlaySound(const Clips& clips, std::string_view cappedID);
    // A sound of the bank by the name the reels ask for it: "reels.stop", "reels.tumbleStop"
    // (the next of the sequence), "reels.spinLongerAnticipation", or a win set by its name
    // ("tinyWinSound" to "bigWinSound", one clip at random). Another name is logged.
    void PlayNamed(std::string_view name, std::string_view cappedID);
    void ResetSoundSequences();
    bool PlayByName(std::string_view name) const { return music.PlayByName(name, debug); }
    void OnSoundOnOffPressed(bool isChecked);

protected:
    void Awake() override { Answers("OnSoundOnOffPressed", &SlotsSounds::OnSoundOnOffPressed); }
};

}  // namespace zentorra
