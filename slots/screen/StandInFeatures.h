#pragma once
// A stand-in for the mini-game scenes, which come later: a scene that ends by itself.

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

}  // namespace zentorra
