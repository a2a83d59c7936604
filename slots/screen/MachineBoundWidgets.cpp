/*
 * Fits one machine screen to the machine being played from two sources: the current level's record
 * for colours, backgrounds and power spins, and SlotsEngine for labels, the multiplier badge,
 * symbol features and the bet lock. Setup runs in Awake, Start or OnEnable; the label, the badge
 * and the bet-lock hider then follow the spin notifications they subscribe to in Awake. When a
 * source is absent the objects are left as they are, except that the badge hides.
 */
#include "slots/screen/MachineBoundWidgets.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "app/core/NotificationCenter.h"
#include "engine/log/Log.h"
#include "engine/ui/HSBColor.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIWidget.h"
#include "slots/screen/BrevantoGame.h"
#include "slots/screen/SlotsEngine.h"
#include "ui/CurrentLevel.h"

namespace zentorra {

namespace {

const SlotMachine* Machine() {
    const SlotsEngine* slots = SlotsEngine::Instance();
    return slots != nullptr ? slots->machine() : nullptr;
}

std::string Lower(std::string text) {
    // tolower is undefined for most negative values, so bytes above 127 have to pass as unsigned
    // char.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

// --- colours ---

void SetColorFromMachineTheme::SetColor() {
    const CurrentLevelInfo* level = CurrentLevel();
    if (!IsActiveAndEnabled() || level == nullptr ||
        BrevantoGame::currentScene() != BrevantoGame::GameScenes::game) {
        return;
    }
    // Magenta stays only if colorTheme holds a value outside its enum.
    engine::ui::Color c{1, 0, 1, 1};
    switch (colorTheme) {
        case ColorTheme::ButtonColor:
            c = level->buttons;
            break;
        case ColorTheme::BackgroundColor:
            c = level->background;
            break;
        case ColorTheme::ReelColor:
            c = level->reelsBG;
            break;
        case ColorTheme::MachineLevelColor:
            c = level->machineLevelColor;
            break;
        case ColorTheme::SpinButtonColor:
            c = level->spinButtonColor;
            break;
    }
    // The level colour's alpha, unless preserveAlpha keeps the widget's own. The parent button's
    // states below share this alpha but not colorMultiply, which affects the widget alone.
    float alpha = c.a;
    if (auto* widget = GetComponent<engine::ui::UIWidget>()) {
        if (preserveAlpha) alpha = widget->alpha();
        widget->SetColor({c.r * colorMultiply, c.g * colorMultiply, c.b * colorMultiply, alpha});
        // A button on the widget itself returns to its resting colour after a press: this one.
        if (auto* own = GetComponent<engine::ui::UIButton>()) own->SetDefaultColor(widget->color());
    }
    if (!applyToParentButton || gameObject().Parent() == nullptr) return;
    if (auto* button = gameObject().Parent()->GetComponent<engine::ui::UIButton>()) {
        const engine::ui::Color base{c.r, c.g, c.b, alpha};
        using engine::ui::HSBColor;
        button->disabledColor = HSBColor::ChangeHSB(base, 0, 0.9f, 0.6f);
        button->hover = HSBColor::ChangeHSB(base, 0, 1.5f, 1.5f);
        button->pressed = HSBColor::ChangeHSB(base, 0.05f, 1.5f, 1.5f);
    }
}

// --- labels ---

void SetLabelToMachineVariable::Awake() {
    if (!label) label = engine::Ref<engine::ui::UILabel>(GetComponent<engine::ui::UILabel>());
    ObserveNotification(*this, notification::OnSpinStarted,
                        &SetLabelToMachineVariable::OnSpinStarted);
    ObserveNotification(*this, notification::OnSpinEnded, &SetLabelToMachineVariable::OnSpinEnded);
}

void SetLabelToMachineVariable::OnEnable() {
    // The first enable is left to Start, which updates the label itself.
    if (firstEnable) {
        firstEnable = false;
        return;
    }
    if (refreshOnEnable) UpdateLabel();
}

void SetLabelToMachineVariable::OnSpinStarted() {
    if (refreshOnSpinStarted) UpdateLabel();
}

void SetLabelToMachineVariable::OnSpinEnded() {
    if (refreshOnSpinEnded) UpdateLabel();
}

void SetLabelToMachineVariable::UpdateLabel() {
    const SlotMachine* machine = Machine();
    // Without a machine or a label the text stays as it was. Amounts follow kAmountFormat, so
    // 1234.5 reads 1,234.50.
    if (machine == nullptr || !label) return;
    switch (machineVariable) {
        case MachineVariables::LastWin:
            label->SetText(machine->lastWin.Format(kAmountFormat));
            return;
        case MachineVariables::FreeSpinsRemaining:
            label->SetText(std::to_string(machine->GetTokenCount(SpinType::FREESPIN)));
            return;
        case MachineVariables::FreeSpinsTotalCredits:
            label->SetText(machine->totalFreespinPayout.Format(kAmountFormat));
            return;
        case MachineVariables::CreditWinningsMult:
            label->SetText(fmt::format("X{}", machine->creditWinningsMult.ToString()));
            return;
        case MachineVariables::ZarovoduTotalFreespinBonusSymbols:
        case MachineVariables::ZarovoduTotalFreespinPayout:
            return;
    }
}

// --- the multiplier badge ---

void ShowBasedOnCreditsMult::Awake() {
    // Invoke and CancelInvoke refer to these methods by name, so the strings here must match those
    // used below.
    Answers("Show", &ShowBasedOnCreditsMult::Show);
    Answers("Hide", &ShowBasedOnCreditsMult::Hide);
    Answers("ResetTweens", &ShowBasedOnCreditsMult::ResetTweens);
    ObserveNotification(*this, notification::OnSpinStarted, &ShowBasedOnCreditsMult::OnSpinStarted);
    ObserveNotification(*this, notification::OnSpinEnded, &ShowBasedOnCreditsMult::OnSpinEnded);
    if (root) {
        root->SetActive(false);
        if (!tweens)
            tweens =
                engine::Ref<OnDisableResetTween>(&root->GetOrAddComponent<OnDisableResetTween>());
    }
    CancelInvoke();
}

void ShowBasedOnCreditsMult::OnEnable() {
    CancelInvoke();
    Show();
}

// Also hides root, when no machine runs or the multiplier is not above the minimum: with a minimum
// of 1, a multiplier of 1 hides it and 2 shows it. The pending Hide is dropped first, as it would
// later take away what this call shows.
void ShowBasedOnCreditsMult::Show() {
    CancelInvoke("Hide");
    const SlotMachine* machine = Machine();
    if (root) {
        root->SetActive(machine != nullptr &&
                        machine->creditWinningsMult > engine::Decimal(minimumMutlipler));
    }
}

void ShowBasedOnCreditsMult::Hide() {
    CancelInvoke("Show");
    if (root) root->SetActive(false);
}

// With the default settings the badge is judged with no delay at a spin's start and goes 2.5 s
// after its end; a new spin within that time cancels the pending Hide.
void ShowBasedOnCreditsMult::Schedule(VisiblityConditions condition) {
    if (condition == VisiblityConditions::Hide) Invoke("Hide", hideDelay);
    if (condition == VisiblityConditions::Show) Invoke("Show", showDelay);
}

void ShowBasedOnCreditsMult::OnSpinStarted() {
    if (spinStart != VisiblityConditions::DoNothing) {
        // Cancelled by name, so a ResetTweens still pending from the last spin's end survives.
        CancelInvoke("Show");
        CancelInvoke("Hide");
        Schedule(spinStart);
    }
    if (tweenOnSpinStart) ResetTweens();
}

// The end cancels every pending call, a pending tween reset included.
void ShowBasedOnCreditsMult::OnSpinEnded() {
    if (spinEnd != VisiblityConditions::DoNothing) {
        CancelInvoke();
        Schedule(spinEnd);
    }
    // Queued after the CancelInvoke above, which would otherwise drop it.
    if (tweenOnSpinEnd) Invoke("ResetTweens", tweenDelay);
}

void ShowBasedOnCreditsMult::ResetTweens() {
    if (root && root->ActiveSelf()) OnDisableResetTween::ResetEffectRecursively(*root);
}

// --- backgrounds and features ---

void EnableBasedOnLevel::Start() {
    const CurrentLevelInfo* level = CurrentLevel();
    if (level == nullptr) return;
    // specialCreation is only ever raised here, so a true set beforehand holds on any level.
    if (!specialCreationLevelName.empty() && level->levelName == specialCreationLevelName) {
        specialCreation = true;
        engine::log::Info("--------------special creation- ---------------------");
    }
    if (level->backgroundSetName.empty()) return;
    const std::string wanted = Lower(level->backgroundSetName);
    bool matched = false;
    for (engine::GameObject* child : gameObject().Children()) {
        const std::string name = Lower(child->Name());
        // The child's name is already in lower case, so kSpecialCreationBackground has to be too.
        // With specialCreation two children can be on at once: the level's own background and
        // bg_ocean.
        const bool on = name == wanted || (specialCreation && backgroundElement &&
                                           name == kSpecialCreationBackground);
        child->SetActive(on);
        matched = matched || on;
    }
    // Has to follow the loop, which would switch genericBG off again were it one of the children.
    // The ocean background counts as a match too.
    if (!matched && genericBG) {
        engine::log::Error("Did not find LevelManager.CurrentLevel.backgroundSetName");
        genericBG->SetActive(true);
    }
}

// Only hides, and never turns an object back on. Without a SlotsEngine the object stays as it is;
// with an engine but no machine, a custom symbol counts as missing.
void ShowBasedOnSymbolAvailable::Start() {
    const SlotsEngine* slots = SlotsEngine::Instance();
    if (slots == nullptr) return;
    bool available = true;
    switch (checkAvailabilityOf) {
        case AvailablityOptions::CustomSymbolName:
            available =
                slots->machine() != nullptr && slots->machine()->IsSymbolAvailable(symbolName);
            break;
        case AvailablityOptions::Powerups:
            available = slots->hasPowerSpins;
            break;
        case AvailablityOptions::Keys:
            available = slots->hasKeys;
            break;
        case AvailablityOptions::VerdaneJackpot:
            available = slots->hasVerdaneJackpot;
            break;
    }
    if (!available) gameObject().SetActive(false);
}

void HideIfPowerSpinsDisabled::OnEnable() {
    const CurrentLevelInfo* level = CurrentLevel();
    if (level == nullptr) return;
    // Without power spins and with hideIfEnabled off, the object's state becomes
    // invertNormalLogic: hidden by default, active when inverted. With power spins and
    // hideIfEnabled on, it hides whatever invertNormalLogic says. The other two combinations leave
    // it untouched.
    if (!level->hasPowerSpins && !hideIfEnabled) {
        gameObject().SetActive(invertNormalLogic);
    } else if (level->hasPowerSpins && hideIfEnabled) {
        gameObject().SetActive(false);
    }
}

void HideDuringBetLock::Awake() {
    ObserveNotification(*this, notification::OnSpinEnded, &HideDuringBetLock::OnSpinEnded);
}

void HideDuringBetLock::OnEnable() {
    // Start makes the first refresh, so the first enable skips it.
    if (firstEnable) {
        firstEnable = false;
        return;
    }
    Refresh();
}

void HideDuringBetLock::Refresh() {
    const SlotsEngine* slots = SlotsEngine::Instance();
    if (slots == nullptr) return;
    // With invert false, an unlocked bet gives false == false and shows the children; with invert
    // true, a locked one gives true == true.
    const bool show = slots->betSelectionLocked() == invert;
    // Switches the children and not this object, which so stays active itself.
    for (engine::GameObject* child : gameObject().Children()) child->SetActive(show);
}

std::string ChangeFlatChipColor::GetColor(int colorIndex) {
    constexpr const char* kNames[] = {
        "Sprite_CoinLayingFlat",       "Sprite_CoinLayingFlat_blue",
        "Sprite_CoinLayingFlat_red",   "Sprite_CoinLayingFlat_purple",
        "Sprite_CoinLayingFlat_black", "Sprite_CoinLayingFlat_yellow"};
    // An index outside 0 to 5 gives an empty name, which ChangeColor hands on to SetSprite.
    if (colorIndex < 0 || colorIndex >= static_cast<int>(std::size(kNames))) return "";
    return kNames[colorIndex];
}

}  // namespace zentorra
