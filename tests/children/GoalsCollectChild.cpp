// One game process for the daily-goals crash test: a player and the daily goals over a preference
// store on disk. "complete" completes the three goals of a new set; "collect" collects the
// reward, dying without any clean-up at the stage named; "check" only loads. Each prints the
// player's credits and whether the set's reward is marked paid.
//
//   goals_collect_child <data folder> <complete|collect|check> <stage: none|before_pay|after_pay>

#include <csignal>
#include <cstdio>
#include <string>

#include "ChildGame.h"
#include "app/App.h"
#include "app/player/Player.h"
#include "engine/loop/HeadlessWorld.h"
#include "engine/storage/Files.h"
#include "engine/storage/Prefs.h"
#include "progression/goals/DailyGoalsManager.h"

namespace {

using zentorra::GoalInfo;
using zentorra::GoalType;

class ActionGoals : public zentorra::GoalSet {
public:
    explicit ActionGoals(zentorra::DailyGoalsManager& dgm) : GoalSet(dgm) {}
    void LoadDefinition() override {
        for (int tier = 1; tier <= 3; ++tier) {
            GoalInfo::Definition row;
            row.identifier = "action_" + std::to_string(tier);
            row.type = GoalType::Action;
            row.tier = tier;
            row.reward = 100 * tier;
            AddGoal(row);
        }
    }
};

class DyingHelper : public zentorra::DailyGoalHelper {
public:
    explicit DyingHelper(std::string stage) : stage_(std::move(stage)) {}
    bool isDailyGoalsAvailable() override { return true; }
    void collectReward(const engine::Decimal& reward) override {
        if (stage_ == "before_pay") std::raise(SIGKILL);
        DailyGoalHelper::collectReward(reward);
        if (stage_ == "after_pay") std::raise(SIGKILL);
    }

private:
    std::string stage_;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) return 2;
    const std::string mode = argv[2];
    testsupport::ChildGame game(argv[1]);
    zentorra::Player& player = *game.player;
    player.Initialize();

    zentorra::DailyGoalsManager& goals = *zentorra::DailyGoalsManager::Instance();
    goals.InitDailyGoals(std::make_unique<ActionGoals>(goals),
                         std::make_unique<DyingHelper>(argv[3]));
    if (mode == "complete") {
        for (int tier = 1; tier <= 3; ++tier) {
            zentorra::DailyGoalsManager::sendEvent(GoalType::Action, 0, 0,
                                                   "action_" + std::to_string(tier));
        }
    } else if (mode == "collect") {
        goals.collectReward();
    }
    std::printf("credits=%s collected=%d completed=%d\n", player.credits().ToString().c_str(),
                goals.RewardCollected() ? 1 : 0, goals.completedGoals());
    return 0;
}
