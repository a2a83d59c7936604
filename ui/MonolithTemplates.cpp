/*
 * Builds the persistent UI root and the framework's own windows in code, as functions that fill a
 * given root object and are registered under a template path or a window class. The persistent
 * root gets a camera, the layout manager and a scaled content object; below the content sit the
 * dimming backgrounds and the window queue that drives them. Components are wired to each other by
 * reference, so an object has to be built before the reference to it is set. Button and tween
 * callbacks hold references that they test before use, since a callback may run after its window
 * is gone.
 */
#include "ui/MonolithTemplates.h"

#include "engine/core/Templates.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Transform.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UITweens.h"
#include "ui/ConnectionlessPopupManager.h"
#include "ui/ErrorPopup.h"
#include "ui/Monolith.h"
#include "ui/MonolithScalar.h"
#include "ui/OtherWindowsManager.h"
#include "ui/QuitConfirmPopup.h"
#include "ui/WindowBuilder.h"
#include "ui/WindowQueueOccupier.h"
#include "ui/layout/UISavedLayoutsManager.h"
#include "ui/tutorial/UITutorialManager.h"

namespace zentorra {

namespace {

using engine::GameObject;
using engine::ui::Vec2;
using engine::ui::Vec3;

constexpr int kLayoutHeight = 1080;
// Large enough to cover any screen shape at the layout height.
constexpr Vec2 kCoverAll{8000, 8000};
constexpr int kBackgroundPanelDepth = 100;
// The persistent root's camera draws after, and takes touches before, every scene camera.
constexpr float kCameraDepth = 10;

// Starts at alpha 0 and inactive, so the queue's first fade-in begins from nothing and an unused
// background is not drawn.
GameObject& AddBackground(GameObject& parent, std::string name, Vec3 position, Vec2 size) {
    auto& sprite = windows::AddSprite(parent, std::move(name), position, size, {0, 0, 0, 0});
    GameObject& background = sprite.gameObject();
    background.SetActive(false);
    return background;
}

void BuildMonolith(GameObject& root) {
    engine::ui::Transform::Of(root);
    root.AddComponent<Monolith>();
    auto& uiRoot = root.AddComponent<engine::ui::UIRoot>();
    uiRoot.SetScalingStyle(engine::ui::UIRoot::Scaling::FixedSize);
    uiRoot.SetManualHeight(kLayoutHeight);
    root.AddComponent<engine::ui::UIPanel>();
    GameObject& camera = windows::AddChild(root, "Camera");
    camera.AddComponent<engine::ui::UICamera>().SetDepth(kCameraDepth);

    // The layout type follows the window's shape in every scene, and the content's scale with
    // it; the manager leaves the root to live on by itself.
    windows::AddChild(root, "UISavedLayoutsManager").AddComponent<UISavedLayoutsManager>();
    // What has to follow the layout scale goes below this object; the camera stays outside it.
    // With the manual height at 1080 the scale is 1080 / 1080 = 1 in landscape and 1080 / 1920 =
    // 0.5625 in portrait.
    GameObject& content = windows::AddChild(root, "Content");
    content.AddComponent<MonolithScalar>();

    GameObject& backgrounds = windows::AddChild(content, "Backgrounds");
    backgrounds.AddComponent<engine::ui::UIPanel>().SetDepth(kBackgroundPanelDepth);
    GameObject& full = AddBackground(backgrounds, "BackgroundFull", {}, kCoverAll);
    // The banner strip dims the bottom of the screen, where the banner windows sit.
    GameObject& banner = AddBackground(backgrounds, "BackgroundBanner",
                                       {0, -kLayoutHeight / 2.0F + 150, 0}, {kCoverAll.x, 300});
    // Fully transparent but with a collider, so it can take clicks without being seen. It starts
    // inactive, the state the queue also restores when no window is left.
    auto& stop = windows::AddSprite(backgrounds, "ClickStop", {}, kCoverAll, {0, 0, 0, 0}, 1);
    engine::ui::AddWidgetCollider(stop.gameObject());
    stop.gameObject().SetActive(false);

    // The queue treats each direct child of this object as a window, so helper objects must not be
    // parented here: an active one would count as an open window and hold up the queue.
    GameObject& windowsRoot = windows::AddChild(content, "Windows");
    windowsRoot.AddComponent<engine::ui::UIPanel>().SetDepth(windows::kWindowPanelDepth);
    auto& queue = windowsRoot.AddComponent<OtherWindowsManager>();
    // The queue's Awake copies the full and banner references into its own list, so both must be
    // set before it runs; a later change here would have no effect on the dimming.
    queue.backgroundFull = full;
    queue.backgroundBanner = banner;
    queue.backgroundClickStop = stop.gameObject();
    windowsRoot.AddComponent<ConnectionlessPopupManager>();
}

void BuildErrorPopup(GameObject& root) {
    windows::MakeWindowRoot(root);
    auto& popup = root.AddComponent<ErrorPopup>();
    windows::AddSprite(root, "Frame", {}, {760, 440}, {0.16F, 0.18F, 0.28F, 1});
    auto& title = windows::AddLabel(root, "Title", {0, 150, 0}, 48, 700);
    title.SetColor({1, 0.85F, 0.35F, 1});
    auto& message = windows::AddLabel(root, "Message", {0, 20, 0}, 32, 680);
    popup.titleLabel = title;
    popup.messageLabel = message;
    const engine::Ref<ErrorPopup> self(popup);
    windows::AddButton(root, "OkButton", {0, -150, 0}, {240, 80}, "OK", [self] {
        if (self) self->Close();
    });
}

void BuildQuitConfirmPopup(GameObject& root) {
    windows::MakeWindowRoot(root);
    auto& popup = root.AddComponent<QuitConfirmPopup>();
    auto& appear = root.AddComponent<engine::ui::TweenScale>();
    appear.from = {0.8F, 0.8F, 1};
    appear.to = {1, 1, 1};
    appear.duration = 0.2F;
    // Disabled so that building the window does not start the animation.
    appear.SetEnabled(false);
    popup.tween = appear;
    const engine::Ref<GameObject> window(root);
    // Played backwards, the appearance closes the window.
    appear.onFinished.Add([window](engine::ui::UITweener& tween) {
        // The tween reports its end in both directions. Only the backward run, from full size to
        // 0.8, may deactivate the window; without this test it would vanish as soon as it had
        // finished appearing.
        if (tween.direction() == engine::ui::UITweener::Direction::Reverse && window) {
            window->SetActive(false);
        }
    });
    windows::AddSprite(root, "Frame", {}, {700, 380}, {0.16F, 0.18F, 0.28F, 1});
    windows::AddLabel(root, "Question", {0, 90, 0}, 44, 640).SetText("Leave the game?");
    // The click callback is empty on purpose of the wiring: the button's action belongs to the
    // component added next.
    auto& yes = windows::AddButton(root, "YesButton", {-150, -90, 0}, {220, 80}, "Yes", [] {});
    yes.gameObject().AddComponent<QuitGameButton>();
    const engine::Ref<QuitConfirmPopup> self(popup);
    windows::AddButton(root, "NoButton", {150, -90, 0}, {220, 80}, "No", [self] {
        if (self) self->Hide();
    });
}

}  // namespace

void RegisterMonolithTemplates() {
    engine::RegisterTemplate("Prefabs/Monolith", BuildMonolith);
    RegisterWindowClass<ErrorPopup>(BuildErrorPopup);
    RegisterWindowClass<QuitConfirmPopup>(BuildQuitConfirmPopup);
    RegisterWindowClass<WindowQueueOccupier>([](GameObject& root) {
        // Mirrors an object outside the queue: no dimming of its own, touches pass.
        windows::MakeWindowRoot(root, WindowDarkenType::Game, true);
        root.AddComponent<WindowQueueOccupier>();
    });
    RegisterTutorialWindow();
}

}  // namespace zentorra
