/*
 * Connects the game to the support SDK and decides when the support button shows. Init installs
 * the SDK once and keeps the metadata and the currency callback in per-engine state;
 * UpdateMetadata later refreshes the changing fields and sends the whole set. The screens check
 * the initialized flag first. ShowHelpShift stands apart from that state: it reads the player, the
 * knobs and the clock.
 */
#include "ads/HelpshiftPlugin.h"

#include <fmt/format.h>

#include <chrono>

#include "app/App.h"
#include "app/DateTimeCheat.h"
#include "app/player/Player.h"
#include "app/storage/KnobsModel.h"
#include "app/storage/StorageManager.h"
#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "engine/storage/Prefs.h"
#include "platform/SupportSdk.h"
#include "progression/vip/VipHandler.h"
#include "services/DeviceIdPlugin.h"

namespace zentorra {
namespace {

constexpr const char* kCrashTag = "tarvo_crashed";
constexpr const char* kNotInitialised =
    "[HelpshiftPlugin] trying to show support before initializing! call "
    "HelpshiftPlugin.Instance.Init(apiKey, domain, appId);";

struct SupportState {
    bool initialized = false;
    std::string gameObjectName;
    HelpshiftPlugin::CurrencyCalculator currencies;
    platform::SupportSdk::Fields metadata;
};

SupportState& State() {
    return engine::EngineState<SupportState>();
}

// Puts a comma between tags but not before the first: "purchaser" and "vip_07" become
// "purchaser,vip_07".
std::string Joined(const std::vector<std::string>& tags) {
    std::string text;
    for (const std::string& tag : tags) {
        if (!text.empty()) text += ',';
        text += tag;
    }
    return text;
}

// Overwrites just the four fields that can change during play; the ids and device facts stay as
// Init stored them. Without a player the level is "0".
void Recompute(SupportState& state) {
    const Player* player = App::Player();
    const std::int32_t vip = VipHandler::GetVIPLevel(-1);
    state.metadata["level"] = std::to_string(player != nullptr ? player->level : 0);
    state.metadata["vipLevel"] = std::to_string(vip);
    // Calling an empty std::function would throw, so a missing callback gives an empty text.
    state.metadata["currencies"] = state.currencies ? state.currencies() : std::string();
    state.metadata["hs-tags"] = Joined(HelpshiftPlugin::GetTags(vip));
}

}  // namespace

void HelpshiftPlugin::Init(const std::string& gameObject, const std::string& apiKey,
                           const std::string& domain, const std::string& appId,
                           CurrencyCalculator currencies) {
    SupportState& state = State();
    // A second call changes nothing, not even the currency callback.
    if (state.initialized) return;
    const Player* player = App::Player();
    state.gameObjectName = gameObject;
    state.currencies = std::move(currencies);
    state.metadata = {{"supportId", player != nullptr ? player->support : ""},
                      {"deviceId", player != nullptr ? player->uuid : ""},
                      {"gameVersion", DeviceIdPlugin::GetClientVersion()},
                      {"osVersion", "android"},
                      {"deviceType", DeviceProperties::DeviceModel()}};
    // Needs the currency callback already stored, and has to follow the assignment above, which
    // replaces the whole map.
    Recompute(state);
    auto& sdk = platform::SupportSdk::Current();
    sdk.Install(apiKey, domain, appId,
                {{"unityGameObject", gameObject},
                 {"enableInAppNotification", "yes"},
                 {"hideNameAndEmail", "yes"}});
    sdk.SetUserIdentifier(player != nullptr ? player->uuid : "");
    state.initialized = true;
}

bool HelpshiftPlugin::Initialized() {
    return State().initialized;
}

void HelpshiftPlugin::ShowSupport() {
    if (!Initialized()) {
        engine::log::Error(kNotInitialised);
        return;
    }
    platform::SupportSdk::Current().ShowConversation({{"showSearchOnNewConversation", "yes"}});
}

void HelpshiftPlugin::ShowFAQs() {
    if (!Initialized()) {
        engine::log::Error(kNotInitialised);
        return;
    }
    platform::SupportSdk::Current().ShowFAQs();
}

void HelpshiftPlugin::UpdateMetadata() {
    SupportState& state = State();
    if (!state.initialized) return;
    Recompute(state);
    platform::SupportSdk::Current().UpdateMetadata(state.metadata);
}

bool HelpshiftPlugin::UpdateDeviceToken() {
    const std::string token = DeviceProperties::notificationToken().value_or("");
    if (!token.empty()) platform::SupportSdk::Current().RegisterDeviceToken(token);
    return true;
}

std::vector<std::string> HelpshiftPlugin::GetTags(std::int32_t vipLevel) {
    std::vector<std::string> tags;
    const Player* player = App::Player();
    const auto& prefs = engine::Prefs::Current();
    if (player != nullptr && player->TotalPurchase() > 0) tags.emplace_back("purchaser");
    // NativeCallbacks::setVideoWatcher writes this key.
    if (prefs.GetInt("reward_watcher", 0) >= 1) tags.emplace_back("watcher");
    if (prefs.GetInt(kCrashTag, 0) >= 1) tags.emplace_back(kCrashTag);
    // Two digits at least, so level 7 gives "vip_07". Level 17 gives "vip_17" and then "vip_15+";
    // below 10 there is no band.
    tags.push_back(fmt::format("vip_{:02}", vipLevel));
    // Tested from the top down so that a level gets one band only: 20 would also pass the lower
    // tests.
    if (vipLevel >= 20) {
        tags.emplace_back("vip_20+");
    } else if (vipLevel >= 15) {
        tags.emplace_back("vip_15+");
    } else if (vipLevel >= 10) {
        tags.emplace_back("vip_10+");
    }
    return tags;
}

bool ShowHelpShift() {
    const Player* player = App::Player();
    if (player == nullptr || player->TotalPurchase() <= 0) return false;
    const storage::StorageManager* storage = App::Storage();
    const storage::KnobsModel* knobs = storage != nullptr ? storage->getKnobs() : nullptr;
    if (knobs == nullptr) return false;
    // The age of the last purchase in days, with fractions: 36 hours is 1.5, so a knob of 2 shows
    // the button and a knob of 1 does not.
    const auto since = DateTimeCheat::UtcNow() - player->last_purchase;
    return std::chrono::duration<double, std::ratio<86400>>(since).count() <
           knobs->DaysToShowCSForSpender();
}

}  // namespace zentorra
