/*
 * Defines the blackjack daily goals and answers the goal manager's questions about them: which may
 * be offered, what their parameters are, how they read and what their buttons do. The component
 * gives the manager the goal set and the helper, then connects the event hooks. From then on table
 * events, progress events and finished social tasks all travel through
 * DailyGoalsManager::sendEvent. Parameter names such as the winning threshold tie the parts
 * together: the same key appears in the goal row, in getParameter, in the goal's text and in the
 * comparison with an event.
 */
#include "blackjack/goals/BlackjackGoals.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/App.h"
#include "app/config/ApplicationConfig.h"
#include "app/player/Player.h"
#include "app/tracking/Events.h"
#include "app/tracking/PurchaseRecords.h"
#include "app/tracking/TrackerManager.h"
#include "appui/progress/ProgressHooks.h"
#include "appui/screens/LocalizedText.h"
#include "blackjack/table/TableServices.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "platform/FacebookPlugin.h"
#include "platform/IntentPlugin.h"
#include "progression/features/FeatureLocker.h"
#include "progression/goals/DailyGoalsManager.h"
#include "store/StoreController.h"
#include "ui/ConnectionlessPopupManager.h"

namespace zentorra {
namespace {

using engine::Decimal;
using engine::Json;
using Row = GoalInfo::Definition;

// These strings are keys stored with a goal and looked up again later, not text for display, so a
// change of spelling would cut a stored goal off from its parameter.
constexpr const char* kFacebookTaskParameter = "FacebookAvailableTask";
constexpr const char* kOver17 = "over_17";
constexpr const char* kWinAbove = "win_adove";
constexpr int kGoalsWindowPriority = 131;

// Only the look, the parameters and the conditions have defaults, which suit a plain text goal
// open to everyone at its level. The range is kept as text and is not read here.
Row MakeRow(const char* id, GoalType type, std::int32_t tier, std::int32_t weight,
            std::int32_t item, std::int32_t reward, const char* range, std::int32_t level,
            GoalUIType look = GoalUIType::Text, std::vector<std::string> parameters = {},
            std::vector<std::string> conditions = {}) {
    Row row;
    row.identifier = id;
    row.type = type;
    row.tier = tier;
    row.weight = weight;
    row.item = item;
    row.reward = reward;
    row.range = range;
    row.levelReq = level;
    row.uiType = look;
    row.parameters = std::move(parameters);
    row.conditions = std::move(conditions);
    return row;
}

// A number of any JSON kind or number text ("15,000", "1.5e4"); none for anything else.
std::optional<Decimal> NumberOf(const Json& value) {
    if (value.IsNumber()) return value.AsDecimal();
    const auto text = value.AsString();
    if (!text) return std::nullopt;
    std::string plain(*text);
    std::erase(plain, ',');
    // Commas are removed first, so "15,000" becomes "15000". The exact decimal reader is tried
    // before the JSON number reader, which gets only the texts the first one refuses.
    if (auto exact = Decimal::Parse(plain)) return exact;
    const auto number = Json::Number(plain);
    return number ? number->AsDecimal() : std::nullopt;
}

// Names the parameters that are compared by size; the others are left to the base helper or
// treated as text.
bool IsNumericParameter(const std::string& name) {
    return name == kOver17 || name == kWinAbove;
}

std::string Format(const std::string& pattern, const std::string& argument) {
    try {
        // The pattern is known only at run time, so the library checks it here and throws on a bad
        // one. The raw pattern is then shown, so a faulty translation costs the number but not the
        // whole text.
        return fmt::format(fmt::runtime(pattern), argument);
    } catch (const fmt::format_error&) {
        engine::log::Warning("A goal text is not a format: " + pattern);
        return pattern;
    }
}

// Reports an action goal by its identifier. The amount is zero because such a goal is matched by
// the action's name, not by a quantity.
void Post(const char* action, const engine::JsonObject* parameters = nullptr) {
    DailyGoalsManager::sendEvent(GoalType::Action, GoalItem::None, Decimal(), action, true,
                                 parameters);
}

// Turns the table's item name into the goal item. The match is exact and case-sensitive, and an
// unknown name becomes None.
std::int32_t ItemNamed(const std::string& item) {
    if (item == "SideBet") return GoalItem::SideBet;
    if (item == "Blackjack") return GoalItem::Blackjack;
    if (item == "Hand") return GoalItem::Hand;
    if (item == "Score") return GoalItem::Score;
    if (item == "Tournament") return GoalItem::Tournament;
    return GoalItem::None;
}

}  // namespace

// Adds the rows from which the daily goals are drawn. After the type, each row gives tier, weight,
// item, reward, range and required level.
void BlackjackGoalSet::LoadDefinition() {
    using T = GoalType;
    using L = GoalUIType;
    namespace I = GoalItem;
    AddGoal(MakeRow(GOAL_COLLECT_BONUS_CREDITS, T::Collect, 1, 40, I::BonusCollect, 50, "1", 1));
    // Read as tier 1, weight 40, reward 50, range "10,15", open from level 1.
    AddGoal(MakeRow(GOAL_WIN_X_HANDS, T::Collect, 1, 40, I::Hand, 50, "10,15", 1));
    AddGoal(MakeRow(GOAL_PLAY_TOURNAMENTS, T::Play, 2, 10, I::Tournament, 150, "2-3", 8));
    AddGoal(MakeRow(GOAL_PLACE_X_SIDEBETS, T::Use, 2, 10, I::SideBet, 100, "5-10", 3));
    AddGoal(MakeRow(GOAL_WIN_X_SIDEBETS, T::Collect, 2, 10, I::SideBet, 150, "3-5", 3));
    AddGoal(MakeRow(GOAL_SUBSCRIBE_BY_EMAIL, T::Action, 2, 30, I::None, 300, "1", 3,
                    L::DefaultButton, {}, {"email", "non_purchaser"}));
    AddGoal(MakeRow(GOAL_GET_BLACKJACKS, T::Collect, 3, 20, I::Blackjack, 150, "7-12", 1));
    AddGoal(MakeRow(GOAL_HIGH_SCORE_X_TIMES, T::Collect, 3, 20, I::Score, 100, "20-30", 1, L::Text,
                    {kOver17}));
    AddGoal(MakeRow(GOAL_PURCHASE, T::Purchase, 3, 10, I::None, 500, "1", 1));
    // The range is a single win; what makes the goal hard is the threshold that getParameter
    // supplies for the win_adove key.
    AddGoal(MakeRow(GOAL_WIN_HAND_ABOVE_X, T::Collect, 3, 10, I::Hand, 300, "1", 1, L::Text,
                    {kWinAbove}));
    AddGoal(MakeRow(GOAL_WIN_SIDEBET_ABOVE_X, T::Collect, 3, 10, I::SideBet, 300, "1", 1, L::Text,
                    {kWinAbove}));
    AddGoal(MakeRow(GOAL_POST_A_TWEET, T::Action, 2, 25, I::None, 250, "1", 1, L::TwitterButton, {},
                    {"twitter", "non_purchaser"}));
    // This row and the next share one identifier but have opposing conditions: login_facebook
    // holds for task_none and task_login, invite_facebook only for task_invite. For any given task
    // at most one of them can be offered, with its own weight and reward.
    AddGoal(MakeRow(GOAL_FACEBOOK_ACTION, T::Action, 2, 90, I::None, 400, "1", 1, L::FacebookButton,
                    {kFacebookTaskParameter}, {"login_facebook", "non_purchaser"}));
    AddGoal(MakeRow(GOAL_FACEBOOK_ACTION, T::Action, 2, 45, I::None, 250, "1", 1, L::FacebookButton,
                    {kFacebookTaskParameter}, {"invite_facebook", "non_purchaser"}));
}

// The store may not exist yet or any more, so it is looked up at each press; without it the press
// does nothing.
BlackjackDailyGoalHelper::Actions BlackjackDailyGoalHelper::DefaultActions() {
    Actions actions;
    actions.openStore = [] {
        if (StoreController* store = StoreController::GetInstance())
            store->ShowBuyWindow(Consumable::credits, "none");
    };
    actions.openEmailWindow = [] {
        ConnectionlessPopupManager::EnableWindowByName("EmailCollectionPopUp", 128);
    };
    actions.openGoalsWindow = [] {
        ConnectionlessPopupManager::EnableWindowByName("DailyGoalsWindow", kGoalsWindowPriority);
    };
    return actions;
}

bool BlackjackDailyGoalHelper::availableConditions(const std::string&,
                                                   const std::vector<std::string>& conditions) {
    const Player* player = App::Player();
    // Every condition must hold, so a goal without conditions is always available. A condition not
    // named below makes its goal unavailable, and a missing player fails both conditions that ask
    // about the player.
    return std::all_of(
        conditions.begin(), conditions.end(), [player](const std::string& condition) {
            if (condition == "email") return player != nullptr && player->Email().empty();
            // An exact comparison with zero, so any recorded spending at all rules the goal out.
            if (condition == "non_purchaser")
                return player != nullptr && player->TotalPurchase() == 0.0F;
            if (condition == "twitter") {
                return platform::IntentPlugin::Current().isAppInstalledInDevice(
                    platform::SocialNetwork::TWITTER);
            }
            if (condition == "login_facebook") {
                const std::string task = platform::FacebookPlugin::Current().AvailableTask();
                return task == "task_none" || task == "task_login";
            }
            if (condition == "invite_facebook")
                return platform::FacebookPlugin::Current().AvailableTask() == "task_invite";
            return false;
        });
}

// Gives the value a goal's parameter starts with. The win threshold is drawn in whole thousands: a
// draw of 15 gives 15000. An unknown name yields an empty value.
Json BlackjackDailyGoalHelper::getParameter(const std::string& name) {
    if (name == kFacebookTaskParameter)
        return Json(platform::FacebookPlugin::Current().AvailableTask());
    if (name == kOver17) return Json(std::int32_t{17});
    if (name == kWinAbove) return Json(std::int32_t{engine::Random::Range(10, 26) * 1000});
    return {};
}

bool BlackjackDailyGoalHelper::isDailyGoalsAvailable() {
    return FeatureLocker::IsFeatureUnlocked("DAILY_GOALS", 7);
}

std::string BlackjackDailyGoalHelper::getTaskLocalization(GoalInfo& goal) {
    const std::string& id = goal.identifier;
    const auto& parameters = goal.parameters();
    // Identifiers with "_x_" in the middle, plus the two named ones, show the goal's target count.
    // Those ending in "_above_x" have no underscore after the x, so they pass this test by and
    // reach the threshold branch below.
    if (id.find("_x_") != std::string::npos || id == BlackjackGoalSet::GOAL_GET_BLACKJACKS ||
        id == BlackjackGoalSet::GOAL_PLAY_TOURNAMENTS) {
        return Format(LocalizedText(id, goal.defaultDescription()),
                      goal.currentGoalValue().ToString());
    }
    if (id.find("_above_x") != std::string::npos) {
        const Json* threshold = parameters ? parameters->Find(kWinAbove) : nullptr;
        // Without a stored threshold there is no number to put in the text, so the base helper
        // words the goal.
        if (threshold != nullptr && !threshold->IsNull()) {
            const auto value = NumberOf(*threshold);
            // The fraction is cut, not rounded, so 15000.9 reads as 15000. A threshold that cannot
            // be read as a number is shown as its own text.
            return Format(
                LocalizedText(id, goal.defaultDescription()),
                value ? value->Truncate().ToString() : std::string(threshold->Text().value_or("")));
        }
        return DailyGoalHelper::getTaskLocalization(goal);
    }
    if (id == BlackjackGoalSet::GOAL_FACEBOOK_ACTION && parameters &&
        parameters->Contains(kFacebookTaskParameter)) {
        const auto task = parameters->Find(kFacebookTaskParameter)->AsString().value_or("");
        // Any task other than invite or login, including task_none and a value that is not text,
        // shows the loading text.
        const char* key = task == "task_invite"  ? BlackjackGoalSet::KEY_FACEBOOK_INVITE
                          : task == "task_login" ? BlackjackGoalSet::KEY_FACEBOOK_CONNECT
                                                 : BlackjackGoalSet::KEY_FACEBOOK_LOADING;
        return LocalizedText(key, goal.defaultDescription());
    }
    return DailyGoalHelper::getTaskLocalization(goal);
}

// Carries out the press on a goal's button. The store and e-mail branches only open a window and
// post no goal event here; an identifier not listed does nothing.
void BlackjackDailyGoalHelper::dispatchAction(const std::string& goalId) {
    if (goalId == BlackjackGoalSet::GOAL_POST_A_TWEET) {
        const ApplicationConfig* config = App::Config();
        const std::string text = config != nullptr ? config->twitterViralText : std::string();
        const auto& image = BlackjackGoalSet::TwitterPathToImage;
        engine::log::Info("Twitter daily goal > text: " + text);
        engine::log::Info("Twitter daily goal > img: " + image);
        // The share intent returns no result to this code, so the goal's event is posted straight
        // after it. An empty image path is passed on as no image.
        platform::IntentPlugin::Current().showIntent(
            platform::SocialNetwork::TWITTER, text,
            image.empty() ? std::nullopt : std::optional(image));
        Post(BlackjackGoalSet::GOAL_POST_A_TWEET);
    } else if (goalId == BlackjackGoalSet::GOAL_PURCHASE) {
        if (actions_.openStore) actions_.openStore();
        TrackerManager::Instance().track(Events::BUY_BUTTON);
    } else if (goalId == BlackjackGoalSet::GOAL_FACEBOOK_ACTION) {
        PerformFacebookTask();
    } else if (goalId == BlackjackGoalSet::GOAL_SUBSCRIBE_BY_EMAIL) {
        if (actions_.openEmailWindow) actions_.openEmailWindow();
    }
}

// Only a task the network reports as done completes the goal; a cancel, a failure or an answer
// the bridge garbled leaves it open.
void BlackjackDailyGoalHelper::PerformFacebookTask() {
    platform::FacebookPlugin::Current().PerformTask(
        [](const std::string& task, const std::string& answer) {
            if (answer != "success") {
                if (answer != "failure" && answer != "cancel") {
                    engine::log::Warning("The social network answered its task with \"" + answer +
                                         "\"; ignored");
                }
                return;
            }
            engine::JsonObject parameters;
            // The finished task goes along with the event, so it can be matched with the task
            // stored in the goal.
            parameters.Set(kFacebookTaskParameter, task);
            Post(BlackjackGoalSet::GOAL_FACEBOOK_ACTION, &parameters);
        });
}

// Keeps an open social goal in step with the task the network now offers, changing the goal in
// place. Completed goals and goals without parameters are left as they are.
void BlackjackDailyGoalHelper::UpdateGoal(GoalInfo& goal) {
    if (goal.identifier != BlackjackGoalSet::GOAL_FACEBOOK_ACTION || goal.completed ||
        !goal.parameters())
        return;
    const std::string task = platform::FacebookPlugin::Current().AvailableTask();
    const Json* stored = goal.parameters()->Find(kFacebookTaskParameter);
    // An unchanged task returns early, so the text is not rebuilt on each call.
    if (stored != nullptr && stored->AsString() == std::optional<std::string_view>(task)) return;
    goal.parameters()->Set(kFacebookTaskParameter, task);
    goal.description = LocalizedText(task == "task_login" ? BlackjackGoalSet::KEY_FACEBOOK_CONNECT
                                                          : BlackjackGoalSet::KEY_FACEBOOK_LOADING,
                                     goal.defaultDescription());
}

// For the numeric keys the goal's value is a minimum: with a goal of 15000 an event of 15000 or
// 17500 passes and 14999 fails. If either side cannot be read as a number the result is false.
bool BlackjackDailyGoalHelper::compareParameter(const std::string& name, Json& goalValue,
                                                const Json& eventValue) {
    if (!IsNumericParameter(name))
        return DailyGoalHelper::compareParameter(name, goalValue, eventValue);
    const auto event = NumberOf(eventValue);
    const auto goal = NumberOf(goalValue);
    return event && goal && *event >= *goal;
}

bool BlackjackDailyGoalHelper::acceptsStoredParameter(const std::string& name, const Json& value) {
    // Stricter than compareParameter: a stored threshold must be a JSON number, so the text
    // "15000" is refused here although the comparison could read it. Other parameters must be
    // text.
    if (IsNumericParameter(name)) return value.IsNumber() && value.AsDecimal().has_value();
    return value.IsString();
}

void BlackjackDailyGoalHelper::showDailyGoalWindow() {
    if (actions_.openGoalsWindow) actions_.openGoalsWindow();
}

BlackjackDailyGoalComponent::BlackjackDailyGoalComponent(std::string gameName,
                                                         std::string gameObjectName)
    : AppComponent(std::move(gameName), std::move(gameObjectName)) {
    SetComponentName("SlotsDailyGoalComponent");
}

void BlackjackDailyGoalComponent::initializeOnMainThread() {
    Log(componentName() + "initializeOnMainThread");
    DailyGoalsManager* manager = DailyGoalsManager::Instance();
    // Without a manager nothing is connected, so the event hooks keep whatever they held before.
    if (manager == nullptr) return;
    // The manager takes ownership of both objects. They are handed over before the hooks are
    // connected, so the first event through them finds the goals set up.
    manager->InitDailyGoals(std::make_unique<BlackjackGoalSet>(*manager),
                            std::make_unique<BlackjackDailyGoalHelper>());
    ConnectBlackjackGoalEvents();
}

// Replaces both event hooks. Calling it again sets the same functions anew and does not make
// events count twice.
void ConnectBlackjackGoalEvents() {
    ProgressHooks::Current().sendGoalEvent = [](std::string_view action) {
        Post(std::string(action).c_str());
    };
    blackjack::Services().sendGoalEvent = [](const blackjack::GoalEvent& event) {
        // Any type other than "Use" and "Play" counts as Collect.
        const GoalType type = event.type == "Use"    ? GoalType::Use
                              : event.type == "Play" ? GoalType::Play
                                                     : GoalType::Collect;
        engine::JsonObject parameters;
        if (!event.parameter.empty()) parameters.Set(event.parameter, event.value);
        // Each table event counts as one. The parameters live on this function's stack, so the
        // pointer is valid only during the call; an event without a parameter passes null instead
        // of an empty object.
        DailyGoalsManager::sendEvent(type, ItemNamed(event.item), Decimal(1), {}, true,
                                     event.parameter.empty() ? nullptr : &parameters);
    };
}

}  // namespace zentorra
