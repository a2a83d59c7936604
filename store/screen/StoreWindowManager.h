#pragma once
// The store's own window queue: the store's popups (out-of-credits message, purchase failure,
// VIP panels, receipts, club points, scratch card) one at a time in front of the main store
// window, which hides while a popup waits and comes back when the queue runs empty. When neither
// the main window nor any popup is on show, the store closes itself.

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace engine::ui {
class UIWidget;
}

namespace zentorra {

// Marks the main store window and every store popup.
class StoreWindow : public engine::Behaviour {};

class StoreWindowManager : public engine::Behaviour {
public:
    static constexpr float kFadeInSeconds = 0.15F;
    static constexpr float kFadeOutSeconds = 0.4F;

    // The manager under the store's root, cached; none before the store is built.
    static StoreWindowManager* Instance();

    // The first entry is the window on show.
    std::vector<engine::Ref<engine::GameObject>> queuedWindows;
    engine::Ref<engine::GameObject> currentWindow;
    engine::Ref<engine::ui::UIWidget> background;
    // Every StoreWindow below the manager, collected once when it wakes.
    std::vector<engine::Ref<engine::GameObject>> StoreWindowChildren;

    // A window appended twice is shown twice.
    void Add(engine::GameObject& window);
    void ShowWindow(engine::GameObject& window) { window.SetActive(true); }
    void CloseCurrentWindow();
    // Closes the popup on show at once and forgets the rest.
    void CloserAndClearWindows();
    engine::GameObject* GetCurrentWindow() const;
    std::size_t GetQueuedWindowCount() const;
    void FadeInBackground();
    void FadeOutBackground();

protected:
    void Awake() override;
    void Update() override;

private:
    void FadeBackground(float alpha, float seconds, bool catchTouches);
    bool AnyStoreWindowActive() const;
};

// Copies of windows that live outside the store screen, made once per window name, so such a
// window can be queued in front of the store.
class ExternalStoreWindowControl : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> externalWindowsParent;
    std::map<std::string, engine::Ref<engine::GameObject>, std::less<>> windowDuplicates;

    // The store's copy of the window; a copy asked for its own copy is returned as it is.
    engine::GameObject* GetDuplicateWindow(engine::GameObject& window);
};

}  // namespace zentorra
