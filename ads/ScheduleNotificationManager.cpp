/*
 * Queues the daily reminders through the notifications plugin. At start-up the component
 * initializes the plugin and then asks for a scheduling, which goes ahead only when the time kept
 * in the preferences is at least 24 hours old. The normal path draws its rows at random, while the
 * debug queue posts them in table order and leaves the stored time alone.
 */
#include "ads/ScheduleNotificationManager.h"

#include <chrono>

#include "app/App.h"
#include "app/DateTimeCheat.h"
#include "app/config/ApplicationConfig.h"
#include "appui/screens/LocalizedText.h"
#include "engine/random/RandomSet.h"
#include "engine/storage/Prefs.h"
#include "progression/features/FeatureLocker.h"

namespace zentorra {
namespace {

// Index in kRows of the row marked onlyClubMember. The draw tests this index and the debug queue
// tests the flag, so moving that row means changing both.
constexpr int kClubRow = 2;

bool ClubsUnlocked() {
    return FeatureLocker::IsFeatureUnlocked("CLUBS", 8);
}

std::string Message(const ScheduleNotificationManager::Row& row) {
    return LocalizedText(row.messageKey, row.fallback);
}

}  // namespace

const ScheduleNotificationManager::Row ScheduleNotificationManager::kRows[4] = {
    {"NM_DAILY_2", "Don\u2019t waste your FREE CREDITS! Play NOW!", false},
    {"NM_DAILY_3", "FREE CREDITS: Have you collected yours?", false},
    {"NM_DAILY_4", "HELP YOUR CLUB! Collect your bonus now!", true},
    {"NM_DAILY_5", "Can you beat your HIGH SCORE? Try it now!", false},
};

engine::DateTime ScheduleNotificationManager::LastSchedule() {
    const std::string text = engine::Prefs::Current().GetString(kLastScheduleKey, "");
    return engine::DateTime::Parse(text).value_or(engine::DateTime::MinValue);
}

void ScheduleNotificationManager::scheduleLocalNotifications(NotificationType type) {
    const engine::DateTime now = DateTimeCheat::UtcNow();
    if (now - LastSchedule() < std::chrono::hours(24)) return;
    auto& prefs = engine::Prefs::Current();
    // Stored before the enabled check, so a run that finds notifications off also starts a new 24
    // hours.
    prefs.SetString(kLastScheduleKey, now.ToString());
    prefs.Flush();
    LocalNotificationsPlugin::KillNotification(type);
    if (!LocalNotificationsPlugin::IsNotificationEnabled(type)) return;
    const bool clubs = ClubsUnlocked();
    RandomSet rows;
    // With clubs locked only rows 0, 1 and 3 are in the set, fewer than the four rolls below, so a
    // row must be able to come up again.
    rows.replacement = true;
    for (int row = 0; row < 4; ++row) {
        if (row != kClubRow || clubs) rows.add(row, 1);
    }
    for (int reminder = 0; reminder < 4; ++reminder) {
        const int row = rows.roll();
        // initAtDay is 2, so the four reminders are based 24 * 2 = 48, then 72, 96 and 120 hours
        // from now.
        LocalNotificationsPlugin::PostRandomizedNotification(
            type, now + std::chrono::hours(24 * (initAtDay + reminder)), Message(kRows[row]));
    }
}

void ScheduleNotificationManager::QueueAllNotifications() {
    LocalNotificationsPlugin::KillNotification(NotificationType::DAILY_REMINDER);
    const engine::DateTime now = DateTimeCheat::UtcNow();
    const bool clubs = ClubsUnlocked();
    for (int row = 0; row < 4; ++row) {
        // A skipped row leaves its day empty: with clubs locked, reminders go to 0, 24 and 72
        // hours from now and none to 48.
        if (kRows[row].onlyClubMember && !clubs) continue;
        LocalNotificationsPlugin::PostRandomizedNotification(NotificationType::DAILY_REMINDER,
                                                             now + std::chrono::hours(24 * row),
                                                             Message(kRows[row]));
    }
}

LocalNotificationsComponent::LocalNotificationsComponent(std::string gameName,
                                                         std::string gameObjectName)
    : AppComponent(std::move(gameName), std::move(gameObjectName)) {
    SetComponentName("LocalNotificationsComponent");
}

void LocalNotificationsComponent::initializeOnMainThread() {
    // A product that names no game for its components titles them with the configuration's.
    const ApplicationConfig* config = App::Config();
    LocalNotificationsPlugin::Initialize(
        !gameName().empty() || config == nullptr ? gameName() : config->gameName, true);
    ScheduleNotificationManager::scheduleLocalNotifications(NotificationType::DAILY_REMINDER);
}

}  // namespace zentorra
