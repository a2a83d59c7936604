#pragma once
// A particle emitter reduced to what the screens' logic needs: playing (with its children),
// stopping, bursts of a number of particles, and the start delay that effects are timed by.
// It simulates no particles and draws nothing; it records what it was asked.

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/ui/Geometry.h"

namespace engine::ui {

class ParticleSystem : public Cloneable<ParticleSystem, Behaviour> {
public:
    // Seconds between Play and the first particle.
    float startDelay = 0;
    // The colour new particles start with.
    Color startColor{1, 1, 1, 1};

    // Plays this system and, when asked, every system below its object.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true);
    void Emit(int count);
    void Clear() { particleCount_ = 0; }

    bool isPlaying() const { return playing_; }
    // Particles emitted by Emit since the last Clear.
    std::int64_t particleCount() const { return particleCount_; }
    // How many times Play has started it.
    int playCount() const { return playCount_; }

private:
    bool playing_ = false;
    std::int64_t particleCount_ = 0;
    int playCount_ = 0;
};

}  // namespace engine::ui
