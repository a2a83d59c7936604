#pragma once
// The end of a FiveStar free-spin run: the run's total is shown and the player picks one of
// several face-down buttons to reveal the run's multiplier, which the machine drew when the run
// was triggered; the other buttons show the other values. The total then counts up to the
// multiplied total, which goes on to the free-spin results window. A queued window of the
// free-spin controller.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"

namespace zentorra {

class CountUpLabel;
class RunMultiplierMachine;

// One face-down choice: at the pick its cover falls away and its result shows; the picked
// result then flies to the total.
class ChooseBonusButton : public engine::Behaviour {
public:
    engine::Ref<engine::ui::UIButton> button;
    engine::Ref<engine::ui::UILabel> resultLabel;
    engine::Ref<engine::GameObject> resultRoot;
    engine::ui::Vec3 resultRootOriginalPos;
    // The cover that falls, from one placement to the other.
    engine::Ref<engine::GameObject> fallAnimationTween;
    engine::Ref<engine::GameObject> fallFrom;
    engine::Ref<engine::GameObject> fallTo;

    void ResetPosition();
    // The cover's fall, after a delay.
    void Fall(float delay);

protected:
    void Awake() override;
    void OnEnable() override;
};

class ChooseABonus : public engine::Behaviour {
public:
    // The multiplied total's count, then this long before the results.
    static constexpr double kResultsPause = 0.3;
    static constexpr float kFallTime = 0.5F;
    static constexpr float kOthersDelay = 0.3F;
    static constexpr float kOthersFadeTime = 0.3F;
    static constexpr float kOthersAlpha = 0.6F;
    // The picked result leaves once its cover has fallen.
    static constexpr float kFlightDelay = 0.5F;
    static constexpr float kFlightTime = 0.35F;

    std::vector<engine::Ref<ChooseBonusButton>> chooseButtons;
    engine::Ref<engine::ui::UILabel> winAmount;
    engine::Ref<engine::GameObject> resultTweenTo;
    engine::Ref<CountUpLabel> resultCountUpTotal;

    void onButtonClicked(ChooseBonusButton& picked);
    void ShowTotal();
    void ShowFreeSpinsFinished();

protected:
    // The buttons' clicks come here from the first showing on.
    void Awake() override;
    void OnEnable() override;

private:
    // Starts the picked result's flight to the total, which shows the total on landing; false
    // when there is nothing to fly.
    bool FlyResult(ChooseBonusButton& picked);
    // The running machine when it has a run multiplier; none, with an error, otherwise.
    const RunMultiplierMachine* fiveStarSlotMachine() const;
};

}  // namespace zentorra
