/*
 * Times parsing, writing and member lookup on one JSON player record. All three benchmarks start
 * from the same generated text; the last two parse it once before their loops, so only the write
 * or the lookups are measured. The text must stay valid JSON, because they unwrap the parse result
 * directly.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "engine/json/Json.h"

namespace {

// A player record of about forty members, as the game server sends and receives it.
std::string PlayerText() {
    std::string text =
        R"({"id":"123","support":"1234-5678-9100","link_code":"654321",)"
        R"("level":57,"experience_bind":"1501234","credits":12345.50,)"
        R"("total_purchase":"19.99","no_ads":1,"level_gift":0,"lifetime_plays":9120,)"
        R"("google_ad_id":"NA","client_version":"157","country":"US","email":"",)"
        R"("last_daily_credits":"2024-03-14T17:07:09.0000000Z","vip_points":420,)"
        R"("free_item":1,"coins":0,"keys":10,"powerups":{"pu3x":1,"pu2x":4,"puwild":0},)"
        R"("last_more_games":"1970-01-01T00:00:00.0000000Z",)"
        R"("high_scores":"[0,0,0,0,0,0,0,0,0,0]","vipinfo":3,)"
        R"("deviceId":"an-0123456789abcdef","bucket":"A","ps_knobs":true,)"
        R"("awards":[{"kind":"credits","amount":"500"},{"kind":"chances","amount":3}],)"
        R"("machines":[{"98":3,"129":1},{"74":12},{"12":40,"7":2}],)";
    // Twelve numeric members give the record its length, from stat_0 with 1000.25 to stat_11 with
    // 1407.25 (1000 + 11 * 37). Each ends in a comma, so another member has to follow the loop.
    for (int i = 0; i < 12; ++i) {
        text += "\"stat_" + std::to_string(i) + "\":" + std::to_string(1000 + i * 37) + ".25,";
    }
    // The three closing braces end s1, scrapbooks and the record itself, so this piece must stay
    // last.
    text += R"("scrapbooks":{"s1":{"available":"2024-03-14T17:07:09.0000000Z","scraps":[1,2,3]}}})";
    return text;
}

void BM_ParsePlayer(benchmark::State& state) {
    const std::string text = PlayerText();
    for (auto _ : state) {
        // The parsed value dies at the end of each pass, so the time includes freeing it as well
        // as building it.
        auto json = engine::Json::Parse(text);
        benchmark::DoNotOptimize(json);
    }
    // Lets the report show bytes per second, which stays comparable if PlayerText grows.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ParsePlayer);

void BM_WritePlayer(benchmark::State& state) {
    const engine::Json json = *engine::Json::Parse(PlayerText());
    for (auto _ : state) {
        std::string text = json.Write();
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_WritePlayer);

void BM_FindPlayerMembers(benchmark::State& state) {
    const engine::Json json = *engine::Json::Parse(PlayerText());
    // The keys cover different positions: level and credits are fourth and sixth, stat_11 is next
    // to last, scrapbooks is last, and missing is absent, so a failed lookup is timed too.
    const char* keys[] = {"credits", "level", "stat_11", "scrapbooks", "missing"};
    for (auto _ : state) {
        // One iteration is five lookups, so the reported time is for all five together.
        for (const char* key : keys) benchmark::DoNotOptimize(json.Find(key));
    }
}
BENCHMARK(BM_FindPlayerMembers);

}  // namespace
