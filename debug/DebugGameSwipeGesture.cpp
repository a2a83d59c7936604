/*
 * Adds up the drag movement since the last press and opens the chosen debug tool once the total in
 * the configured direction is large enough. A press clears the total, and both a drag and the
 * release lead to OnRelease, which checks the distance and then acts.
 */
#include "debug/DebugGameSwipeGesture.h"

#include "debug/DebugTweakPanel.h"
#include "engine/core/GameObject.h"

namespace zentorra::debug {

void DebugGameSwipeGesture::AwakeOnRegisteredDevice() {
    Answers("OnPress", &DebugGameSwipeGesture::OnPress);
    Answers("OnDrag", &DebugGameSwipeGesture::OnDrag);
}

void DebugGameSwipeGesture::OnPress(bool down) {
    if (down) {
        draggedAmountSincePressed = {};
    } else {
        OnRelease();
    }
}

void DebugGameSwipeGesture::OnDrag(engine::ui::Vec2 delta) {
    draggedAmountSincePressed.x += delta.x;
    draggedAmountSincePressed.y += delta.y;
    // A drag must go past the minimum, while the release is content with reaching it: with a
    // minimum of 16, a total of exactly 16 fires on release only.
    if (GetGestureDragAmount() > minimumDragMagnitude) OnRelease();
}

// Movement against the direction counts as negative: for Left, x = -20 gives 20 and x = 20 gives
// -20, which cannot reach a positive minimum.
float DebugGameSwipeGesture::GetGestureDragAmount() const {
    switch (activateOnSwipeDirection) {
        case SwipeDirection::Left:
            return -draggedAmountSincePressed.x;
        case SwipeDirection::Right:
            return draggedAmountSincePressed.x;
        case SwipeDirection::Up:
            return draggedAmountSincePressed.y;
        case SwipeDirection::Down:
            return -draggedAmountSincePressed.y;
    }
    return 0;
}

void DebugGameSwipeGesture::OnRelease() {
    if (GetGestureDragAmount() < minimumDragMagnitude) return;
    // Switched on for every feature, None included, before the choice below.
    if (debugObject) debugObject->SetActive(true);
    DebugTweakPanel* panel = DebugTweakPanel::Instance();
    switch (debugFeature) {
        case DebugFeatures::TweakCheatPanel:
            if (panel != nullptr) {
                panel->ShowDebugTweakPanel(true);
                panel->CenterWindowPosition();
            }
            break;
        case DebugFeatures::LevelSelector:
            if (panel != nullptr) panel->ShowLevelSelector(true);
            break;
        case DebugFeatures::LanguageSelector:
            if (panel != nullptr) panel->ShowLanguageSelector(true);
            break;
        case DebugFeatures::None:
            if (!sendEvent.empty() && eventReceiver) {
                eventReceiver->SendMessage(sendEvent,
                                           engine::SendMessageOptions::DontRequireReceiver);
            }
            break;
    }
}

}  // namespace zentorra::debug
