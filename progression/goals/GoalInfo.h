#pragma once
// One daily goal: its fixed definition and its state for the day, and the goal entry it is
// stored as. A product's GoalSet makes every definition once; the manager draws, counts and
// stores the definition objects themselves.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/decimal/Decimal.h"
#include "engine/json/Json.h"

namespace zentorra {

class DailyGoalsManager;

// How matching events count toward a goal.
enum class GoalType : std::int32_t {
    Collect = 0,
    Get = 1,
    Play = 2,
    Use = 3,
    Action = 4,
    Purchase = 5
};

// The look of a goal's row in the goals window.
enum class GoalUIType : std::int32_t {
    Text = 0,
    DefaultButton = 1,
    FacebookButton = 2,
    TwitterButton = 3
};

// What a counted event is about; plain integers compared for equality.
namespace GoalItem {
inline constexpr std::int32_t None = 0;
inline constexpr std::int32_t BonusCollect = 1;
inline constexpr std::int32_t Hand = 2;
inline constexpr std::int32_t Tournament = 3;
inline constexpr std::int32_t SideBet = 4;
inline constexpr std::int32_t Blackjack = 5;
inline constexpr std::int32_t Score = 6;
}  // namespace GoalItem

const char* GoalTypeName(GoalType type);

class GoalInfo {
public:
    static constexpr const char* goal_id_key = "goal_id";
    static constexpr const char* goal_goalvalue_key = "goal_goalvalue";
    static constexpr const char* goal_reward_key = "goal_reward";
    static constexpr const char* goal_currvalue_key = "goal_currvalue";
    static constexpr const char* goal_parameters_key = "goal_parameters";
    static constexpr const char* goal_completed_key = "goal_completed";

    struct Definition {
        std::string identifier;
        GoalType type = GoalType::Collect;
        std::int32_t tier = 1;
        std::int32_t weight = 1;
        std::int32_t item = GoalItem::None;
        std::int32_t reward = 0;
        std::vector<std::int32_t> rewards;  // empty: the single `reward`
        std::string range = "1";
        std::int32_t levelReq = 0;
        bool firstGoal = false;
        GoalUIType uiType = GoalUIType::Text;
        std::vector<std::string> parameters;  // names; empty names are skipped
        std::vector<std::string> conditions;
        std::string defaultDescription;
        bool forceTest = false;
    };

    explicit GoalInfo(Definition definition);

    // Draws the day's goal value and reward (engine::Random) and clears the progress. A range
    // that does not parse gives the goal value 1, with a log line.
    void setUp();

    // The goal entry of the stored record.
    engine::Json getSerializableObject() const;
    // Applies a stored goal entry. False, with a log line and nothing changed, when its id is
    // another goal's, a decimal does not parse, or a value has the wrong JSON kind.
    bool parseSerializableObject(const engine::Json& entry);

    std::string ToString() const;

    std::string identifier;
    bool isAvailable = false;
    bool completed = false;
    std::string description;
    engine::Decimal currentValue;
    bool forceTest = false;

    std::int32_t weight() const { return weight_; }
    GoalType type() const { return type_; }
    std::int32_t item() const { return item_; }
    std::int32_t tier() const { return tier_; }
    std::int32_t levelReq() const { return levelReq_; }
    bool firstGoal() const { return firstGoal_; }
    GoalUIType uiType() const { return uiType_; }
    const std::string& defaultDescription() const { return defaultDescription_; }
    const std::vector<std::string>& conditions() const { return conditions_; }
    const std::vector<std::int32_t>& rewards() const { return rewards_; }
    const std::string& range() const { return range_; }
    // The parameters (values are null until drawn); none when the definition names none.
    const std::optional<engine::JsonObject>& parameters() const { return parameters_; }
    std::optional<engine::JsonObject>& parameters() { return parameters_; }
    const std::vector<std::string>& ParameterKeys() const { return parameterKeys_; }
    const engine::Decimal& currentGoalValue() const { return goalValue_; }
    const engine::Decimal& currentReward() const { return currentReward_; }

private:
    engine::Decimal DrawGoalValue() const;

    std::vector<std::int32_t> rewards_;
    GoalType type_;
    std::int32_t item_;
    std::int32_t tier_;
    std::int32_t weight_;
    std::string range_;
    GoalUIType uiType_;
    bool firstGoal_;
    std::int32_t levelReq_;
    std::vector<std::string> conditions_;
    std::string defaultDescription_;
    std::optional<engine::JsonObject> parameters_;
    std::vector<std::string> parameterKeys_;
    engine::Decimal goalValue_;
    engine::Decimal currentReward_;
};

// A product's goal table.
class GoalSet {
public:
    virtual ~GoalSet() = default;
    // Makes every goal of the product and files each through AddGoal.
    virtual void LoadDefinition() = 0;

protected:
    explicit GoalSet(DailyGoalsManager& dgm) : dgm_(dgm) {}
    void AddGoal(GoalInfo::Definition definition);

private:
    DailyGoalsManager& dgm_;
};

}  // namespace zentorra
