#pragma once
// The daily-goals window: the three goals of the day, one row per tier, the time left until the
// next set and the summed reward, collected here once all three goals are done.

#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "ui/numbers/StatViewReplicator.h"

namespace zentorra {

class DailyGoalsManager;

class DailyGoalsWindow : public engine::Behaviour {
public:
    static constexpr int kPriority = 131;
    // How long the amount takes to count down to 0 after a collect, the two waits until the
    // window closes after it, and when the credit display copy hides after a collect.
    static constexpr double kCountSeconds = 1.0;
    static constexpr double kCloseWaitSeconds = 1.0;
    static constexpr double kStatViewSeconds = 2.3;

    engine::Ref<engine::ui::UILabel> collectButtonLabel;
    engine::Ref<engine::ui::UILabel> collectButtonLabelAmount;
    engine::Ref<engine::ui::UILabel> timerLabel;
    engine::Ref<engine::ui::UIButton> collectButton;
    engine::Ref<engine::ui::ParticleSystem> coinSystem;
    engine::Ref<StatViewReplicator> statView;

    // True when all three goals are done; sets the button for the set's state.
    bool collectButtonCheck();
    // The collect button: pays once when all three goals are done, else closes the window.
    void collectReward();
    void Close();
    void DisableStatsView();
    // One coin flies and the amount reads the value.
    void EmitCoin(int value);

    bool collected() const { return collected_; }
    std::int32_t creditAnimValue() const { return creditAnimValue_; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void CollectEffect();
    void OnCompleteCollectEffect();
    engine::Routine CloseAfterWaits(double extraSeconds);

    DailyGoalsManager* manager_ = nullptr;
    bool collected_ = false;
    std::int32_t creditAnimValue_ = 0;
    engine::tween::TweenId count_ = 0;
};

// One goal row: a plain task text with its check mark, or the button of an action goal.
class UIGoal : public engine::Behaviour {
public:
    enum class SocialNetwork { DEFAULT = 0, FACEBOOK = 1, TWITTER = 2 };

    std::int32_t goalIndex = 0;
    engine::Ref<engine::GameObject> checkbox;
    engine::Ref<engine::ui::UILabel> description;
    engine::Ref<engine::GameObject> goalButton;
    engine::Ref<engine::ui::UIButton> uiGoalButton;
    engine::Ref<engine::ui::UILabel> buttonDescription;
    engine::Ref<engine::ui::UISprite> background;
    engine::Ref<engine::GameObject> logo;
    engine::Ref<DailyGoalsWindow> dailyGoalWindow;

    void UpdateItem();
    void buttonUI(SocialNetwork network);
    void ShowCheckBox(bool shown);
    // Closes the window, then runs the goal's action.
    void goalButtonClick();

    const std::string& identifier() const { return identifier_; }

protected:
    void OnEnable() override { UpdateItem(); }

private:
    void setButtonColors(const engine::ui::Color& button, const engine::ui::Color& highlight,
                         const engine::ui::Color& text, bool showLogo);

    std::string identifier_;
};

// The window's template, registered with the popup manager under "DailyGoalsWindow".
void RegisterDailyGoalsWindow();

}  // namespace zentorra
