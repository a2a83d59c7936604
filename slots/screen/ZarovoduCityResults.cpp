/*
 * Shows the free-game bonus results in a panel and holds one overlay on the slots engine while it
 * is open. Open takes the overlay and fills the texts; the continue button starts the results spin
 * and closes the panel, and disabling gives the overlay back in any other case. The holdsOverlay_
 * flag pairs each add with a single removal.
 */
#include "slots/screen/ZarovoduCityResults.h"

#include <string>

#include "engine/core/GameObject.h"
#include "slots/rules/FreeSpinMachineValues.h"
#include "slots/rules/MachinePanelValues.h"
#include "slots/screen/FreeSpinUI.h"
#include "slots/screen/SlotsEngine.h"

namespace zentorra {

void ZarovoduCityResults::Awake() {
    if (!continueButton) return;
    // The click handler holds a checked reference instead of a bare this, as the button may
    // outlive the panel.
    const engine::Ref<ZarovoduCityResults> self(this);
    continueButton->onClick.Add([self] {
        if (self) self->OnContinueClick();
    });
}

bool ZarovoduCityResults::Open() {
    SlotsEngine* slots = SlotsEngine::Instance();
    const auto* machine =
        MachineValues<FreeGameBonusMachine>(slots != nullptr ? slots->machine() : nullptr);
    if (machine == nullptr) return false;
    // Opening an already open panel refreshes its texts without adding a second overlay, which a
    // single release would not undo.
    if (!holdsOverlay_) {
        slots->AddOverlay();
        holdsOverlay_ = true;
    }
    gameObject().SetActive(true);
    if (zarovoduTotalBonusCount) {
        zarovoduTotalBonusCount->SetText(std::to_string(machine->freeGameBonusSymbols()));
    }
    if (zarovoduTotalBonusValue) {
        zarovoduTotalBonusValue->SetText(machine->freeGameExtraBonus().Format("#,##0.00"));
    }
    return true;
}

void ZarovoduCityResults::OnContinueClick() {
    if (!gameObject().ActiveInHierarchy()) return;
    if (FreeSpinUI* controller = FreeSpinUI::Instance()) controller->SpinResults();
    ReleaseOverlay();
    gameObject().SetActive(false);
}

// A panel closed any other way (its screen left, a parent hidden) must not keep spins blocked.
void ZarovoduCityResults::OnDisable() {
    ReleaseOverlay();
}

void ZarovoduCityResults::ReleaseOverlay() {
    if (!holdsOverlay_) return;
    // Cleared before the removal, so a further call, such as OnDisable after the continue click,
    // does nothing.
    holdsOverlay_ = false;
    if (SlotsEngine* slots = SlotsEngine::Instance()) slots->RemoveOverlay();
}

}  // namespace zentorra
