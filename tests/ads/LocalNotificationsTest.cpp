#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "ads/ScheduleNotificationManager.h"
#include "app/AppTestSupport.h"
#include "platform/LocalNotifications.h"
#include "services/LocalNotificationsPlugin.h"
#include "services/PushNotifier.h"

namespace zentorra {
namespace {

using std::chrono::hours;
using Type = NotificationType;

// Two hours east of UTC, whatever the machine's zone.
constexpr std::chrono::seconds kOffset = hours(2);

class LocalNotificationsTest : public testing::AppFixture {
protected:
    LocalNotificationsTest() { clock().SetLocalOffset(kOffset); }
    static engine::DateTime Local(const char* text) {
        return *engine::DateTime::Parse(text) - kOffset;
    }
    static std::string LocalText(engine::DateTime utc) { return (utc + kOffset).ToString(); }
    static const std::vector<platform::LocalNotifications::Scheduled>& Pending() {
        return platform::LocalNotifications::Pending();
    }
};

TEST_F(LocalNotificationsTest, TheNightShiftMovesNightTimesToTheMorningInTheLocalZone) {
    const std::pair<const char*, const char*> cases[] = {
        {"2024-03-14T23:15:00Z", "2024-03-15T08:15:00Z"},
        {"2024-03-14T21:59:00Z", "2024-03-14T21:59:00Z"},
        {"2024-03-14T22:00:00Z", "2024-03-15T09:00:00Z"},
        {"2024-03-14T08:00:00Z", "2024-03-14T09:00:00Z"},
        {"2024-03-14T22:30:00Z", "2024-03-15T08:30:00Z"},
        {"2024-03-15T03:10:00Z", "2024-03-15T08:10:00Z"},
        {"2024-03-14T12:00:00Z", "2024-03-14T12:00:00Z"},
    };
    for (const auto& [proposed, sent] : cases) {
        EXPECT_EQ(LocalText(LocalNotificationsPlugin::OfficeHours(Local(proposed))),
                  engine::DateTime::Parse(sent)->ToString())
            << proposed;
    }
}

TEST_F(LocalNotificationsTest, AllOffSurvivesARestartOfTheStoreForTheStoredTypesOnly) {
    const auto path = dataDir.Path() / "prefs.sqlite";
    {
        engine::Prefs::Scoped store(engine::Prefs::Open(path));
        engine::HeadlessWorld run;
        platform::LocalNotifications::Schedule(
            {static_cast<int>(Type::HAPPY_HOUR), Local("2024-03-15T12:00:00Z"), "", "", "", 0, 0});
        LocalNotificationsPlugin::DisableNotifications();
        for (int type = 0; type <= 8; ++type) {
            EXPECT_FALSE(LocalNotificationsPlugin::IsNotificationEnabled(static_cast<Type>(type)))
                << type;
        }
        EXPECT_TRUE(Pending().empty()) << "switching off cancels";
    }
    engine::Prefs::Scoped store(engine::Prefs::Open(path));
    engine::HeadlessWorld restarted;
    for (int type = 1; type <= 6; ++type) {
        EXPECT_FALSE(LocalNotificationsPlugin::IsNotificationEnabled(static_cast<Type>(type)))
            << type;
    }
    for (const Type type : {Type::ALL, Type::NEW_MACHINE, Type::DAILY_REMINDER}) {
        EXPECT_TRUE(LocalNotificationsPlugin::IsNotificationEnabled(type))
            << static_cast<int>(type);
    }
    EXPECT_FALSE(LocalNotificationsPlugin::AllOn());
    LocalNotificationsPlugin::EnableNotifications();
    EXPECT_TRUE(LocalNotificationsPlugin::AllOn());
}

TEST_F(LocalNotificationsTest, RemindersAreScheduledOncePer24HoursOnDaysTwoToFiveByDay) {
    ScheduleNotificationManager::scheduleLocalNotifications(Type::DAILY_REMINDER);
    ASSERT_EQ(Pending().size(), 4u);
    const engine::DateTime todayLocal = (clock().UtcNow() + kOffset).Date();
    for (std::size_t day = 0; day < 4; ++day) {
        const engine::DateTime local = Pending()[day].when + kOffset;
        EXPECT_EQ(local.Date(), todayLocal + hours(24 * (2 + static_cast<int>(day)))) << day;
        EXPECT_GE(local.Hour(), 9);
        EXPECT_LT(local.Hour(), 18);
        EXPECT_NE(Pending()[day].message, "HELP YOUR CLUB! Collect your bonus now!")
            << "the club-only row is out while clubs are locked";
    }
    const auto first = Pending()[0].when;
    clock().Advance(hours(23));
    ScheduleNotificationManager::scheduleLocalNotifications(Type::DAILY_REMINDER);
    ASSERT_EQ(Pending().size(), 4u);
    EXPECT_EQ(Pending()[0].when, first) << "within 24 h nothing is scheduled again";
    clock().Advance(hours(2));
    ScheduleNotificationManager::scheduleLocalNotifications(Type::DAILY_REMINDER);
    ASSERT_EQ(Pending().size(), 4u) << "the pending ones replaced";
    EXPECT_NE(Pending()[0].when, first);
}

TEST_F(LocalNotificationsTest, AnUnreadableLastScheduleCountsAsNever) {
    prefs().SetString(ScheduleNotificationManager::kLastScheduleKey, "14/03/2024 25:99");
    EXPECT_EQ(ScheduleNotificationManager::LastSchedule(), engine::DateTime::MinValue);
    ScheduleNotificationManager::scheduleLocalNotifications(Type::DAILY_REMINDER);
    EXPECT_EQ(Pending().size(), 4u);
    EXPECT_EQ(ScheduleNotificationManager::LastSchedule(), clock().UtcNow());
}

TEST_F(LocalNotificationsTest, SwitchedOffRemindersAreNotScheduled) {
    LocalNotificationsPlugin::DisableNotification(Type::DAILY_REMINDER);
    ScheduleNotificationManager::scheduleLocalNotifications(Type::DAILY_REMINDER);
    EXPECT_TRUE(Pending().empty());
}

TEST_F(LocalNotificationsTest, TheDebugQueueLeavesTheClubRowOutWhileClubsAreLocked) {
    ScheduleNotificationManager::QueueAllNotifications();
    ASSERT_EQ(Pending().size(), 3u);
    EXPECT_EQ(Pending()[2].message, "Can you beat your HIGH SCORE? Try it now!");
    EXPECT_EQ((Pending()[2].when + kOffset).Date(), (clock().UtcNow() + kOffset).Date() + hours(72))
        << "the skipped row still counts a day";
}

TEST_F(LocalNotificationsTest, ASwitchTurnsItsTypeOrEveryTypeOnAndOff) {
    engine::log::Capture log;
    auto& happy = world.Spawn<PushNotifier>("HappyHourSwitch");
    happy.PushType = Type::HAPPY_HOUR;
    auto& all = world.Spawn<PushNotifier>("AllSwitch");
    happy.NotifyOff();
    EXPECT_FALSE(LocalNotificationsPlugin::IsNotificationEnabled(Type::HAPPY_HOUR));
    EXPECT_TRUE(LocalNotificationsPlugin::IsNotificationEnabled(Type::BONUS_CREDITS));
    EXPECT_EQ(prefs().GetInt("player_notification_6"), 1);
    EXPECT_TRUE(log.Contains("NOTIFY HAPPY_HOUR TURNED OFF"));
    all.NotifyOff();
    EXPECT_FALSE(LocalNotificationsPlugin::IsNotificationEnabled(Type::NEW_MACHINE));
    all.NotifyOn();
    EXPECT_TRUE(LocalNotificationsPlugin::AllOn());
    EXPECT_TRUE(log.Contains("Changing HAPPY_HOUR to True"));
}

}  // namespace
}  // namespace zentorra
