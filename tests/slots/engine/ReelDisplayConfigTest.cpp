/*
 * Feeds JSON texts to the reader of the reel display settings and checks both outcomes: named
 * fields override the defaults, or the whole text is refused, the defaults come back and one error
 * is logged.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/log/Log.h"
#include "slots/engine/ReelDisplayConfig.h"

namespace zentorra {
namespace {

TEST(ReelDisplayConfig, ThePackedFormSetsTheFieldsItNames) {
    engine::log::Capture log;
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
    // Two texts that are no JSON object, one field of the wrong type, then values out of range:
    // motionBlurSymbolsCount must be whole and above 0, and neither time may be negative.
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
        // A new capture for each text, so each must log its own error.
        engine::log::Capture log;
        const ReelDisplayConfig config = ReelDisplayConfig::FromPacked(text);
        EXPECT_FLOAT_EQ(config.symbolSpacing, 150) << text;
        EXPECT_EQ(config.motionBlurSymbolsCount, 40) << text;
        EXPECT_FLOAT_EQ(config.stopDelay, 0.018f) << text;
        EXPECT_EQ(log.Count(engine::log::Level::Error), 1u) << text;
    }
}

}  // namespace
}  // namespace zentorra
