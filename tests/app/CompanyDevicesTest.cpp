#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/CompanyDevices.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/loop/HeadlessWorld.h"
#include "engine/storage/Files.h"
#include "engine/storage/Resources.h"
#include "engine/storage/StorageTestSupport.h"
#include "platform/NativeDevice.h"

namespace zentorra {
namespace {

// A packed device list of the test's own and a device id of its choosing.
class RegisteredDevices : public testing::Test {
protected:
    RegisteredDevices() { engine::log::SetEcho(false); }
    ~RegisteredDevices() override {
        platform::NativeDevice::Install(nullptr);
        engine::Resources::SetRoot({});
        engine::log::SetEcho(true);
    }

    // Packs `asset` as the device list; nothing packs none.
    void Pack(std::optional<std::string_view> asset) {
        engine::Resources::SetRoot(resources.Path());
        const auto file = resources / "data" / "Company_Devices.json";
        std::filesystem::remove(file);
        if (!asset) return;
        std::filesystem::create_directories(file.parent_path());
        ASSERT_TRUE(engine::Files::WriteAtomic(file, *asset));
    }
    static void RunOn(std::optional<std::string> deviceId) {
        platform::DeviceAnswers answers;
        answers.deviceId = std::move(deviceId);
        platform::NativeDevice::Install(std::make_unique<platform::NativeDevice>(answers));
    }

    engine::test::TempDir resources;
    engine::log::Capture log;
};

// Only a registered device opens these branches, and only the debug tools register one.
#if defined(BREVANTO_DEBUG_TOOLS)
TEST_F(RegisteredDevices, OnlyAnExactIdOfTheListRegistersTheDevice) {
    constexpr std::string_view kList = R"({"deviceIds": [
        {"id": "an-0a1b2c3d", "description": "QA tablet"},
        {"id": "uia-QWERTYUIOPAS"},
        {"id": ""},
        {"description": "no id"},
        {"id": 7},
        "an-0a1b2c3d-as-text"
    ]})";
    const struct {
        std::optional<std::string> deviceId;
        bool registered;
    } cases[] = {
        {"an-0a1b2c3d", true},  {"uia-QWERTYUIOPAS", true},
        {"AN-0A1B2C3D", false}, {"an-0a1b2c3d ", false},
        {"an-0a1b2c3", false},  {"an-0a1b2c3d-as-text", false},
        {"7", false},           {"", false},
        {std::nullopt, false},
    };
    Pack(kList);
    for (const auto& c : cases) {
        RunOn(c.deviceId);
        engine::HeadlessWorld world;
        ASSERT_NE(CompanyDevices::Instance(), nullptr);
        EXPECT_EQ(CompanyDevices::Instance()->CompanyDevice(), c.registered)
            << c.deviceId.value_or("<none>");
    }
}
#else
TEST_F(RegisteredDevices, WithoutTheDebugToolsNoDeviceIsRegisteredListedOrNot) {
    Pack(R"({"deviceIds": [{"id": "an-0a1b2c3d", "description": "QA tablet"}]})");
    RunOn("an-0a1b2c3d");
    engine::HeadlessWorld world;
    ASSERT_NE(CompanyDevices::Instance(), nullptr);
    EXPECT_EQ(CompanyDevices::Instance()->deviceIds.size(), 1u) << "the list itself still loads";
    EXPECT_FALSE(CompanyDevices::Instance()->CompanyDevice());
}
#endif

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
    EXPECT_EQ(log.Count(engine::log::Level::Warning), 4u);
    EXPECT_FALSE(log.Contains("secret"));
}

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
        log.Clear();
        engine::HeadlessWorld world;
        EXPECT_FALSE(CompanyDevices::Instance()->CompanyDevice()) << c.asset.value_or("<none>");
        EXPECT_EQ(log.Count(c.level), 1u) << c.asset.value_or("<none>");
    }
}

// Only a registered device opens these branches, and only the debug tools register one.
#if defined(BREVANTO_DEBUG_TOOLS)
TEST_F(RegisteredDevices, TheAnswerIsKeptForTheRunAndWorkedOutAgainAtTheNextStart) {
    Pack(R"({"deviceIds": [{"id": "an-tester"}]})");
    RunOn("an-tester");
    {
        engine::HeadlessWorld world;
        EXPECT_TRUE(CompanyDevices::Instance()->CompanyDevice());
        RunOn("an-someone-else");
        EXPECT_TRUE(CompanyDevices::Instance()->CompanyDevice());
    }
    engine::HeadlessWorld nextStart;
    EXPECT_FALSE(CompanyDevices::Instance()->CompanyDevice());
}
#endif

TEST_F(RegisteredDevices, ThePackedListRegistersNoDevice) {
    RunOn("an-tester");
    engine::HeadlessWorld world;
    ASSERT_NE(CompanyDevices::Instance(), nullptr);
    EXPECT_TRUE(CompanyDevices::Instance()->deviceIds.empty());
    EXPECT_FALSE(CompanyDevices::Instance()->CompanyDevice());
    EXPECT_TRUE(log.Messages().empty());
}

TEST_F(RegisteredDevices, ThereIsNoListWithoutARunningEngine) {
    EXPECT_EQ(CompanyDevices::Instance(), nullptr);
}

}  // namespace
}  // namespace zentorra
