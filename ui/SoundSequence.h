#pragma once
// Clips that play one after another, each call the next, staying on the last one; the
// reels' stop sounds rise this way through a spin.

#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace zentorra {

struct SoundSequence {
    std::vector<engine::audio::AudioClip> sounds;
    int currentIndex = -1;

    void PlayNext(std::string_view cappedID);
    void Reset() { currentIndex = -1; }
};

// One clip of the list, chosen uniformly; nothing when the list is empty.
const engine::audio::AudioClip* PickClip(const std::vector<engine::audio::AudioClip>& clips);

}  // namespace zentorra
