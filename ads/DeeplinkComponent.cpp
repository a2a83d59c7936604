/*
 * Carries a native link or notification payload to the player's awards or to the update prompt.
 * PerformAction runs at start and on each resume, gets text from the plugin and has it parsed, and
 * Apply records the outcome in the shared DeeplinkState before Notify wakes the presenter. The
 * presenter consumes that state through the Take methods, which empty what they return, so a
 * second wake-up finds nothing left to show. State must be filled before Notify, because a newly
 * created presenter reads it in its own Start and an existing one on the notification.
 */
#include "ads/DeeplinkComponent.h"

#include <fmt/format.h>

#include <exception>

#include "app/App.h"
#include "app/DateTimeCheat.h"
#include "app/core/NotificationCenter.h"
#include "app/storage/KnobsModel.h"
#include "app/storage/StorageManager.h"
#include "appui/screens/LocalizedText.h"
#include "appui/update/UpdateAppPrompt.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "engine/storage/Prefs.h"
#include "platform/NativeBridge.h"
#include "store/Awards.h"

namespace zentorra {
namespace {

struct DeeplinkState {
    bool mustUpdate = false;
    std::vector<ConsumableAmountPair> currentReward;
    std::string promo;
    std::string scene;
    DeeplinkLimits limits;
};

DeeplinkState& State() {
    return engine::EngineState<DeeplinkState>();
}

// An absent plugin and a throwing call both come back as "", so callers treat a native failure
// like having no link. The exception is logged and stops here, which keeps a failed call from
// breaking start-up or a resume.
std::string CallPlugin(const char* method) {
    platform::NativePlugin* plugin = platform::NativeBridge::Instance(DeeplinkPlugin::kClassName);
    if (plugin == nullptr) return {};
    try {
        return plugin->Call(method, {});
    } catch (const std::exception& error) {
        engine::log::Error(fmt::format("DeeplinkPlugin {}: {}", method, error.what()));
        return {};
    }
}

// Follows the engine's pauses for the component, which the application object does not tell.
class DeeplinkPauseWatcher : public engine::Behaviour {
public:
    // A raw pointer with no ownership: the component has to outlive the watcher object, which is
    // kept across scene loads.
    DeeplinkComponent* component = nullptr;

protected:
    void OnApplicationPause(bool paused) override {
        if (component != nullptr) component->onApplicationPause(paused);
    }
};

void Refuse(const std::string& reason) {
    engine::log::Error(fmt::format("Error parsing the deeplink: {}", reason));
}

// The used keys are stored as ",key1,key2"; a key never holds a comma, so a whole key is one
// that a comma (or the list's end) bounds on both sides.
bool KeyWasUsed(const std::string& used, const std::string& key) {
    // Wrapping both sides in commas makes the first and last keys match like the middle ones. With
    // ",a1,b2" stored, the search text is ",,a1,b2,": "b2" is found as ",b2,", while "b" gives
    // ",b," and is not.
    return fmt::format(",{},", used).find(fmt::format(",{},", key)) != std::string::npos;
}

ConsumableAmountPair Gift(Consumable kind, std::int32_t amount) {
    return {kind, engine::Decimal(amount), 1, ReceiptType::GIFT};
}

}  // namespace

std::string DeeplinkPlugin::GetAction() {
    return CallPlugin("getAction");
}
std::string DeeplinkPlugin::GetNotificationData() {
    return CallPlugin("getNotificationData");
}
std::string DeeplinkPlugin::GetSwipedNotification() {
    return CallPlugin("getSwipedNotification");
}
std::string DeeplinkPlugin::GetMoreGamesReferal() {
    return CallPlugin("getReferal");
}

// Splits "name:value" pieces at commas and keeps those with exactly one colon. "a:1,b:2:3,c"
// yields only the pair a and 1, because the second piece has two colons and the third has none.
std::vector<std::pair<std::string, std::string>> DeeplinkPlugin::GetActionParameters() {
    std::vector<std::pair<std::string, std::string>> parameters;
    const std::string text = CallPlugin("getActionParameters");
    std::size_t start = 0;
    while (start <= text.size() && !text.empty()) {
        // For the last piece find returns npos, which min turns into the text's length; start then
        // becomes length + 1 and ends the loop.
        const std::size_t end = std::min(text.find(',', start), text.size());
        const std::string piece = text.substr(start, end - start);
        const std::size_t colon = piece.find(':');
        if (colon != std::string::npos && piece.find(':', colon + 1) == std::string::npos) {
            parameters.emplace_back(piece.substr(0, colon), piece.substr(colon + 1));
        }
        start = end + 1;
    }
    return parameters;
}

DeeplinkComponent::DeeplinkComponent(std::string gameName, std::string gameObjectName)
    : AppComponent(std::move(gameName), std::move(gameObjectName)) {
    SetComponentName("DeeplinkComponent");
}

void DeeplinkComponent::initializeOnMainThread() {
    auto& watcher = engine::GameObject::Create("DeeplinkPauseWatcher");
    engine::DontDestroyOnLoad(watcher);
    // The pointer is set before any pause can be forwarded; until then the watcher ignores pauses.
    watcher.AddComponent<DeeplinkPauseWatcher>().component = this;
    // The launch itself needs its own read, since the pause hook acts only on a later return to
    // the foreground.
    PerformAction();
}

void DeeplinkComponent::onApplicationPause(bool pauseStatus) {
    if (!pauseStatus) PerformAction();
}

bool DeeplinkComponent::PerformAction() {
    const DeeplinkLimits& limits = Limits();
    std::variant<DeeplinkPayload, std::string> read;
    const std::string action = DeeplinkPlugin::GetAction();
    // A link's action wins over notification data, which is not even requested when an action
    // exists. A refused action does not fall back to the notification either.
    if (!action.empty()) {
        read = ReadDeeplinkAction(action, limits);
    } else {
        const std::string data = DeeplinkPlugin::GetNotificationData();
        if (data.empty()) return false;
        read = ReadDeeplinkPayload(data, limits);
    }
    // The variant holds text only when reading failed, so past this point the payload is complete
    // and Apply never sees a half-checked one.
    if (const auto* reason = std::get_if<std::string>(&read)) {
        Refuse(*reason);
        return false;
    }
    return Apply(std::get<DeeplinkPayload>(read));
}

// The order of checks matters: version first, then one-time key, then expiry, then the gift. The
// false returns leave the promo, scene and reward state as they were.
bool DeeplinkComponent::Apply(const DeeplinkPayload& payload) {
    DeeplinkState& state = State();
    auto& prefs = engine::Prefs::Current();
    // Returning before the key is recorded leaves it unused, so the same link can still be claimed
    // after the update.
    if (payload.MustUpdate()) {
        state.mustUpdate = true;
        Notify();
        return true;
    }
    if (payload.onetimekey) {
        std::string used = prefs.GetString(kUsedKeysKey, "");
        if (KeyWasUsed(used, *payload.onetimekey)) {
            engine::log::Info("Deeplink: the one-time key was used already");
            return false;
        }
        // Written now, committed with the gift's awards (or at once when there is no gift).
        prefs.SetString(kUsedKeysKey, fmt::format("{},{}", used, *payload.onetimekey));
    }
    // The comparison is strict, so a link still counts during the exact second it names. Without
    // "expires" there is no time limit.
    if (payload.expires &&
        DateTimeCheat::UtcNow() > engine::DateTime::FromUnixSeconds(*payload.expires)) {
        engine::log::Info("Deeplink: the link has expired");
        // No award will follow to commit the key, so it is saved here. Opening the expired link
        // again then stops at the used-key check.
        prefs.Flush();
        return false;
    }
    // A payload without these fields keeps the earlier promo and scene, whereas the reward list is
    // rebuilt each time.
    if (payload.promo) state.promo = *payload.promo;
    if (payload.scene) state.scene = *payload.scene;
    state.currentReward.clear();
    // The test is for presence, not value: an amount of 0 still adds an entry and makes the list
    // non-empty.
    if (payload.credits) state.currentReward.push_back(Gift(Consumable::credits, *payload.credits));
    if (payload.keys) state.currentReward.push_back(Gift(Consumable::keys, *payload.keys));
    if (payload.eggs) state.currentReward.push_back(Gift(Consumable::eggs, *payload.eggs));
    if (payload.powerups)
        state.currentReward.push_back(Gift(Consumable::powerups, *payload.powerups));
    if (state.currentReward.empty()) prefs.Flush();
    Notify();
    return true;
}

// A presenter created here needs no notification, because its Start runs DoDeeplinkLogic. Posting
// is for one that already exists.
void DeeplinkComponent::Notify() {
    engine::GameObject* presenter = engine::Find(DeeplinkDelegate::kObjectName);
    if (presenter == nullptr || presenter->GetComponent<DeeplinkDelegate>() == nullptr) {
        auto& object = engine::GameObject::Create(DeeplinkDelegate::kObjectName);
        object.AddComponent<DeeplinkDelegate>();
        return;
    }
    if (NotificationCenter* center = NotificationCenter::DefaultCenter()) {
        center->PostNotification(nullptr, notification::OnDeeplinkNotification);
    }
}

bool DeeplinkComponent::MustUpdate() {
    return State().mustUpdate;
}
const std::vector<ConsumableAmountPair>& DeeplinkComponent::CurrentReward() {
    return State().currentReward;
}
const std::string& DeeplinkComponent::Promo() {
    return State().promo;
}
const std::string& DeeplinkComponent::Scene() {
    return State().scene;
}
void DeeplinkComponent::Clean() {
    State().currentReward.clear();
}
DeeplinkLimits& DeeplinkComponent::Limits() {
    return State().limits;
}
bool DeeplinkComponent::TakeMustUpdate() {
    return std::exchange(State().mustUpdate, false);
}
std::vector<ConsumableAmountPair> DeeplinkComponent::TakeCurrentReward() {
    return std::exchange(State().currentReward, {});
}
void DeeplinkComponent::ClearScene() {
    State().scene.clear();
}

void DeeplinkDelegate::Awake() {
    engine::DontDestroyOnLoad(gameObject());
    ObserveNotification(*this, notification::OnDeeplinkNotification,
                        &DeeplinkDelegate::DoDeeplinkLogic);
}

void DeeplinkDelegate::OnDestroy() {
    // The center may already be gone at teardown, hence the check; otherwise the observer is
    // removed so that no notification reaches a destroyed presenter.
    if (NotificationCenter* center = NotificationCenter::DefaultCenter()) {
        center->RemoveObserver(Self(), notification::OnDeeplinkNotification);
    }
}

// The update request is tested first and ends the call, so one pass shows either the prompt or the
// gift, not both.
void DeeplinkDelegate::DoDeeplinkLogic() {
    if (DeeplinkComponent::TakeMustUpdate()) {
        engine::log::Info("Deeplink: a newer client is needed for this gift");
        UpdateAppPrompt::Show(LocalizedText("update_to_claim_gift"), LocalizedText("OK"),
                              GetStoreURL(), false);
        return;
    }
    if (!DeeplinkComponent::CurrentReward().empty()) ShowRewards();
}

void DeeplinkDelegate::ShowRewards() {
    const std::vector<ConsumableAmountPair> reward = DeeplinkComponent::TakeCurrentReward();
    if (AwardController* awards = AwardController::Instance()) awards->AddAward(reward);
}

// Falls back to "" when storage, its knobs or the "android_url" setting is missing, so the caller
// has to cope with an empty address.
std::string DeeplinkDelegate::GetStoreURL() {
    const storage::StorageManager* storage = App::Storage();
    const storage::KnobsModel* knobs = storage != nullptr ? storage->getKnobs() : nullptr;
    return knobs != nullptr ? knobs->getUpdatePromptConfiguration().getString("android_url", "")
                            : "";
}

}  // namespace zentorra
