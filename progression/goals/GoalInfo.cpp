/*
 * Turns a daily goal's definition into a live goal, draws its target and reward for the day, and
 * moves that state to and from JSON. The constructor settles the reward list and parameter names,
 * setUp draws from the range and the rewards, and the serializing pair writes and restores the
 * result. Drawing and restoring fill the same fields, so setUp run after a restore wipes the
 * stored progress.
 */
#include "progression/goals/GoalInfo.h"

#include <fmt/format.h>

#include <charconv>
#include <limits>

#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "progression/goals/DailyGoalsManager.h"

namespace zentorra {
namespace {

using engine::Decimal;
using engine::Json;

// The whole text must be a number: from_chars stops at the first foreign character, so the end
// check rejects "12x". Empty or overflowing text gives nothing too.
std::optional<std::int32_t> ParseInt32(std::string_view text) {
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Uniform over [lowest, highest], both included, from the engine's random source.
std::int64_t UniformInclusive(std::int64_t lowest, std::int64_t highest) {
    // Equal or reversed bounds give `lowest` without a draw, so a list of one entry yields index
    // 0.
    if (highest <= lowest) return lowest;
    const std::int64_t span = highest - lowest + 1;
    // Two 32-bit bounds can span 4294967296 values, more than an int holds, so wide spans are
    // scaled from a fraction instead. For 10 to 20 the span is 11 and the offset runs from 0 to
    // 10.
    if (span <= std::numeric_limits<int>::max()) {
        return lowest + engine::Random::Range(0, static_cast<int>(span));
    }
    const double fraction = engine::Random::value();
    return lowest + static_cast<std::int64_t>(fraction * static_cast<double>(span - 1));
}

std::optional<Decimal> DrawRange(std::string_view range) {
    // The search starts at the second character so that a leading minus stays a sign: "-5-10"
    // splits into -5 and 10, and "-5" falls through to the single decimal below.
    if (const auto dash = range.find('-', 1); dash != std::string_view::npos) {
        const auto lowest = ParseInt32(range.substr(0, dash));
        const auto highest = ParseInt32(range.substr(dash + 1));
        if (!lowest || !highest) return std::nullopt;
        return Decimal(UniformInclusive(*lowest, *highest));
    }
    if (range.find(',', 1) != std::string_view::npos) {
        std::vector<Decimal> choices;
        std::size_t start = 0;
        while (true) {
            const auto comma = range.find(',', start);
            // On the last part comma is npos, and substr cuts the oversized count down to the rest
            // of the text. One unreadable part makes the whole list malformed.
            const auto part = Decimal::Parse(range.substr(start, comma - start));
            if (!part) return std::nullopt;
            choices.push_back(*part);
            if (comma == std::string_view::npos) break;
            start = comma + 1;
        }
        return choices[static_cast<std::size_t>(
            UniformInclusive(0, static_cast<std::int64_t>(choices.size()) - 1))];
    }
    return Decimal::Parse(range);
}

// A stored decimal: present and a text that parses, or absent (nothing to apply).
bool ReadStoredDecimal(const engine::JsonObject& entry, const char* key,
                       std::optional<Decimal>& out) {
    const Json* value = entry.Find(key);
    // An absent key succeeds with `out` still empty, which sets it apart from a damaged value.
    if (value == nullptr) return true;
    const auto text = value->AsString();
    if (!text) return false;
    out = Decimal::Parse(*text);
    return out.has_value();
}

}  // namespace

const char* GoalTypeName(GoalType type) {
    switch (type) {
        case GoalType::Collect:
            return "Collect";
        case GoalType::Get:
            return "Get";
        case GoalType::Play:
            return "Play";
        case GoalType::Use:
            return "Use";
        case GoalType::Action:
            return "Action";
        case GoalType::Purchase:
            return "Purchase";
    }
    return "Unknown";
}

// An empty reward list becomes a list of the single reward, so rewards_ has at least one entry and
// setUp can index it unchecked.
GoalInfo::GoalInfo(Definition definition)
    : identifier(std::move(definition.identifier)),
      forceTest(definition.forceTest),
      rewards_(definition.rewards.empty() ? std::vector<std::int32_t>{definition.reward}
                                          : std::move(definition.rewards)),
      type_(definition.type),
      item_(definition.item),
      tier_(definition.tier),
      weight_(definition.weight),
      range_(std::move(definition.range)),
      uiType_(definition.uiType),
      firstGoal_(definition.firstGoal),
      levelReq_(definition.levelReq),
      conditions_(std::move(definition.conditions)),
      defaultDescription_(std::move(definition.defaultDescription)) {
    if (definition.parameters.empty()) return;
    parameters_.emplace();
    for (auto& name : definition.parameters) {
        // Of two equal names the first wins: "a", "", "a" leaves one key. The name must go into
        // the object before it is moved into the key list.
        if (name.empty() || parameters_->Contains(name)) continue;
        parameters_->Set(name, Json());
        parameterKeys_.push_back(std::move(name));
    }
}

Decimal GoalInfo::DrawGoalValue() const {
    if (auto value = DrawRange(range_)) return *value;
    engine::log::Error(fmt::format("Goal {}: the range \"{}\" is malformed; the goal value is 1",
                                   identifier, range_));
    return Decimal(1);
}

void GoalInfo::setUp() {
    goalValue_ = DrawGoalValue();
    currentValue = Decimal();
    completed = false;
    currentReward_ = Decimal(rewards_[static_cast<std::size_t>(
        UniformInclusive(0, static_cast<std::int64_t>(rewards_.size()) - 1))]);
}

Json GoalInfo::getSerializableObject() const {
    engine::JsonObject entry;
    entry.Set(goal_id_key, identifier);
    // Decimals go out as text because ReadStoredDecimal accepts only strings.
    entry.Set(goal_goalvalue_key, goalValue_.ToString());
    entry.Set(goal_reward_key, currentReward_.ToString());
    entry.Set(goal_currvalue_key, currentValue.ToString());
    if (parameters_) entry.Set(goal_parameters_key, *parameters_);
    entry.Set(goal_completed_key, completed);
    return Json(std::move(entry));
}

bool GoalInfo::parseSerializableObject(const Json& stored) {
    const engine::JsonObject* entry = stored.AsObject();
    if (entry == nullptr) {
        engine::log::Error("A stored goal entry is not an object");
        return false;
    }
    // An entry without an id is accepted; an id that is not a string reads as no value and fails
    // the comparison.
    if (const Json* id = entry->Find(goal_id_key)) {
        if (id->AsString() != std::optional<std::string_view>(identifier)) {
            engine::log::Error("SerializableObjectInfo does not coincide with GoalInfo Definition");
            return false;
        }
    }
    // Values are read into locals first, so a bad one found late leaves the goal untouched.
    std::optional<Decimal> goalValue;
    std::optional<Decimal> current;
    std::optional<Decimal> reward;
    const Json* parameters = entry->Find(goal_parameters_key);
    const Json* done = entry->Find(goal_completed_key);
    if (!ReadStoredDecimal(*entry, goal_goalvalue_key, goalValue) ||
        !ReadStoredDecimal(*entry, goal_currvalue_key, current) ||
        !ReadStoredDecimal(*entry, goal_reward_key, reward) ||
        (parameters != nullptr && !parameters->IsObject()) ||
        (done != nullptr && !done->IsBool())) {
        engine::log::Error(
            fmt::format("The stored goal {} is damaged; it is not applied", identifier));
        return false;
    }
    // A missing key keeps the goal's present value.
    if (goalValue) goalValue_ = *goalValue;
    if (current) currentValue = *current;
    if (reward) currentReward_ = *reward;
    if (parameters != nullptr) parameters_ = *parameters->AsObject();
    if (done != nullptr) completed = *done->AsBool();
    return true;
}

std::string GoalInfo::ToString() const {
    return fmt::format("Id:{} type:{} tier:{} item:{}", identifier, GoalTypeName(type_), tier_,
                       item_);
}

// The manager takes ownership; the set keeps no pointer to the goal.
void GoalSet::AddGoal(GoalInfo::Definition definition) {
    dgm_.AddGoal(std::make_unique<GoalInfo>(std::move(definition)));
}

}  // namespace zentorra
