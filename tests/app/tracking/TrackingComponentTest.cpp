#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/core/NotificationCenter.h"
#include "app/player/Player.h"
#include "app/player/PlayerScore.h"
#include "app/tracking/CurrencyTracker.h"
#include "app/tracking/Events.h"
#include "app/tracking/TrackerManager.h"
#include "app/tracking/TrackingComponent.h"
#include "app/tracking/TrackingTestSupport.h"
#include "blackjack/BlackjackApp.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "platform/CallLog.h"
#include "platform/SystemInfo.h"
#include "slots/screen/SlotsEngine.h"

namespace zentorra {
namespace {

using testing::kAmplitudeKey;
using testing::kAppToken;
using testing::Text;

class TrackingComponentTest : public testing::TrackingFixture {
protected:
    TrackingComponentTest() {
        platform::SystemInfo::Install(std::make_unique<platform::SystemInfo>(
            platform::SystemInfoAnswers{"Test CPU", 8, 16384, 0, "", ""}));
        StartTrackedApp();
    }
    ~TrackingComponentTest() override { platform::SystemInfo::Install(nullptr); }

    TrackingComponent& component() { return *App::GetComponent<TrackingComponent>(); }

    // Fingerprints of the attribution events sent since the start, in order.
    std::vector<std::string> AttributionTokens() const {
        std::vector<std::string> tokens;
        for (const auto& line : AttributionLog()) {
            if (Text(line, "call") == "trackEvent") tokens.push_back(Text(line, "token"));
        }
        return tokens;
    }
    // The user properties set on the analytics service, as "name=value", in order.
    std::vector<std::string> UserProperties() const {
        std::vector<std::string> set;
        for (const auto& line : AnalyticsLog()) {
            if (Text(line, "call") != "setUserProperties") continue;
            const engine::Json& properties = *line.Find("properties");
            // Several at once: the refresh that comes with an analytics event.
            if (properties.AsObject()->size() != 1) continue;
            const std::string& name = properties.AsObject()->begin()->first;
            set.push_back(name + "=" + Text(properties, name));
        }
        return set;
    }
};

TEST_F(TrackingComponentTest, StartUpIdentifiesTheDeviceAndSendsTheLaunchToAttributionOnly) {
    ASSERT_NE(component().Currency(), nullptr);
    EXPECT_EQ(TrackerManager::Instance().Trackers().size(), 3u);

    const auto analytics = AnalyticsLog();
    ASSERT_GE(analytics.size(), 2u);
    EXPECT_EQ(Text(analytics[0], "call"), "init");
    EXPECT_EQ(Text(analytics[0], "userId"), "abc123");
    EXPECT_EQ(Text(analytics[1], "call"), "setUserId");
    EXPECT_EQ(Text(analytics[1], "userId"), "abc123");
    EXPECT_TRUE(AnalyticsEvents().empty()) << "no analytics event at start-up";

    const std::string bucket = App::Player()->playerBucket;
    const std::vector<std::string> device = {"Application Version=Free", "Bucket=" + bucket,
                                             "Processor Type=Test CPU",  "Processor Count=8",
                                             "System Memory Size=16384", "Graphics Memory Size=0",
                                             "Graphics Device Name=",    "Graphics Device Vendor="};
    std::vector<std::string> twice;
    for (const auto& property : device) {
        twice.push_back(property);
        twice.push_back(property);
    }
    EXPECT_EQ(UserProperties(), twice) << "each as a super and then as a people property";

    EXPECT_EQ(AttributionTokens(), std::vector<std::string>{platform::Fingerprint("tok-launch")});
    const auto attribution = AttributionLog();
    EXPECT_EQ(Text(*attribution.back().Find("partnerParameters"), "Count"), "1");
    EXPECT_TRUE(component().Currency()->Tally().empty());

    const std::string all = AllServiceText();
    for (const char* secret : {kAmplitudeKey, kAppToken, "tok-launch"}) {
        EXPECT_EQ(all.find(secret), std::string::npos) << secret;
    }
}

TEST_F(TrackingComponentTest, PlayerActionsReachExactlyTheBackEndsThatListen) {
    const struct {
        const char* event;
        engine::JsonObject data;
        bool analytics;
        const char* attributionToken;  // nullptr: none sent
        const char* tallied;           // the currency tally's entry, nullptr: none
    } cases[] = {
        {Events::PURCHASE_INTENT, {{"sku", "pack_1"}}, true, "tok-intent", nullptr},
        {Events::GAME_INITIATED_FTUX, {{"First Time User", "1"}}, true, "tok-game", nullptr},
        {Events::HAND_SPEND, {{"Amount", "100"}}, false, nullptr, "100"},
        {Events::HAND_WIN, {{"Amount", "250"}}, false, nullptr, "250"},
        {Events::GAME_SESSION_COMPLETE, {{"GameType", "Blackjack"}}, true, nullptr, nullptr},
        {Events::AD_CLICKED, {{"TYPE", "BANNER"}}, true, nullptr, nullptr},
        {Events::SPIN_SPEND, {{"Amount", "5"}}, false, nullptr, nullptr},
        {Events::PLAY_LANDSCAPE, {{"Amount", 1}}, false, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        const auto analyticsBefore = AnalyticsEvents().size();
        const auto attributionBefore = AttributionTokens().size();
        TrackerManager::Instance().track(c.event, c.data);

        const auto analytics = AnalyticsEvents();
        EXPECT_EQ(analytics.size(), analyticsBefore + (c.analytics ? 1 : 0)) << c.event;
        if (c.analytics && !analytics.empty()) {
            EXPECT_EQ(analytics.back(), c.event);
        }
        const auto tokens = AttributionTokens();
        if (c.attributionToken != nullptr) {
            ASSERT_EQ(tokens.size(), attributionBefore + 1) << c.event;
            EXPECT_EQ(tokens.back(), platform::Fingerprint(c.attributionToken)) << c.event;
        } else {
            EXPECT_EQ(tokens.size(), attributionBefore) << c.event;
        }
        const auto tally = component().Currency()->Tally();
        const auto entry = tally.find(c.event);
        if (c.tallied != nullptr) {
            ASSERT_NE(entry, tally.end()) << c.event;
            EXPECT_EQ(entry->second.ToString(), c.tallied);
        } else {
            EXPECT_EQ(entry, tally.end()) << c.event;
        }
    }
    const auto last = AnalyticsLog();
    const engine::Json* intent = nullptr;
    for (const auto& line : last) {
        if (Text(line, "event") == Events::PURCHASE_INTENT) intent = line.Find("properties");
    }
    ASSERT_NE(intent, nullptr);
    EXPECT_EQ(Text(*intent, "sku"), "pack_1");
    EXPECT_EQ(Text(*intent, "credits"), "500") << "the player's balance rides along";
}

TEST_F(TrackingComponentTest, TheScoresBalanceBecomesAnAnalyticsUserProperty) {
    PlayerScore::Instance()->RemoveCredits(100);
    EXPECT_EQ(UserProperties().back(), "Current Credits=400");
    EXPECT_TRUE(AnalyticsEvents().empty()) << "credits_value reaches no back end";
}

TEST_F(TrackingComponentTest, ANewPlayersFirstReplySetsTheLevelAndFlushes) {
    NotificationCenter::DefaultCenter()->PostNotification(nullptr, notification::OnServerResponded);
    const auto properties = UserProperties();
    ASSERT_GE(properties.size(), 2u);
    EXPECT_EQ(properties[properties.size() - 2], "Current Level=1");
    EXPECT_EQ(properties.back(), "Current Level=1");
    EXPECT_TRUE(TrackerManager::Instance().Flushed());

    NotificationCenter::DefaultCenter()->PostNotification(nullptr, notification::OnServerResponded);
    EXPECT_EQ(UserProperties().size(), properties.size()) << "later replies change nothing";
}

TEST_F(TrackingComponentTest, AReturningPlayersFirstReplyDropsTheHeldEvents) {
    App::Player()->isNew = false;
    const auto before = UserProperties().size();
    TrackerManager::Instance().track(Events::REAL_PURCHASE, {}, true);
    NotificationCenter::DefaultCenter()->PostNotification(nullptr, notification::OnServerResponded);
    EXPECT_EQ(UserProperties().size(), before);
    TrackerManager::Instance().flush();
    EXPECT_TRUE(AnalyticsEvents().empty());
}

// The slot engine's own calls, from a real paid spin: the new player's first spin tells the
// analytics and attribution services that the game was taken up; spend, win and layout reach
// neither.
TEST_F(TrackingComponentTest, APaidSlotSpinSendsTheFirstTimeEventToBothServices) {
    App::Player()->SetCredits(engine::Decimal(90000));
    SlotsEngine& slots = *SlotsEngine::Instance();
    ASSERT_TRUE(slots.SetMachine(MachineType::Tessel1, 1));
    const auto tokensBefore = AttributionTokens().size();
    slots.Spin();
    slots.ReelsStopped();
    slots.PostspinFinished();

    EXPECT_EQ(AnalyticsEvents(), std::vector<std::string>{Events::GAME_INITIATED_FTUX});
    const auto analytics = AnalyticsLog();
    const auto event = std::find_if(analytics.begin(), analytics.end(), [](const engine::Json& l) {
        return Text(l, "call") == "logEvent";
    });
    ASSERT_NE(event, analytics.end());
    EXPECT_EQ(Text(*event->Find("properties"), "First Time User"), "true");
    const auto tokens = AttributionTokens();
    ASSERT_EQ(tokens.size(), tokensBefore + 1);
    EXPECT_EQ(tokens.back(), platform::Fingerprint("tok-game"));
}

}  // namespace
}  // namespace zentorra
