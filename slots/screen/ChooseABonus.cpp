/*
 * Stages the reveal of a multiplier the machine already holds, so the button picked does not
 * affect the payout. A click shows all results and sends the picked one flying to the total; its
 * landing, or a timer when nothing can fly, calls ShowTotal. That starts the count and schedules
 * ShowFreeSpinsFinished, which hides the panel and passes the multiplied total to FreeSpinUI. A
 * machine without a run multiplier skips the reveal and goes straight to the results.
 */
#include "slots/screen/ChooseABonus.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/random/RandomSet.h"
#include "engine/ui/Transform.h"
#include "engine/ui/UITweens.h"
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

using engine::ui::Transform;

// Starts a move of object to the world position of place, after a delay.
engine::ui::TweenPosition& MoveTo(engine::GameObject& object, const engine::GameObject& place,
                                  float seconds, float delay) {
    // The tween works in local coordinates, so the target's world position is converted into the
    // parent's space; for an object without a parent the two are the same.
    engine::GameObject* parent = object.Parent();
    const engine::ui::Vec3 world = Transform::PositionOf(place);
    const engine::ui::Vec3 local =
        parent != nullptr ? Transform::Of(*parent).InverseTransformPoint(world) : world;
    auto& move = engine::ui::TweenPosition::Begin(object, seconds, local);
    move.delay = delay;
    // Returned so that the caller can still set the easing and the finish handler, as FlyResult
    // does.
    return move;
}

// The total before the multiplier; zero when no machine is running.
engine::Decimal RunTotal() {
    const SlotMachine* machine = Machine();
    return machine != nullptr ? machine->totalFreespinPayout : engine::Decimal();
}

}  // namespace

void ChooseBonusButton::Awake() {
    // Has to be read here, since OnEnable runs after Awake and moves the root to its parent's
    // origin.
    if (resultRoot) resultRootOriginalPos = Transform::Of(*resultRoot).localPosition();
}

void ChooseBonusButton::OnEnable() {
    if (resultLabel) {
        resultLabel->gameObject().SetActive(false);
        resultLabel->SetAlpha(1);
    }
    if (button) {
        button->gameObject().SetActive(true);
        button->SetIsEnabled(true);
    }
    // Undoes the fall of an earlier showing, so that the cover hides the result again.
    if (fallAnimationTween && fallFrom) {
        Transform& cover = Transform::Of(*fallAnimationTween);
        cover.SetPosition(Transform::Of(*fallFrom).position());
        cover.SetLocalEulerAngles(Transform::Of(*fallFrom).localEulerAngles());
    }
    // The picked result keeps this place until its flight; the others are put back at their
    // remembered position by ResetPosition when the pick is made.
    if (resultRoot) Transform::Of(*resultRoot).SetLocalPosition({});
}

void ChooseBonusButton::ResetPosition() {
    if (resultRoot) Transform::Of(*resultRoot).SetLocalPosition(resultRootOriginalPos);
}

void ChooseBonusButton::Fall(float delay) {
    if (fallAnimationTween && fallTo) {
        MoveTo(*fallAnimationTween, *fallTo, ChooseABonus::kFallTime, delay);
    }
}

void ChooseABonus::Awake() {
    for (const auto& choice : chooseButtons) {
        if (!choice || !choice->button) continue;
        // Clicks are added once in Awake, while OnEnable, which runs at each showing, just enables
        // the buttons again; adding them there would multiply the handlers.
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
    // A run total of 1250 reads "1,250.00 x", with the multiplier still to be revealed.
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
    // The picked button goes off here and the others in the loop below, so that a second click
    // does not start another reveal.
    if (picked.button) picked.button->SetIsEnabled(false);
    // The real multiplier is marked as used before the other labels draw their values. With a
    // multiplier of 3, they show numbers such as 1, 2 or 4.
    RandomSet others;
    others.addIntRange(1, 5);
    others.use(machine->freespinTotalMult());
    bool flying = false;
    for (const auto& choice : chooseButtons) {
        if (!choice || !choice->resultLabel) continue;
        auto& label = *choice->resultLabel;
        label.gameObject().SetActive(true);
        if (choice.Get() == &picked) {
            // The picked cover falls from 0 to 0.5 s and its result flies from 0.5 to 0.85 s. The
            // other covers start at 0.3 s, so the picked result is seen first.
            choice->Fall(0);
            label.SetAlpha(1);
            label.SetText(std::to_string(machine->freespinTotalMult()));
            flying = FlyResult(picked);
            continue;
        }
        label.SetAlpha(kOthersAlpha);
        label.SetText(std::to_string(others.roll(true)));
        choice->ResetPosition();
        if (choice->button) choice->button->SetIsEnabled(false);
        choice->Fall(kOthersDelay);
        // The other values fade out between 0.3 and 0.6 s and are gone before the picked result
        // lands.
        auto& fade = engine::ui::TweenAlpha::Begin(label.gameObject(), kOthersFadeTime, 0);
        fade.delay = kOthersDelay;
    }
    // Without a result to fly, the total follows when the flight would have ended.
    if (!flying) Invoke("ShowTotal", &ChooseABonus::ShowTotal, kFlightDelay + kFlightTime);
}

bool ChooseABonus::FlyResult(ChooseBonusButton& picked) {
    // The false result makes onButtonClicked start its timer instead, so the total is shown even
    // without these objects.
    if (!picked.resultRoot || !resultTweenTo) return false;
    auto& flight = MoveTo(*picked.resultRoot, *resultTweenTo, kFlightTime, kFlightDelay);
    flight.method = engine::ui::UITweener::Method::EaseIn;
    const engine::Ref<ChooseABonus> self(this);
    // The handler holds a reference and tests it before the call, as the flight ends well after
    // this method has returned.
    flight.onFinished.Add([self](engine::ui::UITweener&) {
        if (self) self->ShowTotal();
    });
    return true;
}

void ChooseABonus::ShowTotal() {
    const RunMultiplierMachine* machine = fiveStarSlotMachine();
    if (machine == nullptr) engine::log::Error("Not five star!!");
    if (!resultCountUpTotal) {
        engine::log::Error("resultCountUpTotal is null. Not five star?");
        // Without a label there is no count to wait for, but the run still has to reach its
        // results window.
        Invoke("ShowFreeSpinsFinished", &ChooseABonus::ShowFreeSpinsFinished, kResultsPause);
        return;
    }
    resultCountUpTotal->gameObject().SetActive(true);
    const engine::Decimal total = RunTotal();
    // A factor of 1 leaves the total unchanged when no multiplier is available.
    const int mult = machine != nullptr ? machine->freespinTotalMult() : 1;
    // The first argument is the end of the count and the second its start: a total of 200 with
    // multiplier 4 counts from 200 to 800.
    resultCountUpTotal->SetText(total * engine::Decimal(mult), total);
    // Waiting for the count's own duration plus the pause keeps the panel up until the final
    // amount has been readable for a moment.
    Invoke("ShowFreeSpinsFinished", &ChooseABonus::ShowFreeSpinsFinished,
           resultCountUpTotal->countDuration + kResultsPause);
}

void ChooseABonus::ShowFreeSpinsFinished() {
    gameObject().SetActive(false);
    FreeSpinUI* controller = FreeSpinUI::Instance();
    if (controller == nullptr) return;
    // Looks the machine up directly rather than through fiveStarSlotMachine, so a missing
    // multiplier is not logged a second time.
    const RunMultiplierMachine* machine = MachineValues<RunMultiplierMachine>(Machine());
    if (machine == nullptr) {
        controller->SpinResults();
        return;
    }
    // The product is computed again from the machine with the same formula as in ShowTotal, so the
    // results window receives the amount the count ended on.
    controller->SpinResults(RunTotal() * engine::Decimal(machine->freespinTotalMult()));
}

}  // namespace zentorra
