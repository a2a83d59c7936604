#pragma once
// The Zarovodu free game's results panel: the bonus symbols counted over the free game and the
// bonus they paid, shown before the plain results window. While it is up it holds one of the
// engine's overlays (no spin starts), and it lets go of it however it closes.

#include "engine/core/Behaviour.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"

namespace zentorra {

class ZarovoduCityResults : public engine::Behaviour {
public:
    engine::Ref<engine::ui::UILabel> zarovoduTotalBonusValue;
    engine::Ref<engine::ui::UILabel> zarovoduTotalBonusCount;
    engine::Ref<engine::ui::UIButton> continueButton;

    // Takes an overlay, fills the labels from the running machine and shows the panel; false,
    // with nothing shown, when the machine has no free-game bonus.
    bool Open();
    // The plain results window, then the overlay released and the panel closed.
    void OnContinueClick();
    bool HoldsOverlay() const { return holdsOverlay_; }

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void ReleaseOverlay();

    bool holdsOverlay_ = false;
};

}  // namespace zentorra
