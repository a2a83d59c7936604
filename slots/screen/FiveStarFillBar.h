#pragma once
// The star bar of the machine that collects one star per reel (FiveStar): a star shows while
// its reel's star is locked, and during the free spins the star of the reel the current spin
// turns wild wears its wild overlay. The bar only copies the machine's locks; it changes
// nothing in the machine.
//
// It is one of the free-spin controller's windows; a marker placed in the scene
// (FiveStarBarTransformMount) tells it where to stand. On any other machine, or once the engine
// plays another machine object, it shows no star and its calls change nothing.
//
// The reels view calls SpinFinished for every reel that stops and asks IsFilled for each star
// it shows; a flying star for a star not shown lands on the star's flyToPoint and sends
// "DestinationReached" to the bar.

#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace zentorra {

class SlotMachine;
class StarProgressMachine;

class FiveStarFilledSprite : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> wildActivate;
    engine::Ref<engine::GameObject> flyToPoint;

    void GoWild();
    // The overlay off, and the star hidden.
    void HideWild();
    void HideOverlay();
};

// Where the bar stands; it never takes touches.
class FiveStarBarTransformMount : public engine::Behaviour {
protected:
    void Awake() override;
};

class FiveStarFillBar : public engine::Behaviour {
public:
    static constexpr int kStars = 5;
    static constexpr double kUpdateDelay = 0.4;

    std::array<engine::Ref<FiveStarFilledSprite>, kStars> filledStars;
    engine::Ref<FiveStarBarTransformMount> mountToTransform;

    // The engine's machine when it collects stars, checked against the engine's on every read.
    const StarProgressMachine* fiveStarMachine();

    // Each star shown as its reel's lock says.
    void UpdateUI();
    // The star's own shown flag, whatever its parents show.
    bool IsFilled(int reel) const;
    // A reel stopped: its star hides unless its reel's star is locked.
    void SpinFinished(int reelNumber);
    void DestinationReached() { UpdateUI(); }
    void LoadFiveStarProgress() { UpdateUI(); }
    void FillStar(int index);
    void TurnToWild(int reel);

    void OnSpinStarted();
    void OnSpinEnded();
    void OnFreeSpinsStart() {}
    // The run is over: the locks, all clear now, are read again, and no star keeps its wild
    // overlay into the next collection.
    void OnFreeSpinsEnd();

protected:
    void Awake() override;
    void Start() override;

private:
    FiveStarFilledSprite* Star(int index) const;
    // The bar the free-spin controller holds (this one when it holds none).
    FiveStarFillBar& HeldBar();

    const SlotMachine* cachedMachine_ = nullptr;
    const StarProgressMachine* cachedStars_ = nullptr;
};

}  // namespace zentorra
