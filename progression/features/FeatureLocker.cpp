/*
 * Holds the list of level-locked features and tells creepers when to look at their lock again.
 * Creepers register check and launch callbacks in state kept apart from the locker object; ready
 * data and level-ups run the checks. A level-up also queues pop-ups for the features of the level
 * reached and refreshes the timeline. A launch request is kept as a pending name until a matching
 * creeper carries it out and clears it.
 */
#include "progression/features/FeatureLocker.h"

#include <algorithm>

#include "app/App.h"
#include "app/core/NotificationCenter.h"
#include "app/player/Player.h"
#include "engine/core/Find.h"
#include "engine/loop/Engine.h"
#include "progression/features/FeatureCreeper.h"
#include "progression/features/FeaturePopUp.h"
#include "progression/features/FeatureTimeLine.h"
#include "ui/AbstractWindowsManager.h"

namespace zentorra {
namespace {

// The creeper pointer serves only as the key for removal and is not dereferenced through this
// record.
template <class Callback>
struct Registration {
    const FeatureCreeper* creeper;
    Callback callback;
};

// Kept outside the locker, so creepers can register and a launch can be pending before a locker
// exists in the scene.
struct LockerStatics {
    engine::Ref<FeatureLocker> instance;
    std::string featureToLaunch;
    std::vector<Registration<std::function<void(bool)>>> checks;
    std::vector<Registration<std::function<void(const std::string&)>>> launches;
};

LockerStatics& Statics() {
    return engine::EngineState<LockerStatics>();
}

template <class List>
void RemoveFrom(List& list, const FeatureCreeper* creeper) {
    std::erase_if(list, [creeper](const auto& entry) { return entry.creeper == creeper; });
}

}  // namespace

// The cached reference turns empty when the locker is destroyed, and the scene is then searched
// again. A search that finds nothing leaves it empty, so the next call searches once more.
FeatureLocker* FeatureLocker::Instance() {
    LockerStatics* statics = engine::StaticState<LockerStatics>();
    if (statics == nullptr) return nullptr;
    if (FeatureLocker* cached = statics->instance.Get()) return cached;
    statics->instance = engine::FindObjectOfType<FeatureLocker>();
    return statics->instance.Get();
}

// A feature absent from the list is judged by the caller's default: with a default of 1, level 1
// opens it, and the level 0 of a missing player does not. Without a locker the answer is false, so
// callers that want the feature open in that case must test Instance first.
bool FeatureLocker::IsFeatureUnlocked(std::string_view featureName,
                                      std::int32_t defaultUnlockLevel) {
    const FeatureLocker* locker = Instance();
    if (locker == nullptr) return false;
    const LockedFeature* feature = locker->GetFeatureFromName(featureName);
    return PlayerLevel() >= (feature != nullptr ? feature->unlockLevel : defaultUnlockLevel);
}

const std::string& FeatureLocker::featureToLaunch() {
    return Statics().featureToLaunch;
}

void FeatureLocker::SetFeatureToLaunch(std::string name) {
    Statics().featureToLaunch = std::move(name);
}

void FeatureLocker::AddCheck(const FeatureCreeper* creeper, std::function<void(bool)> check) {
    // Removing first leaves at most one check per creeper; registering again replaces the callback
    // and moves it to the end.
    RemoveFrom(Statics().checks, creeper);
    Statics().checks.push_back({creeper, std::move(check)});
}

void FeatureLocker::RemoveCheck(const FeatureCreeper* creeper) {
    RemoveFrom(Statics().checks, creeper);
}

void FeatureLocker::AddLaunch(const FeatureCreeper* creeper,
                              std::function<void(const std::string&)> launch) {
    // SetUp registers again at each check with init, so without this removal a creeper would be
    // called several times for one launch.
    RemoveFrom(Statics().launches, creeper);
    Statics().launches.push_back({creeper, std::move(launch)});
}

void FeatureLocker::RemoveLaunch(const FeatureCreeper* creeper) {
    RemoveFrom(Statics().launches, creeper);
}

// Returns the first entry of that name as a pointer into featureList, which holds only as long as
// the list is not changed.
const LockedFeature* FeatureLocker::GetFeatureFromName(std::string_view featureName) const {
    const auto found = std::find_if(
        featureList.begin(), featureList.end(),
        [featureName](const LockedFeature& f) { return f.featureName == featureName; });
    return found != featureList.end() ? &*found : nullptr;
}

bool FeatureLocker::HasFeature(std::string_view feature) const {
    return GetFeatureFromName(feature) != nullptr;
}

std::int32_t FeatureLocker::PlayerLevel() {
    const Player* player = App::Player();
    // Level 0 without a player keeps features with an unlock level of 1 or more locked.
    return player != nullptr ? player->level : 0;
}

void FeatureLocker::Awake() {
    ObserveNotification(*this, notification::OnDataReady, &FeatureLocker::OnDataReady);
    ObserveNotification(*this, notification::OnLevelUp, &FeatureLocker::OnLevelUp);
}

void FeatureLocker::OnDestroy() {
    // The notification centre may already be gone when the locker is destroyed.
    if (NotificationCenter* center = NotificationCenter::DefaultCenter()) {
        center->RemoveObserver(Self(), notification::OnDataReady);
        center->RemoveObserver(Self(), notification::OnLevelUp);
    }
}

void FeatureLocker::OnDataReady() {
    // Copies: a creeper that unlocks or launches takes itself off the lists meanwhile.
    const auto checks = Statics().checks;
    for (const auto& check : checks) check.callback(true);
    // Copied only after the checks have run, because a check with init reads the record and may
    // register its creeper for launches. Copied earlier, the list would miss those creepers.
    const auto launches = Statics().launches;
    // A copy, since the creeper that launches clears the shared name while the loop is still
    // handing it out.
    const std::string pending = featureToLaunch();
    for (const auto& launch : launches) launch.callback(pending);
}

void FeatureLocker::OnLevelUp() {
    const auto checks = Statics().checks;
    // False means the records are not read again; the creepers just compare the player's level
    // with the one they hold.
    for (const auto& check : checks) check.callback(false);
    CheckForPopUps();
    if (FeatureTimeLine* timeline = featureTimeLine.Get()) timeline->SetUpTimeLine();
}

void FeatureLocker::CheckForPopUps() {
    AbstractWindowsManager* windows = AbstractWindowsManager::Instance();
    // A root node that is already set is kept; the windows manager's object is only the fallback.
    if (!rootNode && windows != nullptr) rootNode = windows->gameObject();
    const std::int32_t level = PlayerLevel();
    for (const LockedFeature& feature : featureList) {
        // Equality rather than "at least": a feature of level 5 pops up on reaching 5 and not
        // again at 6.
        if (feature.unlockLevel != level || !feature.displaysPopUp) continue;
        FeaturePopUp& popUp = FeaturePopUp::Create(rootNode.Get());
        popUp.SetUp(feature.featureName, feature.GetLocalizedFeatureName(), feature.spriteName,
                    feature.spriteAtlas, feature.launchOptions, feature.showWarning,
                    feature.GetLocalizedInfoFromKey());
        popUp.gameObject().SetName("FeaturePopUp_" + feature.featureName);
        if (windows != nullptr) {
            windows->AddToQueue(popUp.gameObject(),
                                feature.launchOptions ? kLaunchPopUpPriority : kPopUpPriority);
        }
    }
}

void FeatureLocker::LaunchingFeature(const std::string& launchName) {
    // Stored before the search, so that if no creeper is registered for the name the launch stays
    // pending. A creeper that starts later, or the next ready data, can then carry it out.
    SetFeatureToLaunch(launchName);
    justLaunchedFeature = true;
    if (FeatureCreeper* creeper = FindLaunchFeature(launchName)) creeper->LaunchFeature(launchName);
}

FeatureCreeper* FeatureLocker::FindLaunchFeature(std::string_view launchName) const {
    for (const auto& creeper : registeredLaunchCreeps_) {
        // A reference whose creeper has been destroyed tests false and is passed over.
        if (creeper && creeper->featureName == launchName) return creeper.Get();
    }
    return nullptr;
}

std::vector<LockedFeature> FeatureLocker::TimelineFeatures() const {
    std::vector<LockedFeature> coming;
    const std::int32_t level = PlayerLevel();
    for (const LockedFeature& feature : featureList) {
        // Strictly above the player's level, so a feature unlocked at the current level is no
        // longer listed as coming.
        if (feature.onTimeLine && feature.unlockLevel > level) coming.push_back(feature);
    }
    // The stable sort keeps features of equal level in list order: at level 3, entries of levels
    // 3, 8, 5 and 8 give 5 and then the two 8s as listed.
    std::stable_sort(coming.begin(), coming.end(),
                     [](const LockedFeature& a, const LockedFeature& b) {
                         return a.unlockLevel < b.unlockLevel;
                     });
    return coming;
}

void FeatureLocker::RegisterLaunchCreeper(FeatureCreeper& creeper) {
    // A creeper registers at each check with init, so a known one is not added twice.
    const bool known = std::any_of(registeredLaunchCreeps_.begin(), registeredLaunchCreeps_.end(),
                                   [&creeper](const auto& ref) { return ref.Get() == &creeper; });
    if (!known) registeredLaunchCreeps_.emplace_back(creeper);
}

void FeatureLocker::UnregisterLaunchCreeper(const FeatureCreeper& creeper) {
    // Also sweeps out references whose creepers no longer exist.
    std::erase_if(registeredLaunchCreeps_,
                  [&creeper](const auto& ref) { return !ref || ref.Get() == &creeper; });
}

FeatureLocker& AddFeatureLocker(engine::GameObject& object, std::string_view listResource) {
    auto& locker = object.AddComponent<FeatureLocker>();
    // The list can be filled after the component is added because Awake only subscribes to
    // notifications and does not read it.
    locker.featureList = LoadFeatureList(listResource);
    return locker;
}

}  // namespace zentorra
