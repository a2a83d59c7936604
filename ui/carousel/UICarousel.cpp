/*
 * Places a wheel's child tiles on a circle, turns them with a hinge and lets a spring bring the
 * wheel to rest on multiples of the angle between tiles. Reposition works out radius and angles,
 * PlaceTiles turns them into local positions when the hinge angle has changed, and HideFarTiles
 * then switches tiles by depth. Releases, arrow steps and a finished tween choose a stop and set
 * the spring; Update lets go of it once the wheel has settled. hasStepped marks a stop still being
 * approached and keeps Update from choosing another.
 */
#include "ui/carousel/UICarousel.h"

#include <cmath>
#include <numbers>

#include "engine/log/Log.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Transform.h"
#include "engine/ui/UIEventListener.h"
#include "ui/ScreenLayout.h"

namespace zentorra {

using engine::ui::Transform;
using engine::ui::Vec3;

namespace {
constexpr float kTwoPi = 6.28318F;
// A snap counts as settled only this close to its stop: a wheel that the spring turns round
// passes through speed 0 far from the stop and must not be let go there.
constexpr float kSettledWithin = 1.0F;
}  // namespace

// An empty wheel counts as one tile, which keeps the division defined; 8 tiles give 45 degrees.
float UICarousel::stopAngle() const {
    const std::size_t count = tileCount();
    return 360.0F / static_cast<float>(count > 0 ? count : 1);
}

float UICarousel::hingeAngle() const {
    if (!hingeJoint) return 0;
    return engine::fx::Repeat360(Transform::Of(hingeJoint->gameObject()).localEulerAngles().y);
}

float UICarousel::Speed() const {
    return hingeJoint ? std::fabs(hingeJoint->angularVelocity()) : 0.0F;
}

void UICarousel::Awake() {
    Answers("OnTweenComplete", &UICarousel::OnTweenComplete);
    if (!hingeTween) return;
    const float from = std::fabs(lastStopRotation - 180.0F);
    hingeTween->from = {0, from, 0};
    hingeTween->to = {0, lastStopRotation, 0};
    hingeTween->eventReceiver = engine::Ref<engine::GameObject>(gameObject());
    hingeTween->callWhenFinished = "OnTweenComplete";
}

void UICarousel::Start() {
    Reposition();
    if (!hingeJoint) {
        engine::log::Error(gameObject().Name() + " (Start) hingeJoint is null");
        return;
    }
    pressSource_ = engine::Ref<engine::GameObject>(hingeJoint->gameObject());
    const engine::Ref<UICarousel> self(this);
    pressId_ = engine::ui::UIEventListener::Get(hingeJoint->gameObject())
                   .onPress.Add([self](engine::GameObject& sender, bool pressed) {
                       if (self) self->OnHingePress(sender, pressed);
                   });
}

void UICarousel::OnDisable() {
    if (!hingeJoint) {
        engine::log::Error(gameObject().Name() + " (Disable) hingeJoint is null");
        return;
    }
    if (pressSource_ && pressId_ != 0) {
        engine::ui::UIEventListener::Get(*pressSource_).onPress.Remove(pressId_);
    }
    pressId_ = 0;
}

void UICarousel::Reposition() {
    list.clear();
    tileAngles_.clear();
    const std::vector<engine::GameObject*> children = gameObject().Children();
    if (children.empty()) {
        engine::log::Warning("transform child count is 0 when trying to reposition carousel");
        return;
    }
    for (engine::GameObject* child : children) list.emplace_back(child);
    const auto colliders = children.front()->GetComponentsInChildren<engine::ui::BoxCollider>(true);
    if (colliders.empty()) engine::log::Error("Couldnt find box collider");
    const auto count = static_cast<float>(children.size());
    const float wheelScale = Transform::Of(gameObject()).lossyScale().x;
    // The tiles' widths, padded on both sides, make up the circumference: 8 tiles of width 100
    // with padding 1 at scale 1 give 8 * 102 / 6.28318, about 129.9. The first collider under the
    // first child stands for all tiles.
    if (autoRadius) {
        const float width = colliders.empty() ? 0.0F : colliders.front()->size().x;
        radius = wheelScale * Transform::Of(*children.front()).localScale().x * count *
                 (2 * widthPadding + width) / kTwoPi;
    }
    // The radius includes the wheel's scale, which has to come out again for local positions.
    tileDistance_ = wheelScale != 0 ? radius / wheelScale : 0.0F;
    for (std::size_t i = 0; i < children.size(); ++i) {
        tileAngles_.push_back(-(360.0F / count * static_cast<float>(i)));
    }
    // No wrapped hinge angle is -1, so PlaceTiles cannot take the new layout for one already
    // placed.
    placedAt_ = -1;
    PlaceTiles();
}

void UICarousel::PlaceTiles() {
    const float hinge = hingeAngle();
    if (hinge == placedAt_ || tileAngles_.size() != list.size()) return;
    placedAt_ = hinge;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (!list[i]) continue;
        auto& tile = Transform::Of(*list[i]);
        const float own = tileAngles_[i];
        // Tile 1 of 8 has its own angle at -45; at hinge angle 45 the sum is 0 and it stands at
        // local z -tileDistance_, the front of the wheel.
        const float turned = (own + hinge) * std::numbers::pi_v<float> / 180.0F;
        tile.SetLocalPosition({-tileDistance_ * std::sin(turned), tile.localPosition().y,
                               -tileDistance_ * std::cos(turned)});
        const Vec3 euler = tile.localEulerAngles();
        tile.SetLocalEulerAngles({euler.x, own, euler.z});
    }
}

// Returns the nearest multiple of the stop angle and stores it in lastStopRotation. With 8 tiles,
// 50 gives 45, while 350 lies past 315 + 22.5 and gives 360 rather than 0, so callers must treat
// 360 and 0 as the same stop.
float UICarousel::GetClosestStop(float angle) {
    const std::size_t count = tileCount() > 0 ? tileCount() : 1;
    const float stop = stopAngle();
    float closest = 360;
    // Multiples are computed, not summed, and the walk ends at the last one whatever the angle
    // (NaN, huge or negative included).
    for (std::size_t i = 0; i < count; ++i) {
        const float multiple = stop * static_cast<float>(i);
        if (angle < multiple + stop / 2) {
            closest = multiple;
            break;
        }
    }
    lastStopRotation = closest;
    return closest;
}

void UICarousel::SpringHingeAtPosition(float stop, float springStrength) {
    hasStepped = true;
    if (!hingeJoint) return;
    hingeJoint->spring.spring = springStrength;
    hingeJoint->spring.targetPosition = stop;
    hingeJoint->useSpring = true;
}

// Unlike SpringHingeAtPosition, this leaves switching the spring on to the end of the frame. Until
// then hasStepped keeps Update from starting a snap of its own over this target.
void UICarousel::Step(float target) {
    hasStepped = true;
    if (!hingeJoint) return;
    hingeJoint->spring.spring = nonDragSpringStrength;
    hingeJoint->spring.targetPosition = target;
    StartCoroutine(SpringOnAtEndOfFrame());
}

engine::Routine UICarousel::SpringOnAtEndOfFrame() {
    co_await engine::WaitForEndOfFrame{};
    if (hingeJoint) hingeJoint->useSpring = true;
}

void UICarousel::StepOnceCW() {
    float closest = GetClosestStop(hingeAngle());
    // 360 and 0 are one stop; from 350 with 8 tiles the next target is then 45, not 405.
    if (closest == 360) closest = 0;
    Step(stopAngle() + closest);
}

void UICarousel::StepOnceCCW() {
    float closest = GetClosestStop(hingeAngle());
    if (closest == 0) closest = 360;
    float target = closest - stopAngle();
    // Targets stay above 0 and at most 360: with 8 tiles, stop 45 would lead to 0 and goes to 360
    // instead, and stop 0 leads to 315.
    if (target <= 0) target = 360;
    Step(target);
}

void UICarousel::OnHingePress(engine::GameObject& /*sender*/, bool isPressed) {
    isDragging = isPressed;
    // Only a slow release of a wheel that nothing else is steering snaps here; a faster one
    // coasts, and Update snaps it later.
    if (isPressed || hasStepped || !hingeJoint || hingeJoint->useSpring) return;
    if (Speed() <= springSnapAtVelocity) {
        SpringHingeAtPosition(GetClosestStop(hingeAngle()), nonDragSpringStrength);
    }
}

void UICarousel::OnTweenComplete() {
    SpringHingeAtPosition(GetClosestStop(hingeAngle()), nonDragSpringStrength);
}

void UICarousel::Update() {
    PlaceTiles();
    if (!list.empty()) HideFarTiles();
    if (repositionNow && tileCount() > 1) {
        repositionNow = false;
        Reposition();
    }
    if (isDragging || !hingeJoint) return;
    const float speed = Speed();
    if (hingeJoint->useSpring) {
        // DeltaAngle measures across the wrap: hinge angle 0.5 against target 360 is half a degree
        // off, not 359.5.
        const float off =
            std::fabs(engine::fx::DeltaAngle(hingeAngle(), hingeJoint->spring.targetPosition));
        if (speed <= springCutOffVelocity && speed != 0 && off <= kSettledWithin) {
            // Let go while still creeping, the wheel would coast on and rest between stops.
            hingeJoint->SetAngle(hingeJoint->spring.targetPosition);
            hingeJoint->SetAngularVelocity(0);
            hasStepped = false;
            hingeJoint->useSpring = false;
        }
    } else if (!hasStepped && speed <= springSnapAtVelocity && speed > springCutOffVelocity) {
        // A coasting wheel is caught with 3 * 12 = 36 by default, softer than the 60 used for
        // steps and releases.
        SpringHingeAtPosition(GetClosestStop(hingeAngle()), 3 * springSnapAtVelocity);
    }
}

void UICarousel::HideFarTiles() {
    if (!hingeJoint) return;
    auto& hinge = Transform::Of(hingeJoint->gameObject());
    if (!hinge.hasChanged()) return;
    hinge.SetHasChanged(false);
    const float margin = ScreenLayout::IsPortrait() ? hideAtZPortrait : hideAtZLandscape;
    const float limit = Transform::Of(gameObject()).WorldZ() - margin;
    for (const auto& tile : list) {
        if (!tile) {
            const std::string wheel =
                IsDestroying() ? gameObject().Name() + "[ZOMBIE]" : gameObject().Name();
            engine::log::Warning("For some reason some gameobject in " + wheel + " list is null.");
            continue;
        }
        // Lower z is nearer the front; with margin 0 only tiles in front of the wheel's own z stay
        // active.
        tile->SetActive(Transform::Of(*tile).WorldZ() < limit);
    }
}

}  // namespace zentorra
