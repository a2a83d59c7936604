#pragma once
// The machine screen's feature line, chosen by the current machine's type; and the bonus
// spins' prompt to choose a machine.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/ui/UILabel.h"
#include "slots/rules/SlotTypes.h"

namespace zentorra {

class MachineFeatureInfo : public engine::Behaviour {
public:
    engine::Ref<engine::ui::UILabel> minigameLabel;
    engine::Ref<engine::ui::UILabel> reelsetLabel;

    static std::string SetReelSetInfo(std::int32_t reelset);
    static std::string SetMinGameInfo(std::int32_t minigame);

protected:
    void OnEnable() override;
};

class BonusSpinsChooseMachine : public engine::Behaviour {
public:
    static constexpr int kBonusSpins = 10;
    engine::Ref<engine::ui::UILabel> chooseAMachine;

    // The prompt in white with the number in the label's own colour.
    static std::string PromptText(const std::string& localized);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void Refresh();
};

}  // namespace zentorra
