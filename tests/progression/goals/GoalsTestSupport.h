/*
 * Gives goal tests a ready player and a manager whose goals and product answers are under the
 * test's control. A test passes rows to Start, which hands the manager a goal set and a helper,
 * then sends events through the static shortcuts. The helper writes window and payment calls into
 * a script owned by the fixture, where the test reads them back.
 */
#pragma once
// A scene with the application object and its player, a manual clock and an in-memory store,
// and a daily-goals manager fed by a small goal set whose product answers a test scripts.

#include <string>
#include <vector>

#include "app/AppTestSupport.h"
#include "progression/goals/DailyGoalsManager.h"

namespace zentorra::testing {

// Answers as a product whose goals always run, recording the windows and payments asked for.
class ScriptedGoalHelper : public DailyGoalHelper {
public:
    // Kept outside the helper because the manager takes ownership of the helper. The test can
    // still change the availability answer or read the calls through its own copy of the script,
    // which must outlive the helper.
    struct Script {
        bool available = true;
        std::vector<std::string> calls;
    };
    explicit ScriptedGoalHelper(Script& script) : script_(script) {}

    bool isDailyGoalsAvailable() override { return script_.available; }
    engine::Json getParameter(const std::string& name) override {
        return name == "level" ? engine::Json(5) : engine::Json("red");
    }
    // A level goal is met by any level at or above it: with a goal of 5, an event of 7 matches and
    // 4 doesn't. Both sides are checked to be numbers before their decimals are dereferenced.
    // Other names use the base comparison.
    bool compareParameter(const std::string& name, engine::Json& goal,
                          const engine::Json& event) override {
        if (name != "level") return DailyGoalHelper::compareParameter(name, goal, event);
        return event.IsNumber() && goal.IsNumber() && *event.AsDecimal() >= *goal.AsDecimal();
    }
    void showDailyGoalWindow() override { script_.calls.push_back("window"); }
    // Notes the payment first and then lets the base class make it, so tests can check both the
    // call and the player's balance.
    void collectReward(const engine::Decimal& reward) override {
        script_.calls.push_back("pay " + reward.ToString());
        DailyGoalHelper::collectReward(reward);
    }

private:
    Script& script_;
};

// One goal per tier unless a test files its own.
class ListedGoalSet : public GoalSet {
public:
    ListedGoalSet(DailyGoalsManager& dgm, std::vector<GoalInfo::Definition> rows)
        : GoalSet(dgm), rows_(std::move(rows)) {}
    void LoadDefinition() override {
        // Rows are added from the stored list without being moved out, so the definitions can be
        // loaded more than once.
        for (const auto& row : rows_) AddGoal(row);
    }

private:
    std::vector<GoalInfo::Definition> rows_;
};

inline GoalInfo::Definition Row(std::string id, GoalType type, std::int32_t tier, std::int32_t item,
                                std::string range, std::int32_t reward = 100,
                                std::vector<std::string> parameters = {}) {
    GoalInfo::Definition row;
    row.identifier = std::move(id);
    row.type = type;
    row.tier = tier;
    row.item = item;
    row.range = std::move(range);
    row.reward = reward;
    row.parameters = std::move(parameters);
    return row;
}

class GoalsFixture : public AppFixture {
protected:
    // The application has to be built before the player is touched, because player() dereferences
    // what App::Player() returns.
    GoalsFixture() : app(BuildScoredApp()) { player().level = 10; }

    Player& player() { return *App::Player(); }

    // The goal set needs the manager at construction, so the instance is fetched first. Both
    // objects are handed over, but the helper keeps pointing at this fixture's script.
    DailyGoalsManager& Start(std::vector<GoalInfo::Definition> rows) {
        DailyGoalsManager& manager = *DailyGoalsManager::Instance();
        manager.InitDailyGoals(std::make_unique<ListedGoalSet>(manager, std::move(rows)),
                               std::make_unique<ScriptedGoalHelper>(script));
        return manager;
    }

    // Collect Hand (tier 1), Get Score (tier 2), Purchase (tier 3).
    static std::vector<GoalInfo::Definition> ThreeGoals() {
        // The ranges are single values, so the targets are fixed at 3, 3 and 1 and no test depends
        // on the random draw.
        return {Row("win_hands", GoalType::Collect, 1, GoalItem::Hand, "3", 50),
                Row("big_score", GoalType::Get, 2, GoalItem::Score, "3", 100),
                Row("purchase", GoalType::Purchase, 3, GoalItem::None, "1", 200)};
    }

    static void Hand() { DailyGoalsManager::sendEvent(GoalType::Collect, GoalItem::Hand, 1); }
    static void Score(int amount) {
        DailyGoalsManager::sendEvent(GoalType::Get, GoalItem::Score, amount);
    }
    // The price must be a valid decimal text, since the parse result is dereferenced unchecked.
    static void Purchase(const char* price) {
        DailyGoalsManager::sendEvent(GoalType::Purchase, GoalItem::None,
                                     *engine::Decimal::Parse(price));
    }
    // Sends exactly the targets of ThreeGoals: three hands of 1 each, one score of 3 and one
    // purchase of 1. Started with other rows, these events need not complete anything.
    static void CompleteThreeGoals() {
        for (int i = 0; i < 3; ++i) Hand();
        Score(3);
        Purchase("1");
    }

    // Returns the saved text itself, so tests can look at what was stored rather than at the
    // manager's state in memory.
    std::string Record() { return prefs().GetString(DailyGoalsManager::dg_dailyGoals_data_key); }

    App& app;
    ScriptedGoalHelper::Script script;
};

}  // namespace zentorra::testing
