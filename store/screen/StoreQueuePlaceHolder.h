#pragma once
// The small pieces that open or stand for the store outside it: the open-store button of the
// game screens, the placeholder that keeps the app's window queue busy while the store is open,
// and the holder of the context the store was opened in.

#include <cstdint>

#include "app/tracking/PurchaseRecords.h"
#include "engine/core/Behaviour.h"
#include "ui/layout/UISavedLayoutsManager.h"

namespace engine::ui {
class UIButton;
}

namespace zentorra {

class ButtonOpenStore : public engine::Behaviour {
public:
    Consumable category = Consumable::credits;
    UISavedLayoutType layout = UISavedLayoutType::Landscape;

    // The button on the same object, looked up once.
    engine::ui::UIButton* button();

    void OnClick();
    void OnSpinStarted();
    // Enabled again only when the next spin is a plain one: free spins, bonus spins and respins
    // keep the store shut.
    void OnSpinEnded();

    static void DisableAll() { SetActiveAll(false); }
    static void EnableAll() { SetActiveAll(true); }
    static void SetActiveAll(bool state);

protected:
    void Awake() override;

private:
    engine::Ref<engine::ui::UIButton> button_;
    bool looked_ = false;
};

// A window of the app's queue: while it is up the store is open; it goes when the store closes.
class StoreQueuePlaceHolder : public engine::Behaviour {
protected:
    void OnEnable() override;
    void Update() override;
};

enum class StoreOpenedContext : std::int32_t { NONE = 0, OUT_OF_CREDITS = 1 };

class StoreClosedContextHandler : public engine::Behaviour {
public:
    StoreOpenedContext Context = StoreOpenedContext::NONE;

protected:
    void Awake() override;
    void OnSceneLoaded(const std::string& sceneName) override;

private:
    void OnStoreClose() { Context = StoreOpenedContext::NONE; }
};

}  // namespace zentorra
