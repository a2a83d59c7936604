/*
 * Checks conversion between RGB colours and hue, saturation and brightness, with hue held as a
 * fraction of a full turn. A parameterised test takes each sample colour there and back, and
 * separate tests cover shifting, blending and hues that leave the range of one turn. One test
 * needs a world and a widget, to show that the second gradient colour has no effect by default.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/loop/HeadlessWorld.h"
#include "engine/ui/HSBColor.h"
#include "engine/ui/UIWidget.h"

namespace {

using engine::ui::Color;
using engine::ui::HSBColor;

struct HsbCase {
    Color color;
    HSBColor hsb;
};

class HsbTest : public testing::TestWithParam<HsbCase> {};

TEST_P(HsbTest, ConvertsBothWays) {
    const HSBColor hsb = HSBColor::FromColor(GetParam().color);
    EXPECT_NEAR(hsb.h, GetParam().hsb.h, 1e-5F);
    EXPECT_NEAR(hsb.s, GetParam().hsb.s, 1e-5F);
    EXPECT_NEAR(hsb.b, GetParam().hsb.b, 1e-5F);
    EXPECT_FLOAT_EQ(hsb.a, GetParam().color.a);
    const Color back = hsb.ToColor();
    EXPECT_NEAR(back.r, GetParam().color.r, 1e-5F);
    EXPECT_NEAR(back.g, GetParam().color.g, 1e-5F);
    EXPECT_NEAR(back.b, GetParam().color.b, 1e-5F);
}

// The last case traced: the largest channel is 0.8 and the smallest 0.2, so saturation is 0.6 /
// 0.8 = 0.75. Blue is largest, so hue is (4 + (0.2 - 0.4) / 0.6) / 6 = 0.6111.
INSTANTIATE_TEST_SUITE_P(
    Colours, HsbTest,
    testing::Values(HsbCase{{1, 0, 0, 1}, {0, 1, 1, 1}},
                    HsbCase{{0, 1, 0, 0.5F}, {1.0F / 3, 1, 1, 0.5F}},
                    HsbCase{{0, 0, 1, 1}, {2.0F / 3, 1, 1, 1}},
                    HsbCase{{1, 0, 0.5F, 1}, {(360 - 30.0F) / 360, 1, 1, 1}},
                    HsbCase{{0.5F, 0.5F, 0.5F, 1}, {0, 0, 0.5F, 1}},
                    HsbCase{{0, 0, 0, 1}, {0, 0, 0, 1}}, HsbCase{{1, 1, 0, 1}, {1.0F / 6, 1, 1, 1}},
                    HsbCase{{0.2F, 0.4F, 0.8F, 1}, {0.6111111F, 0.75F, 0.8F, 1}}));

TEST(HsbColor, ChangeWithNoShiftGivesTheColourBack) {
    const Color color{0.3F, 0.6F, 0.9F, 0.4F};
    // Hue takes an offset, so 0 is neutral there, while 1 is neutral for saturation and
    // brightness.
    const Color same = HSBColor::ChangeHSB(color, 0, 1, 1);
    EXPECT_NEAR(same.r, color.r, 1e-5F);
    EXPECT_NEAR(same.g, color.g, 1e-5F);
    EXPECT_NEAR(same.b, color.b, 1e-5F);
    EXPECT_FLOAT_EQ(same.a, color.a);
}

TEST(HsbColor, ANegativeHueShiftGoesRoundTheCircle) {
    // Red has hue 0, so the shift gives -2/3, which must wrap to 1/3, green.
    const Color green = HSBColor::ChangeHSB({1, 0, 0, 1}, -2.0F / 3, 1, 1);
    EXPECT_NEAR(green.g, 1, 1e-5F);
    EXPECT_NEAR(green.r, 0, 1e-5F);
}

TEST(HsbColor, HuesStayOnTheCircleWhateverTheInput) {
    // A hue of exactly one turn is red again, not a seventh sector.
    const Color red = HSBColor::ToColor({1.0F, 1, 1, 1});
    EXPECT_NEAR(red.r, 1, 1e-5F);
    EXPECT_NEAR(red.g, 0, 1e-5F);
    EXPECT_NEAR(red.b, 0, 1e-5F);
    // Lerp of huge hues ends (stepping by whole turns would never get below 360 in floats).
    const HSBColor huge{1e30F, 1, 1, 1};
    const HSBColor lerped = HSBColor::Lerp(huge, {0.25F, 1, 1, 1}, 0.5F);
    EXPECT_GE(lerped.h, 0);
    EXPECT_LT(lerped.h, 1);
    const HSBColor back = HSBColor::FromColor(HSBColor::ChangeHSB({0, 1, 0, 1}, -0.5F, 1, 1));
    EXPECT_GE(back.h, 0);
    EXPECT_NEAR(back.h, 5.0F / 6, 1e-5F);  // green shifted half a turn back: magenta
}

TEST(HsbColor, GradientIsOffUntilSwitchedOn) {
    struct Plain : engine::ui::UIWidget {
        void Draw(engine::ui::Painter&) override {}
    };
    engine::HeadlessWorld world;
    auto& widget = engine::GameObject::Create("Widget").AddComponent<Plain>();
    EXPECT_EQ(widget.BeGradient(), engine::ui::E_Check::No);
    widget.SetColor01({0, 0, 1, 1});
    // Blue was stored, yet the second colour must read as the main one while the gradient is off.
    EXPECT_TRUE(engine::ui::SameColor(widget.color01(), widget.color()));
}

TEST(HsbColor, LerpTakesTheShortWayRound) {
    const HSBColor nearRed{0.95F, 1, 1, 1};
    const HSBColor orange{0.05F, 1, 1, 1};
    // The short way from 0.95 to 0.05 is 0.1 forward, so halfway is a whole turn; fmod accepts it
    // as either 0 or 1.
    EXPECT_NEAR(std::fmod(HSBColor::Lerp(nearRed, orange, 0.5F).h, 1.0F), 0, 1e-5F);  // red
    const HSBColor grey{0.5F, 0, 0.5F, 1};
    // Grey has no saturation, so its hue carries no meaning and orange's 0.05 is taken whole, not
    // the midpoint 0.275.
    EXPECT_NEAR(HSBColor::Lerp(grey, orange, 0.5F).h, 0.05F, 1e-5F);
    const HSBColor black{0.3F, 0.2F, 0, 1};
    // Black lends neither hue nor saturation; only brightness blends, from 0 to 1 by a quarter.
    const HSBColor mid = HSBColor::Lerp(black, orange, 0.25F);
    EXPECT_NEAR(mid.h, 0.05F, 1e-5F);
    EXPECT_NEAR(mid.s, 1, 1e-5F);
    EXPECT_NEAR(mid.b, 0.25F, 1e-5F);
}

}  // namespace
