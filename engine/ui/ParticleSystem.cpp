/*
 * Turns elapsed time into particles: a step first spawns what the rate owes, then ages and moves
 * the whole list, and last removes the expired. Play and Stop both end in SetPlaying, which gates
 * only the rate, so live particles go on moving after a stop and Emit spawns even when stopped.
 * Both ways of emitting share Spawn, which holds the list at its limit.
 */
#include "engine/ui/ParticleSystem.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/loop/Time.h"
#include "engine/random/Random.h"

namespace engine::ui {

namespace {
float Between(float a, float b) {
    return a + (b - a) * Random::value();
}
}  // namespace

void ParticleSystem::SetPlaying(bool playing) {
    if (playing) {
        // Playing a system that already plays leaves its delay clock alone, so it does not wait
        // startDelay again, yet playCount_ still rises.
        if (!playing_) sincePlay_ = 0;
        ++playCount_;
    }
    playing_ = playing;
}

void ParticleSystem::Play(bool withChildren) {
    if (!withChildren) {
        SetPlaying(true);
        return;
    }
    for (ParticleSystem* system : gameObject().GetComponentsInChildren<ParticleSystem>(true)) {
        system->SetPlaying(true);
    }
}

void ParticleSystem::Stop(bool withChildren) {
    if (!withChildren) {
        SetPlaying(false);
        return;
    }
    for (ParticleSystem* system : gameObject().GetComponentsInChildren<ParticleSystem>(true)) {
        system->SetPlaying(false);
    }
}

void ParticleSystem::Emit(int count) {
    if (count <= 0) return;
    // Counts the number asked for, which may exceed what the list can hold.
    particleCount_ += count;
    for (int i = 0; i < count; ++i) Spawn();
}

void ParticleSystem::Clear() {
    particleCount_ = 0;
    particles_.clear();
    emitDebt_ = 0;
}

void ParticleSystem::Spawn() {
    // New particles go in at the back, so the front one is the oldest.
    if (particles_.size() >= kMaxParticles) particles_.erase(particles_.begin());
    Particle particle;
    particle.velocity = {Between(minVelocity.x, maxVelocity.x),
                         Between(minVelocity.y, maxVelocity.y)};
    particle.color = startColor;
    particle.lifetime = startLifetime;
    particles_.push_back(particle);
}

void ParticleSystem::Update() {
    Simulate(static_cast<float>(Time::deltaTime()));
}

void ParticleSystem::Simulate(float dt) {
    // The negated test also refuses a NaN step, which `dt <= 0` would let through.
    if (!(dt > 0)) return;
    if (playing_) {
        sincePlay_ += dt;
        if (sincePlay_ >= startDelay && rateOverTime > 0) {
            // The fraction is carried over: at rate 10 and dt 0.25 the debt is 2.5, so two spawn
            // and 0.5 stays; the next step reaches 3 and spawns three.
            emitDebt_ += rateOverTime * dt;
            const auto whole = static_cast<int>(std::floor(emitDebt_));
            emitDebt_ -= static_cast<float>(whole);
            for (int i = 0; i < whole; ++i) Spawn();
        }
    }
    for (Particle& particle : particles_) {
        particle.age += dt;
        // Velocity changes before position, so this step's fall already counts in its move.
        particle.velocity.y -= kGravity * gravityModifier * dt;
        particle.position.x += particle.velocity.x * dt;
        particle.position.y += particle.velocity.y * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

}  // namespace engine::ui
