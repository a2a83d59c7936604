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

bool StoreTutorialFocus::isPlayerOutOfCredits() {
    const auto* state = engine::StaticState<PriceSource>();
    const Player* player = App::Player();
    if (state == nullptr || !state->source || player == nullptr) return false;
    const std::optional<engine::Decimal> price = state->source();
    return price && *price > player->credits();
}

void StoreTutorialFocus::RegisterEvent() {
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
        if (IsActiveAndEnabled()) StartCoroutine(HideBackgroundAfterFade());
    }
    go.SetParent(targetParent_.Get());
    Transform::Of(go).SetLocalPosition(originalLocalPos_);
    RedrawWidgets(go);
    UnRegisterEvent();
    UITutorialManager::canShowStoreCloseTutorial = true;
}

engine::Routine StoreTutorialFocus::HideBackgroundAfterFade() {
    co_await engine::WaitForSeconds{backgroundAlpha ? backgroundAlpha->duration + backgroundAlpha->delay : 0};
    if (backgroundAlpha) backgroundAlpha->gameObject().SetActive(false);
}

}  // namespace zentorra
