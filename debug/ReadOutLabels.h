#pragma once
// Labels that read the game out every frame: the frame rate, the heap in use and a player stat.
// Each takes the label on its own object when it starts; without one it disables itself.

#include <cstdint>
#include <string>

#include "debug/DebugBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/UILabel.h"

namespace zentorra::debug {

// The frame rate, averaged over updateInterval seconds: "{0:F2} FPS", red below 10, yellow below
// 25, green from 25.
class FramesPerSecondLabel : public DebugBehaviour {
public:
    float updateInterval = 0.5F;
    float accum = 0;
    std::int32_t frames = 0;
    float timeleft = 0;
    engine::Ref<engine::ui::UILabel> label;

    static std::string Text(float rate);
    static engine::ui::Color ColorOf(float rate);

protected:
    void Start() override;
    void Update() override;
};

// The heap in use in bytes, "#,###".
class MemoryUseLabel : public DebugBehaviour {
public:
    engine::Ref<engine::ui::UILabel> label;

    static std::string Text();

protected:
    void Start() override;
    void Update() override;
};

// The player's credits (in the slot game's number format) or level.
class DebugSetLabelToPlayerStat : public DebugBehaviour {
public:
    enum class PlayerStatToShow : std::int32_t { Credits = 0, Level = 1 };

    engine::Ref<engine::ui::UILabel> label;
    PlayerStatToShow playerStatToShow = PlayerStatToShow::Credits;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace zentorra::debug
