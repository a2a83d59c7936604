#pragma once
// Forcing the running machine's next results: a grid with one symbol picker per reel and the
// checkboxes that set the slot engine's debug switches (fixed results, free spins, mini game,
// scatter, power-up charge, jackpot chance, fast experience). The first choice each picker reports
// is its initial one; only the changes after those switch the fixed results on.

#include <cstdint>
#include <string>
#include <vector>

#include "debug/DebugBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/UICheckbox.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIPopupList.h"

namespace zentorra::debug {

class SetPopupListChoicesToAvailableSymbols
    : public engine::Cloneable<SetPopupListChoicesToAvailableSymbols, DebugBehaviour> {
public:
    engine::Ref<engine::ui::UIPopupList> popup;

    std::string GetSymbol() const;
    void SetSymbol(const std::string& symbolToSet);
    // Makes `parent` hear the popup's changes as "OnPopupChanged".
    void Setup(engine::GameObject& parent);

protected:
    void AwakeOnRegisteredDevice() override;
    void Start() override;
};

class ReelOverrideResultsGridOfButtons : public DebugBehaviour {
public:
    static constexpr float kForcedVerdaneJackpotChance = 0.2F;

    // Copied once per reel (it stays hidden).
    engine::Ref<SetPopupListChoicesToAvailableSymbols> pickerTemplate;
    std::vector<engine::Ref<SetPopupListChoicesToAvailableSymbols>> buttons;
    engine::Ref<engine::ui::UICheckbox> cheatEnabledCheckbox, debugForceFreespin,
        debugForceMinigame, debugForceScatter, debugForcePowerup, debugForceVerdaneJackpot,
        earnFastExperience;
    engine::Ref<engine::ui::UIGrid> grid;
    float originalPowerupChance = 0;
    // The engine's jackpot chance before the first jackpot press; -1 until then.
    float originalVerdaneJackpotChance = -1;
    std::int32_t initialized = 0;
    bool loaded = false;

    void OnPopupChanged();
    void SetFixedResults();
    void OnCheatEnabledCheckboxClicked(bool state);
    void OnForceFreespinClicked(bool state);
    void OnForceMinigameClicked(bool state);
    void OnForceScatterClicked(bool state);
    void OnForcePowerupClicked(bool state);
    void OnForceVerdaneJackpotClicked(bool state);
    void OnEarnFastExperienceClicked(bool state);

protected:
    void AwakeOnRegisteredDevice() override;
    void Start() override;

private:
    void Wire(const engine::Ref<engine::ui::UICheckbox>& checkbox,
              void (ReelOverrideResultsGridOfButtons::*handler)(bool));
};

}  // namespace zentorra::debug
