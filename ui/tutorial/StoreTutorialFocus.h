#pragma once
// Lifts the store's preferred item for a player out of credits, once, and arms the store-button
// tutorial for the next time the store closes.

#include <functional>
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/decimal/Decimal.h"
#include "engine/tween/UITweens.h"
#include "engine/ui/Callbacks.h"

namespace zentorra {

class StoreTutorialFocus : public engine::Behaviour {
public:
    static constexpr const char* kDisplayedKey = "OOCTUTORIALKEY";
    // The running machine's play price, when a machine runs. The slot engine installs it; the
    // store never makes an engine to ask.
    using PlayPrice = std::function<std::optional<engine::Decimal>()>;
    static void SetPlayPriceSource(PlayPrice source);

    engine::Ref<engine::GameObject> preferredStoreButton;
    engine::Ref<engine::ui::TweenAlpha> backgroundAlpha;
    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::GameObject> affectedObject;
    bool hasClicked = false;

    static bool AlreadyDisplayed();
    static void AlreadyDisplayed(bool displayed);
    static bool isPlayerOutOfCredits();
    void RegisterEvent();
    void UnRegisterEvent();
    void FocusPreferredItem(bool isFocused);
    void OnStoreButtonClick(engine::GameObject& sender);
    void BackupFreeRedeemed();
    void SetFocus(engine::GameObject& go);
    void UnFocus(engine::GameObject& go);

private:
    void PutBack(engine::GameObject& go);
    engine::Routine HideBackgroundAfterFade();

    engine::Ref<engine::GameObject> targetParent_;
    engine::ui::Vec3 originalLocalPos_;
    engine::ui::Callbacks<engine::GameObject&>::Id clickId_ = 0;
};

}  // namespace zentorra
