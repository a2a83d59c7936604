/*
 * Each class keeps its settings in public fields with defaults and overrides the lifecycle hook in
 * which it decides. A filter on OnEnable decides again whenever its object is enabled, one on
 * Awake or Start decides once, and the others wait for a notification or a scene load.
 */
#pragma once
// Behaviours that show or hide their object by platform, scene, player level or purchase state.

#include <cstdint>
#include <string>
#include <vector>

#include "app/core/OnDataReadySubscriber.h"
#include "engine/core/Behaviour.h"
#include "ui/BuildPlatform.h"

namespace zentorra {

class DisableObjectOnPlatform : public engine::Behaviour {
public:
    std::vector<Platform> platformsToDisable;
    // Given to the object on a listed platform; on others nothing is set.
    bool setToValue = false;

protected:
    void OnEnable() override;
};

class DisableOnAwake : public engine::Behaviour {
public:
    static constexpr const char* kOnAwake = "On Awake()";
    static constexpr const char* kOnStart = "On Start()";
    // Compared as text with the two constants, so any other string disables nothing.
    std::string doWhen = kOnAwake;

protected:
    void Awake() override;
    void Start() override;
};

class HideBasedOnPlayerLevel : public engine::Behaviour {
public:
    std::int32_t hideIfBelowLevel = 2;
    std::int32_t hideIfAboveLevel = 9999;

protected:
    void Start() override;
};

// Only hideOnAndroid counts in this build.
class HideByPlatform : public engine::Behaviour {
public:
    bool hideOnIphone = true;
    bool hideOnKindle = false;
    bool hideOnAndroid = false;
    bool hideInEditor = false;
    bool hideInWebPlayer = false;

protected:
    void OnEnable() override;
};

class HideGameObjectBasedOnScene : public engine::Behaviour {
public:
    Scenes scene = Scenes::GameLobby;
    bool showInstead = false;

protected:
    void OnEnable() override;
};

// Hides its object at start without testing any condition.
class HideIfNotDEV : public engine::Behaviour {
protected:
    void Start() override;
};

class HideOnLevelLoadingSoon : public engine::Behaviour {
protected:
    void Start() override;

private:
    void OnLevelLoadingSoon();
};

// Reacts to whichever scene is loaded, as the name is ignored.
class HideOnLevelWasLoaded : public engine::Behaviour {
protected:
    void OnSceneLoaded(const std::string& sceneName) override;
};

// Its object shows exactly when the player's purchaser state equals enableInstead.
class IfPurchaserDisable : public OnDataReadySubscriber {
public:
    bool enableInstead = false;

protected:
    // Applied at three moments because the player may not exist at the first; until then Apply
    // leaves the object alone.
    void DoAwake() override { Apply(); }
    void DoOnDataReady() override { Apply(); }
    void OnEnable() override { Apply(); }

private:
    void Apply();
};

class SetActiveBasedOnSceneName : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> targets;
    std::string sceneName = "GameLobby";
    // With these defaults the targets are off in "GameLobby" and on in every other scene.
    bool ifSceneSetTarget = false;
    bool ifNotSceneSetTarget = true;

protected:
    void OnEnable() override;
};

class ShowChildrenBasedOnPlayerLevel : public engine::Behaviour {
public:
    std::int32_t showIfBelowLevel = 999;
    std::int32_t showIfAboveLevel = 0;

protected:
    void Awake() override;

private:
    void OnDataReady();
    // Makes later data notifications do nothing, so children hidden since then are not shown
    // again.
    bool done_ = false;
};

}  // namespace zentorra
