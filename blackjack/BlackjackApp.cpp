#include "blackjack/BlackjackApp.h"

#include "app/D.h"
#include "app/core/NotificationCenter.h"
#include "app/storage/DataModel.h"
#include "app/tracking/TrackingComponent.h"
#include "app/tracking/TrackingHandler.h"
#include "appui/screens/AppWindows.h"
#include "blackjack/goals/BlackjackGoals.h"
#include "blackjack/table/Blackjack.h"
#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "engine/pool/ObjectPool.h"
#include "ui/BackButtonController.h"
#include "ui/BackKeyHooks.h"

namespace zentorra {
namespace {

struct ProductStatics {
    bool appStarted = false;
    std::unique_ptr<blackjack::BlackjackDataHandler> data;
};

ProductStatics& ProductState() {
    return engine::Engine::Current()->Statics().Get<ProductStatics>();
}

void Post(engine::Ref<engine::Component> sender, NotificationName name) {
    if (NotificationCenter* center = NotificationCenter::DefaultCenter()) {
        center->PostNotification(std::move(sender), name);
    }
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

void BlackjackApp::initCustomBackend() {
    if (!ProductState().data) {
        ProductState().data =
            std::make_unique<blackjack::BlackjackDataHandler>(App::Storage(), nullptr);
    }
    // The back key and the purchase report hold off while a hand is played.
    BackKeyHooks hooks = GetBackKeyHooks();
    hooks.blackjackIsPlaying = [] { return Blackjack::isPlaying(); };
    SetBackKeyHooks(std::move(hooks));
}

std::vector<AppComponentFactory> BlackjackApp::GameComponents() const {
    return {MakeAppComponent<BlackjackTrackingComponent>(),
            MakeAppComponent<BlackjackDailyGoalComponent>()};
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
    ProductState().appStarted = true;
    if (TrackingHandler* tracking = TrackingHandler::Instance()) {
        tracking->sources.blackjackIsPlaying = [] { return Blackjack::isPlaying(); };
    }
    engine::log::Info("Did not find i18n, not i18ing");
    Post(Self(), notification::OnDataReady);
    uiPool = &engine::ObjectPool::DefaultUIPool();
    ConnectAppWindows();
    if (BackButtonController::Instance() == nullptr) {
        D::LogClientError("Did not find or create the BackButtonController");
    }
}

void BlackjackApp::OnServerUpdatedData() {
    engine::log::Info("BlackjackApp. Updated from server, updating GUI.");
    Post(nullptr, notification::OnDataReady);
    Post(nullptr, notification::UpdatedFromServer);
    if (initialServerCallDone()) {
        UpdateComponents();
        return;
    }
    initialServerCallDone(true);
    InitialUpdateComponents();
    Post(nullptr, notification::RequestTapsEvent);
}

}  // namespace zentorra
