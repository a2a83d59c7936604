/*
 * Runs the boards from a clock of hours, days and weeks counted from one fixed moment. OnDataReady
 * reads the knob, sets the clock and makes the boards, each resuming or restarting the player's
 * stored amount. Update advances the bots by the minutes gone and replaces boards whose period has
 * ended; PlayerWin adds a win to each board and forces an Update. They share one LogicState, and
 * SettingsFor takes the period from its clock rather than from the current time, so the clock must
 * be moved before a board is made.
 */
#include "social/LeaderboardLogic.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>

#include "app/App.h"
#include "app/DateTimeCheat.h"
#include "app/core/Hashtable.h"
#include "app/core/NotificationCenter.h"
#include "app/core/NotificationNames.h"
#include "app/player/Player.h"
#include "app/storage/KnobsModel.h"
#include "app/storage/StorageManager.h"
#include "engine/log/Log.h"
#include "engine/loop/Engine.h"

namespace zentorra {
namespace {

using engine::Decimal;

// hours, days and weeks are running totals that number the periods; day, hour and minute are the
// position within the week, day and hour.
struct PeriodClock {
    std::int64_t hours = 0;
    std::int64_t days = 0;
    std::int64_t weeks = 0;
    std::int32_t day = 0;
    std::int32_t hour = 0;
    std::int32_t minute = 0;
};

// low and high are a score range for the whole period; LeaderboardPlayer divides them down to one
// minute.
struct Knob {
    std::int32_t positions = 0;
    std::int32_t low = 0;
    std::int32_t high = 0;
};

struct LogicState {
    PeriodClock clock;
    Knob hourly, daily, weekly;
    std::vector<LeaderboardData> boards;
    engine::DateTime lastUpdate;
    bool initialized = false;
};

LogicState& State() {
    return engine::EngineState<LogicState>();
}

engine::DateTime Now() {
    return DateTimeCheat::UtcNow();
}

// Rounds towards minus infinity, where plain division rounds towards zero: -7 / 2 gives -3 with a
// remainder, so the result becomes -4.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    const std::int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// Whole seconds since the epoch of the boards; 0 before it.
std::int64_t SecondsSinceDawn(const engine::DateTime& now) {
    const auto span =
        std::chrono::floor<std::chrono::seconds>(now - LeaderboardLogic::DawnOfTime());
    return std::max<std::int64_t>(0, span.count());
}

// Days and weeks turn at the time of day and weekday of DawnOfTime, not at midnight. For example,
// 90061 seconds give hours 25, days 1 and weeks 0, with day 1, hour 1 and minute 1.
PeriodClock ClockAt(const engine::DateTime& now) {
    const std::int64_t seconds = SecondsSinceDawn(now);
    PeriodClock clock;
    clock.hours = FloorDiv(seconds, 3600);
    clock.days = FloorDiv(seconds, 86400);
    clock.weeks = FloorDiv(clock.days, 7);
    clock.day = static_cast<std::int32_t>(clock.days - 7 * clock.weeks);
    clock.hour = static_cast<std::int32_t>(clock.hours % 24);
    clock.minute = static_cast<std::int32_t>(FloorDiv(seconds, 60) % 60);
    return clock;
}

// ALL_TIME matches none of the names below and keeps the zeros: no bots, no length, period 0.
LeaderboardSettings SettingsFor(const std::string& name) {
    const LogicState& state = State();
    const PeriodClock& c = state.clock;
    LeaderboardSettings s;
    s.name = name;
    const auto fill = [&](const Knob& knob, std::int32_t minutes, std::int64_t period,
                          std::int32_t elapsed) {
        s.positions = knob.positions;
        s.lowThreshold = knob.low;
        s.highThreshold = knob.high;
        s.minutes = minutes;
        s.period = period;
        s.elapsed = elapsed;
    };
    if (name == LeaderboardLogic::HOURLY) fill(state.hourly, 60, c.hours, c.minute);
    if (name == LeaderboardLogic::DAILY) fill(state.daily, 1440, c.days, c.hour * 60 + c.minute);
    if (name == LeaderboardLogic::WEEKLY) {
        // Day 2, hour 3, minute 15 gives (2 * 24 + 3) * 60 + 15 = 3075 minutes elapsed of 10080.
        fill(state.weekly, 10080, c.weeks, (c.day * 24 + c.hour) * 60 + c.minute);
    }
    return s;
}

// Works from the given time, not the stored clock, so a board can notice that its period is over
// before the clock is moved.
std::int64_t PeriodAt(const std::string& name, const engine::DateTime& now) {
    const PeriodClock clock = ClockAt(now);
    if (name == LeaderboardLogic::HOURLY) return clock.hours;
    if (name == LeaderboardLogic::DAILY) return clock.days;
    if (name == LeaderboardLogic::WEEKLY) return clock.weeks;
    return 0;
}

void Post(NotificationName name, std::shared_ptr<Hashtable> data) {
    if (NotificationCenter* center = NotificationCenter::DefaultCenter()) {
        center->PostNotification({}, name, std::move(data));
    }
}

std::string IndexKey(const std::string& name) {
    return name + "_leaderboard_index";
}
std::string AmountKey(const std::string& name) {
    return name + "_leaderboard_amount";
}

// The stored index decides. If it equals the current period the stored amount is resumed; if it
// differs, the old period is closed and the board restarts at zero; if there is none, it simply
// starts at zero. With index 100 stored and the clock at hour 103, hour 100 is closed, then 103
// and 0 are written. Throws without a player, which both callers catch.
LeaderboardData NewLeaderboard(const std::string& name) {
    Player* player = App::Player();
    if (player == nullptr) throw std::runtime_error("no player record");
    LeaderboardSettings settings = SettingsFor(name);
    auto& stats = player->PLAYER_STATS();
    const auto index = stats.find(IndexKey(name));
    if (index != stats.end() && index->second == Decimal(settings.period)) {
        const auto amount = stats.find(AmountKey(name));
        const Decimal stored = amount != stats.end() ? amount->second : Decimal();
        player->Save();
        return LeaderboardData(settings, stored);
    }
    if (index != stats.end() && name != LeaderboardLogic::ALL_TIME) {
        // The stored amount belongs to a period that has ended: close it, winner step included.
        LeaderboardSettings old = settings;
        old.period = index->second.ToInt64().value_or(0);
        const auto amount = stats.find(AmountKey(name));
        LeaderboardData closing(old, amount != stats.end() ? amount->second : Decimal());
        // The closing bots were built with the new period's elapsed minutes. Asking for a full
        // length is cut to what remains, so they end with the whole period's score whatever that
        // start was.
        closing.update(old.minutes, Now());
    }
    stats[IndexKey(name)] = Decimal(settings.period);
    stats[AmountKey(name)] = Decimal();
    player->Save();
    return LeaderboardData(settings, Decimal());
}

// A threshold pair; the set-up fails without two whole numbers.
std::pair<std::int32_t, std::int32_t> Thresholds(const storage::JsonDictionary& knob,
                                                 const std::string& key) {
    const auto list = knob.getList(key);
    if (!list || list->size() < 2) throw std::runtime_error(key + " needs two integers");
    // Each conversion can come back empty. An empty, negative or too large value throws, and
    // OnDataReady then drops the whole set-up.
    const auto whole = [&](const engine::Json& value) {
        const auto text = value.Text();
        const auto number = text ? engine::Json::Number(*text) : std::nullopt;
        const auto integer = number ? number->AsInt64() : std::nullopt;
        if (!integer || *integer < 0 || *integer > std::numeric_limits<std::int32_t>::max()) {
            throw std::runtime_error(key + " holds a value that is no whole number");
        }
        return static_cast<std::int32_t>(*integer);
    };
    return {whole((*list)[0]), whole((*list)[1])};
}

// A missing or negative count means no bots; 150 becomes 100.
std::int32_t Positions(const storage::JsonDictionary& knob, const std::string& key) {
    const std::int32_t positions = knob.getInt(key, 0);
    if (positions > LeaderboardLogic::kMaxPositions) {
        engine::log::Warning(fmt::format("LeaderboardLogic: {} of {} capped at {}", key, positions,
                                         LeaderboardLogic::kMaxPositions));
        return LeaderboardLogic::kMaxPositions;
    }
    return std::max(positions, 0);
}

}  // namespace

// --- LeaderboardPlayer ---

LeaderboardPlayer::LeaderboardPlayer(std::int32_t position, const LeaderboardSettings& board)
    : index(position),
      seed(board.name == LeaderboardLogic::ALL_TIME
               ? kDefaultSeed
               : static_cast<std::int32_t>(board.period * 20 + position)),
      rand_(seed),
      periodMinutes_(board.minutes) {
    // The all-time board has no length, so this also avoids dividing by zero. A threshold of 1000
    // over 60 minutes becomes 16 a minute, the fraction being dropped.
    if (board.minutes > 0) {
        low_ = static_cast<std::int32_t>(
            std::floor(static_cast<float>(board.lowThreshold) / static_cast<float>(board.minutes)));
        high_ = static_cast<std::int32_t>(std::floor(static_cast<float>(board.highThreshold) /
                                                     static_cast<float>(board.minutes)));
    }
    // Replays the minutes already gone, so a board made in mid-period shows the same scores as one
    // that ran from the start.
    gainCredits(board.elapsed);
    minutes = board.elapsed;
}

void LeaderboardPlayer::gainCredits(std::int32_t m) {
    // Higher positions earn more: position 0 keeps 0.5 of a draw, position 10 keeps 0.75. A draw
    // of 15 at position 10 adds floor(11.25) = 11.
    const float factor = static_cast<float>(index) / 20.0F * 0.5F + 0.5F;
    for (std::int32_t i = 0; i < m; ++i) {
        // Exactly one draw per minute keeps the generator in step with the clock: 10 minutes and
        // then 5 score the same as 15 at once. An extra or skipped draw would change every later
        // score.
        const std::int32_t d = rand_.next(low_, high_ + 1);
        credits += static_cast<std::int32_t>(std::floor(factor * static_cast<float>(d)));
    }
}

void LeaderboardPlayer::update(std::int32_t m) {
    // An hourly bot at minute 50 asked for 25 more scores just 10. The inner max keeps the upper
    // bound from falling below 0, which std::clamp requires.
    const std::int32_t scored = std::clamp(m, 0, std::max(0, periodMinutes_ - minutes));
    gainCredits(scored);
    minutes += scored;
}

// --- LeaderboardData ---

LeaderboardData::LeaderboardData(LeaderboardSettings settings, Decimal userCredits)
    : settings_(std::move(settings)), userCredits_(userCredits) {
    players_.reserve(static_cast<std::size_t>(settings_.positions));
    for (std::int32_t i = 0; i < settings_.positions; ++i) players_.emplace_back(i, settings_);
}

bool LeaderboardData::update(std::int32_t m, const engine::DateTime& now) {
    // The bots advance first, so the winner step ranks the player against their final scores.
    for (LeaderboardPlayer& player : players_) player.update(m);
    const bool changed =
        name() != LeaderboardLogic::ALL_TIME && PeriodAt(name(), now) != settings_.period;
    if (changed) awardWinner();
    return changed;
}

std::vector<LeaderboardPlayer> LeaderboardData::getLeaders() const {
    // Sorts a copy; players_ stays in position order. Bots with equal credits may come out in
    // either order, which does not affect rank.
    std::vector<LeaderboardPlayer> leaders = players_;
    std::sort(leaders.begin(), leaders.end(),
              [](const auto& a, const auto& b) { return a.credits > b.credits; });
    return leaders;
}

std::int32_t LeaderboardData::rank() const {
    std::int32_t passed = 0;
    for (const LeaderboardPlayer& bot : getLeaders()) {
        // A tie goes to the player: with bots at 900, 700 and 500, a player at 700 is second.
        if (!(Decimal(bot.credits) > userCredits_)) return passed + 1;
        ++passed;
    }
    // Also reached when the board has no bots, as for all_time.
    return 21;
}

void LeaderboardData::awardWinner() const {
    const std::int32_t place = rank();
    engine::log::Info(fmt::format("LEADERBOARD {} AWARD WINNER! RANK: {} - CREDITS: {}", name(),
                                  place, userCredits_.ToString()));
    if (place > 20) return;
    auto data = std::make_shared<Hashtable>();
    data->Set("LeaderboardName", name());
    data->Set("UserRank", place);
    Post(notification::OnLeaderboardWin, std::move(data));
}

void LeaderboardData::playerWin(const Decimal& winAmount) {
    userCredits_ = userCredits_ + winAmount;
    if (Player* player = App::Player()) {
        // Written under the key NewLeaderboard reads, so the amount survives a restart within the
        // same period.
        player->PLAYER_STATS()[AmountKey(name())] = userCredits_;
        player->Save();
    }
}

// --- LeaderboardLogic ---

engine::DateTime LeaderboardLogic::DawnOfTime() {
    // Period numbers, bot seeds and the stored indexes all count from this moment; moving it would
    // change the bots and make stored periods look ended.
    static const engine::DateTime dawn = *engine::DateTime::Parse("06/01/2013 06:00:00");
    return dawn;
}

void LeaderboardLogic::OnDataReady() {
    LogicState& state = State();
    try {
        state.lastUpdate = Now();
        // Must come before the boards are made, since SettingsFor reads this clock.
        state.clock = ClockAt(state.lastUpdate);
        const storage::StorageManager* storage = App::Storage();
        const storage::KnobsModel* knobs = storage != nullptr ? storage->getKnobs() : nullptr;
        if (knobs == nullptr) return;
        const storage::JsonDictionary knob = knobs->getLeaderboardConfiguration();
        if (!knob.getBool("enabled", false)) return;
        const auto read = [&](const std::string& period) {
            const auto [low, high] = Thresholds(knob, period + "_threshold");
            return Knob{Positions(knob, period + "_positions"), low, high};
        };
        state.hourly = read(HOURLY);
        state.daily = read(DAILY);
        state.weekly = read(WEEKLY);
        state.boards.clear();
        // Update relies on this order, shortest period first.
        for (const char* name : {HOURLY, DAILY, WEEKLY, ALL_TIME}) {
            state.boards.push_back(NewLeaderboard(name));
        }
        state.initialized = true;
    } catch (const std::exception& error) {
        engine::log::Error(std::string("LeaderboardLogic: set-up failed: ") + error.what());
        // All or nothing: one bad threshold or a missing player leaves no boards, not some of
        // them.
        state.boards.clear();
        state.initialized = false;
    }
}

bool LeaderboardLogic::Update(bool force) {
    LogicState& state = State();
    if (!state.initialized) return false;
    try {
        const engine::DateTime now = Now();
        // A clock set back counts as no time at all, never as negative minutes.
        const auto seconds = std::max<std::int64_t>(
            0, std::chrono::floor<std::chrono::seconds>(now - state.lastUpdate).count());
        if (seconds < 60 && !force) return false;
        // The cap keeps the count within 32 bits. A forced call after less than a minute gives 0:
        // the bots stand still, but ended periods are still found.
        const auto m = static_cast<std::int32_t>(std::min<std::int64_t>(seconds / 60, 1 << 30));
        std::vector<std::size_t> changed;
        for (std::size_t i = 0; i < state.boards.size(); ++i) {
            if (state.boards[i].update(m, now)) changed.push_back(i);
        }
        const PeriodClock clock = ClockAt(now);
        // Each ended board moves its own part of the clock before it is remade. The end of a week
        // is also the end of a day and an hour, so by the time the weekly board is made, hour and
        // minute have been refreshed by the boards before it.
        for (const std::size_t i : changed) {
            const std::string name = state.boards[i].name();
            if (name == HOURLY) {
                state.clock.hours = clock.hours;
                state.clock.minute = clock.minute;
            } else if (name == DAILY) {
                state.clock.days = clock.days;
                state.clock.hour = clock.hour;
            } else if (name == WEEKLY) {
                state.clock.weeks = clock.weeks;
                state.clock.day = clock.day;
            }
            state.boards[i] = NewLeaderboard(name);
        }
        state.lastUpdate = now;
        auto data = std::make_shared<Hashtable>();
        data->Set("PlayerHourlyRank", getPlayerRank(HOURLY));
        Post(notification::OnLeaderboardLogicUpdate, std::move(data));
        return true;
    } catch (const std::exception& error) {
        engine::log::Error(std::string("LeaderboardLogic: update failed: ") + error.what());
        return false;
    }
}

// The pointer reaches into the shared list: Update may put a new board in its place, and
// OnDataReady and Reset can destroy it, so fetch it again rather than keep it.
const LeaderboardData* LeaderboardLogic::GetLeaderboard(const std::string& name) {
    const auto& boards = State().boards;
    const auto find = [&](const std::string& wanted) -> const LeaderboardData* {
        for (const auto& board : boards) {
            if (board.name() == wanted) return &board;
        }
        return nullptr;
    };
    if (const auto* board = find(name)) return board;
    for (const char* fallback : {ALL_TIME, WEEKLY, DAILY, HOURLY}) {
        if (const auto* board = find(fallback)) return board;
    }
    engine::log::Error("LeaderboardLogic: no leaderboard " + name);
    return nullptr;
}

std::int32_t LeaderboardLogic::getPlayerRank(const std::string& name) {
    // 21 stands for no place, the same value rank gives when the bots are all ahead. An unknown
    // name is not refused: it gets the rank on the fallback board.
    if (!State().initialized) return 21;
    const LeaderboardData* board = GetLeaderboard(name);
    return board != nullptr ? board->rank() : 21;
}

void LeaderboardLogic::PlayerWin(const Decimal& winAmount) {
    LogicState& state = State();
    if (!state.initialized) return;
    // Added before the forced Update, so a board whose period has just ended is closed with this
    // win counted.
    for (LeaderboardData& board : state.boards) board.playerWin(winAmount);
    Update(true);
}

bool LeaderboardLogic::initialized() {
    return State().initialized;
}
// This and the getters below return the stored clock, as last set by OnDataReady or Update,
// without reading the time.
std::int64_t LeaderboardLogic::hoursSinceDawn() {
    return State().clock.hours;
}
std::int64_t LeaderboardLogic::daysSinceDawn() {
    return State().clock.days;
}
std::int64_t LeaderboardLogic::weeksSinceDawn() {
    return State().clock.weeks;
}
std::int32_t LeaderboardLogic::currentDay() {
    return State().clock.day;
}
std::int32_t LeaderboardLogic::currentHour() {
    return State().clock.hour;
}
std::int32_t LeaderboardLogic::currentMinute() {
    return State().clock.minute;
}
// The amounts and indexes in the player record stay, so the next OnDataReady can resume them.
void LeaderboardLogic::Reset() {
    State() = LogicState{};
}

}  // namespace zentorra
