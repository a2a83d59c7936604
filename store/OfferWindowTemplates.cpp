/*
 * Builds the objects behind each window class registered at the bottom. Every builder receives an
 * empty root, makes it a window root, and adds the component that drives the window; the visible
 * ones also get sprites and labels, and the two credit popups share one layout. Registration ties
 * each class to its builder, so it has to come before code elsewhere opens these windows by type.
 */
#include "store/OfferWindowTemplates.h"

#include <functional>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/UILabel.h"
#include "store/Awards.h"
#include "store/OutOfCreditsFlow.h"
#include "store/OutOfCreditsWindows.h"
#include "ui/ConnectionlessPopupManager.h"
#include "ui/WindowBuilder.h"

namespace zentorra {
namespace {

void BuildOutOfCreditsBanner(engine::GameObject& root) {
    // The banner lets the game be played through it while it fades.
    windows::MakeWindowRoot(root, WindowDarkenType::Banner, true);
    windows::AddSprite(root, "Frame", {}, {720, 150}, {0.45F, 0.08F, 0.10F, 0.92F});
    auto& header = windows::AddLabel(root, "Header", {0, 0, 0}, 52, 680);
    auto& banner = root.AddComponent<OutOfCreditsMessage>();
    // The label is assigned before Setup, which writes the text only when a label is set. The
    // empty key selects the default out-of-credits header.
    banner.headerLabel = header;
    banner.Setup({});
}

// Under a window root: a framed popup with a title, a credits amount and a collect button; the
// amount's label.
engine::ui::UILabel& BuildCreditsPopup(engine::GameObject& root, engine::ui::Color frame,
                                       const std::string& title, std::function<void()> collect) {
    windows::AddSprite(root, "Frame", {}, {640, 420}, frame);
    windows::AddLabel(root, "Title", {0, 130, 0}, 40, 580).SetText(title);
    auto& credits = windows::AddLabel(root, "Credits", {0, 30, 0}, 64, 580);
    windows::AddButton(root, "CollectButton", {0, -120, 0}, {280, 90}, "Collect",
                       std::move(collect));
    // Returned so that the caller can hand it to its component, which fills in the amount when the
    // window is shown; the label has no text from here.
    return credits;
}

void BuildConsolationPopup(engine::GameObject& root) {
    windows::MakeWindowRoot(root);
    auto& popup = root.AddComponent<ConsolationAwardPopup>();
    // The button's handler holds a Ref and tests it on each press, so a press after the component
    // is gone does nothing. The component must exist before the layout is built, because the
    // handler captures it.
    const engine::Ref<ConsolationAwardPopup> self(popup);
    popup.creditsLabel =
        BuildCreditsPopup(root, {0.12F, 0.20F, 0.16F, 1}, "A gift for you", [self] {
            if (self) self->collectButtonPressed();
        });
}

void BuildWhaleRewardWindow(engine::GameObject& root) {
    windows::MakeWindowRoot(root);
    auto& window = root.AddComponent<OOCWhaleRewardWindow>();
    // Same arrangement as in the consolation popup, with Collect as the action.
    const engine::Ref<OOCWhaleRewardWindow> self(window);
    window.creditsLabel =
        BuildCreditsPopup(root, {0.10F, 0.16F, 0.30F, 1}, "Thanks for playing", [self] {
            if (self) self->Collect();
        });
}

// Queue entries with nothing to show: the game stays as it is behind them.
template <class T>
void BuildInvisibleEntry(engine::GameObject& root) {
    windows::MakeWindowRoot(root, WindowDarkenType::Game, true);
    // The component alone does the work. T is the registered class itself, so one template serves
    // both the flow's queue entry and the advert window.
    root.AddComponent<T>();
}

}  // namespace

void RegisterOfferWindowTemplates() {
    RegisterWindowClass<OutOfCreditsMessage>(BuildOutOfCreditsBanner);
    RegisterWindowClass<ConsolationAwardPopup>(BuildConsolationPopup);
    RegisterWindowClass<OOCFlowQueuer>(BuildInvisibleEntry<OOCFlowQueuer>);
    RegisterWindowClass<OOCWhaleRewardWindow>(BuildWhaleRewardWindow);
    RegisterWindowClass<DisplayAdWindow>(BuildInvisibleEntry<DisplayAdWindow>);
}

}  // namespace zentorra
