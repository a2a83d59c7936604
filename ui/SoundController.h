#pragma once
// The blackjack table's sound bank; its condition sounds always play on the capped channel "UI".

#include <array>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"

namespace zentorra {

enum class SoundCondition { DEAL = 0, WIN = 1, PUSH = 2, LOSE = 3, LEVEL_UP = 4, PURCHASE = 5 };

class SoundController : public engine::Behaviour {
public:
    using AudioClip = engine::audio::AudioClip;
    static constexpr const char* kChannel = "UI";

    std::array<AudioClip, 2> dealSounds;
    AudioClip winSound, loseSound, pushSound, levelUpSound, purchaseSound;

    // The scene's controller, looked up once it is needed.
    static SoundController* Instance();

    static void PlaySound(const AudioClip& clip, std::string_view cappedID);
    // The channel id is not used: condition sounds share "UI".
    void PlaySound(SoundCondition condition, std::string_view cappedID);
};

// Plays its clip through the table's sound bank each time it is enabled.
class OnEnablePlaySound : public engine::Behaviour {
public:
    engine::audio::AudioClip Sound;

protected:
    void OnEnable() override;
};

// A machine's own sounds, referenced by the machine's definition.
struct MachineSoundSet {
    static constexpr std::size_t kSpinningSounds = 7;
    std::array<engine::audio::AudioClip, kSpinningSounds> spinningSounds;
    engine::audio::AudioClip freeSpinsMusic;
};

}  // namespace zentorra
