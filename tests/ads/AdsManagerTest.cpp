/*
 * Checks when AdsManager lets interstitials, banners and videos show, given the stored knob, the
 * player's level and the player's purchases. A test stores the knob, makes the manager and posts
 * OnDataReady; until that notification the manager answers no. After it, tests change the player's
 * fields and simply ask again, since the answers follow the player's present state.
 */
#include <gtest/gtest.h>

#include <string>

#include "ads/AdsManager.h"
#include "app/AppTestSupport.h"
#include "app/DateTimeCheat.h"

namespace zentorra {
namespace {

// The three kinds unlock at different levels, 3 for interstitials, 2 for banners and 4 for videos.
// One minute is enough to allow the OnIdle context.
constexpr const char* kInterstitialsOn =
    R"({"android_minutes_displayAd":1,"interstitial_ads":{"on_level":{"level":3}},)"
    R"("banner_ads":{"enabled":true,"level":2},"video_ads":{"enabled":true,"level":4}})";

class AdsManagerTest : public testing::AppFixture {
protected:
    // Level 10 lies above each unlock level in the knob, so levels close a gate only in the test
    // that lowers it.
    AdsManagerTest() : app_(testing::BuildScoredApp()) { player().level = 10; }

    // The order matters: the knob is stored first, and the manager must exist before OnDataReady
    // is posted, or it would miss the notification that makes it read the knob.
    AdsManager& Ready(const char* knob = kInterstitialsOn) {
        prefs().SetString(AdsManager::kKnobKey, knob);
        AdsManager& manager = AdsManager::MakeStandard();
        NotificationCenter::DefaultCenter()->PostNotification(nullptr, notification::OnDataReady);
        return manager;
    }
    static Player& player() { return *App::Player(); }
    // The time is taken from DateTimeCheat, and a day counts as 86400 seconds; 2 days give a
    // purchase 172800 seconds back.
    void PurchasedDaysAgo(double days) {
        player().TotalPurchase(4.99f);
        player().last_purchase = DateTimeCheat::UtcNow().AddSeconds(-days * 86400);
    }

private:
    App& app_;
};

TEST_F(AdsManagerTest, AnswersNoBeforeTheFirstDataReady) {
    // The knob would open the gates for this level 10 player, so the refusals below come from the
    // missing notification alone.
    prefs().SetString(AdsManager::kKnobKey, kInterstitialsOn);
    const AdsManager& manager = AdsManager::MakeStandard();
    EXPECT_FALSE(manager.InterstitialEnabled(InterstitialContext::OnIdle));
    EXPECT_FALSE(manager.PlayerShouldSeeInterstitial());
    EXPECT_FALSE(manager.VideoEnabled());
    EXPECT_FALSE(manager.BannerEnabled());
    EXPECT_EQ(AdsManager::IdleSecondsToShowInterstitial(), 60);
}

TEST_F(AdsManagerTest, WithoutAKnobNoInterstitialShowsWhileBannersAndVideosDo) {
    const AdsManager& manager = Ready("{}");
    // Goes through the contexts by number; the number is printed on failure.
    for (int context = 1; context <= 8; ++context) {
        EXPECT_FALSE(manager.InterstitialEnabled(static_cast<InterstitialContext>(context)))
            << context;
    }
    EXPECT_TRUE(manager.BannerEnabled());
    EXPECT_TRUE(manager.VideoEnabled());
    EXPECT_EQ(AdsManager::GetVideoAdRewardValue(), engine::Decimal());
    EXPECT_EQ(manager.freeCoinAdCap(), 0);
}

struct PurchaserCase {
    const char* name;
    float total;
    // 2 marks a bought removal of adverts, 1 none.
    int noAds;
    double daysAgo;
    bool purchaser;
    bool recent;
    bool idleInterstitial;
    bool quitInterstitial;
    bool banner;
    bool video;
};

// A recent purchase closes the idle interstitial and the banner but not the one on quitting; a
// bought removal closes all three, and videos stay open throughout. The limit is 11 days and
// excludes its end: 10.9 days ago is recent, exactly 11 is not.
TEST_F(AdsManagerTest, PurchaserAndRecentPurchaserDecideEachGate) {
    const PurchaserCase cases[] = {
        {"never bought", 0, 1, 400, false, false, true, true, true, true},
        {"bought yesterday", 1.99f, 1, 1, true, true, false, true, false, true},
        {"bought exactly 11 days ago", 1.99f, 1, 11, true, false, true, true, true, true},
        {"bought 10.9 days ago", 1.99f, 1, 10.9, true, true, false, true, false, true},
        {"removal bought, no purchase total", 0, 2, 400, true, false, false, false, false, true},
    };
    AdsManager& manager = Ready();
    for (const PurchaserCase& c : cases) {
        SCOPED_TRACE(c.name);
        player().TotalPurchase(c.total);
        player().no_ads = c.noAds;
        player().last_purchase = DateTimeCheat::UtcNow().AddSeconds(-c.daysAgo * 86400);
        EXPECT_EQ(AdsManager::PlayerIsPurchaser(), c.purchaser);
        EXPECT_EQ(manager.PlayerIsRecentPurchaser(), c.recent);
        EXPECT_EQ(manager.InterstitialEnabled(InterstitialContext::OnIdle), c.idleInterstitial);
        EXPECT_EQ(manager.InterstitialEnabled(InterstitialContext::OnAppQuit), c.quitInterstitial);
        EXPECT_EQ(manager.BannerEnabled(), c.banner);
        EXPECT_EQ(manager.VideoEnabled(), c.video);
    }
}

TEST_F(AdsManagerTest, LevelsGateEachKind) {
    AdsManager& manager = Ready();
    player().level = 1;
    EXPECT_FALSE(manager.PlayerShouldSeeInterstitial());
    EXPECT_FALSE(manager.BannerEnabled());
    EXPECT_FALSE(manager.VideoEnabled());
    // Level 4 equals the video's unlock level, so reaching a level is enough.
    player().level = 4;
    EXPECT_TRUE(manager.PlayerShouldSeeInterstitial());
    EXPECT_TRUE(manager.BannerEnabled());
    EXPECT_TRUE(manager.VideoEnabled());
    PurchasedDaysAgo(2);
    EXPECT_FALSE(manager.PlayerShouldSeeInterstitial()) << "a recent purchaser";
}

TEST_F(AdsManagerTest, BannerLogsItsConfigurationAndThePurchaserState) {
    // Set up before Ready() so that the line BannerEnabled writes is caught.
    engine::log::Capture log;
    Ready().BannerEnabled();
    EXPECT_TRUE(log.Contains(
        "BannerEnabled: [AdConfig] Enabled: True, UnlockLevel: 2, Seconds: 60, AllowedContext: "
        "[\"OnMinimize\",\"OnLevelComplete\",\"OnAppQuit\",\"OnIdle\"]\n1 False False"));
}

}  // namespace
}  // namespace zentorra
