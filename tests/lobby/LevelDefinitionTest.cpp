/*
 * Checks the decisions a level definition makes from its dates, its unlock level and the client
 * version, and the notification it posts for a release. A test writes dates as text relative to
 * the fixture's manual clock, then calls SetupTimeDate, which parses them and sets the flags. Only
 * after that do the questions to the machine or to LevelManager's static helpers mean anything.
 * The clock, the installed device and the preferences are shared state that the tests change to
 * move a machine across a limit.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "engine/log/Log.h"
#include "lobby/LobbyTestSupport.h"
#include "platform/LocalNotifications.h"
#include "services/LocalNotificationsPlugin.h"

namespace zentorra {
namespace {

using namespace std::chrono_literals;
using testing::Machine;

class LevelDefinitionTest : public testing::LobbyFixture {
protected:
    engine::DateTime Now() { return clock().UtcNow(); }
    // The pattern has no field for fractions of a second, so a date that goes through this text is
    // cut to the whole second.
    std::string Iso(engine::DateTime at) { return at.Format("yyyy-MM-ddTHH:mm:ssZ"); }

    // Replaces the fixture's device with one that differs only in its version code. It must run
    // before the machine is asked, since isVersionOK is judged against the installed device.
    void UseVersion(const char* version) {
        auto answers = testing::TestDevice();
        answers.versionCode = version;
        platform::NativeDevice::Install(std::make_unique<platform::NativeDevice>(answers));
    }
};

// The limit counts whole days: 20 days and 23 hours is still 20 and stays enabled, while exactly
// 21 days disables the machine. A release three days past is enabled too, yet still counts as
// timed.
TEST_F(LevelDefinitionTest, AReleaseTwentyOneWholeDaysAheadHidesTheMachine) {
    struct Case {
        engine::Ticks ahead;
        bool enabled;
    };
    for (const Case& c :
         {Case{20 * 24h + 23h, true}, Case{21 * 24h, false}, Case{-3 * 24h, true}}) {
        engine::log::Capture log;
        auto machine = Machine("Dated");
        machine->enabled = false;  // the set-up decides, whatever the asset held
        machine->releaseDate = Iso(Now() + c.ahead);
        machine->SetupTimeDate();
        EXPECT_EQ(machine->enabled, c.enabled) << machine->releaseDate;
        EXPECT_TRUE(machine->isTimedRelease);
        EXPECT_TRUE(machine->mustSendNotification);
        // The log names the day count only when the machine is hidden, so the two enabled cases
        // must leave no such line.
        EXPECT_EQ(log.Contains("(21 days)"), !c.enabled);
    }
}

TEST_F(LevelDefinitionTest, UnparsableDatesAreLoggedAndChangeNothing) {
    engine::log::Capture log;
    auto machine = Machine("Broken");
    machine->releaseDate = "soon";
    // There is no month 31, whichever of the two numbers is read as the month.
    machine->expirationDate = "31/31/2024";
    machine->SetupTimeDate();
    EXPECT_TRUE(log.Contains("Broken could not parse release date: soon"));
    EXPECT_TRUE(log.Contains("Broken could not parse expiration date: 31/31/2024"));
    EXPECT_FALSE(machine->isTimedRelease);
    EXPECT_FALSE(machine->isLimitedTime);
    EXPECT_TRUE(machine->enabled);
    EXPECT_FALSE(machine->mustSendNotification);
}

// The offsets place the question on either side of a limit. A release 1 s ahead is reached exactly
// when the clock advances by 1 s, and that instant counts as released; with 2 s ahead one second
// is missing. The placeholder case has player level 99, so the level cannot be what refuses it.
TEST_F(LevelDefinitionTest, AvailabilityFollowsLevelDatesVersionAndPlaceholder) {
    struct Case {
        const char* name;
        std::int32_t playerLevel;
        engine::Ticks release;  // from now; zero: no release date
        engine::Ticks expiry;   // from now; zero: no expiry
        bool placeholder;
        bool available;
    };
    const Case cases[] = {
        {"at the unlock level", 5, 0s, 0s, false, true},
        {"one level below", 4, 0s, 0s, false, false},
        {"at the release instant", 5, 1s, 0s, false, true},
        {"a second before the release", 5, 2s, 0s, false, false},
        {"before the expiry", 5, 0s, 1h, false, true},
        {"after the expiry", 5, 0s, -1s, false, false},
        {"a placeholder", 99, 0s, 0s, true, false},
    };
    for (const Case& c : cases) {
        player().level = c.playerLevel;
        auto machine = Machine("M", 5);
        machine->isPlaceHolder = c.placeholder;
        const engine::DateTime start = Now();
        // Zero stands for "no date" here, so a case cannot ask for a release or expiry exactly at
        // the start.
        if (c.release != 0s) machine->releaseDate = Iso(start + c.release);
        if (c.expiry != 0s) machine->expirationDate = Iso(start + c.expiry);
        machine->SetupTimeDate();
        // The release is set 1 s (or 2 s) ahead; a second passes before the question.
        clock().Advance(1s);
        EXPECT_EQ(machine->IsAvailableRightNow(), c.available) << c.name;
        // Never available and coming soon at once.
        if (machine->IsAvailableRightNow()) {
            EXPECT_TRUE(LevelManager::isMachineAvailable(*machine)) << c.name;
        }
        // Puts the clock back so that the cases do not push each other's time forward.
        clock().SetUtcNow(start);
    }
}

TEST_F(LevelDefinitionTest, TheNewWindowAndTheDaysRemaining) {
    struct NewCase {
        engine::Ticks release;
        bool isNew;
    };
    // Brackets both ends of the window. A release counts as new from somewhere between 25 and 10
    // hours before it, and stops counting somewhere between 13 days 20 hours and 14 days after it.
    for (const NewCase& c : {NewCase{10h, true}, NewCase{25h, false},
                             NewCase{-(13 * 24h + 20h), true}, NewCase{-14 * 24h, false}}) {
        auto machine = Machine("New");
        machine->releaseDate = Iso(Now() + c.release);
        machine->SetupTimeDate();
        EXPECT_EQ(LevelManager::isMachineNew(*machine), c.isNew) << machine->releaseDate;
    }
    EXPECT_FALSE(LevelManager::isMachineNew(*Machine("Undated")));

    struct DaysCase {
        engine::Ticks expiry;
        std::int64_t days;
    };
    // 30 hours is one day and a quarter and gives 2. An expiry two hours ago still gives 1, so the
    // day count alone cannot show that a machine has expired; isMachineExpired has to be asked.
    for (const DaysCase& c : {DaysCase{30h, 2}, DaysCase{-2h, 1}}) {
        auto machine = Machine("Limited");
        machine->expirationDate = Iso(Now() + c.expiry);
        machine->SetupTimeDate();
        EXPECT_EQ(LevelManager::getDaysRemaining(*machine), c.days);
        EXPECT_EQ(LevelManager::isMachineExpired(*machine), c.expiry < 0s);
    }
}

TEST_F(LevelDefinitionTest, ClientVersionsAgainstTheMinimum) {
    struct Case {
        const char* version;
        std::int32_t minimum;
        bool ok;
    };
    // In a dotted version the number after the first dot is compared: "2.12.7" meets a minimum of
    // 12, which neither the 2 nor the 7 would.
    const Case cases[] = {
        {"1.12", 12, true},  {"1.12", 13, false}, {"2.12.7", 12, true},
        {"157", 157, true},  {"157", 158, false},  // a version code without a dot: read whole
        {"beta", 999, true},                       // cannot be compared: listed, logged
    };
    for (const Case& c : cases) {
        UseVersion(c.version);
        engine::log::Capture log;
        auto machine = Machine("Versioned");
        machine->minimumClientVersion = c.minimum;
        EXPECT_EQ(machine->isVersionOK(), c.ok) << c.version << " vs " << c.minimum;
        // Nothing else about this machine keeps it off the list, so the version alone decides the
        // listing.
        EXPECT_EQ(machine->IsListed(), c.ok);
        // Wrapped in a string to compare the characters; two const char pointers would compare
        // addresses.
        if (std::string(c.version) == "beta") {
            EXPECT_TRUE(log.Contains("cannot be compared"));
        }
        if (!c.ok) {
            EXPECT_TRUE(log.Contains("client version"));
        }
    }
}

TEST_F(LevelDefinitionTest, TheReleaseNotificationIsPostedOnceForNineInTheMorningLocal) {
    clock().SetLocalOffset(-5h);  // the player's clock is five hours behind UTC
    auto machine = Machine("Fresh");
    // 02:00 UTC on the 20th is 21:00 on the 19th for the player.
    machine->releaseDate = "2024-03-20T02:00:00Z";
    machine->SetupTimeDate();
    machine->SendNotification();
    // The second call must add nothing, which the count of one pending notification below shows.
    machine->SendNotification();
    ASSERT_EQ(platform::LocalNotifications::Pending().size(), 1U);
    const auto& posted = platform::LocalNotifications::Pending().front();
    EXPECT_EQ(posted.type, static_cast<int>(NotificationType::NEW_MACHINE));
    // The day is taken from the player's local date, the 19th, and 09:00 at five hours behind UTC
    // is 14:00 UTC. Taking the UTC date would move the notification to the 20th, after the
    // release.
    EXPECT_EQ(Iso(posted.when), "2024-03-19T14:00:00Z");  // 09:00 local
    EXPECT_EQ(posted.message, LevelDefinition::kNotificationText);
    EXPECT_EQ(prefs().GetInt("mac_re_pn_Fresh"), 1);
    // SendNotification writes its mark out itself, as there is no Flush in the test.
    EXPECT_FALSE(prefs().HasPendingWrites());

    // Already released: nothing, and the name keeps its one notification.
    auto past = Machine("Past");
    past->releaseDate = Iso(Now() - 1h);
    past->SetupTimeDate();
    past->SendNotification();
    EXPECT_EQ(platform::LocalNotifications::Pending().size(), 1U);
    EXPECT_FALSE(prefs().HasKey("mac_re_pn_Past"));
}

}  // namespace
}  // namespace zentorra
