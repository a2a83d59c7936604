/*
 * Builds the update window and fills it with the text, caption and address of the current prompt.
 * The template wires its button to updateClicked, which opens the address held in Url. Whether the
 * close button is active doubles as the record of whether the window may be dismissed: Show sets
 * it and updateClicked reads it.
 */
#include "appui/update/UpdateAppPrompt.h"

#include "appui/update/StoreLink.h"
#include "engine/log/Log.h"
#include "ui/ConnectionlessPopupManager.h"
#include "ui/WindowBuilder.h"

namespace zentorra {

void UpdateAppPrompt::Show(const std::string& text, const std::string& button,
                           const std::string& url, bool hideCloseButton) {
    UpdateAppPrompt* window = ConnectionlessPopupManager::GetWindow<UpdateAppPrompt>();
    if (window == nullptr) return;
    window->Url = url;
    if (window->message) window->message->SetText(text);
    if (window->clickButton) window->clickButton->SetText(button);
    ConnectionlessPopupManager::EnableWindow<UpdateAppPrompt>();
    // Set both ways on each call, because the window is reused: an ordinary prompt after a forced
    // one must get its close button back.
    if (engine::ui::UIButtonActivate* close = window->CloseButton()) {
        close->gameObject().SetActive(!hideCloseButton);
    }
}

engine::ui::UIButtonActivate* UpdateAppPrompt::CloseButton() {
    // The search runs once, even when it finds nothing, so a faulty hierarchy is logged once and
    // not on every call.
    if (!searched_) {
        searched_ = true;
        closeButton_ = gameObject().GetComponentInChildren<engine::ui::UIButtonActivate>(true);
        if (!closeButton_) {
            engine::log::Error(
                "Hotfix way of finding close button has failed for some reason. Investigate "
                "UpdateAppPrompt window hierarchy.");
        } else if (closeButton_->state) {
            engine::log::Warning(
                "Hotfix way of finding close button has likely found the wrong "
                "UIButtonActivate. Investigate UpdateAppPrompt window hierarchy.");
        }
    }
    return closeButton_.Get();
}

void UpdateAppPrompt::updateClicked() {
    OpenUrl(Url);
    const engine::ui::UIButtonActivate* close = CloseButton();
    // After a forced prompt the close button is inactive, so the window stays up when the player
    // returns from the store.
    if (close != nullptr && close->gameObject().ActiveSelf()) gameObject().SetActive(false);
}

void UpdateAppPrompt::RegisterTemplate() {
    RegisterWindowClass<UpdateAppPrompt>([](engine::GameObject& root) {
        windows::MakeWindowRoot(root);
        auto& prompt = root.AddComponent<UpdateAppPrompt>();
        windows::AddSprite(root, "Frame", {}, {760, 420}, {0.16F, 0.18F, 0.28F, 1});
        auto& text = windows::AddLabel(root, "Message", {0, 80, 0}, 40, 680);
        prompt.message = text;
        // The handler holds a Ref and tests it, so a click after the prompt is gone does nothing.
        const engine::Ref<UpdateAppPrompt> self(prompt);
        auto& update =
            windows::AddButton(root, "UpdateButton", {0, -110, 0}, {260, 90}, "OK", [self] {
                if (self) self->updateClicked();
            });
        // The caption is the button sprite's sibling.
        prompt.clickButton =
            update.gameObject().Parent()->FindChild("Caption")->GetComponent<engine::ui::UILabel>();
        // The close button switches the window off.
        auto& close = windows::AddButton(root, "CloseButton", {340, 170, 0}, {70, 70}, "X", [] {});
        auto& closer = close.gameObject().AddComponent<engine::ui::UIButtonActivate>();
        closer.target = root;
        // False makes the button switch its target, the window root, off; CloseButton also relies
        // on this value to recognise it.
        closer.state = false;
    });
}

}  // namespace zentorra
