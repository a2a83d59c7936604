#include "slots/screen/ChooseABonus.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/random/RandomSet.h"
#include "slots/engine/SlotMachine.h"
#include "slots/engine/SlotsEngine.h"
#include "slots/screen/CountUpLabels.h"
#include "slots/screen/FreeSpinMachineValues.h"
#include "slots/screen/FreeSpinUI.h"

namespace zentorra {

namespace {

const SlotMachine* Machine() {
    const SlotsEngine* slots = SlotsEngine::Instance();
    return slots != nullptr ? slots->machine() : nullptr;
}

engine::Decimal RunTotal() {
    const SlotMachine* machine = Machine();
    return machine != nullptr ? machine->totalFreespinPayout : engine::Decimal();
}

}  // namespace

void ChooseBonusButton::OnEnable() {
    if (resultLabel) resultLabel->gameObject().SetActive(false);
    if (button) button->SetIsEnabled(true);
}

void ChooseABonus::Awake() {
    for (const auto& choice : chooseButtons) {
        if (!choice || !choice->button) continue;
        const engine::Ref<ChooseABonus> self(this);
        const engine::Ref<ChooseBonusButton> picked = choice;
        choice->button->onClick.Add([self, picked] {
            if (self && picked) self->onButtonClicked(*picked);
        });
        choice->button->SetIsEnabled(true);
    }
}

void ChooseABonus::OnEnable() {
    if (resultCountUpTotal) resultCountUpTotal->gameObject().SetActive(false);
    if (winAmount) winAmount->SetText(RunTotal().Format("#,##0.00") + " x");
    for (const auto& choice : chooseButtons) {
        if (choice && choice->button) choice->button->SetIsEnabled(true);
    }
}

const RunMultiplierMachine* ChooseABonus::fiveStarSlotMachine() const {
    const SlotMachine* machine = Machine();
    const auto* values = MachineValues<RunMultiplierMachine>(machine);
    if (values == nullptr) {
        engine::log::Error("Unable to cast machine " +
                           (machine != nullptr ? MachineTypeName(machine->type) : "none") +
                           " as FiveStarSlotMachine");
    }
    return values;
}

void ChooseABonus::onButtonClicked(ChooseBonusButton& picked) {
    const RunMultiplierMachine* machine = fiveStarSlotMachine();
    if (machine == nullptr) {
        // Nothing to reveal: the run's own total goes to the results.
        gameObject().SetActive(false);
        if (FreeSpinUI* controller = FreeSpinUI::Instance()) controller->SpinResults();
        return;
    }
    if (picked.button) picked.button->SetIsEnabled(false);
    RandomSet others;
    others.addIntRange(1, 5);
    others.use(machine->freespinTotalMult());
    for (const auto& choice : chooseButtons) {
        if (!choice || !choice->resultLabel) continue;
        auto& label = *choice->resultLabel;
        label.gameObject().SetActive(true);
        if (choice.Get() == &picked) {
            label.SetAlpha(1);
            label.SetText(std::to_string(machine->freespinTotalMult()));
            continue;
        }
        label.SetAlpha(0.6F);
        label.SetText(std::to_string(others.roll(true)));
        if (choice->button) choice->button->SetIsEnabled(false);
    }
    Invoke("ShowTotal", &ChooseABonus::ShowTotal, kRevealTime);
}

void ChooseABonus::ShowTotal() {
    const RunMultiplierMachine* machine = fiveStarSlotMachine();
    if (machine == nullptr) engine::log::Error("Not five star!!");
    if (!resultCountUpTotal) {
        engine::log::Error("resultCountUpTotal is null. Not five star?");
        Invoke("ShowFreeSpinsFinished", &ChooseABonus::ShowFreeSpinsFinished, kResultsPause);
        return;
    }
    resultCountUpTotal->gameObject().SetActive(true);
    const engine::Decimal total = RunTotal();
    const int mult = machine != nullptr ? machine->freespinTotalMult() : 1;
    resultCountUpTotal->SetText(total * engine::Decimal(mult), total);
    Invoke("ShowFreeSpinsFinished", &ChooseABonus::ShowFreeSpinsFinished,
           resultCountUpTotal->countDuration + kResultsPause);
}

void ChooseABonus::ShowFreeSpinsFinished() {
    gameObject().SetActive(false);
    FreeSpinUI* controller = FreeSpinUI::Instance();
    if (controller == nullptr) return;
    const RunMultiplierMachine* machine = MachineValues<RunMultiplierMachine>(Machine());
    if (machine == nullptr) {
        controller->SpinResults();
        return;
    }
    controller->SpinResults(RunTotal() * engine::Decimal(machine->freespinTotalMult()));
}

}  // namespace zentorra
