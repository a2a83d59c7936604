/*
 * Declares the three parts that plug blackjack into the shared daily-goal system: a goal set that
 * supplies the rows, a helper that answers questions about them, and an app component that gives
 * both to the manager. The helper reaches the store and the windows only through replaceable
 * functions. Goals are told apart by identifier text throughout, so the constants here bind the
 * rows, the button actions and the wording together.
 */
#pragma once
// The blackjack product's daily goals: its goal table, its answers to the manager's product
// questions, and the app component that starts the manager with both.

#include <functional>
#include <string>

#include "app/AppComponent.h"
#include "progression/goals/DailyGoalHelper.h"
#include "progression/goals/GoalInfo.h"

namespace zentorra {

class BlackjackGoalSet final : public GoalSet {
public:
    // An identifier also serves as the key of the goal's text, and its "_x_" or "_above_x" part
    // decides how getTaskLocalization fills in the number. Renaming one can therefore change both
    // the text found and the branch taken.
    static constexpr const char* GOAL_COLLECT_BONUS_CREDITS = "goal_collect_bonus_credits";
    static constexpr const char* GOAL_WIN_X_HANDS = "goal_win_x_hands";
    static constexpr const char* GOAL_PLAY_TOURNAMENTS = "goal_play_tournaments";
    static constexpr const char* GOAL_PLACE_X_SIDEBETS = "goal_place_x_sidebets";
    static constexpr const char* GOAL_WIN_X_SIDEBETS = "goal_win_x_sidebets";
    static constexpr const char* GOAL_SMS_INVITE = "goal_sms_invite";
    static constexpr const char* GOAL_PURCHASE = "goal_purchase";
    static constexpr const char* GOAL_GET_BLACKJACKS = "goal_get_blackjacks";
    static constexpr const char* GOAL_HIGH_SCORE_X_TIMES = "goal_high_score_x_times";
    static constexpr const char* GOAL_WIN_HAND_ABOVE_X = "goal_win_hand_above_x";
    static constexpr const char* GOAL_WIN_SIDEBET_ABOVE_X = "goal_win_sidebets_above_x";
    static constexpr const char* GOAL_SUBSCRIBE_BY_EMAIL = "goal_subscribe_by_email";
    static constexpr const char* GOAL_POST_A_TWEET = "goal_post_tweet";
    static constexpr const char* GOAL_FACEBOOK_ACTION = "goal_facebook_action";
    // Text keys only, not goals: the one social goal reads differently according to the task on
    // offer.
    static constexpr const char* KEY_FACEBOOK_LOADING = "goal_facebook_loading";
    static constexpr const char* KEY_FACEBOOK_CONNECT = "goal_facebook_connect";
    static constexpr const char* KEY_FACEBOOK_INVITE = "goal_facebook_invite";
    static inline const std::string TwitterPathToImage;

    explicit BlackjackGoalSet(DailyGoalsManager& dgm) : GoalSet(dgm) {}
    void LoadDefinition() override;
};

class BlackjackDailyGoalHelper final : public DailyGoalHelper {
public:
    // Where the goals' buttons and windows lead; each is a seam the screens it opens fill in.
    struct Actions {
        // Any of these may be left empty; the helper tests each before calling it, and the press
        // then does nothing.
        std::function<void()> openStore;
        std::function<void()> openEmailWindow;
        std::function<void()> openGoalsWindow;
    };
    static Actions DefaultActions();

    // Takes the normal screens unless the caller passes actions of its own.
    explicit BlackjackDailyGoalHelper(Actions actions = DefaultActions())
        : actions_(std::move(actions)) {}

    bool availableConditions(const std::string& goalId,
                             const std::vector<std::string>& conditions) override;
    engine::Json getParameter(const std::string& name) override;
    bool isDailyGoalsAvailable() override;
    std::string getTaskLocalization(GoalInfo& goal) override;
    void dispatchAction(const std::string& goalId) override;
    // Changes the passed goal's stored task and description directly.
    void UpdateGoal(GoalInfo& goal) override;
    bool compareParameter(const std::string& name, engine::Json& goalValue,
                          const engine::Json& eventValue) override;
    // Checks a stored value's kind only, not whether its amount is sensible.
    bool acceptsStoredParameter(const std::string& name, const engine::Json& value) override;
    void showDailyGoalWindow() override;

private:
    void PerformFacebookTask();

    Actions actions_;
};

class BlackjackDailyGoalComponent final : public AppComponent {
public:
    BlackjackDailyGoalComponent(std::string gameName, std::string gameObjectName);
    bool RunInMainThread() const override { return true; }
    void initializeOnMainThread() override;
};

// Carries the table's goal events to the daily goals.
void ConnectBlackjackGoalEvents();

}  // namespace zentorra
