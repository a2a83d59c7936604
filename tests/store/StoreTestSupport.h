#pragma once
// A started blackjack app with the store installed and the desktop billing stand-in behind it,
// its requests going to a given server (by default a port where nothing listens).

#include <string>
#include <vector>

#include "app/core/NotificationCenter.h"
#include "app/tracking/TrackingTestSupport.h"
#include "appui/screens/WindowTemplates.h"
#include "engine/core/Lifetime.h"
#include "platform/DesktopBillingPlugin.h"
#include "store/OfferWindowTemplates.h"
#include "store/StoreController.h"
#include "store/StoreInstall.h"
#include "store/billing/InAppPurchasesManager.h"

namespace zentorra::testing {

constexpr const char* kBillingKey = "billing-public-key";

// Counts the posts of "OnPurchaseCompleted".
class PurchaseListener : public engine::Behaviour {
public:
    void Awake() override {
        Answers("OnPurchaseCompleted", &PurchaseListener::OnCompleted);
        NotificationCenter::DefaultCenter()->AddObserver(Self(), notification::OnPurchaseCompleted);
    }
    void OnCompleted() { ++completed; }
    int completed = 0;
};

class StoreFixture : public TrackingFixture {
protected:
    void StartStore(std::string serverUrl = "http://127.0.0.1:" +
                                            std::to_string(testsupport::ClosedPort()),
                    const std::string& sceneName = "Machine") {
        RegisterWindowTemplates();
        RegisterOfferWindowTemplates();
        platform::DesktopBillingPlugin::Install();
        InstallStore();
        engine::SceneManager::RegisterScene(sceneName, [serverUrl] {
            auto& app = BuildScoredApp<BlackjackApp>();
            auto config = TrackedConfig(serverUrl);
            config->Free_Android->googlePlayKey = kBillingKey;
            config->Free_Android->noAdsUpgrade = "blackjack_removeads1";
            app.appConfig = config;
            app.adjustConfig = TrackedTokens();
        });
        listener_ = &world.Spawn<PurchaseListener>("Purchase listener");
        engine::DontDestroyOnLoad(listener_->gameObject());
        // These tests read what the store was asked to show rather than the screen.
        if (keepStandInView) {
            StoreController::GetInstance()->SetView(std::make_shared<QueuedStoreView>());
        }
        engine::SceneManager::LoadScene(sceneName);
        world.StepFrames(30);
    }

    bool keepStandInView = true;

    static platform::DesktopBillingPlugin& billing() {
        return *platform::DesktopBillingPlugin::Installed();
    }
    static InAppPurchasesManager& manager() { return InAppPurchasesManager::Instance(); }
    static Player& player() { return *App::Player(); }
    static QueuedStoreView& view() {
        return static_cast<QueuedStoreView&>(StoreController::GetInstance()->View());
    }
    int completed() const { return listener_->completed; }

    // Buys through the manager and lets the stand-in's answers arrive.
    void Buy(const std::string& sku, platform::DesktopBillingPlugin::Script script = {}) {
        billing().ScriptNext(sku, std::move(script));
        manager().Purchase(sku);
        world.StepFrames(5);
    }

    // What the receipts were asked to show, in order.
    static std::vector<std::string> Receipts() {
        std::vector<std::string> lines;
        for (const std::string& line : view().asked) {
            if (line.rfind("ReceiptLine", 0) == 0 || line.rfind("VipStatus", 0) == 0) {
                lines.push_back(line);
            }
        }
        return lines;
    }

private:
    PurchaseListener* listener_ = nullptr;
};

}  // namespace zentorra::testing
