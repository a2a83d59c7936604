/*
 * One value tween carries each flight: its updates place the object on the curve through
 * `targets`, and its end runs TweenComplete, which reports the arrival. A flight starts from a
 * caller's Fly or from OnEnable, and a path of scene points must first pass through SetFlyPath.
 * Because every update reads `targets` afresh, changing that list during a flight bends the flight
 * under way. Two small companion behaviours react to the arrival, one by playing a glow and the
 * other by removing the flyer.
 */
#include "slots/screen/FlyToTarget.h"

#include <utility>

#include "app/core/NotificationCenter.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/log/Log.h"
#include "engine/tween/FlightCurve.h"
#include "ui/PresentationRandom.h"

namespace zentorra {
namespace {

using engine::ui::Vec3;

// Reflects `away` through `centre`: on one axis, centre 10 and away 4 give 16.
Vec3 Mirror(const Vec3& centre, const Vec3& away) {
    return {2 * centre.x - away.x, 2 * centre.y - away.y, 2 * centre.z - away.z};
}

}  // namespace

// --- PlayCoinHighlight ---

void PlayCoinHighlight::Awake() {
    engine::GameObject* destination = engine::FindWithTag("CoinDestinationParticle");
    if (destination == nullptr) {
        engine::log::Warning("CoinDestinationParticle object not found, no object with tag?",
                             gameObject().Name());
        return;
    }
    coinHighlight = destination->GetComponent<engine::ui::ParticleSystem>();
    if (!coinHighlight) engine::log::Warning("CoinDestinationParticle has no particle effect");
}

void PlayCoinHighlight::Play() {
    if (coinHighlight) {
        coinHighlight->Play();
    } else {
        engine::log::Warning("ain't no particle", gameObject().Name());
    }
}

// --- FlyToTarget ---

void FlyToTarget::Awake() {
    // Kept as a local position and restored at each enabling, so a reused flyer starts from the
    // same place under its parent.
    originalPos = engine::ui::Transform::Of(gameObject()).localPosition();
    disableEffect = gameObject().GetComponent<PlayCoinHighlight>();
    // The lookup happens only here, so the flag must be set before Awake; set later, it finds
    // `sprite` and `texture` empty unless they were assigned by other means.
    if (setAlphaToZeroOnComplete) {
        sprite = gameObject().GetComponentInChildren<engine::ui::UISprite>(true);
        texture = gameObject().GetComponentInChildren<engine::ui::UITexture>(true);
    }
}

void FlyToTarget::OnEnable() {
    // The position is restored before the path is built, because SetFlyPath starts the path at the
    // object's current position.
    engine::ui::Transform::Of(gameObject()).SetLocalPosition(originalPos);
    if (!transformPath.empty() && targets.empty()) SetFlyPath(transformPath);
    if (flyOnEnable) {
        if (flyDelay != 0) {
            StopAllCoroutines();
            StartCoroutine(yieldFly(flyDelay));
        } else {
            Fly(targets);
        }
    }
    if (setAlphaToZeroOnComplete) ShowOpaque(true);
}

// The flight's callbacks hold a plain pointer to this behaviour, so its tweens must end with it.
void FlyToTarget::OnDestroy() {
    engine::tween::KillTweensOf(gameObject());
    engine::tween::KillTweensOf(*this);
}

// For two or more destinations the list becomes a mirrored point, the start, the destinations and
// another mirrored point. On one axis, start 0 with destinations 10 and 30 and no random offset
// gives -10, 0, 10, 30, 50. Empty references are skipped, and if none is left `targets` stays
// empty, so Fly arrives at once where the object stands.
void FlyToTarget::SetFlyPath(const std::vector<engine::Ref<engine::ui::Transform>>& transforms) {
    const Vec3 start = engine::ui::Transform::Of(gameObject()).position();
    std::vector<Vec3> points;
    for (const auto& point : transforms) {
        if (point) points.push_back(point->position());
    }
    targets.clear();
    if (points.empty()) return;
    if (points.size() == 1) {
        // Mirrored ends around one destination make a cubic curve that ends back at the start:
        // one destination is a straight flight.
        targets = {start, points.front()};
        return;
    }
    // The last destination is left out, so the flight still ends exactly on it. The offsets come
    // before the mirrored points are computed, which therefore follow the shifted path.
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        points[i].x += PresentationRandom::Upto(randomizePathPoint.x);
        points[i].y += PresentationRandom::Upto(randomizePathPoint.y);
        points[i].z += PresentationRandom::Upto(randomizePathPoint.z);
    }
    targets.reserve(points.size() + 3);
    targets.push_back(Mirror(start, points.front()));
    targets.push_back(start);
    targets.insert(targets.end(), points.begin(), points.end());
    targets.push_back(Mirror(points.back(), points[points.size() - 2]));
}

// The path is taken by value, so passing `targets` itself copies it before the member is
// overwritten. A running flight is killed first, so two tweens never move the object at once.
void FlyToTarget::Fly(std::vector<Vec3> path, engine::GameObject* sendReachedEventTo) {
    targets = std::move(path);
    if (sendReachedEventTo != nullptr) destinationReachedTarget = sendReachedEventTo;
    engine::tween::Kill(flight_);
    flight_ = 0;
    if (targets.size() < 2) {
        // Nothing to fly along: arrive where the path says, at once, so no caller waits for ever.
        if (!targets.empty()) engine::ui::Transform::Of(gameObject()).SetPosition(targets.front());
        TweenComplete();
        return;
    }
    engine::tween::ValueTween flight;
    flight.timing = {time, flyDelay, flyEaseType, false};
    engine::Ref<engine::ui::Transform> transform = &engine::ui::Transform::Of(gameObject());
    flight.onUpdate = [this, transform](float share) {
        if (transform) transform->SetPosition(engine::tween::FlightPoint(targets, share));
    };
    flight.onComplete = [this] {
        // The id is cleared before the arrival is reported, because a receiver may start a new
        // flight from there; clearing it afterwards would forget the new flight's id.
        flight_ = 0;
        TweenComplete();
    };
    flight_ = engine::tween::Value(this, std::move(flight));
}

engine::Routine FlyToTarget::yieldFly(float delay) {
    co_await engine::WaitForSeconds{delay};
    Fly(targets);
}

void FlyToTarget::TweenComplete() {
    // Each call out of this method may destroy the flyer, so this reference is tested again before
    // any member is used. The object's own behaviours hear first, then the notification's
    // observers, then the chosen receiver, and only then does the flyer hide and the glow play.
    engine::Ref<FlyToTarget> self = this;
    gameObject().SendMessage(kDestinationReached, engine::SendMessageOptions::DontRequireReceiver);
    if (!self) return;  // a receiver on the object destroyed it
    if (!postNotificationOnReached.empty()) {
        if (NotificationCenter* center = NotificationCenter::DefaultCenter()) {
            center->PostNotification(nullptr, NotificationName(postNotificationOnReached));
        }
    }
    if (!self) return;
    if (destinationReachedTarget) destinationReachedTarget->SendMessage(kDestinationReached);
    if (!self) return;
    if (setAlphaToZeroOnComplete) ShowOpaque(false);
    if (disableEffect) disableEffect->Play();
}

// The id alone is not enough: a tween killed from outside Fly leaves it set, so the tween engine
// is asked as well. A flyer still waiting in yieldFly does not count as flying.
bool FlyToTarget::IsFlying() const {
    return flight_ != 0 && engine::tween::IsTweening(flight_);
}

// The whole colour is replaced, not just its alpha, so a tint given to the sprite or texture is
// lost at the next enabling.
void FlyToTarget::ShowOpaque(bool opaque) {
    const engine::ui::Color color =
        opaque ? engine::ui::Color{1, 1, 1, 1} : engine::ui::Color{0, 0, 0, 0};
    if (sprite) sprite->SetColor(color);
    if (texture) texture->SetColor(color);
}

void DestroyOnDestinationReached::Awake() {
    Answers(FlyToTarget::kDestinationReached, &DestroyOnDestinationReached::DestinationReached);
}

// The removal waits a frame: the other behaviours on the flyer hear the arrival first.
void DestroyOnDestinationReached::DestinationReached() {
    Invoke("Remove", &DestroyOnDestinationReached::Remove, 0);
}

// Removes the whole object with all its behaviours, not just this one.
void DestroyOnDestinationReached::Remove() {
    engine::Destroy(gameObject());
}

}  // namespace zentorra
