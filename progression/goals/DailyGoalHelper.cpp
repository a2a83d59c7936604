/*
 * Gives the neutral answers a product gets when it overrides nothing: goals are unavailable,
 * actions do nothing, and a reward still goes to the player as credits.
 */
#include "progression/goals/DailyGoalHelper.h"

#include "app/App.h"
#include "app/player/Player.h"
#include "appui/screens/LocalizedText.h"
#include "progression/goals/GoalInfo.h"

namespace zentorra {

bool DailyGoalHelper::availableConditions(const std::string&, const std::vector<std::string>&) {
    return true;
}

engine::Json DailyGoalHelper::getParameter(const std::string&) {
    return {};
}

bool DailyGoalHelper::isDailyGoalsAvailable() {
    // While this is false, DailyGoalsManager::LoadOnFeatureAvailable neither loads nor draws
    // goals.
    return false;
}

std::string DailyGoalHelper::getTaskLocalization(GoalInfo& goal) {
    return LocalizedText(goal.identifier, goal.defaultDescription());
}

void DailyGoalHelper::dispatchAction(const std::string&) {}

void DailyGoalHelper::UpdateGoal(GoalInfo&) {}

// goalValue can be changed because the manager stores it back after the call; this version only
// reads it.
bool DailyGoalHelper::compareParameter(const std::string&, engine::Json& goalValue,
                                       const engine::Json& eventValue) {
    const auto goalText = goalValue.AsString();
    const auto eventText = eventValue.AsString();
    return goalText && eventText && *goalText == *eventText;
}

bool DailyGoalHelper::acceptsStoredParameter(const std::string&, const engine::Json&) {
    return true;
}

void DailyGoalHelper::showDailyGoalWindow() {}

void DailyGoalHelper::collectReward(const engine::Decimal& reward) {
    Player* player = App::Player();
    // Without a player nothing is paid or saved.
    if (player == nullptr) return;
    // Credits are added before the save, so the saved state holds them.
    player->AddCredits(reward, "");
    player->SaveState();
}

}  // namespace zentorra
