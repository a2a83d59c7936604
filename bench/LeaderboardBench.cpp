// The simulated leaderboards' set-up at the last minute of a week, with last week's board still
// to close (its bots scored to the end of the week and its winner step), 20 bots a board.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "app/App.h"
#include "app/player/Player.h"
#include "engine/loop/HeadlessWorld.h"
#include "engine/storage/Prefs.h"
#include "engine/time/Clock.h"
#include "social/LeaderboardLogic.h"

namespace {

using zentorra::LeaderboardLogic;

// The thresholds scale with the period: 6000 an hour is 144000 over 24 hours and 1008000 over
// seven days. The upper bounds follow the same ratios.
constexpr const char* kKnob =
    R"({"enabled":true,"hourly_threshold":[6000,12000],"hourly_positions":20,)"
    R"("daily_threshold":[144000,288000],"daily_positions":20,)"
    R"("weekly_threshold":[1008000,2016000],"weekly_positions":20})";

void SetUpAtTheWeeksLastMinute(benchmark::State& state) {
    engine::Prefs::Scoped prefs(engine::Prefs::InMemory());
    // 4,200 days less one minute after the start falls in week 599, day 4199 and hour 100799,
    // counting from zero.
    const engine::DateTime lastMinute =
        LeaderboardLogic::DawnOfTime().AddDays(600 * 7) - std::chrono::minutes(1);
    engine::Clock::Scoped clock(std::make_unique<engine::ManualClock>(lastMinute));
    engine::HeadlessWorld world;
    auto& object = engine::GameObject::Create("App");
    auto& player = object.AddComponent<zentorra::Player>();
    object.AddComponent<zentorra::App>().playerData = &player;
    engine::Prefs::Current().SetString("leaderboard", kKnob);
    for (auto _ : state) {
        // The stored indexes go back to one period behind the clock (598, 4198 and 100798) before
        // each pass. Without this, later passes would find last week's board already closed and
        // time less work. The reset is outside the timing.
        state.PauseTiming();
        auto& stats = player.PLAYER_STATS();
        stats["weekly_leaderboard_index"] = engine::Decimal(598);
        stats["daily_leaderboard_index"] = engine::Decimal(600 * 7 - 2);
        stats["hourly_leaderboard_index"] = engine::Decimal(600 * 7 * 24 - 2);
        LeaderboardLogic::Reset();
        state.ResumeTiming();
        LeaderboardLogic::OnDataReady();
        // The rank query is inside the timed part, along with the set-up.
        benchmark::DoNotOptimize(LeaderboardLogic::getPlayerRank(LeaderboardLogic::WEEKLY));
    }
    // Checked after the loop, so it reports on the last pass.
    if (!LeaderboardLogic::initialized()) state.SkipWithError("the boards did not start");
}
BENCHMARK(SetUpAtTheWeeksLastMinute)->Unit(benchmark::kMillisecond);

}  // namespace
