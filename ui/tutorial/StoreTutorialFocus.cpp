/*
 * Lifts the store's preferred item into a focus panel when the store is enabled for a player whose
 * credits are below the play price, and puts it back on a click, a disable or a direct call.
 * Enabling starts a coroutine that polls for the item, focuses it, records the display in Prefs
 * and subscribes to the button. The ways back all end in PutBack, where a set targetParent_ means
 * that an item is lifted. PutBack also sets the flag that UITutorialManager reads when the store
 * closes.
 */
#include "ui/tutorial/StoreTutorialFocus.h"

#include "app/App.h"
#include "app/player/Player.h"
#include "engine/loop/Engine.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Transform.h"
#include "engine/ui/UIEventListener.h"
#include "ui/tutorial/Lifting.h"
#include "ui/tutorial/UITutorialManager.h"

namespace zentorra {

using engine::ui::Transform;

namespace {
struct PriceSource {
    StoreTutorialFocus::PlayPrice source;
};
}  // namespace

void StoreTutorialFocus::SetPlayPriceSource(PlayPrice source) {
    if (auto* state = engine::StaticState<PriceSource>()) state->source = std::move(source);
}

bool StoreTutorialFocus::AlreadyDisplayed() {
    return engine::Prefs::Current().GetInt(kDisplayedKey, 0) > 0;
}

void StoreTutorialFocus::AlreadyDisplayed(bool displayed) {
    engine::Prefs& prefs = engine::Prefs::Current();
    prefs.SetInt(kDisplayedKey, displayed ? 1 : 0);
    prefs.Flush();
}

// Answers false while the price is unknown: no state, no installed source, no player or an empty
// optional. The comparison is strict, so at a price of 100 a player with 100 credits is not out,
// and one with 99 is.
bool StoreTutorialFocus::isPlayerOutOfCredits() {
    const auto* state = engine::StaticState<PriceSource>();
    const Player* player = App::Player();
    if (state == nullptr || !state->source || player == nullptr) return false;
    const std::optional<engine::Decimal> price = state->source();
    return price && *price > player->credits();
}

void StoreTutorialFocus::OnEnable() {
    if (findPreferredItem && !AlreadyDisplayed() && isPlayerOutOfCredits()) {
        StartCoroutine(FocusWhenOutOfCredits());
    }
}

void StoreTutorialFocus::OnDisable() {
    if (affectedObject && targetParent_) PutBack(*affectedObject);
}

// Waits one frame before each of up to 30 tries. If none finds an item it ends without recording
// the display, so a later enabling can try again.
engine::Routine StoreTutorialFocus::FocusWhenOutOfCredits() {
    for (int frame = 0; frame < kFramesToFindItem; ++frame) {
        co_await engine::WaitForFrames{};
        const PreferredItem preferred = findPreferredItem();
        if (preferred.item == nullptr) continue;
        affectedObject = preferred.item;
        preferredStoreButton = preferred.button;
        hasClicked = false;
        FocusPreferredItem(true);
        // Set before clicks are subscribed, since OnStoreButtonClick ignores them while the flag
        // is unset.
        AlreadyDisplayed(true);
        RegisterEvent();
        co_return;
    }
}

void StoreTutorialFocus::RegisterEvent() {
    // A non-zero clickId_ marks an attached handler, so a repeated call adds no second one.
    if (!preferredStoreButton || clickId_ != 0) return;
    const engine::Ref<StoreTutorialFocus> self(this);
    clickId_ = engine::ui::UIEventListener::Get(*preferredStoreButton)
                   .onClick.Add([self](engine::GameObject& sender) {
                       if (self) self->OnStoreButtonClick(sender);
                   });
}

void StoreTutorialFocus::UnRegisterEvent() {
    if (preferredStoreButton && clickId_ != 0) {
        engine::ui::UIEventListener::Get(*preferredStoreButton).onClick.Remove(clickId_);
    }
    // Zeroed even when the button is gone, so that RegisterEvent can attach to another one.
    clickId_ = 0;
}

void StoreTutorialFocus::FocusPreferredItem(bool isFocused) {
    if (!affectedObject) return;
    if (isFocused) {
        SetFocus(*affectedObject);
    } else {
        PutBack(*affectedObject);
    }
}

void StoreTutorialFocus::OnStoreButtonClick(engine::GameObject& /*sender*/) {
    if (hasClicked || !AlreadyDisplayed() || !affectedObject) return;
    hasClicked = true;
    PutBack(*affectedObject);
}

void StoreTutorialFocus::BackupFreeRedeemed() {
    if (hasClicked || !AlreadyDisplayed() || !affectedObject) return;
    hasClicked = true;
    PutBack(*affectedObject);
}

void StoreTutorialFocus::SetFocus(engine::GameObject& go) {
    if (!panel) return;
    if (backgroundAlpha) {
        backgroundAlpha->gameObject().SetActive(true);
        backgroundAlpha->PlayForward();
    }
    // Both values must be read before the reparenting, because PutBack restores from them.
    targetParent_ = go.Parent();
    originalLocalPos_ = Transform::Of(go).localPosition();
    go.SetParent(panel.Get());
    Transform::Of(go).SetLocalPosition({});
    RedrawWidgets(go);
}

void StoreTutorialFocus::UnFocus(engine::GameObject& go) {
    PutBack(go);
}

void StoreTutorialFocus::PutBack(engine::GameObject& go) {
    if (!targetParent_) return;
    if (backgroundAlpha) {
        backgroundAlpha->PlayReverse();
        if (IsActiveAndEnabled()) {
            // The fade needs this component to keep running; when it is not active and enabled,
            // the background is hidden at once instead.
            StartCoroutine(HideBackgroundAfterFade());
        } else {
            backgroundAlpha->gameObject().SetActive(false);
        }
    }
    go.SetParent(targetParent_.Get());
    // Put back once: a second put-back would arm the store-button tutorial again.
    targetParent_ = nullptr;
    // The saved position is local to the old parent, so it is applied once the item is back under
    // it.
    Transform::Of(go).SetLocalPosition(originalLocalPos_);
    RedrawWidgets(go);
    UnRegisterEvent();
    UITutorialManager::canShowStoreCloseTutorial = true;
}

engine::Routine StoreTutorialFocus::HideBackgroundAfterFade() {
    co_await engine::WaitForSeconds{
        backgroundAlpha ? backgroundAlpha->duration + backgroundAlpha->delay : 0};
    // Tested again because the background may have gone during the wait.
    if (backgroundAlpha) backgroundAlpha->gameObject().SetActive(false);
}

}  // namespace zentorra
