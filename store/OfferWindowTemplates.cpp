#include "store/OfferWindowTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UILabel.h"
#include "store/Awards.h"
#include "store/OutOfCreditsFlow.h"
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
    banner.headerLabel = header;
    banner.Setup({});
}

void BuildConsolationPopup(engine::GameObject& root) {
    windows::MakeWindowRoot(root);
    auto& popup = root.AddComponent<ConsolationAwardPopup>();
    windows::AddSprite(root, "Frame", {}, {640, 420}, {0.12F, 0.20F, 0.16F, 1});
    auto& title = windows::AddLabel(root, "Title", {0, 130, 0}, 40, 580);
    title.SetText("A gift for you");
    popup.creditsLabel = windows::AddLabel(root, "Credits", {0, 30, 0}, 64, 580);
    const engine::Ref<ConsolationAwardPopup> self(popup);
    windows::AddButton(root, "CollectButton", {0, -120, 0}, {280, 90}, "Collect", [self] {
        if (self) self->collectButtonPressed();
    });
}

}  // namespace

void RegisterOfferWindowTemplates() {
    RegisterWindowClass<OutOfCreditsMessage>(BuildOutOfCreditsBanner);
    RegisterWindowClass<ConsolationAwardPopup>(BuildConsolationPopup);
}

}  // namespace zentorra
