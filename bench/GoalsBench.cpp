// A deal's five daily-goal events, each counted, written and flushed, over the in-memory store
// and over SQLite; and the feature locker's question.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "app/App.h"
#include "app/player/Player.h"
#include "blackjack/goals/BlackjackGoals.h"
#include "blackjack/table/TableServices.h"
#include "engine/loop/HeadlessWorld.h"
#include "engine/storage/Prefs.h"
#include "engine/time/Clock.h"
#include "progression/features/FeatureLocker.h"
#include "progression/goals/DailyGoalsManager.h"

namespace {

using zentorra::DailyGoalsManager;

// Goals that always run, over the blackjack goal table.
class OpenHelper : public zentorra::DailyGoalHelper {
public:
    // Answers yes regardless of player or settings, so availability cannot turn the timed events
    // into no-ops.
    bool isDailyGoalsAvailable() override { return true; }
};

// Takes ownership of the store and hands it to the scoped preferences, which are declared before
// the world and so outlive it. Both goal benchmarks share this body, so the difference between
// their times comes from the store.
void PlayDeals(benchmark::State& state, std::unique_ptr<engine::Prefs> store) {
    engine::Prefs::Scoped prefs(std::move(store));
    engine::HeadlessWorld world;
    auto& object = engine::GameObject::Create("App");
    auto& player = object.AddComponent<zentorra::Player>();
    object.AddComponent<zentorra::App>().playerData = &player;
    player.level = 20;
    DailyGoalsManager& goals = *DailyGoalsManager::Instance();
    // The goal set keeps working with the manager it is handed to, so it is built from goals and
    // then owned by it, along with the helper. The player's level is set beforehand.
    goals.InitDailyGoals(std::make_unique<zentorra::BlackjackGoalSet>(goals),
                         std::make_unique<OpenHelper>());
    zentorra::ConnectBlackjackGoalEvents();
    // A reference to the service's own entry, not a copy, taken once the goal events are
    // connected.
    auto& send = zentorra::blackjack::Services().sendGoalEvent;
    // Nothing in the loop resets the goals, so progress carries over from one deal to the next.
    for (auto _ : state) {
        send({"Collect", "Blackjack", "", 1});
        send({"Collect", "SideBet", "win_adove", 1500});
        send({"Use", "SideBet", "", 1});
        send({"Collect", "Hand", "win_adove", 12000});
        send({"Collect", "Score", "over_17", 21});
    }
    // An item is a deal, not an event: 1,000 items a second means 5,000 events a second.
    state.SetItemsProcessed(state.iterations());
    state.SetLabel("one deal = five events");
}

void BM_GoalEventsOfADealInMemory(benchmark::State& state) {
    PlayDeals(state, engine::Prefs::InMemory());
}

void BM_GoalEventsOfADealOnSqlite(benchmark::State& state) {
    // mkdtemp overwrites the six X's in place, so the path must be a writable string and must end
    // with them. Each call gets a folder of its own and so starts with a new database.
    std::string folder =
        (std::filesystem::temp_directory_path() / "brevanto-goals-XXXXXX").string();
    if (::mkdtemp(folder.data()) == nullptr) {
        state.SkipWithError("no temporary folder");
        return;
    }
    auto store = engine::Prefs::Open(std::filesystem::path(folder) / "prefs.db");
    if (store) {
        PlayDeals(state, std::move(store));
    } else {
        state.SkipWithError("the store did not open");
    }
    // PlayDeals has returned by now and its scoped preferences are gone, so the folder is deleted
    // after the database was last used. A store that failed to open reaches this line too.
    std::filesystem::remove_all(folder);
}

// Times the unlocked answer: CLUBS needs level 7 and the question is asked for level 8.
void BM_IsFeatureUnlocked(benchmark::State& state) {
    engine::HeadlessWorld world;
    auto& object = engine::GameObject::Create("App");
    auto& player = object.AddComponent<zentorra::Player>();
    object.AddComponent<zentorra::App>().playerData = &player;
    player.level = 8;
    auto& locker =
        engine::GameObject::Create("FeatureLocker").AddComponent<zentorra::FeatureLocker>();
    // The order matters to the timing: CLUBS is fifth of six, so a search from the front passes
    // four other names first.
    for (const char* name :
         {"HAPPY HOUR", "WATCH VIDEOS", "RATING PROMPT", "DAILY_GOALS", "CLUBS", "ADS"}) {
        zentorra::LockedFeature feature;
        feature.featureName = name;
        feature.unlockLevel = 7;
        locker.featureList.push_back(feature);
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(zentorra::FeatureLocker::IsFeatureUnlocked("CLUBS", 8));
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK(BM_GoalEventsOfADealInMemory);
BENCHMARK(BM_GoalEventsOfADealOnSqlite);
BENCHMARK(BM_IsFeatureUnlocked);

}  // namespace
