/*
 * Ties saved layouts to the layout manager: without one the component destroys itself, with one it
 * listens for changes and reapplies its values at each enabling.
 */
#include "ui/layout/UISavedLayout.h"

#include "engine/core/Lifetime.h"

namespace zentorra {

void UISavedLayout::Awake() {
    if (UISavedLayoutsManager::Instance() == nullptr) {
        engine::Destroy(*this);
        return;
    }
    listener_.Register(*this, [this] { HandleOnLayoutChanged(); });
}

void UISavedLayout::OnEnable() {
    if (firstEnable && UISavedLayoutsManager::Instance() == nullptr) {
        // The Destroy from Awake may still be pending here, so the removal is immediate and
        // nothing is applied.
        engine::DestroyImmediate(*this);
        return;
    }
    OnLayoutChanged();
    firstEnable = false;
}

void UISavedLayout::OnDestroy() {
    listener_.Unregister();
}

void UISavedLayoutsSetter::Awake() {
    if (UISavedLayoutsManager::Instance() != nullptr) {
        UISavedLayoutsManager::SetCurrentLayoutType(orientation);
    }
}

}  // namespace zentorra
