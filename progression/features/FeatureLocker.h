#pragma once
// The one place that says at which level each feature opens. A scene that gates features holds
// one locker with the scene's list; callers ask IsFeatureUnlocked(name, default level), the
// default applying when the list does not name the feature. On "OnDataReady" and "OnLevelUp"
// the locker tells the scene's creepers to check their locks, queues an unlock pop-up for each
// feature that opens at exactly the new level and refreshes the timeline. It also carries a
// feature launch to the creeper that opens it, across a scene change when need be.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "progression/features/LockedFeature.h"

namespace zentorra {

class FeatureCreeper;
class FeatureTimeLine;

class FeatureLocker : public engine::Cloneable<FeatureLocker, engine::Behaviour> {
public:
    static constexpr int kPopUpPriority = 130;
    static constexpr int kLaunchPopUpPriority = 131;

    // The current scene's locker, or null.
    static FeatureLocker* Instance();
    // False without a locker; otherwise the player's level against the listed level, or the
    // default when the list does not name the feature.
    static bool IsFeatureUnlocked(std::string_view featureName, std::int32_t defaultUnlockLevel);
    // The pending launch ("" for none); it outlives scene changes.
    static const std::string& featureToLaunch();
    static void SetFeatureToLaunch(std::string name);

    // The callbacks creepers register, keyed by the creeper so each can leave again.
    static void AddCheck(const FeatureCreeper* creeper, std::function<void(bool init)> check);
    static void RemoveCheck(const FeatureCreeper* creeper);
    static void AddLaunch(const FeatureCreeper* creeper,
                          std::function<void(const std::string&)> launch);
    static void RemoveLaunch(const FeatureCreeper* creeper);

    const LockedFeature* GetFeatureFromName(std::string_view featureName) const;
    bool HasFeature(std::string_view feature) const;
    static std::int32_t PlayerLevel();

    void LaunchingFeature(const std::string& launchName);
    FeatureCreeper* FindLaunchFeature(std::string_view launchName) const;
    // Locked features marked for the timeline, lowest unlock level first (list order within a
    // level).
    std::vector<LockedFeature> TimelineFeatures() const;
    void RegisterLaunchCreeper(FeatureCreeper& creeper);
    void UnregisterLaunchCreeper(const FeatureCreeper& creeper);
    const std::vector<engine::Ref<FeatureCreeper>>& RegisteredLaunchCreeps() const {
        return registeredLaunchCreeps_;
    }

    void OnDataReady();
    void OnLevelUp();
    void CheckForPopUps();

    std::vector<LockedFeature> featureList;
    engine::Ref<FeatureTimeLine> featureTimeLine;
    // The parent of new pop-ups; the window queue's object when unset.
    engine::Ref<engine::GameObject> rootNode;
    bool justLaunchedFeature = false;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::vector<engine::Ref<FeatureCreeper>> registeredLaunchCreeps_;
};

// Adds a locker holding the packed list (e.g. "data/features/GameLobby.json") to an object.
FeatureLocker& AddFeatureLocker(engine::GameObject& object, std::string_view listResource);

}  // namespace zentorra
