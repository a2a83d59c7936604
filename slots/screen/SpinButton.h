#pragma once
// The spin button: its caption and enabled state follow the reels' spin state ("SPIN!",
// "STOP", disabled), and a click asks the reels to spin, or to stop early while they turn.
// Free spins are started by their own flow, so a click while one is queued next is refused.

#include "engine/core/Behaviour.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"

namespace zentorra {

class SpinButton : public engine::Behaviour {
public:
    static constexpr const char* kSpinCaption = "SPIN!";
    static constexpr const char* kStopCaption = "STOP";

    engine::Ref<engine::ui::UILabel> spinLabel;
    engine::Ref<engine::ui::UIButton> button;

    void OnClick();
    void OnSpinStateChanged();

protected:
    void Awake() override;
};

}  // namespace zentorra
