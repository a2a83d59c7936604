#pragma once
// The end of a FiveStar free-spin run: the run's total is shown and the player picks one of
// several face-down buttons to reveal the run's multiplier, which the machine drew when the run
// was triggered; the other buttons show the other values. The total then counts up to the
// multiplied total, which goes on to the free-spin results window. A queued window of the
// free-spin controller.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"

namespace zentorra {

class CountUpLabel;
class RunMultiplierMachine;

class ChooseBonusButton : public engine::Behaviour {
public:
    engine::Ref<engine::ui::UIButton> button;
    engine::Ref<engine::ui::UILabel> resultLabel;

protected:
    void OnEnable() override;
};

class ChooseABonus : public engine::Behaviour {
public:
    // The multiplied total's count, then this long before the results.
    static constexpr double kResultsPause = 0.3;
    // The picked value's flight to the total.
    static constexpr double kRevealTime = 0.85;

    std::vector<engine::Ref<ChooseBonusButton>> chooseButtons;
    engine::Ref<engine::ui::UILabel> winAmount;
    engine::Ref<CountUpLabel> resultCountUpTotal;

    void onButtonClicked(ChooseBonusButton& picked);
    void ShowTotal();
    void ShowFreeSpinsFinished();

protected:
    // The buttons' clicks come here from the first showing on.
    void Awake() override;
    void OnEnable() override;

private:
    // The running machine when it has a run multiplier; none, with an error, otherwise.
    const RunMultiplierMachine* fiveStarSlotMachine() const;
};

}  // namespace zentorra
