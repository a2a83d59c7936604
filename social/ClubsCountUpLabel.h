#pragma once
// A label that counts to a number: after `startDelay` seconds it eases from `startValue` to the
// value over `countDuration` seconds, writing prefix + number + suffix at every step.

#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/tween/Easing.h"

namespace engine::ui {
class UILabel;
}

namespace zentorra {

class ClubsCountUpLabel : public engine::Behaviour {
public:
    engine::Ref<engine::ui::UILabel> uiLabel;
    float countDuration = 2.0F;
    float startDelay = 0.0F;
    std::int64_t startValue = 0;
    std::int64_t targetValue = 0;
    std::string prefixString;
    std::string formatString = "#,##0";
    std::string suffixString;
    engine::tween::Ease easeType = engine::tween::Ease::InOutExpo;

    void SetText(std::int64_t val);

protected:
    void Start() override;
    void OnEnable() override;

private:
    engine::Routine Count(std::int64_t to);
    void Show(std::int64_t value);

    engine::RoutineHandle count_{};
};

}  // namespace zentorra
