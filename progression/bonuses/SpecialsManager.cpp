/*
 * Keeps a schedule of one special per local day in the preference store, as a current entry and a
 * queue of later days. IsActive drives it: it compares the cached entry with today, falls back on
 * the stored one, and otherwise has ProgressQueue take today's entry from the queue. ProgressQueue
 * then tops the queue up or replaces it, and makes a new schedule when the queue holds nothing
 * usable for today. Specials are drawn when a day is scheduled, not when it arrives, and a
 * notification is posted for each at the same time.
 */
#include "progression/bonuses/SpecialsManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <span>

#include "app/DateTimeCheat.h"
#include "app/player/AdsWrapper.h"
#include "appui/screens/LocalizedText.h"
#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "engine/random/Random.h"
#include "engine/storage/Prefs.h"
#include "engine/time/Clock.h"
#include "progression/features/FeatureLocker.h"
#include "services/LocalNotificationsPlugin.h"

namespace zentorra {
namespace {

// The in-memory copy of the stored current entry. Empty means either that nothing has been loaded
// yet or that no entry for today was found.
struct HappyHourCache {
    std::optional<SpecialsManager::HappyHour> current;
};

// Without a feature locker in the scene the feature counts as open.
bool FeatureOpen() {
    return FeatureLocker::Instance() == nullptr ||
           FeatureLocker::IsFeatureUnlocked(SpecialsManager::happy_hour_feature, 1);
}

// The draw list of the player's kind, asked afresh each time: a player who pays moves to the
// purchaser list at the next advance.
std::span<const std::string_view> PlayerSpecials() {
    if (AdsWrapper::IsPurchaser()) return SpecialsManager::vip_specials;
    return SpecialsManager::regular_specials;
}

engine::Prefs& Store() {
    return engine::Prefs::Current();
}

std::optional<SpecialsManager::HappyHour> StoredCurrent() {
    // The default "{}" makes a missing key parse as an empty object, which returns nothing further
    // down without the warning meant for damaged text.
    const std::string text = Store().GetString(SpecialsManager::current_happy_hour_key, "{}");
    const auto parsed = engine::Json::Parse(text);
    if (!parsed || !parsed->IsObject()) {
        engine::log::Warning(fmt::format("Happy hour: \"{}\" is not an entry, dropped",
                                         SpecialsManager::current_happy_hour_key));
        return std::nullopt;
    }
    if (parsed->AsObject()->empty()) return std::nullopt;
    return SpecialsManager::HappyHour::FromJson(*parsed);
}

}  // namespace

engine::Json SpecialsManager::HappyHour::ToJson() const {
    return engine::JsonObject{{"id", id}, {"starting", starting.ToString()}};
}

std::optional<SpecialsManager::HappyHour> SpecialsManager::HappyHour::FromJson(
    const engine::Json& entry) {
    const engine::Json* id = entry.Find("id");
    const engine::Json* starting = entry.Find("starting");
    // A missing key, a value that is not text and a date that does not parse all become an empty
    // optional, so the one test below covers them.
    const auto idText = id != nullptr ? id->AsString() : std::nullopt;
    const auto startingText = starting != nullptr ? starting->AsString() : std::nullopt;
    const auto when = startingText ? engine::DateTime::Parse(*startingText) : std::nullopt;
    if (!idText || !when) {
        engine::log::Warning(fmt::format("Happy hour: damaged entry {} dropped", entry.Write()));
        return std::nullopt;
    }
    return HappyHour{std::string(*idText), *when};
}

engine::DateTime SpecialsManager::LocalNow() {
    return DateTimeCheat::UtcNow() + engine::Clock::Current().LocalOffset();
}

// Compares calendar fields rather than elapsed time: 00:05 and 23:50 of one day match, while 23:50
// and 00:05 of the next day do not, though only 15 minutes apart.
bool SpecialsManager::TimesMatch(engine::DateTime a, engine::DateTime b) {
    return a.Year() == b.Year() && a.Month() == b.Month() && a.Day() == b.Day();
}

bool SpecialsManager::IsActive(std::string_view hhId) {
    if (!FeatureOpen()) return false;
    HappyHourCache* cache = engine::StaticState<HappyHourCache>();
    if (cache == nullptr) return false;
    const engine::DateTime today = LocalNow();
    const auto isToday = [&] {
        return cache->current && TimesMatch(cache->current->starting, today);
    };
    if (!isToday()) {
        // The store is read only when nothing is cached. A cached entry of an earlier day goes
        // straight to the advance, since ProgressQueue sets the cache and the stored entry
        // together.
        if (!cache->current) cache->current = StoredCurrent();
        // One advance per call, making at most one new queue: a schedule that still has no
        // entry for today answers false now and is tried again at the next call.
        if (!isToday()) ProgressQueue(true);
    }
    // Tested again because the load or the advance above may have replaced or cleared the cached
    // entry.
    return isToday() && cache->current->id == hhId;
}

std::optional<SpecialsManager::HappyHour> SpecialsManager::GetCurrentHappyHour() {
    const HappyHourCache* cache = engine::StaticState<HappyHourCache>();
    if (cache == nullptr) return std::nullopt;
    // "none" is in neither draw list, so the answer is of no interest; the call is made to load or
    // advance the schedule.
    if (!cache->current) IsActive("none");
    return cache->current;
}

std::vector<std::string> SpecialsManager::GetAllHappyHours() {
    // Runs even when an entry is cached, so that after midnight the schedule has moved on before
    // the current entry and the queue are read.
    IsActive("none");
    std::vector<std::string> ids;
    if (const auto current = GetCurrentHappyHour()) ids.push_back(current->id);
    for (const HappyHour& entry : ReadQueue()) ids.push_back(entry.id);
    return ids;
}

// Takes entries off the front until one is dated today and still in the player's draw list,
// dropping the others. With Monday current and Tuesday to Monday queued, a first call on Thursday
// drops Tuesday and Wednesday, takes Thursday and leaves four entries to be topped up to seven.
void SpecialsManager::ProgressQueue(bool mayMakeNewQueue) {
    HappyHourCache* cache = engine::StaticState<HappyHourCache>();
    if (cache == nullptr) return;
    // The old entry goes from both store and cache first, so a queue without an entry for today
    // leaves no outdated special behind.
    Store().DeleteKey(current_happy_hour_key);
    cache->current.reset();
    std::vector<HappyHour> list = ReadQueue();
    const engine::DateTime today = LocalNow();
    while (!list.empty()) {
        HappyHour entry = list.front();
        list.erase(list.begin());
        if (!TimesMatch(entry.starting, today) || !BelongsToQueue(entry.id)) continue;
        Store().SetString(current_happy_hour_key, entry.ToJson().Write());
        cache->current = std::move(entry);
        // ProcessExistingList continues from the last entry's date and so needs a list that is not
        // empty.
        if (list.empty()) {
            ScheduleAdvanceHappyHours();
        } else {
            ProcessExistingList(std::move(list));
        }
        // Writes out the current entry together with the queue, which ProcessExistingList changes
        // without flushing.
        Store().Flush();
        return;
    }
    // ScheduleNewHappyHours calls back with false, which keeps the two methods from calling each
    // other without end.
    if (mayMakeNewQueue) ScheduleNewHappyHours();
}

// Starts at today (i = 0), so the queue first covers today to today + 6. The closing ProgressQueue
// call then moves today's entry into the current slot and tops the queue up with today + 7.
void SpecialsManager::ScheduleNewHappyHours() {
    LocalNotificationsPlugin::KillNotification(NotificationType::HAPPY_HOUR, notification_tag);
    const engine::DateTime now = LocalNow();
    std::vector<HappyHour> list;
    for (int i = 0; i < happyHoursInAdvance; ++i) {
        list.push_back({GetRandomHH(), now.AddDays(i)});
        PostNotification(list.back());
    }
    WriteQueue(list);
    Store().Flush();
    ProgressQueue(false);
}

// Starts at tomorrow (i = 1) because today's entry has already been taken as current; the seven
// entries cover today + 1 to today + 7. The old notifications are cancelled first, since they
// announce the specials being replaced.
void SpecialsManager::ScheduleAdvanceHappyHours() {
    LocalNotificationsPlugin::KillNotification(NotificationType::HAPPY_HOUR, notification_tag);
    const engine::DateTime now = LocalNow();
    std::vector<HappyHour> list;
    for (int i = 1; i <= happyHoursInAdvance; ++i) {
        list.push_back({GetRandomHH(), now.AddDays(i)});
        PostNotification(list.back());
    }
    WriteQueue(list);
    Store().Flush();
}

void SpecialsManager::ProcessExistingList(std::vector<HappyHour> list) {
    // One id outside the player's list replaces the whole queue. Only "bonus_each_2_hours" is
    // missing from the purchaser list, so a queue holding it is redrawn once the player counts as
    // a purchaser, while a change the other way keeps the queue.
    if (!ListBelongsToUser(list)) {
        ScheduleAdvanceHappyHours();
        return;
    }
    // New days are counted from the last queued day, not from today, which keeps the dates
    // consecutive: with Friday to Monday left, missing is 3 and Tuesday, Wednesday and Thursday
    // are added. A full list gives 0 and adds nothing.
    const engine::DateTime last = list.back().starting;
    const int missing = happyHoursInAdvance - static_cast<int>(list.size());
    for (int k = 1; k <= missing; ++k) {
        list.push_back({GetRandomHH(), last.AddDays(k)});
        PostNotification(list.back());
    }
    WriteQueue(list);
}

bool SpecialsManager::ListBelongsToUser(const std::vector<HappyHour>& list) {
    return std::all_of(list.begin(), list.end(),
                       [](const HappyHour& entry) { return BelongsToQueue(entry.id); });
}

bool SpecialsManager::BelongsToQueue(std::string_view id) {
    const auto ids = PlayerSpecials();
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// The index relies on Range leaving out its upper bound, so eight ids give 0 to 7. Draws are
// independent, and the same special may fall on successive days.
std::string SpecialsManager::GetRandomHH() {
    const auto ids = PlayerSpecials();
    return std::string(
        ids[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(ids.size())))]);
}

void SpecialsManager::PostNotification(const HappyHour& entry) {
    // The time of day is dropped before nine hours are added, and the offset is then taken off to
    // get UTC: with an offset of +2 hours, 09:00 local is posted as 07:00.
    const engine::DateTime nineLocal = entry.starting.Date() + std::chrono::hours{9};
    const engine::DateTime utc = nineLocal - engine::Clock::Current().LocalOffset();
    LocalNotificationsPlugin::PostNotification(NotificationType::HAPPY_HOUR, utc,
                                               notification_title, LocalizedText(entry.id, ""),
                                               notification_tag);
}

std::vector<SpecialsManager::HappyHour> SpecialsManager::ReadQueue() {
    const auto parsed = engine::Json::Parse(Store().GetString(happy_hour_queue_key, "[]"));
    std::vector<HappyHour> list;
    if (!parsed || !parsed->IsArray()) {
        engine::log::Warning(
            fmt::format("Happy hour: \"{}\" is not a list, dropped", happy_hour_queue_key));
        return list;
    }
    for (const engine::Json& item : *parsed->AsArray()) {
        // A damaged entry is left out by itself; the rest of the queue survives in its order.
        if (auto entry = HappyHour::FromJson(item)) list.push_back(std::move(*entry));
    }
    return list;
}

// Replaces the whole stored queue and leaves the flush to the callers.
void SpecialsManager::WriteQueue(const std::vector<HappyHour>& list) {
    engine::JsonArray array;
    for (const HappyHour& entry : list) array.push_back(entry.ToJson());
    Store().SetString(happy_hour_queue_key, engine::Json(std::move(array)).Write());
}

}  // namespace zentorra
