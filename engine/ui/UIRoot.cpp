/*
 * Scales a tree of UI objects so that activeHeight() local units span 2 world units, whatever the
 * screen's size. The scale is worked out on waking, on enabling and on each update, and is applied
 * only when it differs from the last one. Enabled roots are also kept in a list in the engine's
 * state, in the order they were enabled.
 */
#include "engine/ui/UIRoot.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/loop/Engine.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Transform.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIPanel.h"

namespace engine::ui {

namespace {
struct RootList {
    std::vector<Ref<UIRoot>> roots;
};
RootList* Roots() {
    return StaticState<RootList>();
}
}  // namespace

UIRoot& UIRoot::Create(std::string name) {
    GameObject& object = GameObject::Create(std::move(name));
    Transform::Of(object);
    auto& root = object.AddComponent<UIRoot>();
    object.AddComponent<UIPanel>();
    GameObject& camera = GameObject::Create("Camera");
    camera.SetParent(&object);
    Transform::Of(camera);
    camera.AddComponent<UICamera>();
    return root;
}

void UIRoot::SetScalingStyle(Scaling style) {
    scalingStyle_ = style;
}
void UIRoot::SetManualHeight(int height) {
    // At least 1, as this height becomes a divisor in UpdateScale; the new value is applied at the
    // next update.
    manualHeight_ = std::max(height, 1);
}
void UIRoot::SetMinimumHeight(int height) {
    minimumHeight_ = std::max(height, 1);
}
void UIRoot::SetMaximumHeight(int height) {
    maximumHeight_ = std::max(height, 1);
}

int UIRoot::activeHeight() const {
    if (scalingStyle_ != Scaling::PixelPerfect) return manualHeight_;
    // std::clamp needs its low bound to be no higher than its high one, so a maximum below the
    // minimum counts as the minimum.
    const int high = std::max(minimumHeight_, maximumHeight_);
    return std::clamp(Screen::height(), minimumHeight_, high);
}

float UIRoot::GetPixelSizeAdjustment(int screenHeight) const {
    if (screenHeight <= 0) return 1;
    // UI units per screen pixel: an active height of 720 on a 1440-pixel screen gives 0.5.
    return static_cast<float>(activeHeight()) / static_cast<float>(screenHeight);
}

void UIRoot::UpdateScale() {
    const float scale = 2.0F / static_cast<float>(activeHeight());
    if (scale == appliedScale_) return;
    // Stored before the listeners run, so a listener that leads back here with the same height
    // returns at once.
    appliedScale_ = scale;
    Transform::Of(gameObject()).SetLocalScale({scale, scale, scale});
    onScaleChanged_();
}

std::vector<UIRoot*> UIRoot::list() {
    std::vector<UIRoot*> roots;
    if (RootList* state = Roots()) {
        for (const Ref<UIRoot>& root : state->roots) {
            // The list can hold references to destroyed roots until the next enable or disable
            // clears them out, hence the check.
            if (root && root->IsActiveAndEnabled()) roots.push_back(root.Get());
        }
    }
    return roots;
}

UIRoot* UIRoot::Find(const GameObject& object) {
    for (const GameObject* at = &object; at != nullptr; at = at->Parent()) {
        if (auto* root = at->GetComponent<UIRoot>()) return root;
    }
    return nullptr;
}

void UIRoot::Awake() {
    UpdateScale();
}

void UIRoot::OnEnable() {
    if (RootList* state = Roots()) {
        std::erase_if(state->roots, [](const Ref<UIRoot>& root) { return !root; });
        state->roots.emplace_back(this);
    }
    UpdateScale();
}

void UIRoot::OnDisable() {
    if (RootList* state = Roots()) {
        std::erase_if(state->roots,
                      [this](const Ref<UIRoot>& root) { return !root || root.Get() == this; });
    }
}

void UIRoot::Update() {
    UpdateScale();
}

}  // namespace engine::ui
