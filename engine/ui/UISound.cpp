#include "engine/ui/UISound.h"

#include <algorithm>

#include "engine/loop/Engine.h"

namespace engine::ui {

namespace {
struct SoundState {
    float volume = 1;
};
}  // namespace

float soundVolume() {
    const auto* state = StaticState<SoundState>();
    return state != nullptr ? state->volume : 1.0F;
}

void SetSoundVolume(float volume) {
    if (auto* state = StaticState<SoundState>()) state->volume = std::clamp(volume, 0.0F, 1.0F);
}

}  // namespace engine::ui
