#pragma once
// A panel that shows the way back to the lobby while the periodic bonus is ready, else the time
// left until it is.

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/time/DateTime.h"
#include "engine/ui/UILabel.h"

namespace zentorra {

class BonusCollectCountdown : public engine::Cloneable<BonusCollectCountdown, engine::Behaviour> {
public:
    engine::Ref<engine::GameObject> ReturnToLobbyGroup;
    engine::Ref<engine::GameObject> OOCGroup;
    engine::Ref<engine::ui::UILabel> timerLabel;
    engine::DateTime lastCollected;
    std::int32_t frameSkipper = 20;
    std::int32_t currentFrame = 0;
    bool initialized = false;

    void UpdateTimer();

protected:
    void OnEnable() override;
    void Update() override;
};

}  // namespace zentorra
