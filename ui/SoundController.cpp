/*
 * Plays the table's condition sounds by choosing a clip from the controller's bank and handing it
 * to the sound manager under a capped id. The condition overload needs a controller, because the
 * clips are its fields; the clip overload is static and plays whatever it is given.
 */
#include "ui/SoundController.h"

#include "engine/audio/SoundManager.h"
#include "engine/core/Find.h"
#include "engine/random/Random.h"

namespace zentorra {

namespace {
struct ControllerLookup {
    engine::Ref<SoundController> controller;
};
}  // namespace

SoundController* SoundController::Instance() {
    auto* lookup = engine::StaticState<ControllerLookup>();
    if (lookup == nullptr) return nullptr;
    // A search that finds nothing leaves the reference empty, so the next call searches again.
    if (!lookup->controller) lookup->controller = engine::FindObjectOfType<SoundController>();
    return lookup->controller.Get();
}

void SoundController::PlaySound(const AudioClip& clip, std::string_view cappedID) {
    engine::audio::SoundManager::Instance().PlayCapped(clip, cappedID);
}

void SoundController::PlaySound(SoundCondition condition, std::string_view /*cappedID*/) {
    const AudioClip* clip = nullptr;
    switch (condition) {
        case SoundCondition::DEAL:
            // The upper bound is exclusive, so the index is 0 or 1 and fits the two deal clips.
            clip = &dealSounds[static_cast<std::size_t>(engine::Random::Range(0, 2))];
            break;
        case SoundCondition::WIN:
            clip = &winSound;
            break;
        case SoundCondition::PUSH:
            clip = &pushSound;
            break;
        case SoundCondition::LOSE:
            clip = &loseSound;
            break;
        case SoundCondition::LEVEL_UP:
            clip = &levelUpSound;
            break;
        case SoundCondition::PURCHASE:
            clip = &purchaseSound;
            break;
    }
    // A value outside the enum matches no case and plays nothing.
    if (clip != nullptr) PlaySound(*clip, kChannel);
}

void OnEnablePlaySound::OnEnable() {
    if (SoundController::Instance() != nullptr)
        SoundController::PlaySound(Sound, SoundController::kChannel);
}

}  // namespace zentorra
