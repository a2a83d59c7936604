#pragma once
// Lifts the store's preferred item for a player out of credits, once, and arms the store-button
// tutorial for the next time the store closes.

#include <functional>
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/decimal/Decimal.h"
#include "engine/ui/Callbacks.h"
#include "engine/ui/UITweens.h"

namespace zentorra {

class StoreTutorialFocus : public engine::Behaviour {
public:
    static constexpr const char* kDisplayedKey = "OOCTUTORIALKEY";
    // The running machine's play price, when a machine runs. The slot engine installs it; the
    // store never makes an engine to ask.
    using PlayPrice = std::function<std::optional<engine::Decimal>()>;
    static void SetPlayPriceSource(PlayPrice source);
    // The store's preferred item and the control whose click puts it back, once the store has
    // laid out its items; none while it has not.
    struct PreferredItem {
        engine::GameObject* item = nullptr;
        engine::GameObject* button = nullptr;
    };
    using FindPreferredItem = std::function<PreferredItem()>;
    // The store's frames it may take to lay out its items before the focus gives up.
    static constexpr int kFramesToFindItem = 30;

    engine::Ref<engine::GameObject> preferredStoreButton;
    engine::Ref<engine::ui::TweenAlpha> backgroundAlpha;
    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::GameObject> affectedObject;
    bool hasClicked = false;
    FindPreferredItem findPreferredItem;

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

protected:
    // Each opening of the store, for a player out of credits who has not seen it yet.
    void OnEnable() override;
    // A store closed with the item lifted leaves it in its place, not in the focus panel.
    void OnDisable() override;

private:
    void PutBack(engine::GameObject& go);
    engine::Routine HideBackgroundAfterFade();
    engine::Routine FocusWhenOutOfCredits();

    engine::Ref<engine::GameObject> targetParent_;
    engine::ui::Vec3 originalLocalPos_;
    engine::ui::Callbacks<engine::GameObject&>::Id clickId_ = 0;
};

}  // namespace zentorra
