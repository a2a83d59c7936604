#pragma once
// Moves a screen object along a curve of world points (engine/tween/FlightCurve.h) to its
// destination and reports the arrival: "DestinationReached" to the object itself and to an
// optional receiver, and optionally a notification named on the object. Every flying effect of
// the machine screen moves this way: stars and sparks from the reels, spawned objects, and
// scene objects set to fly through a list of scene points whenever they are enabled.
//
// A flight always ends exactly at its last point. A single destination flies straight to it;
// a path of fewer than two points arrives at once.

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/tween/Easing.h"
#include "engine/tween/Tween.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/Transform.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"

namespace zentorra {

// Plays the glow of the coin destination when the flying object it sits on arrives.
class PlayCoinHighlight : public engine::Cloneable<PlayCoinHighlight, engine::Behaviour> {
public:
    engine::Ref<engine::ui::ParticleSystem> coinHighlight;
    void Play();

protected:
    void Awake() override;
};

// A flyer that removes itself when it arrives (the win boxes' stars and sparks), once everything
// told of the arrival has heard it.
class DestroyOnDestinationReached
    : public engine::Cloneable<DestroyOnDestinationReached, engine::Behaviour> {
public:
    void DestinationReached();
    void Remove();

protected:
    void Awake() override;
};

class FlyToTarget : public engine::Cloneable<FlyToTarget, engine::Behaviour> {
public:
    using Vec3 = engine::ui::Vec3;

    static constexpr const char* kDestinationReached = "DestinationReached";

    bool flyOnEnable = false;
    float flyDelay = 0;
    // The destinations, when the path is set on the object; built into `targets` once, at the
    // first enabling.
    std::vector<engine::Ref<engine::ui::Transform>> transformPath;
    std::vector<Vec3> targets;
    engine::tween::Ease flyEaseType = engine::tween::Ease::Linear;
    float time = 2;
    engine::Ref<engine::GameObject> destinationReachedTarget;
    Vec3 originalPos;
    engine::Ref<engine::ui::UISprite> sprite;
    engine::Ref<engine::ui::UITexture> texture;
    bool setAlphaToZeroOnComplete = false;
    // The largest random offset added to each inner destination of a path set from scene points.
    Vec3 randomizePathPoint;
    std::string postNotificationOnReached;
    // The destination glow on the same object, played at the arrival.
    engine::Ref<PlayCoinHighlight> disableEffect;

    // Starts the flight through the path; a given receiver replaces the one before, none keeps it.
    void Fly(std::vector<Vec3> path, engine::GameObject* sendReachedEventTo = nullptr);
    // Builds `targets` from where the object is now through the points' positions.
    void SetFlyPath(const std::vector<engine::Ref<engine::ui::Transform>>& transforms);
    engine::Routine yieldFly(float delay);
    void TweenComplete();
    bool IsFlying() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void ShowOpaque(bool opaque);

    engine::tween::TweenId flight_ = 0;
};

}  // namespace zentorra
