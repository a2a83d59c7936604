#pragma once
// Marks a scene object as part of a named feature: while the feature is locked it shows a lock
// overlay, or hides the object (or, reversed, shows it only while locked); a launch of the
// feature clicks the object and everything below it.

#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "progression/features/LockedFeature.h"

namespace zentorra {

class FeatureCreeper : public engine::Cloneable<FeatureCreeper, engine::Behaviour> {
public:
    std::string featureName;
    bool hidesInstead = false;
    engine::Ref<engine::GameObject> lockObject;

    // With init, reads the scene list's record again first. Without a locker in the scene the
    // feature counts as unlocked.
    void FeatureCheck(bool init);
    // No record: the creeper leaves its object at the end of the frame after this last check.
    void SetUp(const LockedFeature* feature);
    void CheckLock();
    // Clicks the object and its children when the name is this creeper's and it offers
    // launches; the pending launch is then cleared.
    void LaunchFeature(const std::string& launchName);

    std::int32_t GetUnlockLevel() const { return unlockLevel_; }
    bool IsFeatureUnlocked() const;
    bool AlreadyUnlocked() const { return alreadyUnlocked_; }
    bool LaunchOptions() const { return launchOptions_; }
    // Scene data may set the level before the first check.
    void SetUnlockLevel(std::int32_t level) { unlockLevel_ = level; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void RegisterForLaunches();
    void UnregisterFromLaunches();
    void ShowLocked(bool locked);

    std::int32_t unlockLevel_ = 0;
    bool launchOptions_ = false;
    bool alreadyUnlocked_ = false;
};

}  // namespace zentorra
