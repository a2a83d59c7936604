/*
 * Builds and connects the tracking back ends of the app. Set-up runs in a fixed order: create the
 * back ends, give them their listeners, register them with the TrackerManager, then identify the
 * device and send the first event and properties. Product subclasses add their own listeners
 * through initializeSpecificEvents, which relies on the back ends existing already. The first
 * server update later decides whether the manager's held events are sent or dropped.
 */
#include "app/tracking/TrackingComponent.h"

#include "app/App.h"
#include "app/player/Player.h"
#include "app/tracking/AdjustTracking.h"
#include "app/tracking/AmplitudePlugin.h"
#include "app/tracking/CurrencyTracker.h"
#include "app/tracking/Events.h"
#include "app/tracking/TrackerManager.h"
#include "engine/loop/Engine.h"
#include "platform/SystemInfo.h"
#include "services/DeviceIdPlugin.h"

namespace zentorra {

TrackingComponent::TrackingComponent(std::string gameName, std::string gameObjectName)
    : AppComponent(std::move(gameName), std::move(gameObjectName)) {
    SetComponentName("TrackingComponent");
}

std::string TrackingComponent::EconomyVersion() const {
    return DeviceIdPlugin::GetClientVersion();
}

void TrackingComponent::initializeOnMainThread() {
    Log("InitTracking!");
    const ApplicationConfig* config = App::Config();
    const std::string deviceId = DeviceIdPlugin::GetDeviceId();
    currencyTracker = std::make_shared<CurrencyTracker>(App::ApiRequester());
    // A missing configuration does not stop the set-up: the back ends are still made, with an
    // empty key or token, so the members used below are never null.
    amplitude = std::make_shared<AmplitudePlugin>(
        config != nullptr ? config->amplitudeApiKey : std::string(), deviceId);
    adjustTracking = std::make_shared<AdjustTracking>(
        config != nullptr ? config->Key("adjustAppToken").value_or("") : std::string());
    currencyTracker->initEconomyVersion(EconomyVersion());

    // Listeners come before registration and the launch event, because a back end ignores a name
    // it has not been told about and the launch event is sent only once.
    ListenForAttribution();
    ListenForAnalytics();
    initializeSpecificEvents();

    TrackerManager& tracker = TrackerManager::Instance();
    tracker.addTracker(currencyTracker);
    tracker.addTracker(amplitude);
    tracker.addTracker(adjustTracking);
    postTrackerLogic();

    // Identifying comes after registration, since the manager keeps no id for back ends added
    // later, and before the first event, so each back end has the id by then.
    tracker.identify(deviceId);
    // The attribution back end listens to this name with the property "Count", so it receives just
    // the text "1" and not the map.
    tracker.track(Events::APP_LAUNCHED, engine::JsonObject{{"Count", "1"}});
    const Player* player = App::Player();
    const platform::SystemInfoAnswers& system = platform::SystemInfo::Answers();
    SetUserProperty(Events::APPLICATION_VERSION, "Free");
    // The player may not exist yet at this point; the bucket is then sent as empty text.
    SetUserProperty(Events::BUCKET, player != nullptr ? player->playerBucket : "");
    SetUserProperty(Events::PROCESSOR_TYPE, system.processorType);
    SetUserProperty(Events::PROCESSOR_COUNT, std::to_string(system.processorCount));
    SetUserProperty(Events::SYSTEM_MEMORY_SIZE, std::to_string(system.systemMemorySize));
    SetUserProperty(Events::GRAPHICS_MEMORY_SIZE, std::to_string(system.graphicsMemorySize));
    SetUserProperty(Events::GRAPHICS_DEVICE_NAME, system.graphicsDeviceName);
    SetUserProperty(Events::GRAPHICS_DEVICE_VENDOR, system.graphicsDeviceVendor);
    // An unset starter is an empty function and tests false, which skips customer support.
    if (const SupportStarter& startSupport = engine::EngineState<SupportStarter>()) {
        const auto key = [config](const char* name) {
            return config != nullptr ? config->Key(name).value_or("") : std::string();
        };
        // The last argument is called whenever the support service wants the text, not now. It
        // holds this component's address, so the component must outlive every use of it.
        startSupport(GAME_OBJECT_NAME(), key("helpshiftApiKey"), key("helpshiftDomainName"),
                     key("helpshiftAppId"), [this] { return getPlayerVirtualCurrencies(); });
    }
}

void TrackingComponent::SetSupportStarter(SupportStarter starter) {
    // Has to be set before initializeOnMainThread runs, which reads it once; a later call replaces
    // the stored starter but starts nothing.
    engine::EngineState<SupportStarter>() = std::move(starter);
}

void TrackingComponent::ListenForAttribution() {
    // Names given with a property are passed on as that one value; those given without one are
    // passed on with their whole map.
    adjustTracking->AddEvent(Events::SIGNUP, "Count");
    adjustTracking->AddEvent(Events::APP_LAUNCHED, "Count");
    adjustTracking->AddEvent(Events::GAME_INITIATED_FTUX);
    adjustTracking->AddEvent(Events::PURCHASE_INTENT);
    adjustTracking->AddEvent(Events::CURRENT_LEVEL, "Level");
    for (const char* name :
         {Events::BUY_BUTTON, Events::AD_CLICKED, Events::AD_CLICKED_5, Events::AD_CLICKED_10,
          Events::REWARDED_VIDEO, Events::REWARDED_VIDEO_5, Events::REWARDED_VIDEO_10}) {
        adjustTracking->AddEvent(name);
    }
    const zentorra::AdjustConfig* tokens = App::AdjustConfig();
    // Without a chosen token set the listeners above stay in place, and only the tokens are left
    // out.
    if (tokens == nullptr || !tokens->ChooseConfig()) return;
    for (const auto& [key, token] : tokens->ChooseConfig()->Tokens()) {
        adjustTracking->AddEventToken(key, token);
    }
}

void TrackingComponent::ListenForAnalytics() {
    // None of these names a property, so analytics receives full maps, such as the price, package
    // and previous balance that TrackingHandler puts into the transaction event.
    for (const char* name :
         {Events::AD_CLICKED, Events::GAME_INITIATED_FTUX, Events::OUT_OF_CREDITS_FTUX,
          Events::PURCHASE_INTENT, Events::PURCHASE_SUCCESSFUL_FTUX, Events::REAL_PURCHASE,
          Events::COUPONS_RECEIVE_COUPONS, Events::LEVEL_GIFT, Events::TRANSACTION,
          Events::GAME_SESSION_COMPLETE}) {
        amplitude->AddEvent(name);
    }
}

void TrackingComponent::SetUserProperty(const std::string& name, const std::string& value) {
    TrackerManager& tracker = TrackerManager::Instance();
    tracker.superProperty(name, value);
    tracker.peopleProperty(name, value);
}

void TrackingComponent::onInitialServerUpdate() {
    const Player* player = App::Player();
    TrackerManager& tracker = TrackerManager::Instance();
    if (player != nullptr && player->isNew) {
        // Set before the flush, so the back ends have the level before the held events reach them.
        SetUserProperty(Events::CURRENT_LEVEL, std::to_string(player->level));
        tracker.flush();
    } else {
        // Held events are meant for new players only: for a returning player, or when there is no
        // player, they are dropped.
        tracker.clearCache();
    }
}

BlackjackTrackingComponent::BlackjackTrackingComponent(std::string gameName,
                                                       std::string gameObjectName)
    : TrackingComponent(std::move(gameName), std::move(gameObjectName)) {
    SetComponentName("BlackjackTrackingComponent");
}

void BlackjackTrackingComponent::initializeSpecificEvents() {
    // " *" means any number of spaces, including none, so the pattern is found in "Hand Spend"
    // alone and in "Hand Spend" followed by a table's name. All those events share one counter,
    // under the pattern's text.
    currencyTracker->AddEvent(EventPattern(std::string(Events::HAND_SPEND) + " *"), "Amount");
    currencyTracker->AddEvent(EventPattern(std::string(Events::HAND_WIN) + " *"), "Amount");
}

SlotsTrackingComponent::SlotsTrackingComponent(std::string gameName, std::string gameObjectName)
    : TrackingComponent(std::move(gameName), std::move(gameObjectName)) {
    SetComponentName("SlotsTrackingComponent");
}

void SlotsTrackingComponent::initializeSpecificEvents() {
    currencyTracker->AddEvent(EventPattern(std::string(Events::SPIN_SPEND) + " *"), "Amount");
    currencyTracker->AddEvent(EventPattern(std::string(Events::SPIN_WIN) + " *"), "Amount");
    // "Free Spin Win" also contains "Spin Win", so the pattern above finds it too. The exact name
    // with its property is looked up first, which gives this event a counter of its own and passes
    // it on once.
    currencyTracker->AddEvent(Events::FREE_SPIN_WIN, "Amount");
}

}  // namespace zentorra
