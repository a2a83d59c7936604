#include "appui/screens/AppSceneObjects.h"

#include "app/scenes/TransitionUI.h"
#include "appui/screens/ScreenRecognizer.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "ui/WindowBuilder.h"

namespace zentorra {
namespace {

// Above the windows and the store, so that nothing of the scene being left shows through.
constexpr float kCoverCameraDepth = 30;
constexpr int kDesignHeight = 1080;

void PlaceTransitionCover() {
    auto& root = engine::ui::UIRoot::Create("TransitionUI");
    root.SetScalingStyle(engine::ui::UIRoot::Scaling::FixedSize);
    root.SetManualHeight(kDesignHeight);
    engine::GameObject& top = root.gameObject();
    if (auto* camera = top.GetComponentInChildren<engine::ui::UICamera>()) {
        camera->SetDepth(kCoverCameraDepth);
    }
    engine::GameObject& cover = windows::AddChild(top, "Cover");
    auto& panel = cover.AddComponent<engine::ui::UIPanel>();
    // Wider than any screen the fixed height scales to.
    windows::AddSprite(cover, "CoverBackground", {}, {4 * kDesignHeight, 2 * kDesignHeight},
                       {0.02F, 0.05F, 0.04F, 1});
    cover.SetActive(false);
    auto& transition = top.AddComponent<TransitionUI>();
    transition.target = &cover;
    transition.panelsToFadeOut = {&panel};
}

}  // namespace

void PlaceAppSceneObjects() {
    PlaceTransitionCover();
    engine::GameObject::Create("ScreenRecognizer").AddComponent<ScreenRecognizer>();
}

}  // namespace zentorra
