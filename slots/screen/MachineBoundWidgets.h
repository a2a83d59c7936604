#pragma once
// Behaviours that make the one machine-screen template follow the machine being played: a
// colour from the machine's definition, a label from the running machine, visibility from the
// machine's features or the bet lock, the background of the machine's set, the flat chips'
// colours.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/ui/UILabel.h"
#include "ui/motion/EffectBehaviours.h"
#include "ui/tweens/TweenControls.h"

namespace zentorra {

// Colours its widget (and the parent's button states) with one of the machine's colours.
class SetColorFromMachineTheme : public engine::Behaviour {
public:
    enum class ColorTheme {
        ButtonColor = 0,
        BackgroundColor = 1,
        ReelColor = 2,
        MachineLevelColor = 3,
        SpinButtonColor = 4
    };

    ColorTheme colorTheme = ColorTheme::ButtonColor;
    float colorMultiply = 1;
    bool applyToParentButton = true;
    bool preserveAlpha = false;

    void SetColor();

protected:
    void Awake() override { SetColor(); }
};

// A label showing one variable of the running machine.
class SetLabelToMachineVariable : public engine::Behaviour {
public:
    enum class MachineVariables {
        LastWin = 0,
        FreeSpinsRemaining = 1,
        FreeSpinsTotalCredits = 2,
        CreditWinningsMult = 3,
        ZarovoduTotalFreespinBonusSymbols = 4,
        ZarovoduTotalFreespinPayout = 5
    };
    // "#,##0.00": amounts with their cents.
    static constexpr const char* kAmountFormat = "#,##0.00";

    MachineVariables machineVariable = MachineVariables::LastWin;
    engine::Ref<engine::ui::UILabel> label;
    bool refreshOnSpinStarted = true;
    bool refreshOnSpinEnded = true;
    bool refreshOnEnable = true;
    bool firstEnable = true;

    // The Zarovodu variables need the Zarovodu machine, which is not in the game yet: such a
    // label is left as it is.
    void UpdateLabel();
    void OnSpinStarted();
    void OnSpinEnded();

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override { UpdateLabel(); }
};

// Shows `root` while the machine's credit multiplier is above `minimumMutlipler`.
class ShowBasedOnCreditsMult : public engine::Behaviour {
public:
    enum class VisiblityConditions { DoNothing = 0, Show = 1, Hide = 2 };

    int minimumMutlipler = 1;
    engine::Ref<engine::GameObject> root;
    engine::Ref<OnDisableResetTween> tweens;
    VisiblityConditions spinStart = VisiblityConditions::Show;
    VisiblityConditions spinEnd = VisiblityConditions::Hide;
    bool tweenOnSpinStart = true;
    bool tweenOnSpinEnd = true;
    float hideDelay = 2.5f;
    float showDelay = 0;
    float tweenDelay = 0;

    void Show();
    void Hide();
    void ResetTweens();
    void OnSpinStarted();
    void OnSpinEnded();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void Schedule(VisiblityConditions condition);
};

// Activates the child background named after the machine's background set.
class EnableBasedOnLevel : public engine::Behaviour {
public:
    static constexpr const char* kSpecialCreationBackground = "bg_ocean";

    bool backgroundElement = false;
    bool specialCreation = false;
    // The level that also shows the ocean background; from the machine catalogue's data.
    std::string specialCreationLevelName;
    engine::Ref<engine::GameObject> genericBG;

protected:
    void Start() override;
};

// Hides its object unless the machine has the feature.
class ShowBasedOnSymbolAvailable : public engine::Behaviour {
public:
    enum class AvailablityOptions {
        CustomSymbolName = 0,
        Powerups = 1,
        Keys = 2,
        VerdaneJackpot = 3
    };

    AvailablityOptions checkAvailabilityOf = AvailablityOptions::CustomSymbolName;
    std::string symbolName = "wi";

protected:
    void Start() override;
};

class HideIfPowerSpinsDisabled : public engine::Behaviour {
public:
    bool invertNormalLogic = false;
    bool hideIfEnabled = false;

protected:
    void OnEnable() override;
};

// Its children are active exactly while the bet may change (with invert, while it is locked).
class HideDuringBetLock : public engine::Behaviour {
public:
    bool invert = false;
    bool firstEnable = true;

    void Refresh();
    void OnSpinEnded() { Refresh(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override { Refresh(); }
};

// The sprite of a flat chip of the coin effects, by colour index.
class ChangeFlatChipColor : public SpriteChange {
public:
    static std::string GetColor(int colorIndex);
    void ChangeColor(int colorIndex) { SetSprite(GetColor(colorIndex)); }
};

// The background switch of the machine screen: it has no behaviour of its own.
class GameBackgroundSwitcher : public engine::Behaviour {};

}  // namespace zentorra
