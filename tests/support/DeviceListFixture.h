#pragma once
// Tests of the registered-device gate and what it guards: a packed device list of the test's own
// and a device answering with the id and hardware address the test chooses.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/log/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/Resources.h"
#include "engine/storage/StorageTestSupport.h"
#include "platform/NativeDevice.h"

namespace testing {

// Packs `asset` as the device list of the packed data under `root`, which becomes the game's
// data; nothing packs none.
inline void PackDeviceList(const std::filesystem::path& root,
                           std::optional<std::string_view> asset) {
    engine::Resources::SetRoot(root);
    const auto file = root / "data" / "Company_Devices.json";
    std::filesystem::remove(file);
    if (!asset) return;
    std::filesystem::create_directories(file.parent_path());
    ASSERT_TRUE(engine::Files::WriteAtomic(file, *asset));
}

class DeviceListFixture : public Test {
protected:
    DeviceListFixture() { engine::log::SetEcho(false); }
    ~DeviceListFixture() override {
        platform::NativeDevice::Install(nullptr);
        engine::Resources::SetRoot({});
        engine::log::SetEcho(true);
    }

    // Packs `asset` as the device list; nothing packs none. Until then the game's own packed
    // data stands.
    void Pack(std::optional<std::string_view> asset) { PackDeviceList(resources.Path(), asset); }
    static void RunOn(std::optional<std::string> deviceId,
                      std::optional<std::string> macAddress = std::nullopt) {
        platform::DeviceAnswers answers;
        answers.deviceId = std::move(deviceId);
        answers.macAddress = std::move(macAddress);
        platform::NativeDevice::Install(std::make_unique<platform::NativeDevice>(answers));
    }

    engine::test::TempDir resources;
    engine::log::Capture log;
};

}  // namespace testing
