#pragma once
// What the daily-goals manager asks of its product: may goals run, may a goal be drawn, the
// values of a goal's parameters, its task text, whether an event's parameter satisfies the
// goal's, what a goal's button does and how the reward is paid. The base answers are those of a
// product without goals of its own.

#include <string>
#include <vector>

#include "engine/decimal/Decimal.h"
#include "engine/json/Json.h"

namespace zentorra {

class GoalInfo;

class DailyGoalHelper {
public:
    virtual ~DailyGoalHelper() = default;

    virtual bool availableConditions(const std::string& goalId,
                                     const std::vector<std::string>& conditions);
    // The value of a parameter for a new draw; null when the name has none.
    virtual engine::Json getParameter(const std::string& name);
    virtual bool isDailyGoalsAvailable();
    // The localised text of the goal's id, its default description as fallback.
    virtual std::string getTaskLocalization(GoalInfo& goal);
    virtual void dispatchAction(const std::string& goalId);
    virtual void UpdateGoal(GoalInfo& goal);
    // Both values are texts and are equal.
    virtual bool compareParameter(const std::string& name, engine::Json& goalValue,
                                  const engine::Json& eventValue);
    // Whether a parameter value read back from the record is of the kind a draw gives.
    virtual bool acceptsStoredParameter(const std::string& name, const engine::Json& value);
    virtual void showDailyGoalWindow();
    // Adds the reward to the player's credits and saves the player, which flushes the store.
    virtual void collectReward(const engine::Decimal& reward);
};

}  // namespace zentorra
