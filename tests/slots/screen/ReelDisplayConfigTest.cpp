/*
 * Checks how ReelDisplayConfig is filled from packed JSON text and from the shipped resource. The
 * first two tests hand text straight to FromPacked, the last two go through GetReelDisplayConfig,
 * which looks the file up under the Resources root. A log capture stands beside the results,
 * because a rejected text and a text that sets nothing would otherwise look alike: both give
 * default values.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/log/Log.h"
#include "engine/storage/Resources.h"
#include "engine/storage/StorageTestSupport.h"
#include "slots/screen/ReelDisplayConfig.h"

namespace zentorra {
namespace {

TEST(ReelDisplayConfig, ThePackedFormSetsTheFieldsItNames) {
    engine::log::Capture log;
    // Four fields are named here, each with a value unlike its default, so a field that was not
    // read would show. For example stopDelay is 0.03 here against a default of 0.018.
    const ReelDisplayConfig config = ReelDisplayConfig::FromPacked(
        R"({"symbolSpacing": 120, "useMotionBlur": false, "motionBlurSymbolsCount": 24,
            "stopDelay": 0.03})");
    EXPECT_FLOAT_EQ(config.symbolSpacing, 120);
    EXPECT_FALSE(config.useMotionBlur);
    EXPECT_EQ(config.motionBlurSymbolsCount, 24);
    EXPECT_FLOAT_EQ(config.stopDelay, 0.03f);
    EXPECT_FLOAT_EQ(config.spinLongerTime, 1.66f) << "an absent field keeps its default";
    EXPECT_FLOAT_EQ(config.gridColumnWidth, 0.48f);
    EXPECT_EQ(log.Count(engine::log::Level::Error), 0u);
}

TEST(ReelDisplayConfig, BadPackedFormsGiveTheDefaultsWithALogLine) {
    // Each text breaks one rule: it must parse, be an object, hold numbers where numbers are due,
    // have a whole blur count above zero, and have no negative times.
    const char* const cases[] = {
        "not json",
        "[1, 2]",
        R"({"symbolSpacing": "wide"})",
        R"({"motionBlurSymbolsCount": 0})",
        R"({"motionBlurSymbolsCount": 2.5})",
        R"({"stopDelay": -0.1})",
        R"({"spinLongerTime": -1})",
    };
    for (const char* text : cases) {
        // A new capture for each text keeps the count at one error line per bad form instead of a
        // running total.
        engine::log::Capture log;
        const ReelDisplayConfig config = ReelDisplayConfig::FromPacked(text);
        EXPECT_FLOAT_EQ(config.symbolSpacing, 150) << text;
        EXPECT_EQ(config.motionBlurSymbolsCount, 40) << text;
        EXPECT_FLOAT_EQ(config.stopDelay, 0.018f) << text;
        EXPECT_EQ(log.Count(engine::log::Level::Error), 1u) << text;
    }
}

// The product's values are the defaults; a typo in the file would log and fall back silently.
TEST(ReelDisplayConfig, TheShippedConfigurationReadsCleanAndHoldsTheDefaults) {
    engine::log::Capture log;
    const auto packed = ReelDisplayConfig::GetReelDisplayConfig();
    ASSERT_TRUE(packed.has_value());
    EXPECT_EQ(log.Count(engine::log::Level::Error), 0u);
    const ReelDisplayConfig defaults;
    EXPECT_FLOAT_EQ(packed->symbolScale, defaults.symbolScale);
    EXPECT_FLOAT_EQ(packed->symbolAspectRatio, defaults.symbolAspectRatio);
    EXPECT_FLOAT_EQ(packed->highlightBurstScale, defaults.highlightBurstScale);
    EXPECT_FLOAT_EQ(packed->symbolSpacing, defaults.symbolSpacing);
    EXPECT_EQ(packed->useMotionBlur, defaults.useMotionBlur);
    EXPECT_FLOAT_EQ(packed->motionBlurScale, defaults.motionBlurScale);
    EXPECT_FLOAT_EQ(packed->motionBlurMaxWidth, defaults.motionBlurMaxWidth);
    EXPECT_FLOAT_EQ(packed->motionBlurStretch, defaults.motionBlurStretch);
    EXPECT_FLOAT_EQ(packed->gridColumnWidth, defaults.gridColumnWidth);
    EXPECT_FLOAT_EQ(packed->motionBlurRadius, defaults.motionBlurRadius);
    EXPECT_EQ(packed->motionBlurSymbolsCount, defaults.motionBlurSymbolsCount);
    EXPECT_EQ(packed->useSymbolRankFrames, defaults.useSymbolRankFrames);
    EXPECT_FLOAT_EQ(packed->stopDelay, defaults.stopDelay);
    EXPECT_FLOAT_EQ(packed->spinLongerTime, defaults.spinLongerTime);
}

TEST(ReelDisplayConfig, WithoutThePackedFileTheLogNamesItsPath) {
    engine::test::TempDir empty;
    // An empty folder as root makes the lookup miss its file without touching the shipped one.
    engine::Resources::SetRoot(empty.Path());
    engine::log::Capture log;
    EXPECT_FALSE(ReelDisplayConfig::GetReelDisplayConfig().has_value());
    // The root is shared, so it is cleared before the folder goes. The check above is an EXPECT,
    // so this line is reached even when it fails.
    engine::Resources::SetRoot({});
    EXPECT_TRUE(log.Contains("No reel display config at game/Brevanto/ReelDisplayConfig"));
    EXPECT_EQ(log.Count(engine::log::Level::Error), 0u) << "a missing file is no error";
}

}  // namespace
}  // namespace zentorra
