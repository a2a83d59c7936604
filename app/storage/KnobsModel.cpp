#include "app/storage/KnobsModel.h"

#include <algorithm>

#include "app/player/JsonFields.h"
#include "app/storage/StorageManager.h"
#include "engine/storage/Prefs.h"

namespace zentorra::storage {
namespace {

JsonDictionary Over(engine::Json& knob) {
    return knob.IsObject() ? JsonDictionary(knob.SharedObject()) : JsonDictionary();
}

}  // namespace

std::optional<engine::Json> KnobsModel::IsDynamicKnob(std::string_view knobId) {
    const auto& names = StorageManager::RequiredUpdatedKnobs;
    if (std::find(names.begin(), names.end(), knobId) == names.end()) return std::nullopt;
    const std::string stored = engine::Prefs::Current().GetString(knobId, "");
    if (stored.empty()) return std::nullopt;
    return engine::Json::Parse(stored);
}

JsonDictionary KnobsModel::CopyThenPacked(std::string_view knobId) const {
    if (auto copy = IsDynamicKnob(knobId)) return Over(*copy);
    if (!mainDataSource) return JsonDictionary();
    engine::Json* packed = mainDataSource->Find(knobId);
    return packed != nullptr ? Over(*packed) : JsonDictionary();
}

JsonDictionary KnobsModel::getUpdatePromptConfiguration() const {
    return CopyThenPacked("update_prompt");
}

JsonDictionary KnobsModel::getLeaderboardConfiguration() const {
    return CopyThenPacked("leaderboard");
}

std::int32_t KnobsModel::DaysToShowCSForSpender() const {
    constexpr std::int32_t kDefaultDays = 30;
    const auto gameplay = IsDynamicKnob("gameplay");
    const engine::Json* days = gameplay ? gameplay->Find("cu_lp_days") : nullptr;
    if (days == nullptr) return kDefaultDays;
    return fields::Int32(*days).value_or(0);
}

}  // namespace zentorra::storage
