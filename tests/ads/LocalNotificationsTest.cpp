/*
 * Checks how game notifications are turned into calls of the platform plugin, when they are sent
 * and which switches hold them back. Posts go through LocalNotificationsPlugin, which moves night
 * times to the morning and passes strings on; the tests read those strings back, together with the
 * list of pending notifications. The reminder scheduler, the launch component and the switch
 * objects are tested on top of that service. Switches and the last schedule live in the
 * preferences, while the clock has a fixed local offset, so results do not depend on the machine.
 * A new HeadlessWorld starts without the plugin, which several tests use to play a fresh launch.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "ads/AdsInstall.h"
#include "ads/ScheduleNotificationManager.h"
#include "app/AppTestSupport.h"
#include "app/tracking/TrackerManager.h"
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
    // Reads the text as local wall-clock time in spite of its Z and returns the UTC instant: 20:00
    // becomes 18:00 UTC. The text must parse, as the result is dereferenced unchecked.
    static engine::DateTime Local(const char* text) {
        return *engine::DateTime::Parse(text) - kOffset;
    }
    // The reverse of Local, for comparing wall-clock times as text.
    static std::string LocalText(engine::DateTime utc) { return (utc + kOffset).ToString(); }
    static const std::vector<platform::LocalNotifications::Scheduled>& Pending() {
        return platform::LocalNotifications::Pending();
    }
    // What a start of the app does: the plugin is there and the service set up.
    static void Launch() {
        // The plugin has to be there first: set up without it, the service stays unavailable.
        platform::LocalNotifications::Install();
        LocalNotificationsPlugin::Initialize("Brevanto", true);
    }
    static std::vector<std::string> LastWire(const std::string& method) {
        const auto& calls = platform::LocalNotifications::Calls();
        // Searches from the newest call backwards, so earlier posts of the same test do not get in
        // the way.
        for (auto call = calls.rbegin(); call != calls.rend(); ++call) {
            if (call->method == method) return call->strings;
        }
        // No such call: the empty list differs from any expected wire text and fails the
        // comparison.
        return {};
    }
    static std::size_t WireCount(const std::string& method) {
        const auto& calls = platform::LocalNotifications::Calls();
        return static_cast<std::size_t>(std::count_if(
            calls.begin(), calls.end(), [&](const auto& call) { return call.method == method; }));
    }
};

TEST_F(LocalNotificationsTest, APostGoesOutAsNineStringsAfterTheNightShift) {
    // Texts come from this hook by key. Just the egg message has one, which the first row picks up
    // by posting without a message.
    LocalNotificationsHooks::Current().localize = [](const std::string& key) {
        return key == "NM_EGG" ? std::string("Your egg hatched!") : std::string();
    };
    // The delays in the table count from this moment, 20:00 local, and the clock stands still
    // while the rows run.
    clock().SetUtcNow(Local("2024-03-14T20:00:00Z"));
    using Strings = std::vector<std::string>;
    struct Case {
        const char* name;
        std::function<void()> post;
        Strings wire;
    };
    // The fourth string is the delay in seconds. 21:00 is 3600 away; 23:15 moves to 08:15, 12 h 15
    // min away, so 44100; 09:00 the next day is 13 h away, so 46800. 19:00 has passed and gives 0,
    // not a negative delay. The fifth and sixth tell whether it repeats and after how many
    // seconds: 604800 is a week, 86400 a day. Without a title the game's name is sent.
    const Case cases[] = {
        {"defaults: the game's name, the type's message, no extra data",
         [] {
             LocalNotificationsPlugin::PostNotification(Type::EGG_HATCH,
                                                        Local("2024-03-14T21:00:00Z"));
         },
         {"4", "Brevanto", "Your egg hatched!", "3600", "false", "0", "", "", "0"}},
        {"at night: 23:15 goes out at 08:15",
         [] {
             LocalNotificationsPlugin::PostNotification(Type::BONUS_CREDITS,
                                                        Local("2024-03-14T23:15:00Z"), "Bonus!");
         },
         {"1", "Brevanto", "Bonus!", "44100", "false", "0", "", "", "0"}},
        {"a title, extra data as JSON text and a weekly repeat",
         [] {
             LocalNotificationsPlugin::PostNotification(
                 Type::HAPPY_HOUR, Local("2024-03-15T09:00:00Z"), "HAPPY FRIDAY!", "Come in",
                 "friday_gift", NotificationInterval::WEEKLY);
         },
         {"6", "HAPPY FRIDAY!", "Come in", "46800", "true", "604800", "\"friday_gift\"", "", "0"}},
        {"a priority",
         [] {
             LocalNotificationsPlugin::PostNotification(
                 Type::NEW_MACHINE, Local("2024-03-14T20:30:00Z"), "New!",
                 NotificationInterval::DAILY, NotificationPriority::HIGH);
         },
         {"7", "Brevanto", "New!", "1800", "true", "86400", "", "", "1"}},
        {"a time already past goes out at once",
         [] {
             LocalNotificationsPlugin::PostNotification(Type::EGG_HATCH,
                                                        Local("2024-03-14T19:00:00Z"), "Late");
         },
         {"4", "Brevanto", "Late", "0", "false", "0", "", "", "0"}},
    };
    for (const Case& c : cases) {
        c.post();
        EXPECT_EQ(LastWire("postNotification"), c.wire) << c.name;
    }
    // Both egg rows are still there, since that type may be pending more than once. The indexes
    // below follow the order of posting.
    EXPECT_EQ(Pending().size(), std::size(cases));
    EXPECT_EQ(Pending()[1].when, Local("2024-03-15T08:15:00Z"));
    // On the wire the text was in JSON quotes; the pending entry holds it without them.
    EXPECT_EQ(Pending()[2].extraData, "friday_gift");
}

TEST_F(LocalNotificationsTest, ASingleInstancedTypeKeepsOnlyItsLatestNotification) {
    // The second post cancels the first before it is added. Both egg posts stay, which makes three
    // pending in all.
    LocalNotificationsPlugin::PostNotification(Type::COUPON_EXPIRATION,
                                               Local("2024-03-15T12:00:00Z"), "first");
    LocalNotificationsPlugin::PostNotification(Type::COUPON_EXPIRATION,
                                               Local("2024-03-15T13:00:00Z"), "second");
    LocalNotificationsPlugin::PostNotification(Type::EGG_HATCH, Local("2024-03-15T12:00:00Z"),
                                               "one");
    LocalNotificationsPlugin::PostNotification(Type::EGG_HATCH, Local("2024-03-15T13:00:00Z"),
                                               "two");
    ASSERT_EQ(Pending().size(), 3u);
    EXPECT_EQ(Pending()[0].message, "second");
    EXPECT_EQ(LastWire("cancelNotification"), (std::vector<std::string>{"2", "Brevanto", "", "0"}));
    // One cancel per coupon post: the first one cancels too, although nothing of its type is
    // pending yet.
    EXPECT_EQ(WireCount("cancelNotification"), 2u)
        << "only the single-instanced posts cancel first";
    LocalNotificationsPlugin::KillNotification(Type::EGG_HATCH);
    EXPECT_EQ(LastWire("cancelNotification"), (std::vector<std::string>{"4", "Brevanto", "", "1"}));
    // Killing by type removes both egg notifications at once and leaves the coupon.
    EXPECT_EQ(Pending().size(), 1u);
}

TEST_F(LocalNotificationsTest, ATaggedCancelLeavesTheOthersOfItsType) {
    // The two posts share type and time and differ in their extra data, so that alone decides
    // which one the cancel removes.
    LocalNotificationsPlugin::PostNotification(Type::HAPPY_HOUR, Local("2024-03-15T12:00:00Z"), "",
                                               "a", "happy_hour");
    LocalNotificationsPlugin::PostNotification(Type::HAPPY_HOUR, Local("2024-03-15T12:00:00Z"), "",
                                               "b", "friday_gift");
    LocalNotificationsPlugin::KillNotification(Type::HAPPY_HOUR, "happy_hour");
    ASSERT_EQ(Pending().size(), 1u);
    EXPECT_EQ(Pending()[0].extraData, "friday_gift");
}

TEST_F(LocalNotificationsTest, SwitchingEveryTypeGoesThroughThePluginAndIsRecorded) {
    // Needed before the switches are used, so that their changes are passed on to the trackers.
    InstallAdsHooks();
    auto tracker = std::make_shared<testing::RecordingTracker>(
        std::vector<std::string>{Events::NOTIFICATAION_ALL});
    // TrackerManager is shared, so the tracker is removed again below. The test holds its own
    // reference, and the recorded events can still be read after that.
    TrackerManager::Instance().addTracker(tracker);
    LocalNotificationsPlugin::DisableNotifications();
    // Posted between the two switches: it has to be dropped, not kept until notifications are on
    // again.
    LocalNotificationsPlugin::PostNotification(Type::NEW_MACHINE, Local("2024-03-15T12:00:00Z"),
                                               "New!");
    EXPECT_TRUE(Pending().empty()) << "every type off";
    LocalNotificationsPlugin::EnableNotifications();
    TrackerManager::Instance().removeTracker(tracker);
    EXPECT_EQ(WireCount("disableNotifications"), 1u);
    EXPECT_EQ(WireCount("enableNotifications"), 1u);
    EXPECT_THAT(
        tracker->events,
        ::testing::ElementsAre("All notification changed {\"AllNotificationsChanged\":false}",
                               "All notification changed {\"AllNotificationsChanged\":true}"));
}

TEST_F(LocalNotificationsTest, WithoutThePluginNothingIsSentButTheSwitchesStillWork) {
    // Covers the fixture's world for the rest of the test and has no plugin installed.
    engine::HeadlessWorld bare;
    LocalNotificationsPlugin::Initialize("Brevanto", true);
    EXPECT_FALSE(LocalNotificationsPlugin::Available());
    LocalNotificationsPlugin::PostNotification(Type::EGG_HATCH, Local("2024-03-15T12:00:00Z"),
                                               "egg");
    LocalNotificationsPlugin::DisableNotifications();
    LocalNotificationsPlugin::DisableNotification(Type::EGG_HATCH);
    EXPECT_TRUE(platform::LocalNotifications::Calls().empty());
    // A stored 1 means switched off. The key ends in the type's number, 4 for the egg, the same
    // number that is sent on the wire.
    EXPECT_EQ(prefs().GetInt("player_notification_4"), 1);
    EXPECT_FALSE(LocalNotificationsPlugin::AllOn());
}

TEST_F(LocalNotificationsTest, TheNightShiftMovesNightTimesToTheMorningInTheLocalZone) {
    // Night runs from 22:00, while 21:59 stays as it is. A night time with minutes keeps them and
    // moves to the hour of 8: 23:15 to 08:15, 03:10 to 08:10. On the full hour it moves to 09:00,
    // as 22:00 and 08:00 do. Late evening goes to the next day, early morning stays on its own.
    // The decision is made on local time: 22:00 here is 20:00 UTC, which would not be moved if it
    // were read as it stands.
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
    // A file on disk, because the switches must be read back by a second store after the first has
    // been closed.
    const auto path = dataDir.Path() / "prefs.sqlite";
    {
        // Declared before the world, so the world is gone before its store closes at the end of
        // the block.
        engine::Prefs::Scoped store(engine::Prefs::Open(path));
        engine::HeadlessWorld run;
        Launch();
        LocalNotificationsPlugin::PostNotification(Type::HAPPY_HOUR, Local("2024-03-15T12:00:00Z"));
        ASSERT_EQ(Pending().size(), 1u);
        LocalNotificationsPlugin::DisableNotifications();
        // In the running app all nine types answer off, including those whose switch will not
        // outlast the restart.
        for (int type = 0; type <= 8; ++type) {
            EXPECT_FALSE(LocalNotificationsPlugin::IsNotificationEnabled(static_cast<Type>(type)))
                << type;
        }
        EXPECT_TRUE(Pending().empty()) << "switching off cancels";
    }
    engine::Prefs::Scoped store(engine::Prefs::Open(path));
    engine::HeadlessWorld restarted;
    Launch();
    // Types 1 to 6 are restored from the file. The three checked next lie outside that range and
    // come back on, so AllOn has to look at the stored ones to answer false.
    for (int type = 1; type <= 6; ++type) {
        EXPECT_FALSE(LocalNotificationsPlugin::IsNotificationEnabled(static_cast<Type>(type)))
            << type;
    }
    for (const Type type : {Type::ALL, Type::NEW_MACHINE, Type::DAILY_REMINDER}) {
        EXPECT_TRUE(LocalNotificationsPlugin::IsNotificationEnabled(type))
            << static_cast<int>(type);
    }
    EXPECT_FALSE(LocalNotificationsPlugin::AllOn());
    // Switching on has to undo the stored state as well as the running one.
    LocalNotificationsPlugin::EnableNotifications();
    EXPECT_TRUE(LocalNotificationsPlugin::AllOn());
}

TEST_F(LocalNotificationsTest, RemindersAreScheduledOncePer24HoursOnDaysTwoToFiveByDay) {
    ScheduleNotificationManager::scheduleLocalNotifications(Type::DAILY_REMINDER);
    ASSERT_EQ(Pending().size(), 4u);
    // Cut to the local date, since the days are counted in local time; close to midnight the UTC
    // date would be another one.
    const engine::DateTime todayLocal = (clock().UtcNow() + kOffset).Date();
    for (std::size_t day = 0; day < 4; ++day) {
        const engine::DateTime local = Pending()[day].when + kOffset;
        // Entry 0 falls two days from today and entry 3 five days, one reminder a day with none
        // today or tomorrow. The hour may be any from 9 to 17.
        EXPECT_EQ(local.Date(), todayLocal + hours(24 * (2 + static_cast<int>(day)))) << day;
        EXPECT_GE(local.Hour(), 9);
        EXPECT_LT(local.Hour(), 18);
        EXPECT_NE(Pending()[day].message, "HELP YOUR CLUB! Collect your bonus now!")
            << "the club-only row is out while clubs are locked";
    }
    // A copy of the time, kept because the pending list is replaced further down.
    const auto first = Pending()[0].when;
    clock().Advance(hours(23));
    ScheduleNotificationManager::scheduleLocalNotifications(Type::DAILY_REMINDER);
    ASSERT_EQ(Pending().size(), 4u);
    EXPECT_EQ(Pending()[0].when, first) << "within 24 h nothing is scheduled again";
    // 25 h after the first schedule, so the 24 h have passed. The count stays at 4 because the old
    // reminders are cancelled first, and the new ones start from a later day.
    clock().Advance(hours(2));
    ScheduleNotificationManager::scheduleLocalNotifications(Type::DAILY_REMINDER);
    ASSERT_EQ(Pending().size(), 4u) << "the pending ones replaced";
    EXPECT_NE(Pending()[0].when, first);
}

TEST_F(LocalNotificationsTest, TheComponentSetsTheServiceUpAndSchedulesTheReminders) {
    // A new world, so that the service is not set up yet. The component's constructor must leave
    // it that way; the work happens in initializeOnMainThread, and the reminders are pending as
    // soon as that returns.
    engine::HeadlessWorld launch;
    platform::LocalNotifications::Install();
    LocalNotificationsComponent component("", "AppObject");
    EXPECT_FALSE(LocalNotificationsPlugin::Available());
    component.initializeOnMainThread();
    EXPECT_TRUE(LocalNotificationsPlugin::Available());
    EXPECT_EQ(LocalNotificationsPlugin::GameName(), "") << "no configuration, no name";
    EXPECT_EQ(Pending().size(), 4u);
}

TEST_F(LocalNotificationsTest, AnUnreadableLastScheduleCountsAsNever) {
    // Neither the hour nor the minute exists, so the text cannot be parsed. Falling back to
    // MinValue puts the last schedule more than 24 h ago, and the reminders are scheduled instead
    // of being blocked for good.
    prefs().SetString(ScheduleNotificationManager::kLastScheduleKey, "14/03/2024 25:99");
    EXPECT_EQ(ScheduleNotificationManager::LastSchedule(), engine::DateTime::MinValue);
    ScheduleNotificationManager::scheduleLocalNotifications(Type::DAILY_REMINDER);
    EXPECT_EQ(Pending().size(), 4u);
    // The new time replaces the bad text and reads back unchanged, so the next start finds a valid
    // entry.
    EXPECT_EQ(ScheduleNotificationManager::LastSchedule(), clock().UtcNow());
}

TEST_F(LocalNotificationsTest, SwitchedOffRemindersAreNotScheduled) {
    // The switch of this one type is enough to stop the scheduler; the others stay on.
    LocalNotificationsPlugin::DisableNotification(Type::DAILY_REMINDER);
    ScheduleNotificationManager::scheduleLocalNotifications(Type::DAILY_REMINDER);
    EXPECT_TRUE(Pending().empty());
}

TEST_F(LocalNotificationsTest, TheDebugQueueLeavesTheClubRowOutWhileClubsAreLocked) {
    ScheduleNotificationManager::QueueAllNotifications();
    ASSERT_EQ(Pending().size(), 3u);
    EXPECT_EQ(Pending()[2].message, "Can you beat your HIGH SCORE? Try it now!");
    // Both sides are cut to the local date, so the hour of the entry does not matter. If the
    // skipped row did not count, this entry would be a day earlier.
    EXPECT_EQ((Pending()[2].when + kOffset).Date(), (clock().UtcNow() + kOffset).Date() + hours(72))
        << "the skipped row still counts a day";
}

TEST_F(LocalNotificationsTest, ASwitchTurnsItsTypeOrEveryTypeOnAndOff) {
    engine::log::Capture log;
    auto& happy = world.Spawn<PushNotifier>("HappyHourSwitch");
    // The other switch object keeps its default type, which stands for all of them.
    happy.PushType = Type::HAPPY_HOUR;
    auto& all = world.Spawn<PushNotifier>("AllSwitch");
    happy.NotifyOff();
    EXPECT_FALSE(LocalNotificationsPlugin::IsNotificationEnabled(Type::HAPPY_HOUR));
    EXPECT_TRUE(LocalNotificationsPlugin::IsNotificationEnabled(Type::BONUS_CREDITS));
    // The single switch writes its own preference and leaves the other types alone, as the check
    // on BONUS_CREDITS shows.
    EXPECT_EQ(prefs().GetInt("player_notification_6"), 1);
    EXPECT_TRUE(log.Contains("NOTIFY HAPPY_HOUR TURNED OFF"));
    all.NotifyOff();
    EXPECT_FALSE(LocalNotificationsPlugin::IsNotificationEnabled(Type::NEW_MACHINE));
    // Also brings back HAPPY_HOUR, which had been switched off on its own before; its change is
    // logged by name.
    all.NotifyOn();
    EXPECT_TRUE(LocalNotificationsPlugin::AllOn());
    EXPECT_TRUE(log.Contains("Changing HAPPY_HOUR to True"));
}

}  // namespace
}  // namespace zentorra
