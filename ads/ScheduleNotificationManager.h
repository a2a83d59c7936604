#pragma once
// The daily reminders: at most one scheduling per 24 hours, four reminders drawn (with
// replacement) from the reminder rows for days 2 to 5 from now, each at a random time between
// 09:00 and 18:00 local. While the "CLUBS" feature is locked the club-only row is left out of
// the draw (and of the debug queue).

#include <string>

#include "app/AppComponent.h"
#include "engine/time/DateTime.h"
#include "services/LocalNotificationsPlugin.h"

namespace zentorra {

class ScheduleNotificationManager {
public:
    static constexpr const char* kLastScheduleKey = "notifications_lastschedule";
    static constexpr int initAtDay = 2;

    struct Row {
        const char* messageKey;
        const char* fallback;
        bool onlyClubMember;
    };
    static const Row kRows[4];

    static void scheduleLocalNotifications(NotificationType type);
    // The debug tools' queue: every row in order, a day apart from today.
    static void QueueAllNotifications();
    // The stored time of the last scheduling, read leniently; never when unreadable.
    static engine::DateTime LastSchedule();
};

// Sets up local notifications and schedules the daily reminders.
class LocalNotificationsComponent : public AppComponent {
public:
    LocalNotificationsComponent(std::string gameName, std::string gameObjectName);
    bool RunInMainThread() const override { return true; }
    void initializeOnMainThread() override;
};

}  // namespace zentorra
