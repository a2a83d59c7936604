#pragma once
// What the tracking tests share: a private data folder for the desktop stand-ins' logs, a way to
// read those logs back, and the maker's registered-device switch put back after each test.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/AppTestSupport.h"
#include "app/CompanyDevices.h"
#include "app/player/Player.h"
#include "app/player/PlayerScore.h"
#include "app/tracking/TrackingComponent.h"
#include "blackjack/BlackjackApp.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Files.h"
#include "platform/Analytics.h"
#include "platform/Attribution.h"
#include "support/TestGameServer.h"

namespace zentorra::testing {

// The blackjack product's application object, configured with keys and tokens that must never
// show in a log.
constexpr const char* kAmplitudeKey = "amplitude-key-secret";
constexpr const char* kAppToken = "adjust-app-token-secret";

inline std::shared_ptr<ApplicationConfig> TrackedConfig(const std::string& serverUrl) {
    auto config = std::make_shared<ApplicationConfig>();
    config->ProductionServerURL = serverUrl;
    config->amplitudeApiKey = kAmplitudeKey;
    config->Free_Android = std::make_shared<AndroidConfig>();
    config->Free_Android->adjustAppToken = kAppToken;
    return config;
}

inline std::shared_ptr<AdjustConfig> TrackedTokens() {
    auto tokens = std::make_shared<AdjustConfig>();
    tokens->Free_Android = std::make_shared<AdjustProductConfig>();
    tokens->Free_Android->app_launched = "tok-launch";
    tokens->Free_Android->purchase_intent = "tok-intent";
    tokens->Free_Android->game_initiated = "tok-game";
    tokens->Free_Android->revenue = "tok-revenue";
    tokens->Free_Android->level_up = "token";
    return tokens;
}

inline void BuildTrackedAppScene(const std::string& serverUrl) {
    auto& app = BuildScoredApp<BlackjackApp>();
    app.appConfig = TrackedConfig(serverUrl);
    app.adjustConfig = TrackedTokens();
}

class TrackingFixture : public AppFixture {
protected:
    TrackingFixture() { engine::log::SetEcho(false); }
    ~TrackingFixture() override {
        CompanyDevices::TrackingAllowed = false;
        engine::log::SetEcho(true);
    }

    // Loads a scene with the app and a player score and runs its start-up; the app's requests
    // go to serverUrl (by default a port where nothing listens).
    void StartTrackedApp(std::string serverUrl = "http://127.0.0.1:" +
                                                 std::to_string(testsupport::ClosedPort())) {
        engine::SceneManager::RegisterScene("Machine",
                                            [serverUrl] { BuildTrackedAppScene(serverUrl); });
        engine::SceneManager::LoadScene("Machine");
        // The tracking component, second in the product's list, is set up three frames after
        // the first.
        world.StepFrames(6);
    }

    // Makes this test device one of the maker's registered devices.
    static void RegisterThisDevice() {
        // A fresh list, so an answer worked out before is not kept.
        *CompanyDevices::Instance() = CompanyDevices::FromJson(
            *engine::Json::Parse(R"({"deviceIds":[{"id":")" + *TestDevice().deviceId + R"("}]})"));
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
};

// A member's text, "" when missing.
inline std::string Text(const engine::Json& object, std::string_view key) {
    const engine::Json* member = object.Find(key);
    return member != nullptr ? std::string(member->Text().value_or("")) : std::string();
}

}  // namespace zentorra::testing
