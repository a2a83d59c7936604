#pragma once
// Rara Ruva's star bar on the free-spin screen: one star per reel, shown while the machine keeps
// that reel's star locked, and a wild overlay on the star of the reel the current free spin
// turns wild. It holds no progress of its own: every update copies the machine's locks. A marker
// in the layout (FiveStarBarTransformMount) tells it where to stand.

#include <array>

#include "engine/core/Behaviour.h"

namespace zentorra {

class StarLockMachine;

class FiveStarFilledSprite : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> wildActivate;
    // Where a flying star for this reel lands.
    engine::Ref<engine::GameObject> flyToPoint;

    void GoWild();
    // The overlay off, then the star itself.
    void HideWild();
};

// Marks where the bar stands; it never takes touches.
class FiveStarBarTransformMount : public engine::Behaviour {
protected:
    void Awake() override;
};

class FiveStarFillBar : public engine::Behaviour {
public:
    static constexpr double kSpinEndedDelay = 0.4;

    std::array<engine::Ref<FiveStarFilledSprite>, 5> filledStars;
    engine::Ref<FiveStarBarTransformMount> mountToTransform;

    // The running machine when it has star locks; none otherwise.
    const StarLockMachine* fiveStarMachine() const;
    // Each star follows its reel's lock.
    void UpdateUI();
    // The star's own shown flag, also while the bar is hidden.
    bool IsFilled(int reel) const;
    // A reel stopped: its star goes unless the machine keeps it locked.
    void SpinFinished(int reelNumber);
    void DestinationReached() { UpdateUI(); }
    void LoadFiveStarProgress() { UpdateUI(); }
    void FillStar(int index);
    void TurnToWild(int reel);

protected:
    void Awake() override;
    void Start() override;

private:
    void OnSpinStarted();
    void OnSpinEnded();
    FiveStarFilledSprite* Star(int reel) const;
    const FiveStarFillBar* HeldBar() const;
};

}  // namespace zentorra
