/*
 * Starts the blackjack product on top of the shared App, which gets its components, their
 * arguments and the data paths through the overrides here. The started flag and the data handler
 * live in the running engine's Statics and are reached through static calls. The back key hooks
 * and the tracking sources each receive a function that asks Blackjack::isPlaying() when called,
 * so neither keeps an outdated answer.
 */
#include "blackjack/BlackjackApp.h"

#include "ads/AdsComponent.h"
#include "ads/DeeplinkComponent.h"
#include "ads/ScheduleNotificationManager.h"
#include "ads/SupportButtons.h"
#include "app/storage/DataModel.h"
#include "app/tracking/TrackingComponent.h"
#include "app/tracking/TrackingHandler.h"
#include "appui/screens/ProductStart.h"
#include "appui/update/UpdatePromptComponent.h"
#include "blackjack/goals/BlackjackGoals.h"
#include "blackjack/table/Blackjack.h"
#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "social/SocialComponents.h"
#include "store/billing/PurchasesComponent.h"
#include "ui/BackKeyHooks.h"

namespace zentorra {
namespace {

struct ProductStatics {
    bool appStarted = false;
    std::unique_ptr<blackjack::BlackjackDataHandler> data;
};

// Needs a running engine, as the pointer is used unchecked. The public static queries test
// Engine::Current() first and answer false or null without one.
ProductStatics& ProductState() {
    return engine::Engine::Current()->Statics().Get<ProductStatics>();
}

}  // namespace

std::optional<std::string> BlackjackApp::GameName() const {
    if (game == GameNames::Blackjack) return "Blackjack";
    return std::nullopt;
}

bool BlackjackApp::appStarted() {
    return engine::Engine::Current() != nullptr && ProductState().appStarted;
}

blackjack::BlackjackDataHandler* BlackjackApp::Data() {
    return engine::Engine::Current() != nullptr ? ProductState().data.get() : nullptr;
}

// The handler is made only if there is none, so a repeated call keeps the loaded history and any
// pointer that Data() gave out.
void BlackjackApp::initCustomBackend() {
    if (!ProductState().data) {
        ProductState().data =
            std::make_unique<blackjack::BlackjackDataHandler>(App::Storage(), nullptr);
    }
    // The back key and the purchase report hold off while a hand is played.
    BackKeyHooks hooks = GetBackKeyHooks();
    // Only this one hook is replaced in the set read above; writing back a fresh set instead would
    // drop the hooks others had installed.
    hooks.blackjackIsPlaying = [] { return Blackjack::isPlaying(); };
    SetBackKeyHooks(std::move(hooks));
}

std::vector<AppComponentFactory> BlackjackApp::GameComponents() const {
    return {MakeAppComponent<PurchasesComponent>(),
            MakeAppComponent<BlackjackTrackingComponent>(),
            MakeAppComponent<AdsComponent>(),
            MakeAppComponent<UpdatePromptComponent>(),
            MakeAppComponent<FacebookComponent>(),
            MakeAppComponent<BlackjackDailyGoalComponent>(),
            MakeAppComponent<LocalNotificationsComponent>(),
            MakeAppComponent<NativeLeaderboardsComponent>(),
            MakeAppComponent<GooglePlayServicesComponent>(),
            MakeAppComponent<ViralComponent>(),
            MakeAppComponent<DeeplinkComponent>()};
}

std::vector<std::string> BlackjackApp::GameComponentArguments() const {
    return {GameName().value_or(""), NATIVE_CALLBACKS};
}

storage::DataPaths BlackjackApp::DataPaths() const {
    return {{"specials", storage::MakeModel<storage::SpecialsModel>()}};
}

void BlackjackApp::startApp() {
    engine::log::Info("Blackjack Application. Application started.");
    if (ProductState().appStarted) return;
    // Set before the start sequence runs, so a second call, even one made from inside that
    // sequence, logs its line and returns.
    ProductState().appStarted = true;
    if (TrackingHandler* tracking = TrackingHandler::Instance()) {
        tracking->sources.blackjackIsPlaying = [] { return Blackjack::isPlaying(); };
    }
    RunProductStart(*this);
}

void BlackjackApp::OnServerUpdatedData() {
    engine::log::Info("BlackjackApp. Updated from server, updating GUI.");
    PostServerUpdate();
}

}  // namespace zentorra
