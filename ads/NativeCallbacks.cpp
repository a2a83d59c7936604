/*
 * Receives named calls from the native side, plus one notification, and passes them on to the
 * preferences, the support service, an invite handler or the player's credits. Awake lets the
 * first copy register its answers and removes later ones; the shared CallbackState remembers that
 * copy and whether the taps were handled.
 */
#include "ads/NativeCallbacks.h"

#include <algorithm>
#include <charconv>

#include "ads/HelpshiftPlugin.h"
#include "app/App.h"
#include "app/core/NotificationCenter.h"
#include "app/player/Player.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "engine/storage/Prefs.h"
#include "services/LoadingDialogPlugin.h"

namespace zentorra {
namespace {

struct CallbackState {
    bool created = false;
    engine::Ref<engine::GameObject> objectContainer;
    bool loadedTips = false;
    std::function<void(const std::string&)> inviteResult;
};

CallbackState& State() {
    return engine::EngineState<CallbackState>();
}

bool HasControlCharacter(const std::string& text) {
    // The cast matters where char is signed: a UTF-8 byte such as 0xC3 would be negative and count
    // as a control character.
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x20; });
}

}  // namespace

NativeCallbacks& NativeCallbacks::MakeStandard() {
    CallbackState& state = State();
    if (engine::GameObject* kept = state.objectContainer.Get()) {
        if (auto* callbacks = kept->GetComponent<NativeCallbacks>()) return *callbacks;
    }
    return engine::GameObject::Create(kObjectName).AddComponent<NativeCallbacks>();
}

void NativeCallbacks::SetInviteResultHandler(std::function<void(const std::string&)> handler) {
    State().inviteResult = std::move(handler);
}

void NativeCallbacks::Awake() {
    CallbackState& state = State();
    // The flag is checked before anything is registered, so a second copy leaves without answering
    // calls.
    if (state.created) {
        engine::Destroy(gameObject());
        return;
    }
    state.created = true;
    gameObject().SetName(kObjectName);
    engine::DontDestroyOnLoad(gameObject());
    state.objectContainer = &gameObject();
    Answers("OnFacebookRequestAppUserId", &NativeCallbacks::OnFacebookRequestAppUserId);
    Answers("inviteResult", &NativeCallbacks::inviteResult);
    Answers("setVideoWatcher", &NativeCallbacks::setVideoWatcher);
    Answers("OnLowMemory", &NativeCallbacks::OnLowMemory);
    Answers("updateMetaData", &NativeCallbacks::updateMetaData);
    Answers("OnAppRated", &NativeCallbacks::OnAppRated);
    ObserveNotification(*this, notification::OnDataReady, &NativeCallbacks::OnDataReady);
}

void NativeCallbacks::OnSceneLoaded(const std::string& /*sceneName*/) {
    if (State().objectContainer.Get() != &gameObject()) engine::Destroy(gameObject());
}

void NativeCallbacks::OnFacebookRequestAppUserId(const std::string& message) {
    if (message.empty()) {
        engine::log::Info("Facebook return empty string, not saving");
        return;
    }
    // Checked before the "fail" test and before anything is written; a text of 128 bytes still
    // passes, 129 does not.
    if (message.size() > kMaxUserIdLength || HasControlCharacter(message)) {
        engine::log::Warning("Facebook app user id refused: not an id");
        return;
    }
    auto& prefs = engine::Prefs::Current();
    if (message == "fail") {
        engine::log::Info("This user can't be identified with Facebook App User Id :/");
        // A failure is stored under the same key as an id, so a reader may find "sent" there.
        prefs.SetString(kFacebookUserIdKey, "sent");
    } else {
        prefs.SetString(kFacebookUserIdKey, message);
    }
    prefs.Flush();
}

void NativeCallbacks::inviteResult(const std::string& jsonResult) {
    if (const auto& handler = State().inviteResult) {
        handler(jsonResult);
    } else {
        engine::log::Info("Invite result arrived with no invite open");
    }
}

void NativeCallbacks::setVideoWatcher(const std::string& /*ignored*/) {
    auto& prefs = engine::Prefs::Current();
    // Written once; HelpshiftPlugin::GetTags reads this key and adds the "watcher" tag when it is
    // 1 or more.
    if (prefs.HasKey(kVideoWatcherKey)) return;
    prefs.SetInt(kVideoWatcherKey, 1);
    prefs.Flush();
}

void NativeCallbacks::OnLowMemory(const std::string& /*usageRatio*/) {
    engine::log::Error("Using >80% of reserved memory");
}

void NativeCallbacks::updateMetaData(const std::string& /*message*/) {
    HelpshiftPlugin::UpdateMetadata();
}

void NativeCallbacks::OnAppRated(const std::string& /*message*/) {}

void NativeCallbacks::OnDataReady() {
    CallbackState& state = State();
    if (state.loadedTips) return;
    auto& prefs = engine::Prefs::Current();
    // The first run's first call only leaves the marker. loadedTips stays false, so a second
    // data-ready in that run goes on to the taps.
    if (!prefs.HasKey(kFirstSessionKey)) {
        prefs.SetInt(kFirstSessionKey, 1);
        prefs.Flush();
        return;
    }
    // Set before the text is read, so a refused count is not tried again in this run.
    state.loadedTips = true;
    const std::string taps = LoadingDialogPlugin::getTaps();
    std::int32_t count = 0;
    const auto [end, error] = std::from_chars(taps.data(), taps.data() + taps.size(), count);
    // Both tests are needed: "12a" parses as 12 but stops early, while "3000000000" overflows the
    // 32-bit count and an empty text is an error.
    if (error != std::errc() || end != taps.data() + taps.size()) {
        engine::log::Warning("Tap count refused: not a whole number");
        return;
    }
    Player* player = App::Player();
    // Zero and negative numbers are valid for from_chars, so they are dropped here.
    if (count <= 0 || player == nullptr) return;
    player->AddCredits(count, "tap_for_credits");
    player->Save();
}

}  // namespace zentorra
