#pragma once
// Stand-ins for the machine screen's features that come later: a mini-game scene that ends by
// itself, and a free-spin controller that plays a won run straight away.

#include "engine/core/Behaviour.h"

namespace zentorra {

inline constexpr const char* kStairwayMiniGameScene = "MiniGame_Stairway";

// The mini-game scene: it reports its end once, kPlayTime seconds after it loads, and wins
// nothing.
class StandInMiniGame : public engine::Behaviour {
public:
    static constexpr double kPlayTime = 3;

    void Complete();

protected:
    void Start() override;

private:
    bool completed_ = false;
};

void BuildStairwayMiniGameScene();

// Starts a won free-spin run once its spin has ended. The run goes through the engine's
// retrying path, so it waits while a window holds the machine, and its spins chain as respins.
class StandInFreeSpins : public engine::Behaviour {
public:
    void OnSpinEnded();

protected:
    void Awake() override;
};

}  // namespace zentorra
