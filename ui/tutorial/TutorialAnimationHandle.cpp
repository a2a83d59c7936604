/*
 * Drives the tweens of a pointer group: computes the star's end points, keeps the tail at pointA's
 * x and plays the tweens both ways. Awake copies the authored timing first, because the play
 * methods overwrite it and forward plays restore it from those copies.
 */
#include "ui/tutorial/TutorialAnimationHandle.h"

#include <algorithm>

#include "engine/ui/Transform.h"

namespace zentorra {

using engine::ui::Transform;
using engine::ui::Vec3;

namespace {
// A squashed group places nothing: its axis is left at 0 rather than divided by.
float Over(float value, float scale) {
    return scale != 0 ? value / scale : 0.0F;
}
}  // namespace

void TutorialAnimationHandle::Awake() {
    if (starPosition) {
        starPosDelay_ = starPosition->delay;
        starPosDuration_ = starPosition->duration;
    }
    if (windowScale) {
        windowScaleDelay_ = windowScale->delay;
        windowScaleDuration_ = windowScale->duration;
    }
    if (starColor) starColorDelay_ = starColor->delay;
    if (background) {
        // Background height after both scales: a relative height of 100 at scales 0.5 and 2 gives
        // 100.
        yOffset_ = background->relativeSize().y *
                   Transform::Of(background->gameObject()).localScale().y *
                   Transform::Of(gameObject()).localScale().y;
    }
}

void TutorialAnimationHandle::HandleOnLayoutChanged() {
    if (!starPosition || !pointA) return;
    const Vec3 scale = Transform::Of(gameObject()).localScale();
    const Vec3 a = Transform::Of(*pointA).localPosition();
    starPosition->from = {Over(a.x, scale.x), Over(a.y, scale.y), Over(a.z, scale.z)};
    float y = 0;
    // Above zero the star lands on the top baseline, otherwise on the bottom one shifted by
    // yOffset_; without that baseline y stays 0.
    if (a.y > 0) {
        if (baseLineTop) y = Transform::Of(*baseLineTop).localPosition().y;
    } else if (baseLineBottom) {
        y = Transform::Of(*baseLineBottom).localPosition().y + yOffset_;
    }
    starPosition->to = {Over(a.x + xOffset, scale.x), Over(y, scale.y), 0};
}

void TutorialAnimationHandle::LateUpdate() {
    if (!windowTail || !pointA) return;
    auto& tail = Transform::Of(*windowTail);
    const Vec3 world = tail.position();
    // The world x is set first so that the clamp can work on the resulting local x: 20 becomes 41,
    // 400 becomes 325.
    tail.SetPosition({Transform::Of(*pointA).position().x, world.y, world.z});
    const float x = std::clamp(tail.localPosition().x, kTailLeft, kTailRight);
    tail.SetLocalPosition({x, 0, 0});
}

void TutorialAnimationHandle::PlayAll(bool forward) {
    PlayStarPosition(forward);
    PlayWindowScale(forward);
    PlayStarColor(forward);
}

void TutorialAnimationHandle::PlayStarPosition(bool forward) {
    if (!starPosition) return;
    HandleOnLayoutChanged();
    if (forward) {
        starPosition->delay = starPosDelay_;
        starPosition->duration = starPosDuration_;
    } else if (windowScale) {
        // Reads the window's delay before PlayAll lets PlayWindowScale set it to 0.2; a forward
        // delay of 0.7 gives 0.5 here.
        starPosition->delay = windowScale->delay / 1.4F;
    }
    starPosition->Play(forward);
}

void TutorialAnimationHandle::PlayWindowScale(bool forward) {
    if (!windowScale) return;
    windowScale->delay = forward ? windowScaleDelay_ : 0.2F;
    windowScale->duration = forward ? windowScaleDuration_ : 0.01F;
    windowScale->Play(forward);
}

void TutorialAnimationHandle::PlayStarColor(bool forward) {
    if (!starColor) return;
    // Backward, the colour waits for the window's authored delay, not its own.
    starColor->delay = forward ? starColorDelay_ : windowScaleDelay_;
    starColor->Play(forward);
}

}  // namespace zentorra
