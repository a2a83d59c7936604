#pragma once
// The windows and indicators the free-spin controller (FreeSpinUI) finds among its children:
// the start window and its button, the status bar of a run, the results window, the indicator
// of the cells held during respins, the bonus stars bar, the flying-stars panel and the
// elements that exist on some machine types only. Most only hold their widgets; the controller
// drives them.

#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITweener.h"
#include "slots/engine/SlotTypes.h"

namespace zentorra {

class CountUpLabel;
class FreeSpinLockedSymbolsIndicator;

class FreeSpinStartBar : public engine::Behaviour {
public:
    engine::Ref<engine::ui::UILabel> spinsStartLabel;
};

// The start window's button: the run starts, and the window it sits in closes.
class FreeSpinSpinEmButton : public engine::Behaviour {
public:
    void OnClick();

protected:
    void Awake() override;
};

class FreeSpinStatusBar : public engine::Behaviour {
public:
    engine::Ref<engine::ui::UILabel> spinsRemainingLabel;
    engine::Ref<CountUpLabel> spinsTotalWonLabel;
    engine::Ref<engine::ui::UITweener> spinHUDTween;
    engine::Ref<engine::GameObject> freeSpin2XLabel;
    engine::Ref<engine::GameObject> freeSpin3XLabel;
    engine::Ref<engine::ui::UILabel> oddsLabel;
    engine::Ref<FreeSpinLockedSymbolsIndicator> freeSpinLockedSymbols;
    // Where the win coins fly while a run lasts.
    engine::Ref<engine::GameObject> freeSpinCoinDestination;
};

class FreeSpinResults : public engine::Behaviour {
public:
    static constexpr double kCloseDelay = 2;

    engine::Ref<engine::ui::UILabel> spinsResultsLabel;
    engine::Ref<engine::ui::UIButton> continueButton;
    engine::Ref<engine::ui::ParticleSystem> continueEffect;

    // Releases the credit counter and the coins, once per showing; the window closes 2 s later.
    void OnContinueClick();
    void DisableSelf();

protected:
    void Awake() override;
};

// Which kinds of symbol the machine holds during respins, and how many respins remain.
class FreeSpinLockedSymbolsIndicator : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> unlockedWild;
    engine::Ref<engine::GameObject> unlockedHigh;
    engine::Ref<engine::ui::UILabel> lockedIn;
    engine::Ref<engine::ui::UILabel> respinsRemaining;

    void Show();
    void Hide();
    // Markers are only switched on here; enabling the indicator switches them off.
    void RefreshLocked();
    void UpdateRemainingRespins();
    void OnSpinEnded() { RefreshLocked(); }
    void OnSpinStarted() { UpdateRemainingRespins(); }

protected:
    // Answers the spin notifications the controller lists it for; it lists itself for none.
    void Awake() override;
    void OnEnable() override;
};

// An object that exists only on the listed machine types. It never switches itself on: the
// controller's pass does.
class FreeSpinUIElement : public engine::Behaviour {
public:
    std::vector<MachineType> machineType{MachineType::ReelsOne};

    bool Listed(MachineType type) const;

protected:
    void OnEnable() override;
};

class BonusStarsBar : public engine::Behaviour {
public:
    int visibleStars = 0;
    std::vector<engine::Ref<engine::GameObject>> stars;

    void ResetVisibleStars();
    void SetVisibleStars(int setTo, float delay);
    // Where flying stars land: the last star of the bar; none on a bar without stars.
    std::optional<engine::ui::Vec3> GetNextBonusStar() const;

protected:
    void Start() override { ResetVisibleStars(); }

private:
    engine::Routine SetVisibleStarsAfter(int setTo, float delay);
};

// Marks the parent of flying-star effects; their paths bend towards its mid point.
class FreeSpinFlyingStarsPanel : public engine::Behaviour {
public:
    engine::ui::Vec3 flyingStarMidPoint;
};

}  // namespace zentorra
