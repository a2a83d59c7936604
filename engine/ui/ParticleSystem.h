#pragma once
// A particle emitter: playing (with its children), stopping, bursts of a number of particles,
// the start delay that effects are timed by, and a small simulation of what it emits. Each
// particle starts at the object's origin with a velocity drawn from the range, the start
// colour and size, falls by the gravity factor and dies after its lifetime; a playing system
// also emits `rateOverTime` particles a second once its start delay has passed. Positions are
// in the object's local plane; an fx::ParticleQuads on the object draws them.

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/Geometry.h"

namespace engine::ui {

class ParticleSystem : public Cloneable<ParticleSystem, Behaviour> {
public:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        Color color;
        float age = 0;
        float lifetime = 1;
    };

    // The gravity a factor of 1 stands for, in local units per second squared (y down).
    static constexpr float kGravity = 981;
    // More are not kept: a burst beyond it drops its oldest particles.
    static constexpr std::size_t kMaxParticles = 1000;

    // Seconds between Play and the first particle.
    float startDelay = 0;
    float startLifetime = 1;
    // The colour new particles start with.
    Color startColor{1, 1, 1, 1};
    float startSize = 8;
    float gravityModifier = 0;
    Vec2 minVelocity{-50, -50};
    Vec2 maxVelocity{50, 50};
    float rateOverTime = 0;

    // Plays this system and, when asked, every system below its object.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true);
    void Emit(int count);
    void Clear();

    // Advances the live particles by dt seconds (the frame does this while enabled).
    void Simulate(float dt);

    bool isPlaying() const { return playing_; }
    // Particles emitted by Emit since the last Clear.
    std::int64_t particleCount() const { return particleCount_; }
    // How many times Play has started it.
    int playCount() const { return playCount_; }
    const std::vector<Particle>& particles() const { return particles_; }

protected:
    void Update() override;

private:
    void SetPlaying(bool playing);
    void Spawn();

    bool playing_ = false;
    std::int64_t particleCount_ = 0;
    int playCount_ = 0;
    float sincePlay_ = 0;
    float emitDebt_ = 0;
    std::vector<Particle> particles_;
};

}  // namespace engine::ui
