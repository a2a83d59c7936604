#pragma once
// A copy of the scene's credits display inside a window, so the window can animate the credits
// while it covers the real display; optionally kept over the real one's place on screen.

#include <string>

#include "engine/core/Behaviour.h"

namespace zentorra {

class HoldableStatView;
class WorldToScreenSpaceAnchor;

class StatViewReplicator : public engine::Behaviour {
public:
    static constexpr const char* kDisplayTag = "PlayerCreditsStatView";

    engine::Ref<engine::GameObject> StatViewDuplicateParent;
    bool matchStatScreenPosition = false;
    bool holdDisplayValue = false;
    engine::Ref<engine::GameObject> StatViewDuplicateObject;
    engine::Ref<HoldableStatView> StatViewDuplicate;
    engine::Ref<WorldToScreenSpaceAnchor> StatsViewAnchor;
    bool initialized = false;
    std::string sceneInitialized;

    void Init();
    void SetStatViewActive(bool active, bool holdValueBeforeEnable);
    void DelayedUnSetHoldDisplayValue();

protected:
    void Awake() override { Init(); }
    void OnDisable() override;

private:
    engine::GameObject* SceneDisplay();
    engine::Ref<engine::GameObject> sceneDisplay_;
};

}  // namespace zentorra
