/*
 * Fills one symbol picker per reel with the running machine's symbols and turns picker and
 * checkbox changes into writes to the slot engine's debug fields. At start the grid copies its
 * hidden picker template for each reel, connects the checkboxes and then sets loaded. From then on
 * popup changes arrive by name through OnPopupChanged, while checkbox changes arrive through the
 * handlers added by Wire. The engine is looked up afresh on each event and no pointer to it is
 * kept, so an event with no engine in the scene changes nothing in it.
 */
#include "debug/ReelOverrides.h"

#include <algorithm>

#include "app/player/PlayerScore.h"
#include "debug/CopiedRefs.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/UILabel.h"
#include "slots/rules/SlotMachine.h"
#include "slots/screen/SlotsEngine.h"

namespace zentorra::debug {
namespace {

// Callers have to test the result for null, since the scene may hold no SlotsEngine.
SlotsEngine* RunningSlots() {
    return engine::FindObjectOfType<SlotsEngine>();
}

}  // namespace

// The popup sits on the same object as this component. Until this has run, popup is empty and
// Setup, GetSymbol and SetSymbol fall back to doing nothing or returning an empty string.
void SetPopupListChoicesToAvailableSymbols::AwakeOnRegisteredDevice() {
    popup = GetComponent<engine::ui::UIPopupList>();
}

void SetPopupListChoicesToAvailableSymbols::Start() {
    const SlotsEngine* slots = RunningSlots();
    if (!popup || slots == nullptr || slots->machine() == nullptr) return;
    // A copy is sorted, so the order of the machine's own symbol list is left as it was.
    std::vector<std::string> symbols = slots->machine()->allSymbols;
    std::sort(symbols.begin(), symbols.end());
    popup->items = std::move(symbols);
    // The initial choice, reported to the grid like any change.
    if (!popup->items.empty()) popup->SetSelection(popup->items.front());
}

std::string SetPopupListChoicesToAvailableSymbols::GetSymbol() const {
    return popup ? popup->selection() : std::string();
}

void SetPopupListChoicesToAvailableSymbols::SetSymbol(const std::string& symbolToSet) {
    if (popup) popup->SetSelection(symbolToSet);
}

// The grid calls this after it has switched the copy on, because popup is only filled when the
// component wakes; with popup still empty, nothing is connected.
void SetPopupListChoicesToAvailableSymbols::Setup(engine::GameObject& parent) {
    if (!popup) return;
    popup->eventReceiver = &parent;
    // This text must equal the name that the grid registers with Answers, or the popup's changes
    // find no handler.
    popup->functionName = "OnPopupChanged";
}

void ReelOverrideResultsGridOfButtons::AwakeOnRegisteredDevice() {
    // The engine's power-up chance is also kept here, before a checkbox can replace it, so that
    // unticking the box has a value to restore.
    Answers("OnPopupChanged", &ReelOverrideResultsGridOfButtons::OnPopupChanged);
    if (const SlotsEngine* slots = RunningSlots())
        originalPowerupChance = slots->powerUpChargeChance;
}

// One helper for all seven boxes, with the handler passed as a member pointer. A box that isn't
// set is skipped, so a panel may leave some out.
void ReelOverrideResultsGridOfButtons::Wire(
    const engine::Ref<engine::ui::UICheckbox>& checkbox,
    void (ReelOverrideResultsGridOfButtons::*handler)(bool)) {
    if (!checkbox) return;
    // The callback holds a Ref and tests it on each change, because the checkbox may still report
    // after this grid has gone.
    const engine::Ref<ReelOverrideResultsGridOfButtons> self(this);
    checkbox->onStateChange.Add([self, handler](bool state) {
        if (self) (self.Get()->*handler)(state);
    });
}

void ReelOverrideResultsGridOfButtons::Start() {
    SlotsEngine* slots = RunningSlots();
    const SlotMachine* machine = slots != nullptr ? slots->machine() : nullptr;
    if (pickerTemplate && machine != nullptr) {
        // The template is hidden before it is copied, and each copy is switched on only after its
        // name and label reference are set.
        pickerTemplate->gameObject().SetActive(false);
        for (int reel = 0; reel < machine->numberOfReels; ++reel) {
            engine::GameObject& copy =
                engine::Instantiate(pickerTemplate->gameObject(), &gameObject());
            copy.SetName("reel" + std::to_string(reel));
            // Each copy shows its own choice, not the hidden template's.
            if (auto* popup = copy.GetComponent<engine::ui::UIPopupList>()) {
                MoveIntoCopy(pickerTemplate->gameObject(), copy, popup->textLabel);
            }
            copy.SetActive(true);
            auto* picker = copy.GetComponent<SetPopupListChoicesToAvailableSymbols>();
            if (picker == nullptr) continue;
            // The popup reports to this grid's object, which is where OnPopupChanged is answered.
            picker->Setup(gameObject());
            buttons.emplace_back(picker);
        }
    }
    Wire(cheatEnabledCheckbox, &ReelOverrideResultsGridOfButtons::OnCheatEnabledCheckboxClicked);
    Wire(debugForceFreespin, &ReelOverrideResultsGridOfButtons::OnForceFreespinClicked);
    Wire(debugForceMinigame, &ReelOverrideResultsGridOfButtons::OnForceMinigameClicked);
    Wire(debugForceScatter, &ReelOverrideResultsGridOfButtons::OnForceScatterClicked);
    Wire(debugForcePowerup, &ReelOverrideResultsGridOfButtons::OnForcePowerupClicked);
    Wire(debugForceVerdaneJackpot, &ReelOverrideResultsGridOfButtons::OnForceVerdaneJackpotClicked);
    Wire(earnFastExperience, &ReelOverrideResultsGridOfButtons::OnEarnFastExperienceClicked);
    // These three boxes take over switches that the engine already has on, so the window shows the
    // state in force.
    if (slots != nullptr) {
        if (debugForceFreespin) debugForceFreespin->SetChecked(slots->debugForceFreespin);
        if (debugForceMinigame) debugForceMinigame->SetChecked(slots->debugForceMinigame);
        if (debugForceScatter) debugForceScatter->SetChecked(slots->debugForceScatter);
    }
    if (grid) grid->Reposition();
    // OnPopupChanged ignores reports until this is set, so only those that come after the setup
    // are counted.
    loaded = true;
    if (cheatEnabledCheckbox) cheatEnabledCheckbox->SetChecked(false);
}

void ReelOverrideResultsGridOfButtons::OnPopupChanged() {
    if (!loaded) return;
    // With five pickers, the first five calls only raise the count; the sixth writes the symbols
    // and switches fixed results on.
    ++initialized;
    // Each picker reports its initial choice once; later changes are the tester's.
    if (initialized <= static_cast<std::int32_t>(buttons.size())) return;
    SetFixedResults();
    if (cheatEnabledCheckbox) cheatEnabledCheckbox->SetChecked(true);
    // Set directly as well, so a choice takes effect even when there is no checkbox.
    if (SlotsEngine* slots = RunningSlots()) slots->debugForceFixed = true;
}

void ReelOverrideResultsGridOfButtons::SetFixedResults() {
    SlotsEngine* slots = RunningSlots();
    if (slots == nullptr) return;
    // Stops at the shorter of the two lists: with five pickers and three result slots, only reels
    // 0 to 2 are written.
    for (std::size_t reel = 0; reel < buttons.size() && reel < slots->debugFixedResults.size();
         ++reel) {
        if (buttons[reel]) slots->debugFixedResults[reel] = buttons[reel]->GetSymbol();
    }
}

void ReelOverrideResultsGridOfButtons::OnCheatEnabledCheckboxClicked(bool state) {
    if (SlotsEngine* slots = RunningSlots()) slots->debugForceFixed = state;
    // The symbols are written for both states, so the engine's list matches the pickers whichever
    // way the box goes.
    SetFixedResults();
}

void ReelOverrideResultsGridOfButtons::OnForceFreespinClicked(bool state) {
    if (SlotsEngine* slots = RunningSlots()) slots->debugForceFreespin = state;
}

void ReelOverrideResultsGridOfButtons::OnForceMinigameClicked(bool state) {
    if (SlotsEngine* slots = RunningSlots()) slots->debugForceMinigame = state;
}

void ReelOverrideResultsGridOfButtons::OnForceScatterClicked(bool state) {
    if (SlotsEngine* slots = RunningSlots()) slots->debugForceScatter = state;
}

void ReelOverrideResultsGridOfButtons::OnForcePowerupClicked(bool state) {
    if (SlotsEngine* slots = RunningSlots()) {
        slots->powerUpChargeChance = state ? 1.0F : originalPowerupChance;
    }
}

void ReelOverrideResultsGridOfButtons::OnForceVerdaneJackpotClicked(bool state) {
    SlotsEngine* slots = RunningSlots();
    if (slots == nullptr) return;
    // Saved only while the field is negative, so that a later press can't store the forced value
    // as the original. With a chance of 0.05, ticking saves 0.05 and sets 0.2, unticking restores
    // 0.05, and ticking again leaves the saved 0.05 alone.
    if (originalVerdaneJackpotChance < 0)
        originalVerdaneJackpotChance = slots->verdaneJackpotChance;
    slots->verdaneJackpotChance =
        state ? kForcedVerdaneJackpotChance : originalVerdaneJackpotChance;
}

void ReelOverrideResultsGridOfButtons::OnEarnFastExperienceClicked(bool state) {
    // This switch lives on the player's score, not on the slot engine, so it needs no running
    // machine.
    if (PlayerScore* score = PlayerScore::Instance()) score->forceFastExp = state;
}

}  // namespace zentorra::debug
