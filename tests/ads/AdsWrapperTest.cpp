/*
 * Checks how AdsWrapper decides on an interstitial: first filters on purchases and the bought
 * removal, then a counter that lets through one game in so many, then a choice of network by
 * weight. The knob that sets the pacing and the weights takes effect only through Init, so tests
 * store it and call Init together. Player fields and the stored removal are changed directly
 * between questions.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>

#include "ads/AdsInstall.h"
#include "app/AppTestSupport.h"
#include "app/player/AdsWrapper.h"

namespace zentorra {
namespace {

class AdsWrapperTest : public testing::AppFixture {
protected:
    // Starts from a player who has bought nothing: the record and the preference both hold 1, and
    // an absent preference would already turn adverts off.
    AdsWrapperTest() : app_(testing::BuildScoredApp()) {
        InstallAdsHooks();
        player().level = 10;
        player().no_ads = 1;
        prefs().SetInt("player_no_ads", 1);
    }
    static Player& player() { return *App::Player(); }
    // Init reads the stored text, so storing a new knob without it would leave the old pacing and
    // weights in force.
    void Knob(const char* text) {
        prefs().SetString("ad_display", text);
        AdsWrapper::Init();
    }

private:
    App& app_;
};

struct ChainCase {
    const char* name;
    float total;
    int noAds;
    int storedNoAds;  // -1: no "player_no_ads" preference
    bool active;
    bool removeAdsOffer;
    bool outOfCredits;
};

// The removal is kept in two places, the player's record and a preference, and a 2 in either one
// closes all three chains. A purchase total above 0 closes them as well, even with both at 1.
TEST_F(AdsWrapperTest, TheChainsFollowThePurchaseAndTheRemoval) {
    const ChainCase cases[] = {
        {"non-purchaser", 0, 1, 1, true, true, true},
        {"stored removal", 0, 1, 2, false, false, false},
        {"no stored state at all", 0, 1, -1, false, false, false},
        {"purchaser", 0.99f, 1, 1, false, false, false},
        {"removal in the record only", 0, 2, 1, false, false, false},
    };
    for (const ChainCase& c : cases) {
        SCOPED_TRACE(c.name);
        player().TotalPurchase(c.total);
        player().no_ads = c.noAds;
        // The key is deleted because the row before has stored a value that would otherwise
        // remain.
        if (c.storedNoAds < 0) {
            prefs().DeleteKey("player_no_ads");
        } else {
            prefs().SetInt("player_no_ads", c.storedNoAds);
        }
        EXPECT_EQ(AdsWrapper::InterstitialAdsEnabled(), c.active);
        EXPECT_EQ(AdsWrapper::CanShowAds(), c.removeAdsOffer);
        EXPECT_EQ(AdsWrapper::InterstitialOOCEnabled(), c.outOfCredits);
    }
    // The total goes back to 0, so that only the record's 2 can make the player a purchaser.
    player().TotalPurchase(0);
    player().no_ads = 2;
    EXPECT_TRUE(AdsWrapper::IsPurchaser()) << "the removal alone makes a purchaser";
}

TEST_F(AdsWrapperTest, TheGamesCounterMovesOnlyWhenTheFiltersAheadPass) {
    // With 3 games to show, games 3 and 6 pass and the seventh leaves the counter at 1, hence
    // "nnynnyn" and a count of 2 adverts. The purchase then stops the next call ahead of the
    // counter, which therefore still reads 1.
    Knob(R"({"android_games_to_show":3,"android_network_weights":{"chartboost":1,"applovin":0}})");
    AdsWrapperHooks::Current().blackjackTableExists = [] { return true; };
    std::string passes;
    for (int game = 0; game < 7; ++game) {
        passes += AdsWrapper::ShowInterstitial(InterstitialContext::MAIN_LOOP) ? 'y' : 'n';
    }
    EXPECT_EQ(passes, "nnynnyn");
    EXPECT_EQ(player().AdsCount(), 2);
    player().TotalPurchase(1.99f);
    EXPECT_FALSE(AdsWrapper::ShowInterstitial(InterstitialContext::MAIN_LOOP));
    EXPECT_EQ(AdsWrapper::GamesPlayed(), 1) << "stopped at the purchaser filter";
}

TEST_F(AdsWrapperTest, TheCounterPacesByTheKnob) {
    // Both -1 and 1 let each game through, 0 lets none through, and 2 every second one.
    const std::pair<int, const char*> cases[] = {
        {-1, "yyyy"}, {1, "yyyy"}, {0, "nnnn"}, {2, "nyny"}};
    AdsWrapperHooks::Current().blackjackTableExists = [] { return true; };
    for (const auto& [games, expected] : cases) {
        SCOPED_TRACE(games);
        // Doubled braces print as single ones in fmt. The formatted string lives until the call
        // ends, long enough for Knob to use its characters.
        Knob(fmt::format(R"({{"android_games_to_show":{},"android_network_weights":{{}}}})", games)
                 .c_str());
        std::string passes;
        for (int game = 0; game < 4; ++game) {
            passes += AdsWrapper::Passes(AdsWrapper::MainGameLoopInterstitialFilters) ? 'y' : 'n';
        }
        EXPECT_EQ(passes, expected);
    }
}

TEST_F(AdsWrapperTest, NothingCountsBeforeInit) {
    EXPECT_FALSE(AdsWrapper::ShowInterstitial(InterstitialContext::OnIdle));
    // 10 is the pacing before Init; an empty knob read by Init gives 40 instead.
    EXPECT_EQ(AdsWrapper::GamesToShowInterstitials(), 10);
    EXPECT_EQ(player().AdsCount(), 0);
}

TEST_F(AdsWrapperTest, TheKnobSetsPacingAndWeightsAndAnEmptyOneHasDefaults) {
    Knob("{}");
    EXPECT_EQ(AdsWrapper::GamesToShowInterstitials(), 40);
    EXPECT_EQ(AdsWrapper::Weights().at("net1_weight"), 50);
    engine::log::Capture log;
    // Lacks the weights, which are read ahead of the pacing. Their failure ends the reading, so
    // the 7 is never taken, yet the wrapper still counts as available.
    Knob(R"({"android_games_to_show":7})");
    EXPECT_TRUE(
        log.Contains("AdsWrapper. There was an error initializing the AdsWrapper, check the log."));
    EXPECT_TRUE(AdsWrapper::Available());
    EXPECT_EQ(AdsWrapper::GamesToShowInterstitials(), 40) << "read after the weights: unchanged";
}

TEST_F(AdsWrapperTest, WeightsOfAnySizeChooseWithinTheirShares) {
    Knob(R"({"android_network_weights":{"chartboost":30,"applovin":70}})");
    int chartboost = 0;
    for (int i = 0; i < 2000; ++i) {
        chartboost += AdsWrapper::GetAdNetworkForCurrentState() == AdNetwork::Chartboost ? 1 : 0;
    }
    // 30 of 100 over 2000 draws gives 600 on average, with a standard deviation of about 20, so a
    // margin of 90 hardly ever fails by chance.
    EXPECT_NEAR(chartboost, 600, 90);
    // The two weights add up to 4294967294, more than a signed 32-bit number holds, and a network
    // must still be chosen.
    Knob(R"({"android_network_weights":{"chartboost":2147483647,"applovin":2147483647}})");
    EXPECT_NE(AdsWrapper::GetAdNetworkForCurrentState(), AdNetwork::No_Ads);
    // Added as they stand, -5 and 5 would make 0. The negative one counts as nothing, so Applovin
    // has the whole share in each of the 50 draws.
    Knob(R"({"android_network_weights":{"chartboost":-5,"applovin":5}})");
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(AdsWrapper::GetAdNetworkForCurrentState(), AdNetwork::Applovin)
            << "a negative weight is none";
    }
    Knob(R"({"android_network_weights":{"chartboost":0,"applovin":0}})");
    EXPECT_TRUE(AdsWrapper::ShowInterstitial(InterstitialContext::OnIdle));
    EXPECT_EQ(player().AdsCount(), 0) << "no network: nothing counted, yet answered true";
}

TEST_F(AdsWrapperTest, ForcingANetworkClearsTheOther) {
    // No knob is read in this test, so the choice of network rests on the forcing alone, and the
    // later call wins.
    AdsWrapper::ForceApplovinOnly();
    AdsWrapper::ForceChartboostOnly();
    EXPECT_TRUE(AdsWrapper::ChartboostForced());
    EXPECT_FALSE(AdsWrapper::ApplovinForced());
    EXPECT_EQ(AdsWrapper::GetAdNetworkForCurrentState(), AdNetwork::Chartboost);
}

}  // namespace
}  // namespace zentorra
