/*
 * Builds the stand-alone watch-videos popup and the plain video window, and handles the popup's
 * Watch button. Registration ties each builder to its window class, and the click handler uses the
 * same class to look the popup up and hide it. A press goes from the built button to the
 * WatchVideoButton component on the button's holder.
 */
#include "ads/VideoWindows.h"

#include "app/player/AdsWrapper.h"
#include "engine/core/GameObject.h"
#include "ui/ConnectionlessPopupManager.h"
#include "ui/WindowBuilder.h"

namespace zentorra {

void WatchVideoButton::OnClick() {
    AdsWrapper::ShowVideoRewards();
    const AdsWrapperHooks& hooks = AdsWrapperHooks::Current();
    // Away from a blackjack table the bonus is left out, but the popup is still hidden.
    if (hooks.blackjackTableExists()) hooks.applyBlackjackVideoBonus();
    if (auto* popup = ConnectionlessPopupManager::GetWindow<WatchVideosPopupStandalone>()) {
        popup->gameObject().SetActive(false);
    }
}

namespace {

void BuildWatchVideosPopupStandalone(engine::GameObject& root) {
    windows::MakeWindowRoot(root);
    root.AddComponent<WatchVideosPopupStandalone>();
    windows::AddSprite(root, "Frame", {}, {640, 420}, {0.10F, 0.16F, 0.28F, 1});
    windows::AddLabel(root, "Title", {0, 120, 0}, 44, 580).SetText("Free credits!");
    windows::AddLabel(root, "Prompt", {0, 30, 0}, 32, 560)
        .SetText("Watch a short video and win more on your next hand");
    auto& holder = windows::AddChild(root, "WatchVideoButton", {0, -110, 0});
    // The lambda captures a checked reference, so a press after the component is gone is ignored.
    const engine::Ref<WatchVideoButton> watch(holder.AddComponent<WatchVideoButton>());
    windows::AddButton(holder, "Button", {}, {300, 90}, "Watch", [watch] {
        if (watch) watch->OnClick();
    });
}

void BuildVideoWindow(engine::GameObject& root) {
    windows::MakeWindowRoot(root);
    root.AddComponent<VideoWindow>();
    windows::AddSprite(root, "Frame", {}, {960, 540}, {0.18F, 0.20F, 0.26F, 1});
    windows::AddLabel(root, "Title", {0, 0, 0}, 40, 800).SetText("Video");
}

}  // namespace

void RegisterVideoWindows() {
    RegisterWindowClass<WatchVideosPopupStandalone>(BuildWatchVideosPopupStandalone);
    RegisterWindowClass<VideoWindow>(BuildVideoWindow);
}

}  // namespace zentorra
