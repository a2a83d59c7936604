/*
 * Checks how the device list is parsed and when the running device counts as registered. Most
 * tests choose a list with Pack and a device with RunOn, then build a HeadlessWorld and ask
 * CompanyDevices::Instance(), while the parsing tests hand JSON straight to FromJson and build no
 * world. The expectations that a device is registered are compiled only with BREVANTO_DEBUG_TOOLS;
 * without it, a listed id is expected to stay unregistered. The fixture's log is checked too, both
 * for the number of complaints and for values that must not appear in them.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/CompanyDevices.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/loop/HeadlessWorld.h"
#include "support/DeviceListFixture.h"

namespace zentorra {
namespace {

using RegisteredDevices = testing::DeviceListFixture;

// Only a registered device opens these branches, and only the debug tools register one.
#if defined(BREVANTO_DEBUG_TOOLS)
TEST_F(RegisteredDevices, AnExactIdOrAnUpperCasedHardwareAddressOfTheListsRegistersTheDevice) {
    // Only the first two device entries are usable; the others have an empty, missing or numeric
    // id, or are bare text, and the cases "", "7" and "an-0a1b2c3d-as-text" try to match them. The
    // lower-case address can never match, because the device's address is upper-cased and the
    // listed one is not: "b8:27:eb:00:00:01" is looked up as "B8:27:EB:00:00:01".
    constexpr std::string_view kList = R"({
        "deviceIds": [
            {"id": "an-0a1b2c3d", "description": "QA tablet"},
            {"id": "uia-QWERTYUIOPAS"},
            {"id": ""},
            {"description": "no id"},
            {"id": 7},
            "an-0a1b2c3d-as-text"
        ],
        "allowedAddresses": [
            {"id": "A4:5E:60:C2:11:0F", "description": "QA phone"},
            {"id": "b8:27:eb:00:00:01", "description": "written in lower case"},
            {"id": ""}, {"id": "00:00:00:00:00:00"}, {"id": "02:00:00:00:00:00"}
        ],
        "allowedIDFAs": [{"id": "6D92078A-8246-4BA4-AE5B-76104861E7DC"}],
        "allowedEmails": ["tester@example.com"]
    })";
    // Ids must match to the letter, so another case, a trailing space or a missing last character
    // fails. An address alone is enough, even with an unlisted id or none.
    const struct {
        std::optional<std::string> deviceId;
        std::optional<std::string> macAddress;
        bool registered;
    } cases[] = {
        {"an-0a1b2c3d", std::nullopt, true},
        {"uia-QWERTYUIOPAS", std::nullopt, true},
        {"AN-0A1B2C3D", std::nullopt, false},
        {"an-0a1b2c3d ", std::nullopt, false},
        {"an-0a1b2c3", std::nullopt, false},
        {"an-0a1b2c3d-as-text", std::nullopt, false},
        {"7", std::nullopt, false},
        {"", std::nullopt, false},
        {std::nullopt, std::nullopt, false},
        // The address is upper-cased before the look-up; the id need not match.
        {"an-someone", "A4:5E:60:C2:11:0F", true},
        {std::nullopt, "a4:5e:60:c2:11:0f", true},
        {"an-someone", "A4:5E:60:C2:11:0E", false},
        {"an-someone", "B8:27:EB:00:00:01", false},
        {"an-someone", "b8:27:eb:00:00:01", false},
        // Placeholders never match, listed or not.
        {"an-someone", "", false},
        {"an-someone", "00:00:00:00:00:00", false},
        {"an-someone", "02:00:00:00:00:00", false},
        // The other lists take no part.
        {"6D92078A-8246-4BA4-AE5B-76104861E7DC", std::nullopt, false},
        {"tester@example.com", std::nullopt, false},
    };
    Pack(kList);
    for (const auto& c : cases) {
        RunOn(c.deviceId, c.macAddress);
        // A new world for each case, built after RunOn, because the answer is kept for the whole
        // run; one world around the loop would repeat the first case's answer.
        engine::HeadlessWorld world;
        ASSERT_NE(CompanyDevices::Instance(), nullptr);
        EXPECT_EQ(CompanyDevices::Instance()->CompanyDevice(), c.registered)
            << c.deviceId.value_or("<none>") << " / " << c.macAddress.value_or("<none>");
    }
}

// The separators do not matter for the all-zero address: colons, hyphens and none at all give the
// same result. A single differing digit, as in "02:00:00:00:00:01", makes it a real address.
TEST_F(RegisteredDevices, PlaceholderAddressesAreNoAddress) {
    const struct {
        std::string_view address;
        bool placeholder;
    } cases[] = {
        {"", true},
        {"00:00:00:00:00:00", true},
        {"00-00-00-00-00-00", true},
        {"000000000000", true},
        {"02:00:00:00:00:00", true},
        {"02:00:00:00:00:01", false},
        {"A4:5E:60:C2:11:0F", false},
        {"00:00:00:00:00:01", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CompanyDevices::PlaceholderAddress(c.address), c.placeholder) << c.address;
    }
}
#else
// The counterpart of the matching test for builds without the debug tools: the entry is loaded and
// equals the device's id, yet the device stays unregistered.
TEST_F(RegisteredDevices, WithoutTheDebugToolsNoDeviceIsRegisteredListedOrNot) {
    Pack(R"({"deviceIds": [{"id": "an-0a1b2c3d", "description": "QA tablet"}]})");
    RunOn("an-0a1b2c3d");
    engine::HeadlessWorld world;
    ASSERT_NE(CompanyDevices::Instance(), nullptr);
    EXPECT_EQ(CompanyDevices::Instance()->deviceIds.size(), 1u) << "the list itself still loads";
    EXPECT_FALSE(CompanyDevices::Instance()->CompanyDevice());
}
#endif

// One faulty entry must not cost the others: six entries go in, and "an-kept" and "an-second" come
// out in their original order. A missing description reads as empty text.
TEST_F(RegisteredDevices, EntriesWithoutAnIdAreSkippedWithAWarningThatShowsNoId) {
    const auto asset = engine::Json::Parse(R"({"deviceIds": [
        {"id": "an-kept", "description": "QA tablet"},
        {"id": ""}, {"description": "an-secret-description"}, {"id": ["an-secret-id"]},
        "an-secret-text", {"id": "an-second"}
    ]})");
    ASSERT_TRUE(asset);
    const CompanyDevices devices = CompanyDevices::FromJson(*asset);
    ASSERT_EQ(devices.deviceIds.size(), 2u);
    EXPECT_EQ(devices.deviceIds[0].id, "an-kept");
    EXPECT_EQ(devices.deviceIds[0].description, "QA tablet");
    EXPECT_EQ(devices.deviceIds[1].id, "an-second");
    EXPECT_EQ(devices.deviceIds[1].description, "");
    // One warning for each skipped entry: the empty id, the missing id, the id that is an array
    // and the bare text. The last three carry the word "secret", so a warning that quoted its
    // entry would fail the next check.
    EXPECT_EQ(log.Count(engine::log::Level::Warning), 4u);
    EXPECT_FALSE(log.Contains("secret"));
}

// Two shapes are read here: addresses and IDFAs are objects with an id and a description, while
// emails and low-end devices are plain strings. A list of the wrong type, here the object under
// deviceIds, is left empty and does not stop the other lists from loading.
TEST_F(RegisteredDevices, EveryListIsReadAndPlaceholderAddressesAreSkipped) {
    const auto asset = engine::Json::Parse(R"({
        "allowedAddresses": [{"id": "A4:5E:60:C2:11:0F", "description": "QA phone"},
                             {"id": "02:00:00:00:00:00"}, {"id": "00:00:00:00:00:00"}],
        "allowedIDFAs": [{"id": "6D92078A-8246-4BA4-AE5B-76104861E7DC", "description": "iPad"}],
        "allowedEmails": ["tester@example.com", 3, ""],
        "lowEndDevices": ["SM-J200G"],
        "deviceIds": {"id": "an-not-a-list"}
    })");
    ASSERT_TRUE(asset);
    const CompanyDevices devices = CompanyDevices::FromJson(*asset);
    ASSERT_EQ(devices.allowedAddresses.size(), 1u);
    EXPECT_EQ(devices.allowedAddresses[0].id, "A4:5E:60:C2:11:0F");
    EXPECT_EQ(devices.allowedAddresses[0].description, "QA phone");
    ASSERT_EQ(devices.allowedIDFAs.size(), 1u);
    EXPECT_EQ(devices.allowedIDFAs[0].description, "iPad");
    EXPECT_TRUE(devices.deviceIds.empty());
    EXPECT_EQ(devices.allowedEmails, std::vector<std::string>{"tester@example.com"});
    EXPECT_EQ(devices.lowEndDevices, std::vector<std::string>{"SM-J200G"});
    // Two placeholders, two unusable addresses, the list that is none.
    EXPECT_EQ(log.Count(engine::log::Level::Warning), 5u);
    EXPECT_FALSE(log.Contains("tester@"));
    EXPECT_FALSE(log.Contains("02:00"));
}

// An asset that is absent or whose root is not an object is logged as an error, and a list of the
// wrong type inside a good root only as a warning. Each faulty asset names "an-tester", the id of
// the running device, so a lenient reading that picked it up would show.
TEST_F(RegisteredDevices, AMissingOrFaultyListRegistersNoDevice) {
    const struct {
        std::optional<std::string_view> asset;
        engine::log::Level level;
    } cases[] = {
        {std::nullopt, engine::log::Level::Error},
        {R"(["an-tester"])", engine::log::Level::Error},
        {R"({"deviceIds": "an-tester"})", engine::log::Level::Warning},
        {R"({"deviceIds": {"id": "an-tester"}})", engine::log::Level::Warning},
    };
    RunOn("an-tester");
    for (const auto& c : cases) {
        Pack(c.asset);
        // Cleared after packing and before the world is built, so the count below covers just this
        // case's load.
        log.Clear();
        engine::HeadlessWorld world;
        EXPECT_FALSE(CompanyDevices::Instance()->CompanyDevice()) << c.asset.value_or("<none>");
        EXPECT_EQ(log.Count(c.level), 1u) << c.asset.value_or("<none>");
    }
}

// Only a registered device opens these branches, and only the debug tools register one.
#if defined(BREVANTO_DEBUG_TOOLS)
TEST_F(RegisteredDevices, TheAnswerIsKeptForTheRunAndWorkedOutAgainAtTheNextStart) {
    // The inner block ends the first world before the second begins, which makes them two separate
    // starts over the same list.
    Pack(R"({"deviceIds": [{"id": "an-tester"}]})");
    RunOn("an-tester");
    {
        engine::HeadlessWorld world;
        EXPECT_TRUE(CompanyDevices::Instance()->CompanyDevice());
        // The device changes in the middle of the run, but the answer given before it still holds;
        // only the next world sees the new id.
        RunOn("an-someone-else");
        EXPECT_TRUE(CompanyDevices::Instance()->CompanyDevice());
    }
    engine::HeadlessWorld nextStart;
    EXPECT_FALSE(CompanyDevices::Instance()->CompanyDevice());
}
#endif

// Nothing is packed by the test itself, so it looks at the list the fixture starts with. All five
// lists must be empty and the log silent, which tells a valid empty list from a missing one, since
// that would log an error.
TEST_F(RegisteredDevices, ThePackedListRegistersNoDevice) {
    RunOn("an-tester");
    engine::HeadlessWorld world;
    ASSERT_NE(CompanyDevices::Instance(), nullptr);
    for (const auto* list :
         {&CompanyDevices::Instance()->deviceIds, &CompanyDevices::Instance()->allowedAddresses,
          &CompanyDevices::Instance()->allowedIDFAs}) {
        EXPECT_TRUE(list->empty());
    }
    EXPECT_TRUE(CompanyDevices::Instance()->allowedEmails.empty());
    EXPECT_TRUE(CompanyDevices::Instance()->lowEndDevices.empty());
    EXPECT_FALSE(CompanyDevices::Instance()->CompanyDevice());
    EXPECT_TRUE(log.Messages().empty());
}

// Instance() is null until a world exists, so code that can run outside the engine has to check it
// before use.
TEST_F(RegisteredDevices, ThereIsNoListWithoutARunningEngine) {
    EXPECT_EQ(CompanyDevices::Instance(), nullptr);
}

}  // namespace
}  // namespace zentorra
