/*
 * Drives a position tween back and forth between two points, one leg for each activation. An
 * activation enables the tween and flips playFirst_; when the leg ends, the tween's finish message
 * turns the ends round and leaves it disabled until the next activation. In a layout where the
 * move does not apply, the same entry points put the object back at its origin instead.
 */
#include "ui/MoveToPosition.h"

#include "app/core/NotificationCenter.h"
#include "engine/ui/Transform.h"
#include "engine/ui/UITweens.h"
#include "ui/ScreenLayout.h"

namespace zentorra {

using engine::ui::TweenPosition;

bool MoveToPosition::Applies() const {
    // Equal flags, both set or both clear, mean no restriction. With only forLandscape set,
    // portrait compares false with true and the move does not apply.
    if (forLandscape == forPortrait) return true;
    return forPortrait == ScreenLayout::IsPortrait();
}

void MoveToPosition::Awake() {
    // Also answered as a plain message when the move does not apply here: it then resets.
    Answers("ActivateAction", &MoveToPosition::ActivateAction);
    Answers("ChangeWhenEnded", &MoveToPosition::ChangeWhenEnded);
    if (!Applies()) return;
    if (GetComponent<TweenPosition>() == nullptr) {
        auto& tween = gameObject().AddComponent<TweenPosition>();
        tween.from = origin;
        tween.to = destination;
        tween.duration = duration;
        tween.eventReceiver = engine::Ref<engine::GameObject>(gameObject());
        // Must be the very name answered above, or the ends would not be swapped after a leg.
        tween.callWhenFinished = "ChangeWhenEnded";
        tween.SetEnabled(false);
    }
    ObserveNotification(*this, notification::ActivateAction, &MoveToPosition::ActivateAction);
}

void MoveToPosition::ActivateAction() {
    if (!Applies()) {
        ResetToDefault();
        return;
    }
    if (auto* tween = GetComponent<TweenPosition>()) tween->SetEnabled(true);
    playFirst_ = !playFirst_;
}

void MoveToPosition::Prepare(bool back) {
    auto* tween = GetComponent<TweenPosition>();
    if (tween == nullptr) return;
    tween->SetEnabled(false);
    tween->from = back ? destination : origin;
    tween->to = back ? origin : destination;
    tween->Reset();
}

void MoveToPosition::ChangeWhenEnded() {
    if (!Applies()) {
        ResetToDefault();
        return;
    }
    // After the first activation playFirst_ is true, so the next leg is prepared from destination
    // to origin; after the second it is false and the order is forward again.
    Prepare(playFirst_);
}

void MoveToPosition::ResetToDefault() {
    engine::ui::Transform::Of(gameObject()).SetLocalPosition(origin);
    playFirst_ = false;
    Prepare(false);
}

void MoveToPosition::ToNextPosition() {
    const engine::ui::Vec3 here = engine::ui::Transform::Of(gameObject()).localPosition();
    // An exact comparison: an object partway between its two points is left alone.
    if (here == origin) {
        ActivateAction();
    } else if (here == destination && forLandscape && !forPortrait && ScreenLayout::IsPortrait()) {
        ResetToDefault();
    }
}

}  // namespace zentorra
