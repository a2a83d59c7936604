/*
 * Keeps one engine-wide reference to the error window constructed last and directs messages there,
 * whichever instance was asked to show them.
 */
#include "ui/ErrorPopup.h"

#include "engine/loop/Engine.h"

namespace zentorra {

namespace {
struct LastMade {
    engine::Ref<ErrorPopup> popup;
};
}  // namespace

ErrorPopup::ErrorPopup() {
    // Recorded on construction, so Last() can find a window whose Awake has not run yet.
    if (auto* last = engine::StaticState<LastMade>()) last->popup = this;
}

ErrorPopup* ErrorPopup::Last() {
    auto* last = engine::StaticState<LastMade>();
    return last != nullptr ? last->popup.Get() : nullptr;
}

void ErrorPopup::Awake() {
    Answers("Close", &ErrorPopup::Close);
}

void ErrorPopup::ShowErrorPopup(const std::string& title, const std::string& message) {
    ErrorPopup* target = Last();
    if (target == nullptr) target = this;
    // Texts go in before activation, so the window does not appear with an earlier message.
    if (target->titleLabel) target->titleLabel->SetText(title);
    if (target->messageLabel) target->messageLabel->SetText(message);
    target->gameObject().SetActive(true);
}

void ErrorPopup::Close() {
    gameObject().SetActive(false);
}

}  // namespace zentorra
