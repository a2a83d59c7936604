/*
 * Ties a scene object to the feature locker's checks and launches. Awake registers a check; run
 * with init it reads the feature's record, and after a level-up it only compares levels again.
 * Once the feature is unlocked the check is dropped, while the launch registration lasts until a
 * launch or the object's destruction.
 */
#include "progression/features/FeatureCreeper.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/log/Log.h"
#include "progression/features/FeatureLocker.h"

namespace zentorra {
namespace {

// The object first, then each child in order, depth first; objects that do not answer clicks
// are passed over.
void SendClickBelow(engine::GameObject& object) {
    object.SendMessage("OnClick", engine::SendMessageOptions::DontRequireReceiver);
    const auto children = object.Children();
    for (engine::GameObject* child : children) SendClickBelow(*child);
}

}  // namespace

void FeatureCreeper::Awake() {
    FeatureLocker::AddCheck(this, [this](bool init) { FeatureCheck(init); });
}

void FeatureCreeper::Start() {
    // A level still at 0 has been set neither by scene data nor by a check, so the creeper runs
    // its own first check. A launch requested before this object started is picked up below in the
    // same way.
    if (unlockLevel_ == 0) FeatureCheck(true);
    if (!FeatureLocker::featureToLaunch().empty()) LaunchFeature(FeatureLocker::featureToLaunch());
}

void FeatureCreeper::OnDestroy() {
    FeatureLocker::RemoveCheck(this);
    UnregisterFromLaunches();
}

void FeatureCreeper::FeatureCheck(bool init) {
    if (init) {
        const FeatureLocker* locker = FeatureLocker::Instance();
        SetUp(locker != nullptr ? locker->GetFeatureFromName(featureName) : nullptr);
    }
    CheckLock();
}

void FeatureCreeper::SetUp(const LockedFeature* feature) {
    if (feature == nullptr) {
        UnregisterFromLaunches();
        // FeatureCheck still goes on to CheckLock after this, with the level held so far. That is
        // 0 unless it was set before, which leaves the object in its unlocked state.
        engine::Destroy(*this);
        return;
    }
    unlockLevel_ = feature->unlockLevel;
    launchOptions_ = feature->launchOptions;
    if (launchOptions_) RegisterForLaunches();
}

bool FeatureCreeper::IsFeatureUnlocked() const {
    return FeatureLocker::PlayerLevel() >= unlockLevel_;
}

void FeatureCreeper::CheckLock() {
    // Unlocking is final for this creeper: a later check does not show the lock again.
    if (alreadyUnlocked_) return;
    // A creeper of a scene without a locker has no level to wait for.
    const bool locked = FeatureLocker::Instance() != nullptr && !IsFeatureUnlocked();
    if (!locked) {
        alreadyUnlocked_ = true;
        FeatureLocker::RemoveCheck(this);
    }
    ShowLocked(locked);
}

void FeatureCreeper::ShowLocked(bool locked) {
    if (engine::GameObject* overlay = lockObject.Get()) {
        overlay->SetActive(locked);
        return;
    }
    // With hidesInstead false the object is active while unlocked (false == false) and inactive
    // while locked. With true it is the reverse.
    gameObject().SetActive(locked == hidesInstead);
}

void FeatureCreeper::LaunchFeature(const std::string& launchName) {
    if (!launchOptions_ || launchName != featureName) return;
    if (IsDestroying()) {
        engine::log::Error("Attempting to launch " + launchName +
                           " but a FeatureCreeper had a null gameObject.");
    } else {
        SendClickBelow(gameObject());
    }
    // Must follow the last use of launchName, because Start passes a reference to the very string
    // that is cleared here.
    FeatureLocker::SetFeatureToLaunch("");
    UnregisterFromLaunches();
}

void FeatureCreeper::RegisterForLaunches() {
    FeatureLocker::AddLaunch(this, [this](const std::string& name) { LaunchFeature(name); });
    if (FeatureLocker* locker = FeatureLocker::Instance()) locker->RegisterLaunchCreeper(*this);
}

// Can run more than once, from SetUp, after a launch and on destruction; removing a creeper that
// is not listed changes nothing.
void FeatureCreeper::UnregisterFromLaunches() {
    FeatureLocker::RemoveLaunch(this);
    if (FeatureLocker* locker = FeatureLocker::Instance()) locker->UnregisterLaunchCreeper(*this);
}

}  // namespace zentorra
