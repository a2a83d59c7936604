#pragma once
// The store screen built from its template in a started app: the notifications it posts, in
// order, and helpers that step the frames its windows need.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/core/NotificationCenter.h"
#include "engine/core/Lifetime.h"
#include "engine/ui/Screen.h"
#include "store/StoreTestSupport.h"
#include "store/screen/StoreReceipts.h"
#include "store/screen/StoreViewUI.h"
#include "store/screen/StoreVipWindows.h"
#include "store/screen/StoreWindowManager.h"
#include "ui/layout/UISavedLayoutsManager.h"

namespace zentorra::testing {

// Every post of the store's notifications and of the displays' refreshes, by name, in order.
class StoreNotes : public engine::Behaviour {
public:
    void Awake() override {
        ObserveNotification(*this, notification::OnStoreOpened, &StoreNotes::Opened);
        ObserveNotification(*this, notification::OnStoreClose, &StoreNotes::Closed);
        ObserveNotification(*this, notification::UpdatePlayerStats, &StoreNotes::Stats);
        ObserveNotification(*this, notification::UpdatePlayerVIPBar, &StoreNotes::VipBar);
        ObserveNotification(*this, notification::OnLastReceiptClosed, &StoreNotes::LastReceipt);
    }
    void Opened() { posts.emplace_back("OnStoreOpened"); }
    void Closed() { posts.emplace_back("OnStoreClose"); }
    void Stats() { posts.emplace_back("UpdatePlayerStats"); }
    void VipBar() { posts.emplace_back("UpdatePlayerVIPBar"); }
    void LastReceipt() { posts.emplace_back("OnLastReceiptClosed"); }

    int Count(const std::string& name) const {
        int count = 0;
        for (const std::string& post : posts) count += post == name ? 1 : 0;
        return count;
    }
    std::vector<std::string> posts;
};

class StoreScreenFixture : public StoreFixture {
protected:
    // The app started in that scene, with the real store screen behind the controller.
    void StartScreen(const std::string& sceneName = "Machine",
                     const std::string& serverUrl = "http://127.0.0.1:" +
                                                    std::to_string(testsupport::ClosedPort())) {
        keepStandInView = false;
        InstallStoreVipWindows();
        StartStore(serverUrl, sceneName);
        layouts = &world.Spawn<UISavedLayoutsManager>("Layouts");
        notes = &world.Spawn<StoreNotes>("Store notes");
        engine::DontDestroyOnLoad(notes->gameObject());
        world.StepFrames(2);
        notes->posts.clear();
    }

    static StoreViewUI& screen() { return *StoreViewUI::GetInstance(); }
    static StoreWindowManager& windows() { return *StoreWindowManager::Instance(); }
    static StoreController& controller() { return *StoreController::GetInstance(); }
    static bool Up(const engine::Ref<engine::GameObject>& window) {
        return window && window->ActiveInHierarchy();
    }
    bool Open() const { return screen().StoreCameraActive(); }
    // Presses the button under the window at that path ("CloseButton": its sprite).
    static void Press(engine::GameObject& window, const std::string& path) {
        engine::GameObject* button = window.FindChild(path + "/Background");
        ASSERT_NE(button, nullptr) << path;
        button->SendMessage("OnClick");
    }
    // The camera's open delay and the queue's frames.
    void Settle(double seconds = 1.0) { world.RunFor(seconds); }

    UISavedLayoutsManager* layouts = nullptr;
    StoreNotes* notes = nullptr;
};

}  // namespace zentorra::testing
