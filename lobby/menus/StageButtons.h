#pragma once
// For machines played in stages: the buttons to the previous and the next stage, each showing
// the logo of the stage it leads to ("atlas/<Game>/GameLogos/stage<n>"), and the switch that
// shows one background set of several behind a transition effect. A machine's scene drives
// them; the next-stage press only writes its log line.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/UITexture.h"

namespace zentorra {

// The packed path of a stage's logo.
std::string StageLogoPath(std::int32_t stageIndex);

class PreviousStageButton : public engine::Behaviour {
public:
    engine::Ref<engine::ui::UITexture> icon;
    std::int32_t stIndex = -1;

    void HandleButton(std::int32_t stageIndex);
    void OnClick() {}
    void LoadTexture(std::int32_t stageIndex);
};

class NextStageButton : public engine::Behaviour {
public:
    std::int32_t toStageIndex = 0;
    engine::Ref<engine::ui::UITexture> icon;

    void SetupButton(std::int32_t stageIndex);
    void OnClick();
    void LoadTexture(std::int32_t stageIndex);

protected:
    void Awake() override { Answers("OnClick", &NextStageButton::OnClick); }
};

class StageBackgroundSwitch : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> transitionEffect;
    std::vector<engine::Ref<engine::GameObject>> backgroundSet;

    static StageBackgroundSwitch* Instance();
    void SwitchSet(std::int32_t setIndex);
};

}  // namespace zentorra
