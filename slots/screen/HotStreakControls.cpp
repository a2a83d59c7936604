/*
 * Start subscribes to the post-spin notification if the machine carries hot-streak values. Each
 * notification then reads the streak flag and bet lock afresh and sets the HUD's controls, keeping
 * no state between spins but the machine it began with.
 */
#include "slots/screen/HotStreakControls.h"

#include "app/core/NotificationCenter.h"
#include "engine/ui/UIButton.h"
#include "slots/rules/FreeSpinMachineValues.h"
#include "slots/screen/GameControlUI.h"
#include "slots/screen/SlotsEngine.h"

namespace zentorra {

void HotStreakControls::Start() {
    SlotsEngine* slots = SlotsEngine::Instance();
    const SlotMachine* machine = slots != nullptr ? slots->machine() : nullptr;
    if (MachineValues<HotStreakMachine>(machine) == nullptr) return;
    startMachine_ = machine;
    ObserveNotification(*this, notification::OnSlotsEngine_Postspin,
                        &HotStreakControls::OnSlotsEngine_Postspin);
}

void HotStreakControls::OnSlotsEngine_Postspin() {
    SlotsEngine* slots = SlotsEngine::Instance();
    GameControlUI* hud = GameControlUI::Instance();
    // The pointer comparison also guards the lines below: Start stored this machine after finding
    // its HotStreakMachine values, so the dereferences need no further test.
    if (slots == nullptr || hud == nullptr || slots->machine() != startMachine_) return;
    const SlotMachine& machine = *slots->machine();
    const bool streak = MachineValues<HotStreakMachine>(&machine)->hotStreak();
    const bool locked = slots->betSelectionLocked();
    engine::GameObject* maxBet = hud->maxBetButton ? &hud->maxBetButton->gameObject() : nullptr;
    if (locked && !streak) {
        if (maxBet != nullptr) maxBet->SetActive(false);
    } else if (locked) {
        hud->HideSpinControls();
    } else if (!streak && machine.spinType != SpinType::BONUS) {
        hud->ShowSpinControls();
        if (maxBet != nullptr) maxBet->SetActive(true);
    }
}

}  // namespace zentorra
