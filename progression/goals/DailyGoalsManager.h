#pragma once
// The player's three daily goals, one per tier: drawn from the product's goal set every 86400 s,
// kept in the preference "dg_dailyGoals_data", fed by the events other subsystems post, and
// paid once when all three are done. One manager per engine, made on first use of Instance().
//
// A set's creation and expiry both read the app clock (DateTimeCheat::UtcNow). A set expires
// once more than its life has passed since its creation, and also when its creation time lies
// more than a life ahead of now: a clock set back a little keeps the set, a far-off one cannot
// freeze it.

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/decimal/Decimal.h"
#include "engine/json/Json.h"
#include "engine/time/DateTime.h"
#include "progression/goals/DailyGoalHelper.h"
#include "progression/goals/GoalInfo.h"

namespace zentorra {

class PurchaseModel;

class DailyGoalsManager {
public:
    static constexpr const char* dg_dailyGoals_data_key = "dg_dailyGoals_data";
    static constexpr const char* dg_currentgoals_key = "dg_currentgoals";
    static constexpr const char* dg_firstSetCompleted_key = "dg_firstsetcompleted";
    static constexpr const char* dg_timecreated_key = "dg_timecreated";
    static constexpr const char* dg_rewardcollected_key = "dg_rewardcollected";
    static constexpr int NUM_OF_TIERS = 3;
    static constexpr std::chrono::seconds goalRefreshTimer{86400};

    // The engine's manager, made on first use; null without an engine.
    static DailyGoalsManager* Instance();
    // The manager when one was made; never makes it.
    static DailyGoalsManager* Existing();

    // Counts an event when the manager exists; else nothing.
    static void sendEvent(GoalType type, std::int32_t item, const engine::Decimal& amount,
                          const std::string& actionName = {}, bool showOnCompleted = true,
                          const engine::JsonObject* parameters = nullptr);
    // A purchase of its sale price, opening no window unless asked.
    static void ProcessPurchase(const PurchaseModel& currentPurchase, bool showOnCompleted);

    // Keeps both and loads the goals when they may run.
    void InitDailyGoals(std::unique_ptr<GoalSet> gameGoalSet,
                        std::unique_ptr<DailyGoalHelper> dailyGoalHelper);
    // The definitions once, then the stored or a new set, when goals may run now.
    void LoadOnFeatureAvailable();
    void LoadGoalSet();
    // Draws a new set and writes it.
    void setUpTasks();

    // The goal of tier index 0..2 after the product refreshed it; a new set is drawn first when
    // the slot is empty. Null for another index.
    GoalInfo* getCurrentGoalInfo(int tierIndex);
    void RefreshDailyGoals();
    // Time left of the current set; negative once it has expired and not been replaced.
    engine::Ticks remainTime() const;
    // Completed goals among the three slots; 0 while a slot is empty.
    int completedGoals() const;
    // Pays the set's reward once all three goals are done and it was not paid yet; the paid flag
    // and the credited player reach the store in one flush. False when nothing was paid.
    bool collectReward();
    void DispatchAction(const std::string& goalId);
    // Files a definition under its tier; other tiers are ignored.
    void AddGoal(std::unique_ptr<GoalInfo> goal);

    const engine::Decimal& TotalReward() const { return totalReward_; }
    bool RewardCollected() const { return rewardCollected_; }
    bool PendingShowCompleted() const { return pendingCompleted_; }
    bool isInitialized() const { return initialized_; }
    bool FirstSetCompleted() const { return firstSetCompleted_; }
    const engine::DateTime& TimeCreated() const { return timeCreated_; }
    DailyGoalHelper* Helper() { return helper_.get(); }

    // The debug tools' redraws.
    void QAHACKResetDailyGoals();
    void QAHACKResetRandomDailyGoals();
    void QAHACKCompleteAllGoals();

    // Counts one event (the work of sendEvent).
    void sEvent(GoalType type, std::int32_t item, const engine::Decimal& amount,
                const std::string& actionName, bool showOnCompleted,
                const engine::JsonObject* parameters);

private:
    void LoadGoals();
    bool LoadStoredSet(const std::string& text);
    bool RefreshTasks() const;
    GoalInfo* getRandomGoalForTier(const std::vector<std::unique_ptr<GoalInfo>>& list);
    GoalInfo* getGoalInfoDefinition(const std::string& id);
    bool Counts(GoalInfo& goal, GoalType type, std::int32_t item, const engine::Decimal& amount,
                const std::string& actionName, const engine::JsonObject* parameters);
    bool compareParameters(GoalInfo& goal, const engine::JsonObject* eventParameters);
    // Puts the record among the store's pending writes; WriteGoals also flushes.
    void WriteRecord();
    void WriteGoals();

    std::array<std::vector<std::unique_ptr<GoalInfo>>, NUM_OF_TIERS> goalInfoList_;
    std::array<GoalInfo*, NUM_OF_TIERS> currentGoals_{};
    std::unique_ptr<GoalSet> gameGoalSet_;
    std::unique_ptr<DailyGoalHelper> helper_;
    engine::Decimal totalReward_;
    bool loadedGoalSet_ = false;
    bool initialized_ = false;
    bool firstSetCompleted_ = false;
    engine::DateTime timeCreated_;
    bool rewardCollected_ = false;
    bool pendingCompleted_ = false;
    bool resetGoalsHack_ = false;
    std::int32_t counter_ = 0;
};

// The countdown text of a time left: whole hours, then minutes and seconds of two digits
// ("24:00:00", "5:03:09"); never below "0:00:00".
std::string GoalsCountdownText(engine::Ticks remaining);

}  // namespace zentorra
