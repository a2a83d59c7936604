#pragma once
// What the tracking tests share: a private data folder for the desktop stand-ins' logs, a way to
// read those logs back, and the maker's registered-device switch put back after each test.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/AppTestSupport.h"
#include "debug/CompanyDevices.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/StorageTestSupport.h"
#include "platform/Analytics.h"
#include "platform/Attribution.h"

namespace zentorra::testing {

class TrackingFixture : public AppFixture {
protected:
    TrackingFixture() {
        engine::log::SetEcho(false);
        engine::Files::SetDataPath(dataDir.Path());
    }
    ~TrackingFixture() override {
        CompanyDevices::TrackingAllowed = false;
        engine::Files::SetDataPath({});
        engine::log::SetEcho(true);
    }

    // Makes this test device one of the maker's registered devices.
    static void RegisterThisDevice() {
        CompanyDevices::Instance()->deviceIds = {{*TestDevice().deviceId, "test device"}};
    }

    // The lines a desktop stand-in wrote, parsed; a line that is not a JSON object fails.
    std::vector<engine::Json> ServiceLog(const char* fileName) const {
        std::vector<engine::Json> lines;
        const auto text = engine::Files::ReadText(dataDir / fileName);
        if (!text) return lines;
        std::istringstream in(*text);
        for (std::string line; std::getline(in, line);) {
            auto parsed = engine::Json::Parse(line);
            EXPECT_TRUE(parsed && parsed->IsObject()) << line;
            if (parsed) lines.push_back(std::move(*parsed));
        }
        return lines;
    }
    std::vector<engine::Json> AnalyticsLog() const {
        return ServiceLog(platform::DesktopAnalytics::kLogFile);
    }
    std::vector<engine::Json> AttributionLog() const {
        return ServiceLog(platform::DesktopAttribution::kLogFile);
    }
    // The raw text of both logs, for checks that a secret never appears.
    std::string AllServiceText() const {
        std::string all;
        for (const char* name :
             {platform::DesktopAnalytics::kLogFile, platform::DesktopAttribution::kLogFile}) {
            all += engine::Files::ReadText(dataDir / name).value_or("");
        }
        return all;
    }

    // The analytics events logged, by name, in order.
    std::vector<std::string> AnalyticsEvents() const {
        std::vector<std::string> names;
        for (const auto& line : AnalyticsLog()) {
            if (line.Find("call")->AsString() == "logEvent") {
                names.emplace_back(*line.Find("event")->AsString());
            }
        }
        return names;
    }

    engine::test::TempDir dataDir;
};

// A member's text, "" when missing.
inline std::string Text(const engine::Json& object, std::string_view key) {
    const engine::Json* member = object.Find(key);
    return member != nullptr ? std::string(member->Text().value_or("")) : std::string();
}

}  // namespace zentorra::testing
