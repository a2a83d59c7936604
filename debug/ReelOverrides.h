#pragma once
// Forcing the running machine's next results: a grid with one symbol picker per reel and the
// checkboxes that set the slot engine's debug switches (fixed results, free spins, mini game,
// scatter, power-up charge). The first choice each picker reports is its initial one; only the
// changes after those switch the fixed results on.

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
    // Copied once per reel (it stays hidden).
    engine::Ref<SetPopupListChoicesToAvailableSymbols> pickerTemplate;
    std::vector<engine::Ref<SetPopupListChoicesToAvailableSymbols>> buttons;
    engine::Ref<engine::ui::UICheckbox> cheatEnabledCheckbox, debugForceFreespin,
        debugForceMinigame, debugForceScatter, debugForcePowerup;
    engine::Ref<engine::ui::UIGrid> grid;
    float originalPowerupChance = 0;
    std::int32_t initialized = 0;
    bool loaded = false;

    void OnPopupChanged();
    void SetFixedResults();
    void OnCheatEnabledCheckboxClicked(bool state);
    void OnForceFreespinClicked(bool state);
    void OnForceMinigameClicked(bool state);
    void OnForceScatterClicked(bool state);
    void OnForcePowerupClicked(bool state);

protected:
    void AwakeOnRegisteredDevice() override;
    void Start() override;

private:
    void Wire(const engine::Ref<engine::ui::UICheckbox>& checkbox,
              void (ReelOverrideResultsGridOfButtons::*handler)(bool));
};

}  // namespace zentorra::debug
