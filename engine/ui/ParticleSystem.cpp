#include "engine/ui/ParticleSystem.h"

#include "engine/core/GameObject.h"

namespace engine::ui {

void ParticleSystem::Play(bool withChildren) {
    if (!withChildren) {
        playing_ = true;
        ++playCount_;
        return;
    }
    for (ParticleSystem* system : gameObject().GetComponentsInChildren<ParticleSystem>(true)) {
        system->playing_ = true;
        ++system->playCount_;
    }
}

void ParticleSystem::Stop(bool withChildren) {
    if (!withChildren) {
        playing_ = false;
        return;
    }
    for (ParticleSystem* system : gameObject().GetComponentsInChildren<ParticleSystem>(true)) {
        system->playing_ = false;
    }
}

void ParticleSystem::Emit(int count) {
    if (count > 0) particleCount_ += count;
}

}  // namespace engine::ui
