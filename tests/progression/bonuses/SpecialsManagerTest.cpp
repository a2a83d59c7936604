/*
 * Checks the schedule of daily specials: one current entry, a queue for the seven days after it
 * and a notification for each day. Asking the manager whether a special is active is what builds
 * or advances the schedule, so many tests call it just for that effect. They then read the stored
 * keys and the pending notifications to see what was written. The clock is manual and five hours
 * behind UTC, because days change at local midnight. Tests move it forward or back, change the
 * player's purchases or level, or store damaged text to see how the schedule recovers.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <string>
#include <vector>

#include "app/AppTestSupport.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "progression/bonuses/SpecialsManager.h"
#include "progression/features/FeatureLocker.h"
#include "services/LocalNotificationsPlugin.h"

namespace zentorra::testing {
namespace {

using namespace std::chrono_literals;
using HappyHour = SpecialsManager::HappyHour;

// A player on a manual clock five hours behind UTC: TestNow() is Thursday 12:07 local.
class SpecialsFixture : public AppFixture {
protected:
    SpecialsFixture() {
        BuildScoredApp();
        clock().SetLocalOffset(-5h);
        // A fixed seed makes the drawn specials the same in every run.
        engine::Random::InitState(7);
    }

    static Player& player() { return *App::Player(); }

    // Reads the stored queue, not the manager's cache. A missing key gives an empty list, but
    // stored text must be valid, since the results are used unchecked; with damaged keys, call it
    // only after the manager has replaced them.
    std::vector<HappyHour> Queue() {
        std::vector<HappyHour> list;
        const auto parsed =
            engine::Json::Parse(prefs().GetString(SpecialsManager::happy_hour_queue_key, "[]"));
        for (const engine::Json& item : *parsed->AsArray())
            list.push_back(*HappyHour::FromJson(item));
        return list;
    }
    // Empty when no entry can be read from the stored value, which differs from the manager's own
    // answer when that comes from its cache.
    std::optional<HappyHour> StoredCurrent() {
        const auto parsed =
            engine::Json::Parse(prefs().GetString(SpecialsManager::current_happy_hour_key, "{}"));
        return HappyHour::FromJson(*parsed);
    }
    void StoreQueue(const std::vector<HappyHour>& list) {
        engine::JsonArray array;
        for (const auto& entry : list) array.push_back(entry.ToJson());
        prefs().SetString(SpecialsManager::happy_hour_queue_key,
                          engine::Json(std::move(array)).Write());
    }
    // The pointers refer to entries of the pending list, so fetch them again after any step that
    // posts or cancels notifications.
    static std::vector<const platform::LocalNotifications::Scheduled*> HappyHourNotifications() {
        std::vector<const platform::LocalNotifications::Scheduled*> found;
        for (const auto& n : platform::LocalNotifications::Pending()) {
            if (n.type == static_cast<int>(NotificationType::HAPPY_HOUR)) found.push_back(&n);
        }
        return found;
    }
    static engine::DateTime Today() { return SpecialsManager::LocalNow(); }
    // How many of the ids are active now: a schedule has exactly one special a day.
    static int ActiveCount(std::span<const std::string_view> ids) {
        int count = 0;
        // Each question may itself build or advance the schedule, so the first id asked about does
        // that work and the others see the result.
        for (const auto id : ids) count += SpecialsManager::IsActive(id) ? 1 : 0;
        return count;
    }
    void AdvanceDays(int days) {
        clock().Advance(std::chrono::duration_cast<engine::Ticks>(days * 24h));
    }
};

bool InList(std::span<const std::string_view> list, const std::string& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

TEST_F(SpecialsFixture, TheFirstCallMakesTodayCurrentAndQueuesTheSevenDaysAfter) {
    // No special has this id, so the answer is false, but the call still creates the current entry
    // and the queue.
    EXPECT_FALSE(SpecialsManager::IsActive("none"));

    const auto current = StoredCurrent();
    ASSERT_TRUE(current);
    EXPECT_TRUE(SpecialsManager::TimesMatch(current->starting, Today()));
    EXPECT_TRUE(InList(SpecialsManager::regular_specials, current->id));
    EXPECT_TRUE(SpecialsManager::IsActive(current->id));
    EXPECT_EQ(ActiveCount(SpecialsManager::regular_specials), 1);

    const auto queue = Queue();
    ASSERT_EQ(queue.size(), 7u);
    for (int i = 0; i < 7; ++i) {
        EXPECT_TRUE(SpecialsManager::TimesMatch(queue[i].starting, Today().AddDays(i + 1))) << i;
        EXPECT_TRUE(InList(SpecialsManager::regular_specials, queue[i].id)) << queue[i].id;
    }
    // Seven from today, one more once today's was taken: eight announcements, today's included.
    const auto notes = HappyHourNotifications();
    ASSERT_EQ(notes.size(), 8u);
    const auto nineToday = *engine::DateTime::Parse("2024-03-14T09:00:00-05:00");
    // The local time is 12:07, so nine o'clock has passed and today's announcement is due now. The
    // eighth is at nine o'clock seven days later.
    EXPECT_EQ(notes[0]->when, std::max(nineToday, clock().UtcNow()))
        << "a time already past goes out at once";
    EXPECT_EQ(notes[7]->when, nineToday.AddDays(7));
    EXPECT_EQ(notes[0]->title, "New Happy Hour!");
    EXPECT_EQ(notes[0]->extraData, SpecialsManager::notification_tag);
}

TEST_F(SpecialsFixture, AnEntryStoredForTodayIsTakenAsItIs) {
    // The entry starts at 01:00 while the clock says 12:07, which shows that only the date has to
    // match.
    prefs().SetString(SpecialsManager::current_happy_hour_key,
                      HappyHour{"2x_xp", Today().Date() + 1h}.ToJson().Write());
    EXPECT_TRUE(SpecialsManager::IsActive("2x_xp"));
    EXPECT_FALSE(SpecialsManager::IsActive("3x_xp"));
    EXPECT_TRUE(Queue().empty()) << "no advance on the day of the stored entry";
    EXPECT_TRUE(HappyHourNotifications().empty());
}

TEST_F(SpecialsFixture, AnswersFromItsCacheAllDayAndAdvancesAfterMidnight) {
    SpecialsManager::IsActive("none");
    const std::string today = SpecialsManager::GetCurrentHappyHour()->id;
    const std::string tomorrow = Queue().front().id;
    // With the stored entry gone, a right answer later in the day can only come from the cache.
    prefs().DeleteKey(SpecialsManager::current_happy_hour_key);
    // From 12:07 this leads to 23:59, the last minute of the local day. One minute more is
    // midnight, and the front of the queue takes over at once.
    clock().Advance(std::chrono::duration_cast<engine::Ticks>(11h + 52min));  // 23:59 local
    EXPECT_TRUE(SpecialsManager::IsActive(today));
    clock().Advance(std::chrono::duration_cast<engine::Ticks>(1min));  // midnight
    EXPECT_TRUE(SpecialsManager::IsActive(tomorrow));
    EXPECT_EQ(Queue().size(), 7u);
    EXPECT_EQ(StoredCurrent()->id, tomorrow);
}

TEST_F(SpecialsFixture, SkippedDaysAreDroppedAndTheQueueRefilledToAWeek) {
    SpecialsManager::IsActive("none");
    const auto before = Queue();
    AdvanceDays(3);
    SpecialsManager::IsActive("none");

    // The queue holds days one to seven ahead, so after three days index 2 is today. Indices 3 to
    // 6 stay and become the first four, and three new days fill the week.
    EXPECT_EQ(SpecialsManager::GetCurrentHappyHour()->id, before[2].id);
    const auto after = Queue();
    ASSERT_EQ(after.size(), 7u);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(after[i].id, before[i + 3].id) << "kept day " << i;
    for (int i = 0; i < 7; ++i) {
        EXPECT_TRUE(SpecialsManager::TimesMatch(after[i].starting, Today().AddDays(i + 1))) << i;
    }
    EXPECT_EQ(HappyHourNotifications().size(), 8u + 3u) << "only the three new days announced";
}

TEST_F(SpecialsFixture, ADateGoingBackMakesANewQueueFromToday) {
    SpecialsManager::IsActive("none");
    // Every stored entry now lies in the future, so none belongs to today and the schedule is made
    // again.
    AdvanceDays(-1);
    EXPECT_EQ(ActiveCount(SpecialsManager::regular_specials), 1);
    EXPECT_TRUE(
        SpecialsManager::TimesMatch(SpecialsManager::GetCurrentHappyHour()->starting, Today()));
    const auto queue = Queue();
    ASSERT_EQ(queue.size(), 7u);
    EXPECT_TRUE(SpecialsManager::TimesMatch(queue.front().starting, Today().AddDays(1)));
    // Eight again, not sixteen: a new queue replaces the announcements of the old one.
    EXPECT_EQ(HappyHourNotifications().size(), 8u) << "the old announcements cancelled";
}

TEST_F(SpecialsFixture, EachKindDrawsOnlyFromItsOwnList) {
    std::set<std::string> regular;
    std::set<std::string> purchaser;
    for (int day = 0; day < 120; ++day) {
        // The purchase total decides which list is drawn from: zero gives the regular one, a
        // positive total the other.
        player().TotalPurchase(0.0f);
        // Eight days is one more than the queue reaches, so no entry drawn for the other kind of
        // player is left in it.
        AdvanceDays(8);  // past the whole queue: a fresh one each time
        SpecialsManager::IsActive("none");
        for (const auto& entry : Queue()) regular.insert(entry.id);
        player().TotalPurchase(4.99f);
        AdvanceDays(8);
        SpecialsManager::IsActive("none");
        for (const auto& entry : Queue()) purchaser.insert(entry.id);
    }
    // Each kind gives 120 x 7 = 840 queued entries. Comparing whole sets demands that every id of
    // the list turns up and that no other does.
    EXPECT_EQ(regular, std::set<std::string>(SpecialsManager::regular_specials.begin(),
                                             SpecialsManager::regular_specials.end()));
    EXPECT_EQ(purchaser, std::set<std::string>(SpecialsManager::vip_specials.begin(),
                                               SpecialsManager::vip_specials.end()));
}

TEST_F(SpecialsFixture, APlayerWhoPaysLeavesTheShortIntervalBehind) {
    const engine::DateTime now = Today();
    // The short interval is queued for tomorrow on purpose, so that the purchase happens while it
    // is still waiting.
    StoreQueue({{"2x_xp", now}, {"bonus_each_2_hours", now.AddDays(1)}, {"3x_xp", now.AddDays(2)}});
    EXPECT_TRUE(SpecialsManager::IsActive("2x_xp"));
    player().TotalPurchase(0.99f);
    EXPECT_TRUE(SpecialsManager::IsActive("2x_xp")) << "today's entry stays for the day";

    AdvanceDays(1);
    // The change of list takes effect with the next day: the waiting entry is not used, and
    // today's and all queued ones come from the purchaser list.
    EXPECT_FALSE(SpecialsManager::IsActive("bonus_each_2_hours"));
    const auto current = SpecialsManager::GetCurrentHappyHour();
    ASSERT_TRUE(current);
    EXPECT_TRUE(InList(SpecialsManager::vip_specials, current->id));
    for (const auto& entry : Queue()) EXPECT_TRUE(InList(SpecialsManager::vip_specials, entry.id));
}

TEST_F(SpecialsFixture, ALockedFeatureAnswersFalseAndStoresNothing) {
    auto& locker = engine::GameObject::Create("FeatureLocker").AddComponent<FeatureLocker>();
    LockedFeature feature;
    feature.featureName = SpecialsManager::happy_hour_feature;
    feature.unlockLevel = 5;
    locker.featureList = {feature};
    player().level = 2;
    EXPECT_EQ(ActiveCount(SpecialsManager::regular_specials), 0);
    EXPECT_FALSE(SpecialsManager::GetCurrentHappyHour());
    // Nothing may be stored while locked, so the schedule starts fresh on the day the feature
    // opens. Level 5 itself already counts as unlocked.
    EXPECT_FALSE(prefs().HasKey(SpecialsManager::happy_hour_queue_key));
    player().level = 5;
    EXPECT_EQ(ActiveCount(SpecialsManager::regular_specials), 1);
}

TEST_F(SpecialsFixture, DamagedKeysAreDroppedWithALogLineAndANewScheduleMade) {
    engine::log::SetEcho(false);
    // Each pair is the stored current entry and the stored queue. The rounds cover text that is no
    // JSON, JSON of the wrong shape, a wrong type or unreadable date, and a missing id with an
    // impossible month and day.
    const std::string damaged[][2] = {
        {"not json", "[]"},
        {"[1,2]", "{\"a\":1}"},
        {"{\"id\":\"2x_xp\",\"starting\":\"the 14th\"}",
         "[{\"id\":5},{\"starting\":\"3/15/2024\"}]"},
        {"{\"starting\":\"3/14/2024 1:00:00 PM\"}",
         "[{\"id\":\"2x_xp\",\"starting\":\"13/45/2024\"}]"},
    };
    for (const auto& keys : damaged) {
        prefs().SetString(SpecialsManager::current_happy_hour_key, keys[0]);
        prefs().SetString(SpecialsManager::happy_hour_queue_key, keys[1]);
        engine::log::Capture log;
        EXPECT_EQ(ActiveCount(SpecialsManager::regular_specials), 1) << keys[0];
        EXPECT_GE(log.Count(engine::log::Level::Warning), 1u) << keys[0];
        EXPECT_EQ(Queue().size(), 7u) << keys[1];
        // Moves well past the schedule just made, so the next round cannot be answered from the
        // cache and has to read its damaged keys.
        AdvanceDays(30);
    }
    engine::log::SetEcho(true);
}

TEST_F(SpecialsFixture, ANewQueueCancelsOnlyTheHappyHoursOwnNotifications) {
    // This one has the same type as the happy hour announcements and differs in its extra data, so
    // cancelling by type alone would remove it too.
    LocalNotificationsPlugin::PostNotification(NotificationType::HAPPY_HOUR, Today(), "Thanks!",
                                               "A gift", "friday_gift");
    SpecialsManager::IsActive("none");
    AdvanceDays(20);
    SpecialsManager::IsActive("none");
    const auto notes = HappyHourNotifications();
    // Eight from the new schedule and the gift message, which remains.
    EXPECT_EQ(notes.size(), 9u);
    EXPECT_EQ(std::count_if(notes.begin(), notes.end(),
                            [](auto* n) { return n->extraData == "friday_gift"; }),
              1);
}

TEST_F(SpecialsFixture, TheListOfAllStartsWithToday) {
    // Nothing has asked for a special yet, so this call must build the schedule itself: today's
    // entry first, then the seven queued ones in order.
    const auto ids = SpecialsManager::GetAllHappyHours();
    ASSERT_EQ(ids.size(), 8u);
    EXPECT_EQ(ids[0], SpecialsManager::GetCurrentHappyHour()->id);
    const auto queue = Queue();
    for (std::size_t i = 0; i < queue.size(); ++i) EXPECT_EQ(ids[i + 1], queue[i].id);
}

}  // namespace
}  // namespace zentorra::testing
