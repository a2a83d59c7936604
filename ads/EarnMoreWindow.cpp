/*
 * Runs the window that offers a video for credits, and builds it together with two small notices
 * about removing ads. Opening resets the window to its offer; finished videos and returns to the
 * foreground redraw it. The caller's context lives outside the window, in EarnMoreStatics, and
 * closing clears it unless the video button was clicked during that opening. The builders create
 * the objects and wire them into the component's fields, and RegisterEarnMoreWindows ties each
 * builder to its window class.
 */
#include "ads/EarnMoreWindow.h"

#include "app/core/NotificationCenter.h"
#include "app/player/AdsWrapper.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "ui/ConnectionlessPopupManager.h"
#include "ui/WindowBuilder.h"

namespace zentorra {
namespace {

struct EarnMoreStatics {
    EarnMoreWindow::Context callerContext = EarnMoreWindow::Context::None;
};

// Tolerates an empty reference, so a redraw that comes before BuildEarnMoreWindow has assigned the
// fields does nothing.
void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void EarnMoreWindow::SetContext(Context theCallerContext) {
    engine::EngineState<EarnMoreStatics>().callerContext = theCallerContext;
}

// Reads as None when no state exists, so callers need not set a context first.
EarnMoreWindow::Context EarnMoreWindow::CallerContext() {
    const EarnMoreStatics* statics = engine::StaticState<EarnMoreStatics>();
    return statics != nullptr ? statics->callerContext : Context::None;
}

bool EarnMoreWindow::VideosAvailable() {
    return AdsWrapper::VideoRewardsAvailable();
}

// The subscription is made here and dropped in OnDestroy, not on each opening and closing, so it
// spans the times the window is hidden.
void EarnMoreWindow::Start() {
    ObserveNotification(*this, notification::OnVideoFinished, &EarnMoreWindow::Redraw);
    Redraw();
}

void EarnMoreWindow::OnEnable() {
    // The flag covers one opening only; a click from an earlier opening must not keep the context
    // alive at the next close.
    watchedVideoWhileThisWasLastOpen = false;
    Redraw();
}

// A click on the video button keeps the context past the close, so code running after the video
// can still read who opened the window.
void EarnMoreWindow::OnDisable() {
    if (!watchedVideoWhileThisWasLastOpen && CallerContext() != Context::None)
        SetContext(Context::None);
}

void EarnMoreWindow::OnDestroy() {
    if (NotificationCenter* center = NotificationCenter::DefaultCenter()) {
        center->RemoveObserver(Self(), notification::OnVideoFinished);
    }
}

void EarnMoreWindow::OnApplicationPause(bool paused) {
    // Coming back to the foreground restores the offer, replacing a "No video right now" left from
    // before.
    if (!paused) Redraw();
}

// Returns the window to its offer state whatever it showed before, including the close button.
void EarnMoreWindow::Redraw() {
    SetShown(videoButton_enabled, true);
    SetShown(videoButton_loading, false);
    SetShown(videoButton_disabled, false);
    SetShown(closeButton, true);
}

void EarnMoreWindow::videoClicked() {
    watchedVideoWhileThisWasLastOpen = true;
    engine::log::Info("EarnMoreWindow VIDEO CLICKED");
}

void EarnMoreWindow::watchVideoCallback(bool success) {
    // Drops the timeout set by waitForTimeout, so it cannot fire after the answer has arrived.
    CancelInvoke();
    StopAllCoroutines();
    if (success) {
        AdsWrapper::ShowVideoRewards();
        return;
    }
    SetShown(videoButton_loading, false);
    SetShown(closeButton, true);
    SetShown(videoButton_disabled, true);
}

void EarnMoreWindow::waitForTimeout(double seconds) {
    Invoke("TimedOut", &EarnMoreWindow::TimedOut, seconds);
}

void EarnMoreWindow::Close() {
    // Only deactivates the object, so the same window can be enabled again; OnDisable then handles
    // the context.
    gameObject().SetActive(false);
}

namespace {

using engine::GameObject;

// Wraps a method as a button action that holds a checked reference rather than a raw pointer, so a
// click after the component is gone does nothing.
template <class T>
std::function<void()> Calls(T& behaviour, void (T::*method)()) {
    const engine::Ref<T> self(behaviour);
    return [self, method] {
        if (self) (self.Get()->*method)();
    };
}

void AddOkButton(GameObject& window, float y) {
    const engine::Ref<GameObject> root(window);
    windows::AddButton(window, "OkButton", {0, y, 0}, {240, 84}, "OK", [root] {
        if (root) root->SetActive(false);
    });
}

void BuildEarnMoreWindow(GameObject& root) {
    windows::MakeWindowRoot(root);
    auto& window = root.AddComponent<EarnMoreWindow>();
    windows::AddSprite(root, "Frame", {}, {680, 460}, {0.10F, 0.16F, 0.28F, 1});
    windows::AddLabel(root, "Title", {0, 150, 0}, 44, 620).SetText("Earn more credits");
    windows::AddLabel(root, "Prompt", {0, 60, 0}, 30, 600)
        .SetText("Watch a video to earn free credits");
    // The three video states are siblings at the same position, so SetShown decides which one is
    // seen. The button sits inside a child so that switching the child hides it whole.
    auto& enabled = windows::AddChild(root, "videoButton_enabled", {0, -60, 0});
    windows::AddButton(enabled, "Button", {}, {320, 90}, "Watch video",
                       Calls(window, &EarnMoreWindow::videoClicked));
    auto& loading = windows::AddChild(root, "videoButton_loading", {0, -60, 0});
    windows::AddLabel(loading, "Label", {}, 34, 400).SetText("Loading...");
    auto& disabled = windows::AddChild(root, "videoButton_disabled", {0, -60, 0});
    windows::AddLabel(disabled, "Label", {}, 34, 500).SetText("No video right now");
    auto& close = windows::AddChild(root, "closeButton", {280, 180, 0});
    windows::AddButton(close, "Button", {}, {70, 70}, "X", Calls(window, &EarnMoreWindow::Close));
    // These assignments connect the built objects to the fields Redraw switches; a state left out
    // here would silently stop changing.
    window.videoButton_enabled = &enabled;
    window.videoButton_loading = &loading;
    window.videoButton_disabled = &disabled;
    window.closeButton = &close;
}

void BuildRemoveAdsReceipt(GameObject& root) {
    windows::MakeWindowRoot(root);
    root.AddComponent<RemoveAdsReceipt>();
    windows::AddSprite(root, "Frame", {}, {640, 400}, {0.10F, 0.16F, 0.28F, 1});
    windows::AddLabel(root, "Title", {0, 110, 0}, 44, 580).SetText("Thank you!");
    windows::AddLabel(root, "Message", {0, 20, 0}, 32, 560).SetText("You will no longer see ads");
    AddOkButton(root, -110);
}

void BuildRemoveAdsTip(GameObject& root) {
    windows::MakeWindowRoot(root, WindowDarkenType::None, true);
    root.AddComponent<RemoveAdsTip>();
    windows::AddSprite(root, "Bubble", {}, {520, 240}, {0.98F, 0.95F, 0.82F, 1});
    auto& text = windows::AddLabel(root, "Tip", {0, 50, 0}, 30, 480);
    text.SetText("Tired of ads? Remove them in the store");
    text.SetColor({0.1F, 0.1F, 0.1F, 1});
    AddOkButton(root, -65);
}

}  // namespace

// The builders are local to this file, so this call is the only way to reach them; a window added
// above also needs a line here.
void RegisterEarnMoreWindows() {
    RegisterWindowClass<EarnMoreWindow>(BuildEarnMoreWindow);
    RegisterWindowClass<RemoveAdsReceipt>(BuildRemoveAdsReceipt);
    RegisterWindowClass<RemoveAdsTip>(BuildRemoveAdsTip);
}

}  // namespace zentorra
