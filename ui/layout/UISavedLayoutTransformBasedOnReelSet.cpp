/*
 * Picks a transform record by machine and orientation, copies it into currentLayout and puts it on
 * the object. Outside play, outside the game scene or without a current level, the object keeps
 * the transform it has. TweenToNormal animates towards currentLayout, so it relies on an earlier
 * Reposition having filled it.
 */
#include "ui/layout/UISavedLayoutTransformBasedOnReelSet.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Find.h"
#include "engine/ui/Transform.h"
#include "engine/ui/UITweens.h"
#include "ui/CurrentLevel.h"

namespace zentorra {

const UISavedLayoutData& UISavedLayoutTransformBasedOnReelSet::Choose(
    std::int32_t machine, UISavedLayoutType layout) const {
    const bool portrait = layout == UISavedLayoutType::Portrait;
    // The object's own pair comes first, and a match here is never overridden by an additional
    // layout.
    if (applyIfReelSet == machine || std::find(applyIfReelSets.begin(), applyIfReelSets.end(),
                                               machine) != applyIfReelSets.end()) {
        return portrait ? portraitLayout : landscapeLayout;
    }
    // Searched from the back, so of two entries for the same machine the later one wins.
    for (auto it = additionalLayouts.rbegin(); it != additionalLayouts.rend(); ++it) {
        if (it->applyIfReelSet == machine)
            return portrait ? it->portraitLayout : it->landscapeLayout;
    }
    // This one record serves both orientations.
    return defaultLayout;
}

void UISavedLayoutTransformBasedOnReelSet::Reposition(UISavedLayoutType layout) {
    if (!engine::Application::IsPlaying() || !InGameScene()) return;
    const CurrentLevelInfo* level = CurrentLevel();
    if (level == nullptr) return;
    currentLayout = Choose(level->machineType, layout);
    auto& transform = engine::ui::Transform::Of(gameObject());
    transform.SetLocalPosition(currentLayout.position);
    transform.SetLocalEulerAngles(currentLayout.rotation);
    transform.SetLocalScale(currentLayout.scale);
}

void UISavedLayoutTransformBasedOnReelSet::TweenToNormal(bool /*state*/, float duration,
                                                         engine::ui::UITweener::Method easeType) {
    const CurrentLevelInfo* level = CurrentLevel();
    if (level == nullptr || applyIfReelSet != level->machineType) return;
    // Begin returns the tween by reference, so its easing can still be set after it is made.
    auto& position =
        engine::ui::TweenPosition::Begin(gameObject(), duration, currentLayout.position);
    position.method = easeType;
    auto& scale = engine::ui::TweenScale::Begin(gameObject(), duration, currentLayout.scale);
    scale.method = easeType;
}

void UISavedLayoutTransformBasedOnReelSet::TweenAllToNormal(
    bool state, float duration, engine::ui::UITweener::Method easeType) {
    for (auto* layout : engine::FindObjectsOfType<UISavedLayoutTransformBasedOnReelSet>()) {
        layout->TweenToNormal(state, duration, easeType);
    }
}

}  // namespace zentorra
