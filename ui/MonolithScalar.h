#pragma once
// Scales the persistent root's content to the UI root's height, so windows laid out for a
// 1080-unit-high landscape screen (1920 in portrait) fit whatever the root's manual height is.

#include "engine/core/Behaviour.h"
#include "ui/layout/UISavedLayoutsManager.h"

namespace engine::ui {
class UIRoot;
}

namespace zentorra {

class MonolithScalar : public engine::Behaviour {
public:
    float height = 1080;
    float heightPortrait = 1920;
    // Set to force one recomputation in the next frame.
    bool refreshNow = false;

    // The scale on all three axes: manual height ÷ the layout height for the orientation.
    float ComputeScale() const;
    // Recomputes and applies the scale (also the layout-changed event's handler).
    void HandleOnLayoutChanged();

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override { layoutListener_.Unregister(); }

private:
    engine::Ref<engine::ui::UIRoot> root_;
    float cachedManualHeight_ = 0;
    LayoutListener layoutListener_;
};

}  // namespace zentorra
