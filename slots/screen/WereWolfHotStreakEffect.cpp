/*
 * Switches two scene objects according to the machine's streak flag and the engine's bet lock.
 * Start remembers the current machine and subscribes to the end of spins if that machine fits;
 * OnSpinEnded then picks warming, hot streak or neither. The state field records what is shown and
 * limits which changes go through.
 */
#include "slots/screen/WereWolfHotStreakEffect.h"

#include "app/core/NotificationCenter.h"
#include "slots/rules/FreeSpinMachineValues.h"
#include "slots/screen/SlotsEngine.h"

namespace zentorra {
namespace {

const SlotMachine* EngineMachine() {
    SlotsEngine* slots = SlotsEngine::Instance();
    return slots != nullptr ? slots->machine() : nullptr;
}

}  // namespace

const HotStreakMachine* WereWolfHotStreakEffect::werewolfMachine() const {
    const SlotMachine* machine = EngineMachine();
    if (machine == nullptr || machine != startMachine_) return nullptr;
    return MachineValues<HotStreakMachine>(machine);
}

void WereWolfHotStreakEffect::Start() {
    startMachine_ = EngineMachine();
    // startMachine_ must be set before this check, because werewolfMachine compares the engine's
    // machine with it.
    if (werewolfMachine() != nullptr) {
        ObserveNotification(*this, notification::OnSpinEnded,
                            &WereWolfHotStreakEffect::OnSpinEnded);
    } else {
        startMachine_ = nullptr;
    }
    Show(warmingRoot, false);
    Show(hotStreakRoot, false);
    state = HotStreakState::Off;
}

void WereWolfHotStreakEffect::OnSpinEnded() {
    const HotStreakMachine* machine = werewolfMachine();
    SlotsEngine* slots = SlotsEngine::Instance();
    if (machine == nullptr || slots == nullptr) {
        StopHotStreak();
        return;
    }
    // The streak flag is stronger than the bet lock: warming needs the lock without the flag.
    if (!machine->hotStreak() && slots->betSelectionLocked()) {
        StartWarming();
    } else if (machine->hotStreak()) {
        StartHotStreak();
    } else {
        StopHotStreak();
    }
}

void WereWolfHotStreakEffect::StartWarming() {
    state = HotStreakState::Warming;
    Show(warmingRoot, true);
    Show(hotStreakRoot, false);
}

void WereWolfHotStreakEffect::StartHotStreak() {
    // The streak view is entered from warming alone, and a repeated call during the streak changes
    // nothing.
    if (state != HotStreakState::Warming) return;
    state = HotStreakState::HotStreak;
    Show(warmingRoot, false);
    Show(hotStreakRoot, true);
}

void WereWolfHotStreakEffect::StopHotStreak() {
    if (state == HotStreakState::Off) return;
    Show(warmingRoot, false);
    Show(hotStreakRoot, false);
    // The state says what shows: nothing now.
    state = HotStreakState::Off;
}

void WereWolfHotStreakEffect::Show(const engine::Ref<engine::GameObject>& root, bool shown) {
    if (root) root->SetActive(shown);
}

}  // namespace zentorra
