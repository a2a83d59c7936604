/*
 * Checks DateTimeCheat without its panel: how the stored day offset is loaded, applied to the
 * clock, changed and reset. The offset and the device's registration are both kept for a run, so a
 * test that changes the store usually calls Relaunch() before it looks at Days(), UtcNow() or
 * GetSimulatedDate(). An unregistered device, or no engine at all, gives an offset of zero while
 * the store is still updated. Tests that expect a shifted clock are compiled only with the debug
 * tools.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <memory>
#include <optional>
#include <string>

#include "app/DateTimeCheat.h"
#include "app/core/NotificationCenter.h"
#include "engine/log/Log.h"
#include "engine/loop/HeadlessWorld.h"
#include "engine/storage/Files.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/Resources.h"
#include "engine/storage/StorageTestSupport.h"
#include "engine/time/Clock.h"
#include "platform/NativeDevice.h"

namespace zentorra {
namespace {

using engine::DateTime;
using std::chrono::hours;

constexpr const char* kKey = "DebugTimeDateCheat";
// Must equal the id in the list that the fixture writes, or no test here runs on a registered
// device.
constexpr const char* kTesterPhone = "an-tester-phone";

// Counts the "OnDataReady" posts it observes.
class DataReadyCounter : public engine::Behaviour {
public:
    int posts = 0;

protected:
    void Awake() override {
        Answers("OnDataReady", &DataReadyCounter::OnDataReady);
        NotificationCenter::DefaultCenter()->AddObserver(Self(), notification::OnDataReady);
    }

private:
    void OnDataReady() { ++posts; }
};

// 3/14/2024 5:07:09 PM UTC, five hours behind in local time.
DateTime Now() {
    // The quarter second appears in no formatted date but does take part in the UtcNow()
    // comparisons, so a shift that dropped fractions would fail.
    return DateTime::FromDate(2024, 3, 14)->AddSeconds(17 * 3600 + 7 * 60 + 9.25);
}

// A fixed clock, an in-memory store, a packed device list naming the tester's phone, and an
// engine with a notification centre. Each test says which device it runs on.
class AppClock : public testing::Test {
protected:
    AppClock() {
        engine::log::SetEcho(false);
        const auto list = resources / "data" / "Company_Devices.json";
        std::filesystem::create_directories(list.parent_path());
        engine::Files::WriteAtomic(
            list, R"({"deviceIds": [{"id": "an-tester-phone", "description": "QA"}]})");
        engine::Resources::SetRoot(resources.Path());
    }
    // The device, the resource root and the log echo are global, so they are reset for the tests
    // that follow.
    ~AppClock() override {
        platform::NativeDevice::Install(nullptr);
        engine::Resources::SetRoot({});
        engine::log::SetEcho(true);
    }

    void RunOn(const char* deviceId) {
        platform::DeviceAnswers answers;
        answers.deviceId = deviceId;
        platform::NativeDevice::Install(std::make_unique<platform::NativeDevice>(answers));
    }
    // What the next launch would see: a new engine over the same store.
    void Relaunch() {
        world.reset();
        world.emplace();
    }
    engine::Prefs& prefs() { return engine::Prefs::Current(); }

    engine::test::TempDir resources;
    // Has to be declared before scopedClock, whose initializer sets it; declared after it, the
    // nullptr here would overwrite the pointer. The clock itself is owned by scopedClock.
    engine::ManualClock* clock = nullptr;
    engine::Clock::Scoped scopedClock{[this] {
        auto manual = std::make_unique<engine::ManualClock>(Now(), -hours{5});
        clock = manual.get();
        return manual;
    }()};
    engine::Prefs::Scoped scopedPrefs{engine::Prefs::InMemory()};
    // Declared last, so the engine starts after the clock and the store are in place and ends
    // before they go. It is optional so that a test can restart it or run without it.
    std::optional<engine::HeadlessWorld> world{std::in_place};
};

TEST_F(AppClock, AnUnregisteredDeviceRunsOnTheSystemClockWhateverIsStored) {
    RunOn("an-other-phone");
    // Covers no key, zero, ordinary shifts and both ends of the int range; none of them may move
    // the clock.
    const std::optional<int> stored[] = {std::nullopt, 0, 1, -14, INT_MAX, INT_MIN};
    for (const auto& days : stored) {
        if (days) {
            prefs().SetInt(kKey, *days);
        } else {
            prefs().DeleteKey(kKey);
        }
        Relaunch();
        EXPECT_EQ(DateTimeCheat::Days(), 0);
        EXPECT_EQ(DateTimeCheat::UtcNow(), Now());
        // UtcNow() is in UTC, but this text is in local time: 17:07:09 less five hours is 12:07:09
        // PM.
        EXPECT_EQ(DateTimeCheat::GetSimulatedDate(), "3/14/2024 12:07:09 PM");
    }
}

// Only a registered device opens these branches, and only the debug tools register one.
#if defined(BREVANTO_DEBUG_TOOLS)
TEST_F(AppClock, ARegisteredDeviceRunsOnTheStoredOffset) {
    RunOn(kTesterPhone);
    // The shifts cross a leap day, a month's end and a year's end; 300 days after 14 March 2024 is
    // 8 January 2025.
    const struct {
        int days;
        std::string simulated;
    } cases[] = {
        {0, "3/14/2024 12:07:09 PM"},
        {-14, "2/29/2024 12:07:09 PM"},
        {21, "4/4/2024 12:07:09 PM"},
        {300, "1/8/2025 12:07:09 PM"},
    };
    for (const auto& c : cases) {
        prefs().SetInt(kKey, c.days);
        Relaunch();
        EXPECT_EQ(DateTimeCheat::Days(), c.days);
        EXPECT_EQ(DateTimeCheat::UtcNow(), Now().AddDays(c.days));
        EXPECT_EQ(DateTimeCheat::UtcNow() - Now(), std::chrono::days{c.days});
        EXPECT_EQ(DateTimeCheat::GetSimulatedDate(), c.simulated);
    }
}

TEST_F(AppClock, TheClockMovesWithTheSystemClock) {
    RunOn(kTesterPhone);
    prefs().SetInt(kKey, 2);
    Relaunch();
    // Two days and 30 hours after 14 March 17:07 UTC is 17 March 23:07 UTC, or 6:07 PM local time.
    // The offset is added to the running clock and not frozen when it is loaded.
    clock->Advance(hours{30});
    EXPECT_EQ(DateTimeCheat::UtcNow(), Now().AddDays(2) + hours{30});
    EXPECT_EQ(DateTimeCheat::GetSimulatedDate(), "3/17/2024 6:07:09 PM");
}

TEST_F(AppClock, TheStoredOffsetIsReadOncePerRun) {
    RunOn(kTesterPhone);
    prefs().SetInt(kKey, 3);
    // This first call reads the store and keeps the 3, so the 9 written next goes unseen until
    // LoadDays() reads again.
    EXPECT_EQ(DateTimeCheat::Days(), 3);
    prefs().SetInt(kKey, 9);
    EXPECT_EQ(DateTimeCheat::Days(), 3);
    DateTimeCheat::LoadDays();
    EXPECT_EQ(DateTimeCheat::Days(), 9);
}

TEST_F(AppClock, AddingDaysStartsFromTheStoredOffset) {
    RunOn(kTesterPhone);
    // Without a stored value the count starts from zero. At the ends of the int range the sum
    // stays at the limit: INT_MAX plus 1 is still INT_MAX and does not wrap to a negative offset.
    const struct {
        std::optional<int> stored;
        int step;
        int expected;
    } cases[] = {
        {std::nullopt, 1, 1},
        {3, 1, 4},
        {3, 14, 17},
        {3, 21, 24},
        {3, -1, 2},
        {3, -14, -11},
        {3, -21, -18},
        {-18, 18, 0},
        {INT_MAX, 1, INT_MAX},
        {INT_MIN, -21, INT_MIN},
    };
    for (const auto& c : cases) {
        if (c.stored) {
            prefs().SetInt(kKey, *c.stored);
        } else {
            prefs().DeleteKey(kKey);
        }
        prefs().Flush();
        Relaunch();
        DateTimeCheat::AddDays(c.step);
        EXPECT_EQ(DateTimeCheat::Days(), c.expected) << c.step;
        // The default of -999 tells a stored 0, as in the case -18 + 18, from a key that is gone.
        EXPECT_EQ(prefs().GetInt(kKey, -999), c.expected);
        EXPECT_FALSE(prefs().HasPendingWrites());
    }
}
#endif

TEST_F(AppClock, AnUnregisteredDeviceStillKeepsTheOffsetItIsGiven) {
    RunOn("an-other-phone");
    prefs().SetInt(kKey, 5);
    // The stored offset becomes 5 - 14 = -9, but the one in effect stays zero.
    DateTimeCheat::AddDays(-14);
    EXPECT_EQ(prefs().GetInt(kKey), -9);
    EXPECT_EQ(DateTimeCheat::Days(), 0);
    EXPECT_EQ(DateTimeCheat::UtcNow(), Now());
}

TEST_F(AppClock, ResettingRemovesTheStoredOffsetForTheNextLaunchToo) {
    RunOn(kTesterPhone);
    prefs().SetInt(kKey, 7);
    prefs().Flush();
    DateTimeCheat::ResetDays();
    EXPECT_EQ(DateTimeCheat::Days(), 0);
    EXPECT_FALSE(prefs().HasKey(kKey));
    EXPECT_FALSE(prefs().HasPendingWrites());
    // The new run has to read the store again, which shows that the offset is gone there and not
    // only in memory.
    Relaunch();
    EXPECT_EQ(DateTimeCheat::Days(), 0);
    EXPECT_EQ(DateTimeCheat::UtcNow(), Now());
}

// Only a registered device opens these branches, and only the debug tools register one.
#if defined(BREVANTO_DEBUG_TOOLS)
TEST_F(AppClock, EveryChangeOfTheOffsetPostsDataReady) {
    RunOn(kTesterPhone);
    auto& counter = world->Spawn<DataReadyCounter>("Screen");
    DateTimeCheat::AddDays(1);
    EXPECT_EQ(counter.posts, 1);
    DateTimeCheat::AddDays(-21);
    EXPECT_EQ(counter.posts, 2);
    DateTimeCheat::ResetDays();
    EXPECT_EQ(counter.posts, 3);
    // With false as the second argument the offset still changes, but nothing is posted.
    DateTimeCheat::AddDays(14, false);
    EXPECT_EQ(counter.posts, 3);
    EXPECT_EQ(DateTimeCheat::Days(), 14);
    // Loading and reading the offset are not changes, so the count stays at three.
    DateTimeCheat::LoadDays();
    DateTimeCheat::Days();
    EXPECT_EQ(counter.posts, 3);
}
#endif

TEST_F(AppClock, WithoutAnEngineTheOffsetIsStoredButNotApplied) {
    RunOn(kTesterPhone);
    // Without an engine there is no device list to ask, so even the tester's phone counts as
    // unregistered. The store does not depend on the engine, and 4 + 1 is still saved as 5.
    world.reset();
    prefs().SetInt(kKey, 4);
    DateTimeCheat::AddDays(1);
    EXPECT_EQ(prefs().GetInt(kKey), 5);
    DateTimeCheat::ResetDays();
    EXPECT_FALSE(prefs().HasKey(kKey));
    EXPECT_EQ(DateTimeCheat::Days(), 0);
    EXPECT_EQ(DateTimeCheat::UtcNow(), Now());
}

}  // namespace
}  // namespace zentorra
