#pragma once
// Labels that keep today's special up to date, refreshing every so many frames; empty while no
// special is current (the feature is locked).

#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/ui/UILabel.h"

namespace zentorra {

// The localised text of today's special; "" while none is current.
std::string CurrentHappyHourText();

class HappyHourManager : public engine::Cloneable<HappyHourManager, engine::Behaviour> {
public:
    engine::Ref<engine::ui::UILabel> miniDisplay;
    std::int32_t currentFrame = 0;
    std::int32_t frameSkipper = 30;

protected:
    void Update() override;
};

class HappyHourTextSetter : public engine::Cloneable<HappyHourTextSetter, engine::Behaviour> {
public:
    engine::Ref<engine::ui::UILabel> happyHourLabel;
    std::int32_t frameSkipper = 120;
    std::int32_t currentFrame = 0;

protected:
    void Start() override;
    void Update() override;

private:
    void Refresh();
};

}  // namespace zentorra
