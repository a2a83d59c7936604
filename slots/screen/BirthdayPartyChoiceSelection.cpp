/*
 * Lets the player pick a feature set and hands the pick to the machine. Show clears the last
 * choice, activates the panel and registers the clicks; a set button then sends its position in
 * choiceButtons to SelectFeatureSet, while the random pick makes no such call. Either click hides
 * the panel, which turns Pending false again.
 */
#include "slots/screen/BirthdayPartyChoiceSelection.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "slots/rules/MachinePanelValues.h"
#include "slots/screen/SlotsEngine.h"

namespace zentorra {

namespace {

engine::ui::UIButton* ButtonOf(const engine::Ref<engine::GameObject>& object) {
    return object ? object->GetComponent<engine::ui::UIButton>() : nullptr;
}

}  // namespace

void BirthdayPartyChoiceSelection::Start() {
    // Show calls this directly and the engine may call it again as the first start; without the
    // flag each button would get its handler twice and one click would select twice.
    if (started_) return;
    started_ = true;
    const engine::Ref<BirthdayPartyChoiceSelection> self(this);
    for (const auto& object : choiceButtons) {
        engine::ui::UIButton* button = ButtonOf(object);
        if (button == nullptr) continue;
        const engine::Ref<engine::GameObject> sender = object;
        button->onClick.Add([self, sender] {
            if (self && sender) self->onChoiceClicked(*sender.Get());
        });
    }
    if (randomPick) {
        const engine::Ref<engine::GameObject> sender(&randomPick->gameObject());
        randomPick->onClick.Add([self, sender] {
            if (self && sender) self->onRandomPickClicked(*sender.Get());
        });
    }
}

bool BirthdayPartyChoiceSelection::AnyButton() const {
    if (randomPick) return true;
    for (const auto& object : choiceButtons) {
        if (ButtonOf(object) != nullptr) return true;
    }
    return false;
}

bool BirthdayPartyChoiceSelection::Show() {
    if (!AnyButton()) return false;
    chosenIndex = -1;
    gameObject().SetActive(true);
    // The clicks are registered with the first start, which a panel shown for the first time
    // has not had yet.
    Start();
    // Activating the object is not enough under an inactive parent, so the answer comes from the
    // hierarchy.
    return Pending();
}

bool BirthdayPartyChoiceSelection::Pending() const {
    return gameObject().ActiveInHierarchy() && AnyButton();
}

void BirthdayPartyChoiceSelection::onChoiceClicked(engine::GameObject& sender) {
    // The index is the button's place in the list, so the third button gives 2.
    for (std::size_t i = 0; i < choiceButtons.size(); ++i) {
        if (choiceButtons[i].Get() == &sender) chosenIndex = static_cast<std::int32_t>(i);
    }
    SlotsEngine* slots = SlotsEngine::Instance();
    // A dynamic_cast of null gives null, so a missing engine, a missing machine and a machine of
    // another type all end in the warning, and the panel still closes.
    auto* machine =
        dynamic_cast<FeatureSetChoiceMachine*>(slots != nullptr ? slots->machine() : nullptr);
    if (machine != nullptr) {
        machine->SelectFeatureSet(chosenIndex);
    } else {
        engine::log::Warning(
            "BirthdayPartyChoiceSelection - the machine in play has no feature sets");
    }
    gameObject().SetActive(false);
}

void BirthdayPartyChoiceSelection::onRandomPickClicked(engine::GameObject&) {
    gameObject().SetActive(false);
}

}  // namespace zentorra
