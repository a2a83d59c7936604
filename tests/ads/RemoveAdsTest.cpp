/*
 * Runs purchases through the store against a test server and checks what the remove-ads product
 * switches off, what it leaves on and what it reports. A purchase is followed from Buy to the
 * stored flag, the subscriber callback, the two toggled objects, the ad settings and the next user
 * update sent to the server. A second product serves as the counter-example, and the last test
 * reads the support SDK's call log, which the fixture's own set-up has filled.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "ads/AdsInstall.h"
#include "ads/AdsManager.h"
#include "ads/AdsUIController.h"
#include "ads/HelpshiftPlugin.h"
#include "ads/RemoveAds.h"
#include "app/player/AdsWrapper.h"
#include "app/server/ServerHandler.h"
#include "engine/net/Reachability.h"
#include "platform/MediationSdk.h"
#include "platform/SupportSdk.h"
#include "progression/features/FeatureLocker.h"
#include "store/StoreTestSupport.h"
#include "support/NetStepping.h"
#include "support/TestGameServer.h"

namespace zentorra {
namespace {

class RemoveAdsTest : public testing::StoreFixture {
protected:
    RemoveAdsTest() {
        InstallAds();
        // The knob is stored before StartStore and BuildAdsObjects run, so it is already there for
        // the objects they make. The adjacent raw strings join into one JSON object.
        prefs().SetString(AdsManager::kKnobKey,
                          R"({"android_minutes_displayAd":1,"interstitial_ads":{},)"
                          R"("video_ads":{"enabled":true,"level":1},"video_ad_reward":"5"})");
        StartStore(server.Url());
        BuildAdsObjects();
        NotificationCenter::DefaultCenter()->PostNotification(nullptr, notification::OnDataReady);
        player().level = 12;
        AddFeatureLocker(engine::GameObject::Create("FeatureLocker"),
                         "data/features/GameLobby.json");
        world.StepFrames(3);
        toggleOff_ = &engine::GameObject::Create("Remove ads offer");
        toggleOff_->AddComponent<DisableOnNoAds>();
        toggleOn_ = &engine::GameObject::Create("Thanks for removing ads");
        toggleOn_->AddComponent<EnableOnNoAds>();
        RemoveAdsPurchasedHandler::SubscribeRemoveAdsPurchased([this] { ++told_; });
    }
    // The body of a destructor runs before the members are destroyed, so open transfers finish
    // while the server still exists.
    ~RemoveAdsTest() override { testsupport::DrainTransfers(world); }

    testsupport::TestGameServer server;
    engine::net::ScopedReachability reachable{true};
    platform::MediationSdk::Scoped mediation_{platform::MediationSdk::MakeDefault()};
    platform::SupportSdk::Scoped support_{platform::SupportSdk::MakeDefault()};
    engine::GameObject* toggleOff_ = nullptr;
    engine::GameObject* toggleOn_ = nullptr;
    int told_ = 0;
};

TEST_F(RemoveAdsTest, BuyingTheRemovalStopsInterstitialsAndBannersAtOnceAndKeepsVideos) {
    // Registered, and the sync held meanwhile sent.
    ASSERT_TRUE(testsupport::StepUntil(
        world, [&] { return !server.RequestsTo("PUT", "/api/users/<id>").empty(); }));
    // Draining here settles the count of earlier updates; otherwise one still on its way could be
    // taken for the update the purchase causes.
    testsupport::DrainTransfers(world);
    const AdsManager& settings = *AdsManager::Instance();
    EXPECT_TRUE(toggleOff_->ActiveSelf());
    EXPECT_FALSE(toggleOn_->ActiveSelf());
    EXPECT_TRUE(AdsWrapper::InterstitialAdsEnabled());
    EXPECT_TRUE(settings.InterstitialEnabled(InterstitialContext::OnAppQuit));
    const std::size_t before = server.RequestsTo("PUT", "/api/users/<id>").size();

    Buy("blackjack_removeads1");

    EXPECT_EQ(prefs().GetInt(RemoveAdsPurchasedHandler::noAdsKey), 2);
    EXPECT_TRUE(RemoveAdsPurchasedHandler::PurchasedRemoveAds());
    EXPECT_EQ(told_, 1);
    EXPECT_FALSE(toggleOff_->ActiveSelf());
    EXPECT_TRUE(toggleOn_->ActiveSelf());
    EXPECT_FALSE(AdsWrapper::InterstitialAdsEnabled());
    EXPECT_FALSE(settings.InterstitialEnabled(InterstitialContext::OnAppQuit));
    EXPECT_FALSE(settings.BannerEnabled());
    EXPECT_FALSE(AdsUIController::shouldShowBannerAds());
    // The knob enables videos from level 1 and the player is at level 12, so a refusal here could
    // only come from the purchase.
    EXPECT_TRUE(settings.VideoEnabled()) << "rewarded videos stay";
    const auto& asked = view().asked;
    EXPECT_NE(std::find(asked.begin(), asked.end(), "Notification no_longer_ads 0"), asked.end());

    // The update arrives some frames later, so the test waits for the count to pass its earlier
    // value. The last body must carry the same 2 that was stored under noAdsKey.
    ASSERT_TRUE(testsupport::StepUntil(
        world, [&] { return server.RequestsTo("PUT", "/api/users/<id>").size() > before; }));
    const auto body = engine::Json::Parse(server.RequestsTo("PUT", "/api/users/<id>").back().body);
    ASSERT_TRUE(body);
    EXPECT_EQ(body->Find("user")->Find("no_ads")->Write(), "2");
}

TEST_F(RemoveAdsTest, AnotherProductLeavesTheAdvertsOn) {
    Buy("blackjack_credits1");
    EXPECT_EQ(told_, 0);
    EXPECT_TRUE(toggleOff_->ActiveSelf());
    EXPECT_FALSE(RemoveAdsPurchasedHandler::PurchasedRemoveAds());
}

TEST_F(RemoveAdsTest, TheSupportServiceStartsWithTheTrackingSetUp) {
    ASSERT_TRUE(HelpshiftPlugin::Initialized());
    const auto& calls = platform::SupportSdk::Current().Calls();
    // calls[0] is read below, so an empty log has to end the test here.
    ASSERT_FALSE(calls.empty());
    EXPECT_NE(calls[0].find("Domain Name for Helpshift Application Id for Helpshift"),
              std::string::npos)
        << calls[0];
    // The first call must hold the domain and the application id in plain text, but not the key.
    EXPECT_EQ(calls[0].find("Api Key for Helpshift"), std::string::npos)
        << "the key as a fingerprint";
    EXPECT_NE(calls[0].find("unityGameObject=NativeCallbacks"), std::string::npos) << calls[0];
}

}  // namespace
}  // namespace zentorra
