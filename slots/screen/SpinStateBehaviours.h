#pragma once
// Small behaviours that follow the spin cycle, free spins and the machine type, each changing
// only the object it sits on: a button's enabled state, the object's active state, its alpha,
// or a label's drawing.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "slots/rules/SlotTypes.h"

namespace zentorra {

// Disables its button while the conditions it is set for hold.
class DisableButtonDuringSpins : public engine::Behaviour {
public:
    bool disableDuringSpins = true;
    bool disableDuringFreeSpins = false;
    bool disableDuringFreePowerUpActive = false;
    bool disableDuringAutoSpins = false;
    engine::Ref<engine::ui::UIButton> button;

    void CheckStatus();
    bool ShouldIDisableNow() const;

protected:
    void Awake() override;
    void OnEnable() override { CheckStatus(); }

private:
    void Disable();
};

// Disabled from the start of free spins to their end.
class DisableButtonDuringFreespins : public engine::Behaviour {
public:
    engine::Ref<engine::ui::UIButton> button;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void FreeSpinsStarted();
    void FreeSpinsEnded();
    void SetButton(bool enabled);
};

enum class HideType { HideByAlpha = 0, HideByActive = 1, HideByFadeAlpha = 2 };

// Shows and hides its object by alpha, active state or an alpha fade.
class SpinStateVisibility : public engine::Behaviour {
public:
    HideType hideType = HideType::HideByAlpha;
    float fadeTime = 1.0f;

    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    void SetVisible(bool state);
};

// Hides its object `delay` seconds after a spin ends (a later end restarts the wait).
class HideOnSpinFinished : public SpinStateVisibility {
public:
    bool onSpinEnd = true;
    bool onSpinEndEarly = false;
    float delay = 0;
    bool showOnSpinStart = false;
    bool hideDuringAutoSpin = false;

    void OnSpinStarted();
    void OnSpinEnded();

protected:
    void Start() override;
};

// Hides its object when a spin starts; it never shows it by itself.
class HideOnSpinStart : public SpinStateVisibility {
public:
    void OnSpinStarted() { Hide(); }

protected:
    void Start() override;
};

// Switches its label's drawing by whether the reels spin.
class ToggleLabelOnSpin : public engine::Behaviour {
public:
    bool visibleWhenSpinning = true;
    bool visibleWhenNormal = true;
    bool firstRun = true;

    void OnSpinStarted();
    void OnSpinEnded();

protected:
    void Start() override;

private:
    void Draw(bool on);
};

// Fades its sprite out while the reels spin and back when they stop.
class ToggleSpriteOnSpin : public engine::Behaviour {
public:
    float fadeInSpeed = 0.7f;
    float fadeOutSpeed = 0.3f;
    float originalAlpha = 1.0f;

    void OnSpinStarted();
    void OnSpinEnded();

protected:
    void Start() override;
};

// Marks objects hidden while bonus spins run; the heads-up display lists them.
class HideDuringBonusSpins : public engine::Behaviour {};

// Hides its object on one machine type (with invert, on every other).
class HideBasedOnReelSet : public engine::Behaviour {
public:
    MachineType reelSet = MachineType::ReelsOne;
    bool invert = false;

protected:
    void Start() override;
};

class HideBasedOnReelSets : public engine::Behaviour {
public:
    enum class DoWhen { Awake = 0, Start = 1, OnEnable = 2 };

    std::vector<MachineType> reelSets{MachineType::ReelsOne};
    bool invertNormalLogic = false;
    bool sendRepositionUpwards = false;
    DoWhen doWhen = DoWhen::Start;

    void DoLogic();
    bool HideIfSatisfied();
    bool ContainsReelSet(MachineType type) const;
    void SendRepositionUpwards();

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
};

class HideBasedOnGameMode : public engine::Behaviour {
public:
    bool hideIfReelsOne = false;
    bool hideIfTumbler = true;
    bool hideIfNotTumbler = false;
    bool hideIfStacked = false;
    bool hideIfNotStacked = false;
    bool hideIfFieryReels = false;
    bool hideIfNotFieryReels = false;
    bool hideIfFiveStar = false;
    bool hideIfNotFiveStar = false;
    bool hideIfKnight = false;
    bool hideIfNotKnight = false;
    bool hideIfPyramid = false;
    bool hideIfNotPyramid = false;
    bool hideIfStarlume = false;
    bool hideIfNotStarlume = false;

    bool Hides(MachineType type) const;

protected:
    void Start() override;
};

}  // namespace zentorra
