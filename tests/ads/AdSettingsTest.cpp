/*
 * Feeds JSON texts to ReadAdDisplay and checks what it leaves in an AdSettings. One table drives
 * most of the checks: each row is read into fresh settings, so it pins both the values its knob
 * changes and the defaults it must leave alone. A further test reads two knobs into the same
 * settings to show that values carry over, and the last one checks the text form of a default
 * AdConfig.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/AdSettings.h"
#include "engine/log/Log.h"

namespace zentorra {
namespace {

using C = InterstitialContext;

// One knob text and the settings expected after reading it. A row about a single member still
// lists the other values, so a reading that disturbs them fails as well.
struct KnobCase {
    const char* name;
    const char* knob;
    std::vector<C> contexts;
    // Stays at -1 when the knob gives no minutes or when reading them fails; 0 is a real setting
    // and differs from it.
    int minutes;
    // A whole number that is turned into an engine::Decimal for the comparison, so "12.9" matches
    // 12 only if the reading itself drops the fraction.
    int reward;
    VideoAdCaps caps;
    std::vector<std::int32_t> tiers;
    int recentDays;
    bool bannerOn;
    int bannerLevel;
    const char* logged;  // a line the reading logs; "" for none asked
};

// Vectors compare element by element, so the order counts. A knob with "interstitial_ads" builds
// its list in another order, with OnAppQuit ahead of OnMinimize.
const std::vector<C> kDefaultContexts{C::OnMinimize, C::OnLevelComplete, C::OnAppQuit, C::OnIdle};
const std::vector<std::int32_t> kDefaultTiers{2, 4, 6};

// A knob with a single member is ignored, so rows about one member add "x":1 to be read at all. A
// reading that stops keeps what it had already taken: with recent days 4 and a banner lacking its
// level, the days end at 4, the banner keeps its defaults and the reward "9" never arrives. Null
// minutes stop it earlier, so the days stay at 11. In the tier list [1,"5",2.5,7] the text "5"
// counts and the fraction is dropped, giving 1, 5, 7.
const KnobCase kCases[] = {
    {"NoKnob", "{}", kDefaultContexts, -1, 0, {}, kDefaultTiers, 11, true, 1, ""},
    {"OneMemberIsIgnored",
     R"({"recent_purchaser_days":3})",
     kDefaultContexts,
     -1,
     0,
     {},
     kDefaultTiers,
     11,
     true,
     1,
     ""},
    {"NotJson", "{\"a\":", kDefaultContexts, -1, 0, {}, kDefaultTiers, 11, true, 1, ""},
    {"NotAnObject", "[1,2,3]", kDefaultContexts, -1, 0, {}, kDefaultTiers, 11, true, 1, ""},
    {"MinutesZeroAllowsNeitherIdleNorOutOfCredits",
     R"({"android_minutes_displayAd":0,"interstitial_ads":{},"video_ad_reward":"5"})",
     {C::OnAppQuit, C::OnMinimize, C::OnLevelComplete, C::PostFreeCard},
     0,
     5,
     {},
     kDefaultTiers,
     11,
     true,
     1,
     ""},
    {"MinutesOneAllowsBoth",
     R"({"android_minutes_displayAd":"1","android_games_to_show":4,"interstitial_ads":{"on_quit":false}})",
     {C::OnOutOfCredits, C::OnMinimize, C::OnLevelComplete, C::PostFreeCard, C::OnSpinComplete,
      C::OnIdle},
     1,
     0,
     {},
     kDefaultTiers,
     11,
     true,
     1,
     "not finding video_ad_reward"},
    {"NoMinutesKeepsInterstitialsOff",
     R"({"interstitial_ads":{"on_minimize":"FALSE"},"video_ad_reward":"1"})",
     {C::OnAppQuit, C::OnLevelComplete, C::PostFreeCard},
     -1,
     1,
     {},
     kDefaultTiers,
     11,
     true,
     1,
     ""},
    {"RewardCappedAt50",
     R"({"video_ad_reward":"120","x":1})",
     kDefaultContexts,
     -1,
     50,
     {},
     kDefaultTiers,
     11,
     true,
     1,
     ""},
    {"RewardCutTowardZero",
     R"({"video_ad_reward":"12.9","x":1})",
     kDefaultContexts,
     -1,
     12,
     {},
     kDefaultTiers,
     11,
     true,
     1,
     ""},
    {"RewardAsNumberIsAnError",
     R"({"video_ad_reward":20,"x":1})",
     kDefaultContexts,
     -1,
     0,
     {},
     kDefaultTiers,
     11,
     true,
     1,
     "unable to parse video ad reward of 20"},
    {"NegativeRewardPaysNothing",
     R"({"video_ad_reward":"-30","x":1})",
     kDefaultContexts,
     -1,
     0,
     {},
     kDefaultTiers,
     11,
     true,
     1,
     ""},
    {"HugeRewardIsCapped",
     R"({"video_ad_reward":"79228162514264337593543950335","x":1})",
     kDefaultContexts,
     -1,
     50,
     {},
     kDefaultTiers,
     11,
     true,
     1,
     ""},
    {"CreditsCapAlone",
     R"({"rv_dl":{"c":3},"rv_fc_t":[1,"5",2.5,7]})",
     kDefaultContexts,
     -1,
     0,
     {3, 0, 0},
     {1, 5, 7},
     11,
     true,
     1,
     ""},
    {"CapsAndTiersOfTheWrongKindLeaveNone",
     R"({"rv_dl":[3],"rv_fc_t":{"a":1}})",
     kDefaultContexts,
     -1,
     0,
     {},
     {},
     11,
     true,
     1,
     ""},
    {"UnparsableRecentDaysIsZero",
     R"({"recent_purchaser_days":"soon","x":1})",
     kDefaultContexts,
     -1,
     0,
     {},
     kDefaultTiers,
     0,
     true,
     1,
     ""},
    {"HugeRecentDaysIsZero",
     R"({"recent_purchaser_days":1e30,"x":1})",
     kDefaultContexts,
     -1,
     0,
     {},
     kDefaultTiers,
     0,
     true,
     1,
     ""},
    {"BannerSwitch",
     R"({"banner_ads":{"enabled":"false","level":"7"},"x":1})",
     kDefaultContexts,
     -1,
     0,
     {},
     kDefaultTiers,
     11,
     false,
     7,
     ""},
    {"BannerWithoutLevelStopsTheReading",
     R"({"recent_purchaser_days":4,"banner_ads":{"enabled":false},"video_ad_reward":"9"})",
     kDefaultContexts,
     -1,
     0,
     {},
     kDefaultTiers,
     4,
     true,
     1,
     "\"banner_ads\""},
    {"BannerNotAnObjectStopsTheReading",
     R"({"recent_purchaser_days":4,"banner_ads":true,"rv_dl":{"c":2}})",
     kDefaultContexts,
     -1,
     0,
     {},
     kDefaultTiers,
     4,
     true,
     1,
     "\"banner_ads\""},
    {"NullMinutesStopsTheReading",
     R"({"android_minutes_displayAd":null,"recent_purchaser_days":4})",
     kDefaultContexts,
     -1,
     0,
     {},
     kDefaultTiers,
     11,
     true,
     1,
     "android_minutes_displayAd"},
    {"MinutesBeyond32BitsStopsTheReading",
     R"({"android_minutes_displayAd":99999999999,"recent_purchaser_days":4})",
     kDefaultContexts,
     -1,
     0,
     {},
     kDefaultTiers,
     11,
     true,
     1,
     "android_minutes_displayAd"},
};

// The checks are EXPECTs, so a failing row doesn't keep the later rows from running; the trace
// puts the row's name in the failure.
TEST(AdDisplayReading, EachKnobGivesItsSettings) {
    for (const KnobCase& c : kCases) {
        SCOPED_TRACE(c.name);
        // Has to stand before the reading, whose log lines the last check searches.
        engine::log::Capture log;
        // Made anew for each row, because ReadAdDisplay changes only what the knob names and would
        // otherwise carry values from row to row.
        AdSettings settings;
        ReadAdDisplay(c.knob, settings);
        EXPECT_EQ(settings.interstitial.AllowedContext, c.contexts);
        EXPECT_EQ(settings.interstitial.InterstitialIdleMinutes, c.minutes);
        EXPECT_EQ(settings.videoAdRewardValue, engine::Decimal(c.reward));
        EXPECT_EQ(settings.videoAdCaps.credits, c.caps.credits);
        EXPECT_EQ(settings.videoAdCaps.powerUps, c.caps.powerUps);
        EXPECT_EQ(settings.videoAdCaps.freeCards, c.caps.freeCards);
        EXPECT_EQ(settings.rewardedCardTierCaps, c.tiers);
        EXPECT_EQ(settings.recentPurchaserDays, c.recentDays);
        EXPECT_EQ(settings.banner.Enabled, c.bannerOn);
        EXPECT_EQ(settings.banner.UnlockLevel, c.bannerLevel);
        // An empty text skips the check. Such a row doesn't claim that nothing was logged.
        if (*c.logged != '\0') {
            EXPECT_TRUE(log.Contains(c.logged)) << c.logged;
        }
    }
}

TEST(AdDisplayReading, EachReadingStartsFromTheLastOne) {
    AdSettings settings;
    // Seconds come as the text "30" and the level as the number 4; both forms are accepted. The
    // extra first member keeps the knob from being a single-member one, which would be ignored.
    ReadAdDisplay(
        R"({"on_level_unused":1,"interstitial_ads":{"on_level":{"seconds":"30","level":4}}})",
        settings);
    EXPECT_EQ(settings.interstitial.InterstitialSeconds, 30);
    EXPECT_EQ(settings.interstitial.UnlockLevel, 4);
    // Has no "interstitial_ads", so the 30 seconds from the first knob must survive, while the
    // video settings change.
    ReadAdDisplay(R"({"video_ads":{"enabled":"False","level":2},"video_ad_reward":"3"})", settings);
    EXPECT_EQ(settings.interstitial.InterstitialSeconds, 30) << "untouched by a later knob";
    // The text "False" with a capital letter also reads as false.
    EXPECT_FALSE(settings.video.Enabled);
    EXPECT_EQ(settings.video.UnlockLevel, 2);
}

TEST(AdConfigText, NamesTheContextsAsAJsonArray) {
    AdConfig config;
    // A default AdConfig is unlocked at level 1 with 60 seconds, and its contexts are listed by
    // name in the order of kDefaultContexts.
    EXPECT_EQ(
        config.ToString(),
        R"([AdConfig] Enabled: True, UnlockLevel: 1, Seconds: 60, AllowedContext: ["OnMinimize","OnLevelComplete","OnAppQuit","OnIdle"])");
}

}  // namespace
}  // namespace zentorra
