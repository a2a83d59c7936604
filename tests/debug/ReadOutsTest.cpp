#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "RegisteredApp.h"
#include "app/config/ApplicationConfig.h"
#include "app/tracking/Events.h"
#include "debug/AuditTracker.h"
#include "debug/DebugBackend.h"
#include "debug/DebugUI.h"
#include "engine/core/GameObject.h"
#include "engine/json/Json.h"

namespace zentorra::debug {
namespace {

using ReadOuts = test::RegisteredApp;

TEST_F(ReadOuts, TheBackendReadOutShowsConfigurationAndPlayerButNoSecret) {
    auto config = std::make_shared<ApplicationConfig>();
    config->gameName = "Blackjack";
    config->Free_Android = std::make_shared<AndroidConfig>();
    config->Free_Android->marketUrl = "market://details?id=test";
    config->Free_Android->noAdsUpgrade = "no_ads_key";
    app->appConfig = config;
    player().level = 7;
    player().SetCredits(engine::Decimal(1234));
    player().PLAYER_STATS()["spins"] = engine::Decimal(12);

    auto& backend = world.Spawn<DebugBackend>("DebugBackend");
    const std::string text = DebugBackend::Text();
    const struct {
        const char* line;
    } cases[] = {
        {".: CURRENT GAME CONFIGURATION :.\n"},
        {"- Current GameName: Blackjack\n"},
        {"- No Ads Upgrade Key: no_ads_key\n"},
        {"- Tapjoy Key: not set\n"},
        {"- Tapjoy Secret: not set\n"},
        {"- Chartboost App Signature: not set\n"},
        {"- Market URL: market://details?id=test\n"},
        {"- AllowedDevices: True\n"},
        {"-- Level: 7\n"},
        {"-- Credits: 1234\n"},
        {"-- Player Stats: {\"spins\":12}"},
    };
    for (const auto& c : cases) EXPECT_NE(text.find(c.line), std::string::npos) << c.line;

    backend.activate = true;
    ASSERT_TRUE(Press(backend.Controls(), "Call AdsEnabled"));
    EXPECT_TRUE(backend.activate);
    ASSERT_TRUE(Press(backend.Controls(), "X"));
    EXPECT_FALSE(backend.activate);
}

TEST_F(ReadOuts, TheAuditNamesATrackerAndListsItsCountsAndItsXCloses) {
    zentorra::testing::RecordingTracker tracker({Events::REWARD_COLLECTED});
    engine::JsonObject data;
    tracker.track(Events::REWARD_COLLECTED, data);
    tracker.track(Events::REWARD_COLLECTED, data);
    EXPECT_EQ(AuditTracker::TrackerName(tracker), "testing::RecordingTracker");
    EXPECT_EQ(AuditTracker::CounterLines(tracker), std::string(Events::REWARD_COLLECTED) + "  2\n");

    auto& audit = world.Spawn<AuditTracker>("AuditTracker");
    audit.activate = true;
    const std::vector<std::string> texts = Texts(audit.Controls());
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts[0], "X");
    EXPECT_EQ(texts[1], "Audit Tracking Events:");
    ASSERT_TRUE(Press(audit.Controls(), "X"));
    EXPECT_FALSE(audit.activate);
}

TEST_F(ReadOuts, TheWindowReadOutWithoutAWindowManagerShowsEmptyNames) {
    auto& readOut = world.Spawn<DebugUI>("DebugUI");
    EXPECT_FALSE(readOut.isDisplaying);
    readOut.onDebugClicked();
    EXPECT_TRUE(readOut.isDisplaying);
    EXPECT_EQ(Texts(readOut.Controls()).front(), DebugUI::Text());
    ASSERT_TRUE(Press(readOut.Controls(), "X"));
    EXPECT_FALSE(readOut.isDisplaying);
}

}  // namespace
}  // namespace zentorra::debug
