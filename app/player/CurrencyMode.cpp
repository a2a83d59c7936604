/*
 * Counts bets by size for each run of the app and picks the size with the highest weighted count.
 * The public calls that count or query load the stored history first through init, which puts an
 * empty current run at the front and moves the stored runs one place back. A bet is snapped to a
 * growing scale, so that near amounts share one entry, and is counted in the front run. Mode then
 * weighs the runs by position, and storeData writes them back for the next start.
 */
#include "app/player/CurrencyMode.h"

#include <algorithm>
#include <limits>
#include <unordered_map>

#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "engine/storage/Prefs.h"

namespace zentorra {
namespace {

constexpr std::int32_t kMaxCount = std::numeric_limits<std::int32_t>::max();

// Adds in 64 bits and then clamps, so a full counter stays at 2147483647 instead of wrapping to a
// negative count.
std::int32_t SaturatingAdd(std::int32_t a, std::int32_t b) {
    const std::int64_t sum = static_cast<std::int64_t>(a) + b;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, 0, kMaxCount));
}

void AddInto(CurrencyMode::Run& run, const std::string& key, std::int32_t count) {
    const auto it = std::find_if(run.begin(), run.end(),
                                 [&key](const auto& entry) { return entry.first == key; });
    if (it == run.end()) {
        run.emplace_back(key, count);
    } else {
        it->second = SaturatingAdd(it->second, count);
    }
}

// The scale stops growing here: one more step would come near the decimal's maximum.
const engine::Decimal& ScaleLimit() {
    static const engine::Decimal limit = *engine::Decimal::Parse("1000000000000000000000000000");
    return limit;
}

}  // namespace

CurrencyMode::State& CurrencyMode::state() {
    return engine::EngineState<State>();
}

const std::vector<CurrencyMode::Run>& CurrencyMode::creditBetSessions() {
    return state().creditBetSessions;
}
const std::vector<CurrencyMode::Run>& CurrencyMode::creditSideBetSessions() {
    return state().creditSideBetSessions;
}

std::vector<CurrencyMode::Run> CurrencyMode::Load(const char* key) {
    // Index 0 is the empty current run. It is there even when nothing was stored, because Count
    // writes to runs.front() without a check.
    std::vector<Run> runs(1);
    auto& prefs = engine::Prefs::Current();
    if (!prefs.HasKey(key)) return runs;
    const auto stored = engine::Json::Parse(prefs.GetString(key, ""));
    if (!stored || !stored->IsArray()) {
        engine::log::Warning(std::string("CurrencyMode: the stored bets under ") + key +
                             " are not a list; starting without them");
        return runs;
    }
    for (const engine::Json& storedRun : *stored->AsArray()) {
        if (!storedRun.IsObject()) continue;
        Run run;
        for (const auto& [bet, count] : *storedRun.AsObject()) {
            const auto value = count.AsInt64();
            // A count that is negative or not a whole number drops that bet alone; the rest of the
            // run is kept.
            if (!value || *value < 0) continue;
            run.emplace_back(bet,
                             static_cast<std::int32_t>(std::min<std::int64_t>(*value, kMaxCount)));
        }
        // An empty stored run takes no place, so starts without a bet do not push older runs
        // towards lower weights. With eleven non-empty stored runs, the first ten fill places 1 to
        // 10 and the eleventh is added to place 10, whose weight is 0.
        if (runs.size() < mults.size()) {
            if (!run.empty()) runs.push_back(std::move(run));
        } else {
            for (const auto& [bet, count] : run) AddInto(runs.back(), bet, count);
        }
    }
    return runs;
}

void CurrencyMode::init() {
    State& s = state();
    // A second load would replace the lists and lose the bets counted since the first.
    if (s.initialized) return;
    s.useExpoScale = true;
    s.creditBetSessions = Load(prefkey);
    s.creditSideBetSessions = Load(prefkey2);
    s.initialized = true;
}

std::string CurrencyMode::Store(const std::vector<Run>& runs) {
    engine::JsonArray list;
    for (const Run& run : runs) {
        engine::JsonObject object;
        for (const auto& [bet, count] : run) object.Set(bet, count);
        list.emplace_back(std::move(object));
    }
    return engine::Json(std::move(list)).Write();
}

void CurrencyMode::storeData() {
    const State& s = state();
    // Before init both lists are empty, and writing them would wipe the stored history.
    if (!s.initialized) return;
    auto& prefs = engine::Prefs::Current();
    prefs.SetString(prefkey, Store(s.creditBetSessions));
    prefs.SetString(prefkey2, Store(s.creditSideBetSessions));
}

// Each step is (previous + 1) * 1.3, rounded: 1, 3, 5, 8, 12 and so on. An amount of 10 gives 8,
// since 12 is the first value above it, and an amount below 3 gives 1. The scale is extended on
// demand and kept in the state for later calls.
engine::Decimal CurrencyMode::snapToExpoScale(const Decimal& amt) {
    static const Decimal expo = *Decimal::Parse("1.3");
    auto& scale = state().expoScale;
    if (scale.empty()) scale.emplace_back(1);
    for (std::size_t i = 0;; ++i) {
        if (i + 1 == scale.size()) {
            // Ends the search for huge amounts: once the last value has reached the limit, it
            // stands for everything above it.
            if (scale.back() >= ScaleLimit()) return scale.back();
            scale.push_back(((scale.back() + Decimal(1)) * expo).Round());
        }
        if (scale[i + 1] > amt) return scale[i];
    }
}

void CurrencyMode::Count(std::vector<Run>& runs, const Decimal& amt) {
    const Decimal snapped = state().useExpoScale ? snapToExpoScale(amt) : amt;
    AddInto(runs.front(), snapped.Truncate().ToString(), 1);
}

void CurrencyMode::makeCreditBet(const Decimal& amt) {
    init();
    Count(state().creditBetSessions, amt);
}

void CurrencyMode::makeCreditSideBet(const Decimal& amt) {
    init();
    Count(state().creditSideBetSessions, amt);
}

// Sums count times weight per bet over the runs. Three bets of 50 in the current run make 15, four
// bets of 100 in the run at index 3 make 16, so 100 wins.
engine::Decimal CurrencyMode::Mode(const std::vector<Run>& runs, const Decimal& none) {
    std::unordered_map<std::string, std::int64_t> tallies;
    std::int64_t max = 0;
    Decimal result = none;
    for (std::size_t index = 0; index < runs.size() && index < mults.size(); ++index) {
        for (const auto& [bet, count] : runs[index]) {
            std::int64_t& tally = tallies[bet];
            tally += static_cast<std::int64_t>(count) * mults[index];
            // Counts and weights are not negative, so tallies do not shrink and the running
            // maximum ends as the largest total. On a tie the bet that got there first stays.
            if (tally > max) {
                max = tally;
                result = Decimal::Parse(bet).value_or(result);
            }
        }
    }
    return result;
}

engine::Decimal CurrencyMode::getCreditBetMode() {
    init();
    return Mode(state().creditBetSessions, Decimal(1));
}

engine::Decimal CurrencyMode::getCreditSideBetMode() {
    init();
    return Mode(state().creditSideBetSessions, Decimal(0));
}

}  // namespace zentorra
