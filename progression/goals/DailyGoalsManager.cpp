/*
 * Keeps the day's goals, one per tier: it restores the stored set or draws a new one, counts game
 * events towards it and pays the total reward once. Definitions stay in goalInfoList_, which owns
 * them, and currentGoals_ only points into it. Events come in through the static senders to
 * sEvent, which first loads or renews the set, then lets Counts judge each goal, then writes the
 * record. The set needs its helper and definitions before anything can be drawn, and initialized_
 * marks that a set is in place.
 */
#include "progression/goals/DailyGoalsManager.h"

#include <fmt/format.h>

#include <cmath>

#include "app/App.h"
#include "app/CompanyDevices.h"
#include "app/DateTimeCheat.h"
#include "app/player/Player.h"
#include "app/tracking/PurchaseRecords.h"
#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "engine/random/RandomSet.h"
#include "engine/storage/Prefs.h"

namespace zentorra {
namespace {

using engine::Decimal;
using engine::Json;

struct ManagerState {
    std::unique_ptr<DailyGoalsManager> manager;
};

bool IsCompanyDevice() {
    CompanyDevices* devices = CompanyDevices::Instance();
    return devices != nullptr && devices->CompanyDevice();
}

// Level 0 stands in when there is no player, so a goal that requires level 1 or more is not
// available then.
std::int32_t PlayerLevel() {
    const Player* player = App::Player();
    return player != nullptr ? player->level : 0;
}

}  // namespace

DailyGoalsManager* DailyGoalsManager::Instance() {
    ManagerState* state = engine::StaticState<ManagerState>();
    if (state == nullptr) return nullptr;
    // Made on first use; the pointer returned stays owned by the state.
    if (!state->manager) state->manager = std::make_unique<DailyGoalsManager>();
    return state->manager.get();
}

// Does not create a manager, so the static senders drop their events when nothing has called
// Instance yet.
DailyGoalsManager* DailyGoalsManager::Existing() {
    ManagerState* state = engine::StaticState<ManagerState>();
    return state != nullptr ? state->manager.get() : nullptr;
}

void DailyGoalsManager::sendEvent(GoalType type, std::int32_t item, const Decimal& amount,
                                  const std::string& actionName, bool showOnCompleted,
                                  const engine::JsonObject* parameters) {
    if (DailyGoalsManager* manager = Existing()) {
        manager->sEvent(type, item, amount, actionName, showOnCompleted, parameters);
    }
}

void DailyGoalsManager::ProcessPurchase(const PurchaseModel& currentPurchase,
                                        bool showOnCompleted) {
    DailyGoalsManager* manager = Existing();
    if (manager == nullptr) return;
    // The price in whole cents, so 1.99 dollars is exactly 1.99 and not its binary neighbour.
    const std::int64_t cents = std::llround(currentPurchase.SalePrice * 100.0);
    // For 199 cents this gives 199 / 100 = 1.99. The divisor is a constant other than zero, so the
    // result is dereferenced without a test.
    const Decimal amount = *Decimal::TryDivide(Decimal(cents), Decimal(100));
    // With item None, Counts matches only purchase goals that name no item.
    manager->sEvent(GoalType::Purchase, GoalItem::None, amount, {}, showOnCompleted, nullptr);
}

// Takes ownership of both objects. If goals are not available yet nothing is loaded, and later
// events or a refresh try again.
void DailyGoalsManager::InitDailyGoals(std::unique_ptr<GoalSet> gameGoalSet,
                                       std::unique_ptr<DailyGoalHelper> dailyGoalHelper) {
    gameGoalSet_ = std::move(gameGoalSet);
    helper_ = std::move(dailyGoalHelper);
    LoadOnFeatureAvailable();
}

void DailyGoalsManager::LoadOnFeatureAvailable() {
    // The pointers are tested before helper_ is asked, and initialized_ makes repeated calls
    // return early, so callers can call this before each use.
    if (!helper_ || !gameGoalSet_ || initialized_ || !helper_->isDailyGoalsAvailable()) return;
    LoadGoalSet();
    LoadGoals();
}

void DailyGoalsManager::LoadGoalSet() {
    if (loadedGoalSet_ || !gameGoalSet_) return;
    gameGoalSet_->LoadDefinition();
    loadedGoalSet_ = true;
}

void DailyGoalsManager::AddGoal(std::unique_ptr<GoalInfo> goal) {
    const std::int32_t tier = goal->tier();
    // Tiers count from 1 and slots from 0, so tier 1 goes to slot 0. A goal of another tier is
    // dropped, and destroyed with its pointer.
    if (tier < 1 || tier > NUM_OF_TIERS) return;
    goalInfoList_[static_cast<std::size_t>(tier - 1)].push_back(std::move(goal));
}

void DailyGoalsManager::LoadGoals() {
    if (!loadedGoalSet_) return;
    const std::string text = engine::Prefs::Current().GetString(dg_dailyGoals_data_key);
    // No record and a refused record lead to the same place: a fresh draw, which sets initialized_
    // itself.
    if (text.empty() || !LoadStoredSet(text)) {
        setUpTasks();
        return;
    }
    initialized_ = true;
}

// Applies the stored set; false (a new set is due) when it is damaged, expired or names goals
// this product does not have. Nothing of a refused record is paid or kept but its first-set flag.
bool DailyGoalsManager::LoadStoredSet(const std::string& text) {
    const auto record = Json::Parse(text);
    const engine::JsonObject* object = record ? record->AsObject() : nullptr;
    if (object == nullptr) {
        engine::log::Error("The daily goals record is not a JSON object; new goals are drawn");
        return false;
    }
    const Json* created = object->Find(dg_timecreated_key);
    const Json* goals = object->Find(dg_currentgoals_key);
    const Json* firstSet = object->Find(dg_firstSetCompleted_key);
    const Json* collected = object->Find(dg_rewardcollected_key);
    // A missing flag is accepted; only a present one of the wrong kind refuses the record. Both
    // are tested before either is used, so the dereferences below have a value.
    if ((firstSet != nullptr && !firstSet->IsBool()) ||
        (collected != nullptr && !collected->IsBool())) {
        engine::log::Error(
            "The daily goals record holds flags of the wrong kind; new goals are drawn");
        return false;
    }
    // Taken before the age and goal checks, so that a record refused for its age still keeps
    // first-time goals from coming back.
    if (firstSet != nullptr) firstSetCompleted_ = *firstSet->AsBool();
    const auto createdText = created != nullptr ? created->AsString() : std::nullopt;
    const auto createdAt = createdText ? engine::DateTime::Parse(*createdText) : std::nullopt;
    if (!createdAt) {
        engine::log::Warning(
            "The daily goals record has no readable creation time; new goals are drawn");
        return false;
    }
    // Must be set before RefreshTasks, which measures the age from it.
    timeCreated_ = *createdAt;
    if (RefreshTasks()) return false;
    const engine::JsonArray* entries = goals != nullptr ? goals->AsArray() : nullptr;
    // Entries are taken by position, and those beyond NUM_OF_TIERS are ignored.
    if (entries == nullptr || entries->size() < NUM_OF_TIERS) {
        engine::log::Error("The daily goals record lacks its goals; new goals are drawn");
        return false;
    }
    std::array<GoalInfo*, NUM_OF_TIERS> loaded{};
    for (std::size_t i = 0; i < NUM_OF_TIERS; ++i) {
        const Json& entry = (*entries)[i];
        const Json* id = entry.IsObject() ? entry.Find(GoalInfo::goal_id_key) : nullptr;
        const auto idText = id != nullptr ? id->AsString() : std::nullopt;
        GoalInfo* goal = idText ? getGoalInfoDefinition(std::string(*idText)) : nullptr;
        if (goal == nullptr) {
            engine::log::Error(
                fmt::format("The stored goal of tier {} is unknown; new goals are drawn", i + 1));
            return false;
        }
        loaded[i] = goal;
    }
    // Applied only once every entry is known, so a refused record changes no definition.
    for (std::size_t i = 0; i < NUM_OF_TIERS; ++i) {
        if (!loaded[i]->parseSerializableObject((*entries)[i])) return false;
        // A goal without parameters skips this check; otherwise each of its keys must be present
        // with a value the helper accepts.
        if (const auto& parameters = loaded[i]->parameters()) {
            for (const auto& key : loaded[i]->ParameterKeys()) {
                const Json* value = parameters->Find(key);
                if (value == nullptr || !helper_->acceptsStoredParameter(key, *value)) {
                    engine::log::Error(fmt::format(
                        "The stored parameter {} of {} is unusable; new goals are drawn", key,
                        loaded[i]->identifier));
                    return false;
                }
            }
        }
    }
    // The total is not part of the record. It is summed again from the restored goals, so this has
    // to follow their parsing.
    totalReward_ = Decimal();
    for (std::size_t i = 0; i < NUM_OF_TIERS; ++i) {
        currentGoals_[i] = loaded[i];
        loaded[i]->description = helper_->getTaskLocalization(*loaded[i]);
        totalReward_ += loaded[i]->currentReward();
    }
    // A record without the flag counts as not yet paid.
    rewardCollected_ = collected != nullptr && *collected->AsBool();
    return true;
}

// Replaces the whole set, clears the paid flag and restarts the refresh period, then stores the
// result at once. Does nothing until the definitions are loaded and a helper is set.
void DailyGoalsManager::setUpTasks() {
    if (!loadedGoalSet_ || !helper_) return;
    totalReward_ = Decimal();
    rewardCollected_ = false;
    pendingCompleted_ = false;
    timeCreated_ = DateTimeCheat::UtcNow();
    for (std::size_t i = 0; i < NUM_OF_TIERS; ++i) {
        GoalInfo* goal = getRandomGoalForTier(goalInfoList_[i]);
        currentGoals_[i] = goal;
        // A tier without goals leaves its slot null and the other tiers are still drawn.
        // completedGoals returns 0 for such a set, so its reward cannot be collected.
        if (goal == nullptr) {
            engine::log::Error(fmt::format("NO DAILY GOAL WAS FOUND FOR TIER {}!!!", i + 1));
            continue;
        }
        // The goal is reset and its parameters are drawn before the text and the reward are read,
        // so both come from the finished goal.
        goal->setUp();
        if (auto& parameters = goal->parameters()) {
            for (const auto& key : goal->ParameterKeys())
                parameters->Set(key, helper_->getParameter(key));
        }
        goal->description = helper_->getTaskLocalization(*goal);
        totalReward_ += goal->currentReward();
    }
    initialized_ = true;
    WriteGoals();
}

// Picks by weight among the available goals, with two exceptions that return at once: a first-time
// goal while the first set is not completed, and a goal marked forceTest on a company device. The
// earliest such goal in the list wins, whatever its conditions or level requirement.
GoalInfo* DailyGoalsManager::getRandomGoalForTier(
    const std::vector<std::unique_ptr<GoalInfo>>& list) {
    if (list.empty()) return nullptr;
    RandomSet set;
    std::vector<std::size_t> available;
    const bool companyDevice = IsCompanyDevice();
    const std::int32_t level = PlayerLevel();
    for (std::size_t k = 0; k < list.size(); ++k) {
        GoalInfo& goal = *list[k];
        goal.isAvailable = helper_->availableConditions(goal.identifier, goal.conditions()) &&
                           level >= goal.levelReq();
        if ((!firstSetCompleted_ && goal.firstGoal()) || (goal.forceTest && companyDevice))
            return &goal;
        // Once the first set is completed, first-time goals stay out of the weighted draw.
        if (goal.isAvailable && !goal.firstGoal()) {
            // The list index is the key, so the roll can be used as an index again below.
            set.add(static_cast<std::int32_t>(k), goal.weight());
            available.push_back(k);
        }
    }
    if (resetGoalsHack_ && !available.empty()) {
        // Steps through the available goals in list order: with 3 available and counter_ at 4, 4 %
        // 3 = 1 picks the second.
        return list[available[static_cast<std::size_t>(counter_) % available.size()]].get();
    }
    const auto picked = static_cast<std::size_t>(set.roll());
    // A roll outside the list falls back to the first goal. This includes a negative roll, which
    // the cast turns into a very large index.
    return list[picked < list.size() ? picked : 0].get();
}

// Searches the tiers in order, and the first match wins if an id occurs twice. The result points
// into goalInfoList_, so callers must not delete it.
GoalInfo* DailyGoalsManager::getGoalInfoDefinition(const std::string& id) {
    for (auto& tier : goalInfoList_) {
        for (auto& goal : tier) {
            if (goal->identifier == id) return goal.get();
        }
    }
    return nullptr;
}

bool DailyGoalsManager::RefreshTasks() const {
    const engine::Ticks age = DateTimeCheat::UtcNow() - timeCreated_;
    // The second test covers a clock that was set back: a creation time more than one period in
    // the future also expires the set. An age of exactly one period is still valid.
    return age > goalRefreshTimer || age < -goalRefreshTimer;
}

GoalInfo* DailyGoalsManager::getCurrentGoalInfo(int tierIndex) {
    if (tierIndex < 0 || tierIndex >= NUM_OF_TIERS) return nullptr;
    const auto slot = static_cast<std::size_t>(tierIndex);
    // An empty slot causes a draw of all tiers, not just this one. The slot can still be null
    // afterwards, when the tier has no goals or the definitions are not loaded.
    if (currentGoals_[slot] == nullptr) setUpTasks();
    if (currentGoals_[slot] != nullptr && helper_) helper_->UpdateGoal(*currentGoals_[slot]);
    return currentGoals_[slot];
}

void DailyGoalsManager::RefreshDailyGoals() {
    LoadOnFeatureAvailable();
    if (initialized_ && RefreshTasks()) setUpTasks();
    pendingCompleted_ = false;
}

engine::Ticks DailyGoalsManager::remainTime() const {
    // Negative once the period is over; GoalsCountdownText shows that as zero.
    return (timeCreated_ + goalRefreshTimer) - DateTimeCheat::UtcNow();
}

int DailyGoalsManager::completedGoals() const {
    int done = 0;
    for (const GoalInfo* goal : currentGoals_) {
        // One empty slot makes the whole count 0, so a result of NUM_OF_TIERS also proves that no
        // slot is null. collectReward relies on this.
        if (goal == nullptr) return 0;
        if (goal->completed) ++done;
    }
    return done;
}

bool DailyGoalsManager::collectReward() {
    if (completedGoals() != NUM_OF_TIERS || rewardCollected_ || !helper_) return false;
    // The slot cannot be null here, because all tiers were just counted as completed. The goal of
    // tier 1 alone decides whether this was the first set.
    if (currentGoals_[0]->firstGoal()) firstSetCompleted_ = true;
    // Raised before the payment, so a second call returns false and pays nothing.
    rewardCollected_ = true;
    // The paid flag is only staged here: the helper's payment flushes it with the credits, and
    // the flush below covers a helper that pays without saving.
    WriteRecord();
    helper_->collectReward(totalReward_);
    engine::Prefs::Current().Flush();
    return true;
}

void DailyGoalsManager::DispatchAction(const std::string& goalId) {
    if (helper_) helper_->dispatchAction(goalId);
}

void DailyGoalsManager::sEvent(GoalType type, std::int32_t item, const Decimal& amount,
                               const std::string& actionName, bool showOnCompleted,
                               const engine::JsonObject* parameters) {
    LoadOnFeatureAvailable();
    if (!initialized_) return;
    // An expired set is replaced before the event is counted, so the event goes to the new goals.
    if (RefreshTasks()) setUpTasks();
    for (GoalInfo* goal : currentGoals_) {
        if (goal == nullptr || goal->type() != type || goal->completed) continue;
        if (!Counts(*goal, type, item, amount, actionName, parameters)) continue;
        // A match is not yet a completion: an event may only have moved a goal's value forward.
        if (!goal->completed) continue;
        if (showOnCompleted) {
            helper_->showDailyGoalWindow();
        } else {
            // Kept as a flag for a caller that asked for no window; a new draw or
            // RefreshDailyGoals clears it.
            pendingCompleted_ = true;
        }
    }
    // Runs for each event that gets this far, even if no goal matched, so progress is on record
    // before the next event.
    WriteGoals();
}

// Applies the event to one goal of its type; false when it does not match.
bool DailyGoalsManager::Counts(GoalInfo& goal, GoalType type, std::int32_t item,
                               const Decimal& amount, const std::string& actionName,
                               const engine::JsonObject* parameters) {
    switch (type) {
        case GoalType::Collect:
        case GoalType::Play:
        case GoalType::Use:
            if (item == GoalItem::None) {
                engine::log::Error("item definition needed");
                return false;
            }
            // The event is counted only if both the item and the parameters match.
            if (goal.item() != item || !compareParameters(goal, parameters)) return false;
            // Amounts add up over events: at 80 of 100, an event of 30 gives 110 and completes the
            // goal. A sum too large for Decimal is held at the maximum, which still counts as
            // reached.
            goal.currentValue =
                Decimal::TryAdd(goal.currentValue, amount).value_or(Decimal::MaxValue);
            if (goal.currentValue >= goal.currentGoalValue()) goal.completed = true;
            return true;
        // Nothing adds up here; one event must reach the target alone. For a target of 50, two
        // events of 30 leave the goal open.
        case GoalType::Get:
            if (item == GoalItem::None) {
                engine::log::Error("item definition needed");
                return false;
            }
            if (goal.item() != item || amount < goal.currentGoalValue() ||
                !compareParameters(goal, parameters)) {
                return false;
            }
            goal.completed = true;
            return true;
        // Matched by the goal's identifier; item and amount play no part.
        case GoalType::Action:
            if (actionName.empty()) {
                engine::log::Error(
                    "DailyGoalsManager Invalid action name, it has to be named as the goal "
                    "identifier");
                return false;
            }
            if (goal.identifier != actionName || !compareParameters(goal, parameters)) return false;
            goal.completed = true;
            return true;
        case GoalType::Purchase:
            // A goal with item None takes a purchase of any item, while others need their own. The
            // price must reach the target in one purchase: 4.99 does not meet a target of 5.
            if ((goal.item() != item && goal.item() != GoalItem::None) ||
                amount < goal.currentGoalValue() || !compareParameters(goal, parameters)) {
                return false;
            }
            goal.completed = true;
            return true;
    }
    return false;
}

// Every key of the goal must be in the event and pass the helper's comparison. Extra event
// parameters are ignored, and a goal without parameters accepts any event.
bool DailyGoalsManager::compareParameters(GoalInfo& goal,
                                          const engine::JsonObject* eventParameters) {
    auto& parameters = goal.parameters();
    if (!parameters) return true;
    if (eventParameters == nullptr && !parameters->empty()) return false;
    for (const auto& key : goal.ParameterKeys()) {
        const Json* eventValue = eventParameters->Find(key);
        if (eventValue == nullptr) return false;
        // The helper gets a copy that it may change.
        Json goalValue = parameters->Find(key) != nullptr ? *parameters->Find(key) : Json();
        const bool passed = helper_->compareParameter(key, goalValue, *eventValue);
        // Stored back before the result is tested, so a helper can keep progress in the value even
        // when it answers false.
        parameters->Set(key, std::move(goalValue));
        if (!passed) return false;
    }
    return true;
}

// Only stages the text in Prefs; WriteGoals or collectReward flushes it.
void DailyGoalsManager::WriteRecord() {
    engine::JsonArray entries;
    for (const GoalInfo* goal : currentGoals_) {
        if (goal != nullptr) entries.push_back(goal->getSerializableObject());
    }
    engine::JsonObject record;
    record.Set(dg_currentgoals_key, Json(std::move(entries)));
    record.Set(dg_firstSetCompleted_key, firstSetCompleted_);
    // Written as text because LoadStoredSet reads it back with DateTime::Parse.
    record.Set(dg_timecreated_key, timeCreated_.ToString());
    record.Set(dg_rewardcollected_key, rewardCollected_);
    engine::Prefs::Current().SetString(dg_dailyGoals_data_key, Json(std::move(record)).Write());
}

void DailyGoalsManager::WriteGoals() {
    WriteRecord();
    engine::Prefs::Current().Flush();
}

void DailyGoalsManager::QAHACKResetDailyGoals() {
    // Set before loading, since LoadOnFeatureAvailable may itself draw a set.
    resetGoalsHack_ = true;
    LoadOnFeatureAvailable();
    setUpTasks();
    resetGoalsHack_ = false;
    // Moved on after the draw, so the next call takes the next available goal of each tier.
    ++counter_;
}

void DailyGoalsManager::QAHACKResetRandomDailyGoals() {
    // Cleared so that this draw goes by weight and does not step through the list.
    resetGoalsHack_ = false;
    LoadOnFeatureAvailable();
    setUpTasks();
}

void DailyGoalsManager::QAHACKCompleteAllGoals() {
    for (GoalInfo* goal : currentGoals_) {
        // Changes only the goals in memory: currentValue stays as it was, no window opens, and the
        // state is stored with the next write.
        if (goal != nullptr) goal->completed = true;
    }
}

std::string GoalsCountdownText(engine::Ticks remaining) {
    // A time already past shows as 0:00:00, and fractions of a second are cut off.
    const auto seconds = std::max<std::int64_t>(
        0, std::chrono::duration_cast<std::chrono::seconds>(remaining).count());
    // For 3725 seconds this gives 1:02:05. Hours are not wrapped into days, so 90000 seconds reads
    // 25:00:00.
    return fmt::format("{}:{:02}:{:02}", seconds / 3600, (seconds / 60) % 60, seconds % 60);
}

}  // namespace zentorra
