/*
 * Supplies the slot product's side of App: its component factories and their arguments, a start
 * that runs once, and the answer to a server update. The start flag lives in engine state and not
 * in the object, so the static appStarted can read it without an app instance. RegisterSceneTypes
 * uses none of that state and only tells SceneChecker how to class the product's scenes.
 */
#include "lobby/SlotsApp.h"

#include "ads/AdsComponent.h"
#include "ads/DeeplinkComponent.h"
#include "ads/ScheduleNotificationManager.h"
#include "ads/SupportButtons.h"
#include "app/scenes/SceneChecker.h"
#include "app/tracking/TrackingComponent.h"
#include "appui/screens/ProductStart.h"
#include "appui/update/UpdatePromptComponent.h"
#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "lobby/LobbyScenes.h"
#include "slots/screen/BrevantoConstants.h"
#include "slots/screen/StandInFeatures.h"
#include "social/SocialComponents.h"
#include "store/billing/PurchasesComponent.h"

namespace zentorra {
namespace {

struct ProductStatics {
    bool appStarted = false;
};

ProductStatics& ProductState() {
    return engine::EngineState<ProductStatics>();
}

}  // namespace

std::string SlotsApp::GameName() {
    return BrevantoConstants::NameOf(BrevantoConstants::getGame());
}

void SlotsApp::RegisterSceneTypes() {
    SceneChecker::SetSceneType(LobbyScenes::kMainMenu, SceneChecker::SceneType::lobby);
    SceneChecker::SetSceneType(LobbyScenes::kMachineScene, SceneChecker::SceneType::gameplay);
    SceneChecker::SetSceneType(kStairwayMiniGameScene, SceneChecker::SceneType::gameplay);
}

bool SlotsApp::appStarted() {
    // The engine is tested first, so the state is not asked for when there is no current engine;
    // the answer is then false.
    return engine::Engine::Current() != nullptr && ProductState().appStarted;
}

// The blackjack product's order, without the table's daily goals: the slot machines report
// their goal events to the daily goals directly.
std::vector<AppComponentFactory> SlotsApp::GameComponents() const {
    return {MakeAppComponent<PurchasesComponent>(),
            MakeAppComponent<SlotsTrackingComponent>(),
            MakeAppComponent<AdsComponent>(),
            MakeAppComponent<UpdatePromptComponent>(),
            MakeAppComponent<FacebookComponent>(),
            MakeAppComponent<LocalNotificationsComponent>(),
            MakeAppComponent<NativeLeaderboardsComponent>(),
            MakeAppComponent<GooglePlayServicesComponent>(),
            MakeAppComponent<ViralComponent>(),
            MakeAppComponent<DeeplinkComponent>()};
}

std::vector<std::string> SlotsApp::GameComponentArguments() const {
    return {GameName(), NATIVE_CALLBACKS};
}

void SlotsApp::startApp() {
    engine::log::Info("Slots Application. Application started.");
    if (ProductState().appStarted) return;
    // Set before RunProductStart, so a second startApp, even one made while the start is still
    // running, returns at the test above after logging its line.
    ProductState().appStarted = true;
    RunProductStart(*this);
}

void SlotsApp::OnServerUpdatedData() {
    engine::log::Info("SlotsApp. Updated from server, updating GUI.");
    PostServerUpdate();
}

}  // namespace zentorra
