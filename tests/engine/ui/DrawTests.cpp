/*
 * Lays out sprites, textures and panels under a UI root, draws a frame and checks the resulting
 * quads: corners in window pixels, colours, texture coordinates, clip and order. Most tests set up
 * widgets, call Quads() or SpriteOrder() and compare with numbers worked out from a 1280 x 720
 * window, whose centre (640, 360) is the root's origin. World y points up and window y down, so a
 * height above the origin is subtracted from 360.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"

namespace {

using engine::GameObject;
using engine::render::Quad;
using engine::ui::Color;
using engine::ui::E_Check;
using engine::ui::E_Direction;
using engine::ui::UIPanel;
using engine::ui::UISprite;
using testing::ElementsAre;
using ui_testing::AddSprite;
using ui_testing::Child;
using ui_testing::UiTest;

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

// The tolerance admits the rounding of an 8-bit channel, at most half a step or about 0.002, but
// not a whole step of 1/255, about 0.0039.
void ExpectColor(const engine::render::Rgba& actual, const Color& expected) {
    EXPECT_NEAR(actual.r, expected.r, 0.003F);
    EXPECT_NEAR(actual.g, expected.g, 0.003F);
    EXPECT_NEAR(actual.b, expected.b, 0.003F);
    EXPECT_NEAR(actual.a, expected.a, 0.003F);
}

void ExpectCorner(const engine::render::Vec2& actual, float x, float y) {
    EXPECT_NEAR(actual.x, x, 0.01F);
    EXPECT_NEAR(actual.y, y, 0.01F);
}

using DrawTest = UiTest;

TEST_F(DrawTest, SpriteCoversItsRectangleInWindowPixels) {
    auto& sprite = AddSprite(rootObject, "Coin", {100, 50, 0}, {40, 20});
    sprite.SetPivot(engine::ui::Pivot::TopLeft);
    const auto quads = Quads();
    ASSERT_EQ(quads.size(), 1U);
    EXPECT_EQ(quads[0].sprite, "Coin");
    // Top-left pivot at (100, 50): x 100..140, y 30..50 in world, y down on the window.
    ExpectCorner(quads[0].corners[0], 740, 310);
    // Corners run clockwise from the top left; the index-based checks in the other tests rely on
    // this order.
    ExpectCorner(quads[0].corners[1], 780, 310);
    ExpectCorner(quads[0].corners[2], 780, 330);
    ExpectCorner(quads[0].corners[3], 740, 330);
}

TEST_F(DrawTest, FixedHeightRootScalesToTheScreen) {
    root.SetScalingStyle(engine::ui::UIRoot::Scaling::FixedSize);
    root.SetManualHeight(1440);  // twice the screen's 720 pixels
    AddSprite(rootObject, "Half", {200, 0, 0}, {100, 100});
    const auto quads = Quads();
    ASSERT_EQ(quads.size(), 1U);
    // With 1440 units over 720 pixels a unit is half a pixel: x = 200 lands 100 pixels right of
    // the centre, and the 100-unit sprite is 50 pixels wide, 25 to each side.
    ExpectCorner(quads[0].corners[0], 640 + 100 - 25, 360 - 25);
    ExpectCorner(quads[0].corners[2], 640 + 100 + 25, 360 + 25);
}

TEST_F(DrawTest, ChildrenMoveRotateAndScaleWithTheirParent) {
    GameObject& group = Child(rootObject, "Group", {10, 0, 0});
    engine::ui::Transform::Of(group).SetLocalEulerAngles({0, 0, 90});
    engine::ui::Transform::Of(group).SetLocalScale({2, 2, 1});
    AddSprite(group, "Dot", {5, 0, 0}, {2, 2});
    const auto quads = Quads();
    ASSERT_EQ(quads.size(), 1U);
    // The dot's centre: (10, 0) + rotate90(scale 2 * (5, 0)) = (10, 10).
    const auto& c = quads[0].corners;
    // Corners 0 and 2 are opposite, so their mean is the centre however the quad is turned. World
    // (10, 10) is window (640 + 10, 360 - 10).
    const float cx = (c[0].x + c[2].x) / 2;
    const float cy = (c[0].y + c[2].y) / 2;
    EXPECT_NEAR(cx, 650, 0.01F);
    EXPECT_NEAR(cy, 350, 0.01F);
}

TEST_F(DrawTest, OrderIsPanelDepthThenWidgetDepthThenCreation) {
    GameObject& front = Child(rootObject, "FrontPanel");
    front.AddComponent<UIPanel>().SetDepth(5);
    GameObject& back = Child(rootObject, "BackPanel");
    back.AddComponent<UIPanel>().SetDepth(1);
    AddSprite(front, "F-low", {}, {10, 10}, -3);
    AddSprite(back, "B-high", {}, {10, 10}, 9);
    AddSprite(back, "B-first", {}, {10, 10}, 2);
    AddSprite(back, "B-second", {}, {10, 10}, 2);
    AddSprite(rootObject, "Root", {}, {10, 10}, 100);
    // Widget depth counts only within a panel: Root has depth 100 yet comes first, and F-low has
    // -3 yet comes last. The two sprites of equal depth 2 keep their creation order.
    EXPECT_THAT(SpriteOrder(), ElementsAre("Root", "B-first", "B-second", "B-high", "F-low"));
}

TEST_F(DrawTest, PanelAlphaMultipliesWidgetAlphaAndHidesInvisibleWidgets) {
    GameObject& window = Child(rootObject, "Window");
    auto& panel = window.AddComponent<UIPanel>();
    panel.SetAlpha(0.5F);
    auto& sprite = AddSprite(window, "Back", {}, {10, 10});
    sprite.SetAlpha(0.5F);
    auto quads = Quads();
    ASSERT_EQ(quads.size(), 1U);
    // Panel and widget alpha multiply: 0.5 * 0.5 = 0.25. At a panel alpha of 0 the widget yields
    // no quad at all, rather than a transparent one.
    EXPECT_FLOAT_EQ(quads[0].colors[0].a, 0.25F);
    EXPECT_FLOAT_EQ(sprite.finalAlpha(), 0.25F);
    panel.SetAlpha(0);
    EXPECT_TRUE(Quads().empty());
}

TEST_F(DrawTest, InactiveAndDisabledWidgetsAreNotDrawn) {
    auto& hidden = AddSprite(rootObject, "Hidden", {}, {10, 10});
    auto& off = AddSprite(rootObject, "Off", {}, {10, 10});
    AddSprite(rootObject, "Shown", {}, {10, 10});
    hidden.gameObject().SetActive(false);
    off.SetEnabled(false);
    EXPECT_THAT(SpriteOrder(), ElementsAre("Shown"));
}

TEST_F(DrawTest, ClippingPanelCutsAndCullsItsWidgets) {
    GameObject& list = Child(rootObject, "List", {100, 0, 0});
    auto& panel = list.AddComponent<UIPanel>();
    panel.SetClipping(engine::ui::Clipping::AlphaClip);
    panel.SetClipRange({0, 0, 200, 100});
    AddSprite(list, "Inside", {0, 0, 0}, {20, 20});
    AddSprite(list, "Outside", {300, 0, 0}, {20, 20});
    const auto quads = Quads();
    ASSERT_EQ(quads.size(), 1U);
    EXPECT_EQ(quads[0].sprite, "Inside");
    ASSERT_TRUE(quads[0].clip.has_value());
    // The clip range is a centre and a size in the panel's own space. With the panel at x = 100
    // and a width of 200, it spans world x 0 to 200 and y -50 to 50, so its top left is window
    // (640, 310).
    EXPECT_FLOAT_EQ(quads[0].clip->x, 640);
    EXPECT_FLOAT_EQ(quads[0].clip->y, 310);
    EXPECT_FLOAT_EQ(quads[0].clip->width, 200);
    EXPECT_FLOAT_EQ(quads[0].clip->height, 100);

    // Scrolling shifts the clip: the outside sprite comes into view.
    panel.SetClipOffset({300, 0});
    // The clip now covers local x 200 to 400. The sprite at 300 lies inside it, and the one at 0
    // has dropped out.
    EXPECT_THAT(SpriteOrder(), ElementsAre("Outside"));
}

struct GradientCase {
    E_Direction direction;
    std::array<Color, 4> corners;  // top-left, top-right, bottom-right, bottom-left
};

class GradientTest : public UiTest, public testing::WithParamInterface<GradientCase> {};

// The main colour is red and the second colour blue. Vertical puts the second colour at the top
// and Horizontal at the left; the two diagonal directions put it in one corner, the main colour in
// the opposite one and the mean in the other two.
TEST_P(GradientTest, SimpleSpriteCornersFollowTheRule) {
    auto& sprite = AddSprite(rootObject, "Bar", {}, {10, 10});
    sprite.SetColor(kRed);
    sprite.SetBeGradient(E_Check::Yes);
    sprite.SetColor01(kBlue);
    sprite.SetGradientDir(GetParam().direction);
    const auto quads = Quads();
    ASSERT_EQ(quads.size(), 1U);
    for (std::size_t i = 0; i < 4; ++i) ExpectColor(quads[0].colors[i], GetParam().corners[i]);
}

// 255 and 0 average to 127.5, which is taken as 127; 128 would already fall outside ExpectColor's
// tolerance.
constexpr Color kMix{127.0F / 255, 0, 127.0F / 255, 1};  // the 8-bit mean

INSTANTIATE_TEST_SUITE_P(
    Directions, GradientTest,
    testing::Values(GradientCase{E_Direction::Vertical, {kBlue, kBlue, kRed, kRed}},
                    GradientCase{E_Direction::Horizontal, {kBlue, kRed, kRed, kBlue}},
                    GradientCase{E_Direction::Rotate45, {kMix, kBlue, kMix, kRed}},
                    GradientCase{E_Direction::Rotate135, {kBlue, kMix, kRed, kMix}}));

TEST_F(DrawTest, GradientOffLooksLikeOneColourAndReadsTheMainColour) {
    auto& sprite = AddSprite(rootObject, "Bar", {}, {10, 10});
    sprite.SetColor(kRed);
    sprite.SetColor01(kBlue);
    // While the gradient is off, the getter answers with the main colour, even though blue was set
    // just before.
    ExpectColor(sprite.color01(), kRed);
    const auto quads = Quads();
    for (const auto& color : quads[0].colors) ExpectColor(color, kRed);
}

TEST_F(DrawTest, GradientSettersMarkChangedOnlyOnADifferentValue) {
    auto& sprite = AddSprite(rootObject, "Bar", {}, {10, 10});
    // Drawing a frame clears the changed mark left by the set-up. Vertical and No are the values a
    // new sprite already has, so setting them again must leave it clear.
    Frame();
    EXPECT_FALSE(sprite.IsChanged());
    sprite.SetGradientDir(E_Direction::Vertical);
    sprite.SetBeGradient(E_Check::No);
    EXPECT_FALSE(sprite.IsChanged());
    sprite.SetGradientDir(E_Direction::Rotate45);
    EXPECT_TRUE(sprite.IsChanged());
}

TEST_F(DrawTest, FadedPanelHalvesEveryGradientCorner) {
    GameObject& window = Child(rootObject, "Window");
    window.AddComponent<UIPanel>().SetAlpha(0.5F);
    auto& sprite = AddSprite(window, "Bar", {}, {10, 10});
    sprite.SetColor(kRed);
    sprite.SetBeGradient(E_Check::Yes);
    sprite.SetColor01(kBlue);
    sprite.SetGradientDir(E_Direction::Rotate45);
    const auto quads = Quads();
    // Each corner colour has alpha 1 before fading, the mixed ones included, so the panel's 0.5 is
    // what remains everywhere.
    for (const auto& color : quads[0].colors) EXPECT_NEAR(color.a, 0.5F, 0.003F);
}

// Builds an atlas with one 40 x 40 sprite and 10-pixel borders, which leaves a 20 x 20 middle.
// Tests name their sprite "Frame" to match the entry.
std::shared_ptr<engine::ui::UIAtlas> FrameAtlas() {
    auto atlas = std::make_shared<engine::ui::UIAtlas>("Common");
    engine::ui::AtlasSprite frame;
    frame.name = "Frame";
    frame.width = 40;
    frame.height = 40;
    frame.borderLeft = frame.borderRight = frame.borderTop = frame.borderBottom = 10;
    atlas->AddSprite(frame);
    return atlas;
}

TEST_F(DrawTest, SlicedSpriteKeepsItsBordersAtTheirPixelSize) {
    auto& sprite = AddSprite(rootObject, "Frame", {}, {200, 100});
    sprite.SetAtlas(FrameAtlas());
    sprite.SetType(UISprite::Type::Sliced);
    auto quads = Quads();
    ASSERT_EQ(quads.size(), 9U);
    // The top-left corner piece: 10 x 10 pixels at the rectangle's corner.
    ExpectCorner(quads[0].corners[0], 540, 310);
    ExpectCorner(quads[0].corners[2], 550, 320);
    // The border takes 10 of the picture's 40 pixels, so the corner piece ends at 10 / 40 = 0.25,
    // however large the sprite is drawn.
    EXPECT_FLOAT_EQ(quads[0].uv[2].x, 0.25F);
    EXPECT_EQ(quads[0].atlas, "Common");

    sprite.SetFillCenter(false);
    EXPECT_EQ(Quads().size(), 8U);
}

TEST_F(DrawTest, SlicedVerticalGradientIsFlatOnTheBordersAndGradedInTheMiddle) {
    auto& sprite = AddSprite(rootObject, "Frame", {}, {200, 100});
    sprite.SetAtlas(FrameAtlas());
    sprite.SetType(UISprite::Type::Sliced);
    sprite.SetColor(kRed);
    sprite.SetBeGradient(E_Check::Yes);
    sprite.SetColor01(kBlue);
    const auto quads = Quads();
    ASSERT_EQ(quads.size(), 9U);
    // The nine pieces come row by row from the top, so 1, 4 and 7 are the middle column. Borders
    // take a single colour each, and the change from blue to red happens within the middle row.
    for (const auto& color : quads[1].colors) ExpectColor(color, kBlue);  // top border
    for (const auto& color : quads[7].colors) ExpectColor(color, kRed);   // bottom border
    ExpectColor(quads[4].colors[0], kBlue);                               // middle row
    ExpectColor(quads[4].colors[3], kRed);
}

TEST_F(DrawTest, TiledSpriteRepeatsAtItsNaturalSize) {
    auto& sprite = AddSprite(rootObject, "Frame", {}, {100, 40});
    sprite.SetAtlas(FrameAtlas());
    sprite.SetType(UISprite::Type::Tiled);
    const auto quads = Quads();
    ASSERT_EQ(quads.size(), 3U);  // 40 + 40 + a 20-pixel part
    // The last tile shows 20 of its 40 pixels, so its texture is cut at 20 / 40 = 0.5 instead of
    // being squeezed.
    EXPECT_FLOAT_EQ(quads[2].uv[1].x, 0.5F);
}

TEST_F(DrawTest, FilledSpritesShowTheirPart) {
    auto& sprite = AddSprite(rootObject, "Bar", {}, {100, 20});
    sprite.SetType(UISprite::Type::Filled);
    sprite.SetFillDirection(UISprite::FillDirection::Horizontal);
    sprite.SetFillAmount(0.25F);
    auto quads = Quads();
    ASSERT_EQ(quads.size(), 1U);
    // The bar spans 590 to 690, and a quarter of its 100 pixels ends at 615. The texture is cut at
    // the same fraction, so the picture is uncovered, not stretched.
    ExpectCorner(quads[0].corners[0], 590, 350);
    ExpectCorner(quads[0].corners[1], 615, 350);
    EXPECT_FLOAT_EQ(quads[0].uv[1].x, 0.25F);

    sprite.SetFillDirection(UISprite::FillDirection::Radial360);
    sprite.SetFillAmount(0.5F);
    EXPECT_EQ(Quads().size(), 2U);  // the two right quarters
    sprite.SetFillAmount(0);
    EXPECT_TRUE(Quads().empty());
}

TEST_F(DrawTest, HorizontalFillGradientShrinksWithTheVisiblePart) {
    auto& sprite = AddSprite(rootObject, "Bar", {}, {100, 20});
    sprite.SetType(UISprite::Type::Filled);
    sprite.SetFillDirection(UISprite::FillDirection::Horizontal);
    sprite.SetFillAmount(0.3F);
    sprite.SetColor(kRed);
    sprite.SetBeGradient(E_Check::Yes);
    sprite.SetColor01(kBlue);
    sprite.SetGradientDir(E_Direction::Horizontal);
    const auto quads = Quads();
    ASSERT_EQ(quads.size(), 1U);
    ExpectColor(quads[0].colors[0], kBlue);
    // The visible part still runs through the whole gradient and ends in pure red. A gradient laid
    // over the full bar and cut at 0.3 would still be mostly blue here.
    ExpectColor(quads[0].colors[1], kRed);
}

TEST_F(DrawTest, TextureDrawsItsPictureOverItsRectangle) {
    GameObject& object = Child(rootObject, "Photo");
    auto& texture = object.AddComponent<engine::ui::UITexture>();
    auto picture = std::make_shared<engine::Texture>(64, 32);
    texture.SetMainTexture(picture);
    texture.MakePixelPerfect();
    const auto quads = Quads();
    ASSERT_EQ(quads.size(), 1U);
    EXPECT_EQ(quads[0].texture, picture);
    // The size comes from the 64 x 32 picture, centred on the window: 640 - 32 = 608 and 360 - 16
    // = 344.
    ExpectCorner(quads[0].corners[0], 608, 344);
}

TEST_F(DrawTest, ScreenOrientationSwapsTheSize) {
    engine::ui::Screen::SetOrientation(engine::ui::ScreenOrientation::Portrait);
    EXPECT_EQ(engine::ui::Screen::width(), 720);
    EXPECT_EQ(engine::ui::Screen::height(), 1280);
    engine::ui::Screen::SetSize(0, 0);
    AddSprite(rootObject, "Any", {}, {10, 10});
    const auto frame = Frame();  // a minimised window draws nothing and does not fail
    EXPECT_EQ(frame.width, 0);
}

}  // namespace

namespace {

TEST_F(DrawTest, AReferenceAtlasAnswersWithItsReplacement) {
    auto reference = std::make_shared<engine::ui::UIAtlas>("Reference");
    auto real = FrameAtlas();
    ASSERT_TRUE(reference->SetReplacement(real));
    EXPECT_TRUE(reference->HasSprite("Frame"));
    // The refused call returns false; accepting it would make the two atlases refer to each other
    // and leave a lookup without an end.
    EXPECT_FALSE(real->SetReplacement(reference));  // no cycles
    auto& sprite = AddSprite(rootObject, "Frame", {}, {10, 10});
    sprite.SetAtlas(reference);
    sprite.MakePixelPerfect();
    // The sprite was made 10 wide; 40 is the width of the entry in the real atlas, so the size was
    // looked up through the reference. The quad names the real atlas as well.
    EXPECT_FLOAT_EQ(sprite.localSize().x, 40);
    EXPECT_EQ(Quads()[0].atlas, "Common");
}

TEST_F(DrawTest, RadialFillSweepsFromItsCorner) {
    auto& sprite = AddSprite(rootObject, "Timer", {}, {100, 100});
    sprite.SetType(UISprite::Type::Filled);
    sprite.SetFillDirection(UISprite::FillDirection::Radial90);
    sprite.SetFillAmount(0.5F);  // 45 degrees from the left edge: the upper-left triangle
    const auto quads = Quads();
    // The sprite is square, so the 45-degree edge meets the top-right corner exactly and a single
    // quad is enough for the triangle.
    ASSERT_EQ(quads.size(), 1U);
    ExpectCorner(quads[0].corners[0], 590, 410);  // the pivot: bottom-left
    ExpectCorner(quads[0].corners[1], 590, 310);  // up the left edge
    ExpectCorner(quads[0].corners[2], 690, 310);  // to the top-right corner
    EXPECT_FLOAT_EQ(quads[0].uv[2].x, 1);
}

}  // namespace
