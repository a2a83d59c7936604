#include "ui/MonolithScalar.h"

#include "engine/ui/Transform.h"
#include "engine/ui/UIRoot.h"

namespace zentorra {

float MonolithScalar::ComputeScale() const {
    const engine::ui::UIRoot* root = root_.Get();
    if (root == nullptr) return 1;
    // The layout type follows the window's shape; the device orientation does not change when
    // a window is resized.
    const bool portrait = UISavedLayoutsManager::currentLayoutType() == UISavedLayoutType::Portrait;
    const float layoutHeight = portrait ? heightPortrait : height;
    // An unset layout height would divide by zero; such content is left unscaled.
    if (layoutHeight <= 0) return 1;
    return static_cast<float>(root->manualHeight()) / layoutHeight;
}

void MonolithScalar::HandleOnLayoutChanged() {
    if (root_) cachedManualHeight_ = static_cast<float>(root_->manualHeight());
    const float scale = ComputeScale();
    engine::ui::Transform::Of(gameObject()).SetLocalScale({scale, scale, scale});
}

void MonolithScalar::Start() {
    root_ = engine::ui::UIRoot::Find(gameObject());
    layoutListener_.Register(*this, [this] { HandleOnLayoutChanged(); });
    HandleOnLayoutChanged();
}

void MonolithScalar::Update() {
    const bool heightChanged =
        root_ && static_cast<float>(root_->manualHeight()) != cachedManualHeight_;
    if (heightChanged || refreshNow) {
        refreshNow = false;
        HandleOnLayoutChanged();
    }
}

}  // namespace zentorra
