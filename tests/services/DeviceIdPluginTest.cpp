/*
 * Checks what the game learns about its device, and what it gets when the device has no answer. A
 * test installs a NativeDevice with chosen answers, and DeviceIdPlugin and DeviceProperties read
 * them through the plugin registry. Installing null brings back the desktop's own device, which
 * keeps its id in a file in the data folder. The generated id for unidentifiable devices is kept
 * apart from that, in the preferences. The fixture gives each test its own folder and preference
 * store, so no id carries over.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/log/Log.h"
#include "engine/loop/HeadlessWorld.h"
#include "engine/storage/Files.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/StorageTestSupport.h"
#include "platform/DesktopDevicePlugins.h"
#include "platform/NativeBridge.h"
#include "platform/NativeDevice.h"
#include "services/DeviceIdPlugin.h"

namespace zentorra {
namespace {

using platform::DeviceAnswers;
using platform::NativeDevice;

constexpr const char* kCachedId = "player_cached_uia";

bool IsDesktopId(const std::string& id) {
    // Exactly 32 lowercase hex digits. The length is checked as well because a shorter text of
    // valid digits would pass the search.
    return id.size() == 32 && id.find_first_not_of("0123456789abcdef") == std::string::npos;
}

// A data folder and a preference store of the test's own; the desktop's answers come back after.
class DeviceIds : public testing::Test {
protected:
    void SetUp() override {
        engine::log::SetEcho(false);
        engine::Files::SetDataPath(data.Path());
    }
    void TearDown() override {
        // The device and the data path are global, so both are reset here. This runs before the
        // members are destroyed, while the temporary folder still exists.
        NativeDevice::Install(nullptr);
        engine::Files::SetDataPath({});
        engine::log::SetEcho(true);
    }

    std::optional<std::string> StoredDesktopId() const {
        return engine::Files::ReadText(data / "device_id");
    }

    engine::test::TempDir data;
    engine::Prefs::Scoped prefs{engine::Prefs::InMemory()};
    engine::log::Capture log;
    // The plugin registry the answers come through.
    engine::HeadlessWorld world;
};

// The reader returns an optional so that one table can hold the plain string getters and the push
// token, which alone can be absent.
struct Answer {
    std::string_view name;
    std::function<std::optional<std::string>()> read;
};

// The expected arrays in the tests below are matched to these rows by position, so a new row or
// another order has to be carried over to each of them.
const Answer kAnswers[] = {
    {"device id", [] { return DeviceIdPlugin::GetDeviceId(); }},
    {"client version", [] { return DeviceIdPlugin::GetClientVersion(); }},
    {"advertising id", [] { return DeviceIdPlugin::GetGoogleAdId(); }},
    {"country", [] { return DeviceIdPlugin::GetCountry(); }},
    {"hardware address", [] { return DeviceIdPlugin::GetMacAddress(); }},
    {"push token", [] { return DeviceProperties::notificationToken(); }},
};

// A device with no answers set: each getter has its own fallback, and only the push token reports
// that there is none.
TEST_F(DeviceIds, AMissingNativeInstanceGivesEachFallback) {
    NativeDevice::Install(std::make_unique<NativeDevice>(DeviceAnswers{}));
    const std::optional<std::string> expected[] = {"", "1.0", "NA", "", "", std::nullopt};
    for (std::size_t i = 0; i < std::size(kAnswers); ++i) {
        EXPECT_EQ(kAnswers[i].read(), expected[i]) << kAnswers[i].name;
    }
}

TEST_F(DeviceIds, TheNativeAnswersPassThrough) {
    DeviceAnswers answers;
    answers.deviceId = "0a1b2c";
    answers.versionCode = "57";
    answers.googleAdId = "38400000-8cf0-11bd-b23e-10b96e40000d";
    answers.country = "DE";
    answers.macAddress = "02:00:00:00:00:00";
    answers.registrationToken = "push-token";
    NativeDevice::Install(std::make_unique<NativeDevice>(answers));
    const std::optional<std::string> expected[] = {
        "0a1b2c",    "57", "38400000-8cf0-11bd-b23e-10b96e40000d", "DE", "02:00:00:00:00:00",
        "push-token"};
    for (std::size_t i = 0; i < std::size(kAnswers); ++i) {
        EXPECT_EQ(kAnswers[i].read(), expected[i]) << kAnswers[i].name;
    }

    // They come through the plugin registry: without the plugins, the fallbacks.
    platform::NativePlugin* device =
        platform::NativeBridge::Instance(platform::kDeviceIdPluginClass);
    ASSERT_NE(device, nullptr);
    EXPECT_EQ(device->Call("getCountry", {}), "DE");
    // An unknown method name throws instead of returning an empty answer, so a misspelled call is
    // noticed.
    EXPECT_THROW(device->Call("getNothing", {}), std::invalid_argument);
    // The installed device still holds its answers. That the fallbacks come back once the classes
    // are unregistered shows that the getters go through the registry and not straight to the
    // device.
    for (const char* className :
         {platform::kDeviceIdPluginClass, platform::kAdIdPluginClass,
          platform::kDevicePropertiesClass, platform::kRemoteNotificationPluginClass}) {
        platform::NativeBridge::Unregister(className);
    }
    const std::optional<std::string> fallbacks[] = {"", "1.0", "NA", "", "", std::nullopt};
    for (std::size_t i = 0; i < std::size(kAnswers); ++i) {
        EXPECT_EQ(kAnswers[i].read(), fallbacks[i]) << kAnswers[i].name;
    }
}

// An answer that is present but empty is treated like a missing one, so callers see NA in both
// cases.
TEST_F(DeviceIds, AnEmptyAdvertisingIdCountsAsNone) {
    DeviceAnswers answers;
    answers.googleAdId = "";
    NativeDevice::Install(std::make_unique<NativeDevice>(answers));
    EXPECT_EQ(DeviceIdPlugin::GetGoogleAdId(), "NA");
}

TEST_F(DeviceIds, TheUnidentifiableIdIsMadeOnceOfUpperCaseLettersAndKept) {
    auto& store = engine::Prefs::Current();
    const std::string id = DeviceIdPlugin::GenerateIDForUnidentifiableAndroid(12);
    ASSERT_EQ(id.size(), 12u);
    EXPECT_TRUE(std::all_of(id.begin(), id.end(), [](char c) { return c >= 'A' && c <= 'Z'; }))
        << id;
    EXPECT_EQ(store.GetString(kCachedId), id);
    // The id is written out when it is made; if it stayed pending, a crash could lose it and the
    // next start would make another.
    EXPECT_FALSE(store.HasPendingWrites());
    EXPECT_EQ(DeviceIdPlugin::GenerateIDForUnidentifiableAndroid(12), id);
    // The length only matters when the id is made: asking for 5 still gives the stored 12 letters.
    EXPECT_EQ(DeviceIdPlugin::GenerateIDForUnidentifiableAndroid(5), id);
}

TEST_F(DeviceIds, AStoredUnidentifiableIdIsUsedAsItStands) {
    engine::Prefs::Current().SetString(kCachedId, "kept-id");
    // The stored text has neither the length nor the letters of a generated id, yet it is returned
    // unchanged, so a known player keeps their id.
    EXPECT_EQ(DeviceIdPlugin::GenerateIDForUnidentifiableAndroid(12), "kept-id");
}

TEST_F(DeviceIds, TheDesktopKeepsItsIdInTheDataFolder) {
    NativeDevice::Install(nullptr);
    const std::string first = DeviceIdPlugin::GetDeviceId();
    EXPECT_TRUE(IsDesktopId(first)) << first;
    EXPECT_EQ(StoredDesktopId(), first);
    // Installing null again acts as a restart, so the same id now has to come from the file.
    NativeDevice::Install(nullptr);
    EXPECT_EQ(DeviceIdPlugin::GetDeviceId(), first);
    EXPECT_EQ(DeviceIdPlugin::GetClientVersion(), NativeDevice::kVersionCode);
    // A missing file on the first start is normal and not reported as damage.
    EXPECT_EQ(log.Count(engine::log::Level::Warning), 0u);
}

TEST_F(DeviceIds, ADamagedDesktopIdIsReplaced) {
    // Each text breaks the format in one way: empty, plain words, 31 digits, a trailing line
    // break, upper case, and a last letter outside the hex digits.
    const std::string damaged[] = {
        "",
        "not an id",
        "0123456789abcdef0123456789abcde",
        "0123456789abcdef0123456789abcdef\n",
        "0123456789ABCDEF0123456789ABCDEF",
        "0123456789abcdef0123456789abcdeg",
    };
    for (const auto& text : damaged) {
        ASSERT_TRUE(engine::Files::WriteAtomic(data / "device_id", text));
        // Cleared for each text, so an earlier warning cannot satisfy the check.
        log.Clear();
        NativeDevice::Install(nullptr);
        const std::string id = DeviceIdPlugin::GetDeviceId();
        EXPECT_TRUE(IsDesktopId(id)) << id;
        EXPECT_EQ(StoredDesktopId(), id) << text;
        EXPECT_TRUE(log.Contains("The stored device id is damaged")) << text;
        // After another restart the replacement has to be found intact, not replaced a second
        // time.
        NativeDevice::Install(nullptr);
        EXPECT_EQ(DeviceIdPlugin::GetDeviceId(), id) << text;
    }
}

TEST_F(DeviceIds, ADesktopThatCannotKeepAnIdIsUnidentifiable) {
    {
        // No file can grow past 0 bytes inside this block. The limit ends with it, before the
        // checks that follow.
        engine::test::FileSizeLimit full(0);
        NativeDevice::Install(nullptr);
        // An id that cannot be stored would differ at every start, so none is given out. The
        // failure is logged once as an error, and no file is left behind.
        EXPECT_EQ(DeviceIdPlugin::GetDeviceId(), "");
    }
    EXPECT_FALSE(StoredDesktopId());
    EXPECT_EQ(log.Count(engine::log::Level::Error), 1u);
}

TEST_F(DeviceIds, TheUnidentifiableIdDrawsFromTheSystemsRandomSourceNotTheGamesSeed) {
    // The game's generators are seeded (tests, replays): two devices must still differ.
    std::string ids[2];
    for (std::string& id : ids) {
        // Without this the second round would return the first id from the preferences. Two ids of
        // 12 letters, each one of 26, match by chance about once in 10^17 tries.
        engine::Prefs::Current().DeleteKey(kCachedId);
        id = DeviceIdPlugin::GenerateIDForUnidentifiableAndroid(12);
    }
    EXPECT_NE(ids[0], ids[1]);
}

TEST_F(DeviceIds, TheDevicesFactsAndTheirFallbacks) {
    DeviceAnswers answers;
    // The blank id is an answer, but one that does not tell devices apart, so the device counts as
    // unidentifiable.
    answers.deviceId = DeviceIdPlugin::kBlankAndroidId;
    NativeDevice::Install(std::make_unique<NativeDevice>(answers));
    EXPECT_FALSE(DeviceIdPlugin::identifiableDevice());
    EXPECT_EQ(DeviceProperties::LocaleFromDevice(), "en-US");
    EXPECT_EQ(DeviceProperties::LoadingTime(), "0");
    EXPECT_EQ(DeviceProperties::Idfa(), "");
    EXPECT_EQ(DeviceProperties::Platform(), "android");
    answers.deviceId = "0a1b2c";
    answers.locale = "de-DE";
    // The device is installed again so that the getters see the changed answers.
    NativeDevice::Install(std::make_unique<NativeDevice>(answers));
    EXPECT_TRUE(DeviceIdPlugin::identifiableDevice());
    EXPECT_EQ(DeviceProperties::LocaleFromDevice(), "de-DE");
}

}  // namespace
}  // namespace zentorra
