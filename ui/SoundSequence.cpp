/*
 * Steps through a list of clips one call at a time, and picks single clips at random.
 */
#include "ui/SoundSequence.h"

#include "engine/audio/SoundManager.h"
#include "engine/random/Random.h"

namespace zentorra {

void SoundSequence::PlayNext(std::string_view cappedID) {
    if (sounds.empty()) return;
    const int last = static_cast<int>(sounds.size()) - 1;
    // Three clips give the indices 0, 1, 2, 2 and so on until Reset.
    currentIndex = currentIndex < last ? currentIndex + 1 : last;
    if (currentIndex < 0) currentIndex = 0;
    engine::audio::SoundManager::Instance().PlayCapped(
        sounds[static_cast<std::size_t>(currentIndex)], cappedID);
}

const engine::audio::AudioClip* PickClip(const std::vector<engine::audio::AudioClip>& clips) {
    if (clips.empty()) return nullptr;
    const int index = engine::Random::Range(0, static_cast<int>(clips.size()));
    // The pointer leads into the caller's vector and must not outlive it or a change to it.
    return &clips[static_cast<std::size_t>(index)];
}

}  // namespace zentorra
