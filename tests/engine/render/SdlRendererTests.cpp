/*
 * Renders draw lists without a window, reads the picture back as a texture and checks its pixels,
 * along with cache counts and logged warnings. Tests build a small frame of quads and text lines,
 * and most pass it through the fixture's Draw, which renders first and captures second. Several
 * draw one list repeatedly or swap what a texture pointer refers to, because the renderer keeps
 * textures, text runs and drawn quads between frames and must not show stale ones. Translucent
 * rectangles are held against a second picture made directly with SDL's software renderer.
 */
#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <memory>
#include <optional>

#include "engine/log/Log.h"
#include "engine/render/Placeholder.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/render/SdlHandles.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/TextCache.h"
#include "engine/render/TextMetrics.h"
#include "engine/storage/Files.h"
#include "engine/storage/StorageTestSupport.h"

namespace engine::render {
namespace {

using test::At;
using test::Frame;
using test::InkIn;
using test::kBackground;
using test::kBlue;
using test::kGreen;
using test::kRed;
using test::kWhite;
using test::Near;
using test::Pixel;
using test::Rect;
using test::ToPixel;

class Offscreen : public ::testing::Test {
protected:
    void SetUp() override {
        test::UseDummyVideo();
        log::SetEcho(false);
    }
    void TearDown() override { log::SetEcho(true); }

    // A failed capture is recorded with EXPECT because gtest's ASSERT macros need a function that
    // returns void. The caller goes on with an empty texture, so callers that compare whole
    // pictures should check for that themselves.
    Texture Draw(const DrawList& frame) {
        renderer_->Render(frame);
        auto picture = renderer_->Capture();
        EXPECT_TRUE(picture.has_value());
        return picture ? *picture : Texture{};
    }

    // gtest builds a new fixture object for each test, so caches and the last picture start out
    // empty every time. The cache counts below rely on that.
    std::unique_ptr<SdlRenderer> renderer_ = SdlRenderer::Offscreen();
};

// Four texels: green, yellow / blue, white.
std::shared_ptr<Texture> Checker() {
    auto texture = std::make_shared<Texture>(2, 2);
    // Four bytes per texel in the order red, green, blue, alpha, top row first. The 16 bytes fill
    // the 2x2 texture exactly; the copy has no bounds check, so the array and the texture size
    // must change together.
    const std::uint8_t texels[] = {0, 255, 0,   255, 255, 255, 0,   255,
                                   0, 0,   255, 255, 255, 255, 255, 255};
    std::copy(std::begin(texels), std::end(texels), texture->Pixels().begin());
    return texture;
}

// One of each kind of command, laid out apart from each other on a 200x120 screen.
DrawList Scene() {
    DrawList frame = Frame(200, 120);
    frame.commands.emplace_back(Rect(10, 10, 30, 30, kRed));
    // Corners run top left, top right, bottom right, bottom left. Indices 1 and 2 are thus the
    // right edge, and the quad fades from red on the left to blue on the right.
    Quad gradient = Rect(50, 10, 60, 30, kRed);
    gradient.colors[1] = kBlue;
    gradient.colors[2] = kBlue;
    frame.commands.emplace_back(gradient);
    Quad sprite = Rect(120, 10, 70, 40, kWhite);
    sprite.atlas = "Lobby";
    sprite.sprite = "ButtonPlay";
    frame.commands.emplace_back(sprite);
    Quad textured = Rect(10, 60, 40, 40, kWhite);
    textured.texture = Checker();
    frame.commands.emplace_back(textured);
    frame.commands.emplace_back(test::Line({{"Hi", kWhite}}, Vec2{60, 60}, 24, 50));
    Quad clipped = Rect(120, 60, 60, 50, Rgba{1, 0, 1, 1});
    // Leaves x 120 to 149 and y 60 to 79 of a quad that would reach x 179 and y 109, so there is
    // cut area both to the right and below to probe.
    clipped.clip = ClipRect{120, 60, 30, 20};
    frame.commands.emplace_back(clipped);
    return frame;
}

TEST_F(Offscreen, DrawsEveryKindOfCommandIntoAPng) {
    const engine::test::TempDir folder;
    const auto file = folder / "scene.png";
    ASSERT_TRUE(Draw(Scene()).SavePng(file));

    const auto bytes = Files::ReadBytes(file);
    ASSERT_TRUE(bytes.has_value());
    Texture png;
    ASSERT_TRUE(png.LoadImage(*bytes));
    ASSERT_EQ(png.Width(), 200);
    ASSERT_EQ(png.Height(), 120);

    const Pixel background = ToPixel(kBackground);
    EXPECT_EQ(At(png, 2, 2), background);
    EXPECT_EQ(At(png, 195, 115), background);
    EXPECT_EQ(At(png, 45, 25), background);  // between the flat and the gradient quad

    EXPECT_EQ(At(png, 25, 25), ToPixel(kRed));

    // The gradient spans x 50 to 110. The centre of pixel 52 is 2.5 / 60, about 4%, of the way
    // across, which gives red near 244 and blue near 11; pixel 107 mirrors that. Pixel 80 is about
    // halfway, with both channels near 128. The bounds are loose enough to allow for rounding.
    const Pixel left = At(png, 52, 25);
    const Pixel right = At(png, 107, 25);
    EXPECT_GT(left.r, 200);
    EXPECT_LT(left.b, 55);
    EXPECT_GT(right.b, 200);
    EXPECT_LT(right.r, 55);
    const Pixel middle = At(png, 80, 25);
    EXPECT_TRUE(middle.r > 80 && middle.r < 175 && middle.b > 80 && middle.b < 175);

    // The tile's colour away from its label, and its label in the middle.
    EXPECT_TRUE(Near(At(png, 122, 12), ToPixel(PlaceholderColor("ButtonPlay")), 1));
    EXPECT_GT(InkIn(png, 120, 10, 190, 50), 0);
    // Row 30 is halfway down the tile, which covers y 10 to 49. A pixel outside a tolerance of 8
    // from the tile's colour is taken as part of the label.
    int labelPixels = 0;
    for (int x = 120; x < 190; ++x) {
        if (!Near(At(png, x, 30), ToPixel(PlaceholderColor("ButtonPlay")), 8)) ++labelPixels;
    }
    EXPECT_GT(labelPixels, 0);

    // Quadrant centres of the 2x2 texture stretched over 40x40.
    EXPECT_TRUE(Near(At(png, 20, 70), Pixel{0, 255, 0, 255}, 16));
    EXPECT_TRUE(Near(At(png, 40, 70), Pixel{255, 255, 0, 255}, 16));
    EXPECT_TRUE(Near(At(png, 20, 90), Pixel{0, 0, 255, 255}, 16));
    EXPECT_TRUE(Near(At(png, 40, 90), Pixel{255, 255, 255, 255}, 16));

    // The line starts at y 60 with size 24, so its ink belongs in rows 60 to 83. The second region
    // begins two rows lower and must be empty.
    EXPECT_GT(InkIn(png, 60, 60, 110, 84), 20);
    EXPECT_EQ(InkIn(png, 60, 86, 110, 110), 0);

    EXPECT_EQ(At(png, 135, 70), (Pixel{255, 0, 255, 255}));
    EXPECT_EQ(At(png, 160, 70), background);  // right of the cut
    EXPECT_EQ(At(png, 135, 95), background);  // below the cut
    EXPECT_EQ(InkIn(png, 150, 60, 200, 120), 0);
}

TEST_F(Offscreen, TheSameListGivesTheSamePixels) {
    const DrawList scene = Scene();
    const Texture first = Draw(scene);
    const Texture again = Draw(scene);
    // A second renderer has kept nothing from earlier frames. Comparing with it shows that the
    // picture depends on the list alone, not on what the first renderer had cached.
    const Texture fresh = [&] {
        auto other = SdlRenderer::Offscreen();
        other->Render(scene);
        return *other->Capture();
    }();
    // Two empty pictures would compare equal, so the comparisons below mean nothing without this
    // check.
    ASSERT_FALSE(first.Empty());
    EXPECT_TRUE(std::ranges::equal(first.Pixels(), again.Pixels()));
    EXPECT_TRUE(std::ranges::equal(first.Pixels(), fresh.Pixels()));
}

TEST_F(Offscreen, BlendsByAlphaInDrawingOrder) {
    DrawList frame = Frame(40, 20);
    frame.clear = Rgba{0, 0, 0, 1};
    frame.commands.emplace_back(Rect(0, 0, 20, 20, kRed));
    // Covers x 10 to 29 and overlaps the red quad in x 10 to 19. Half of blue over red gives 255 *
    // 0.5 in both channels, about 128; past x 20 it lies over black and leaves blue at 128. Drawn
    // in the other order, the overlap would be plain red.
    frame.commands.emplace_back(Rect(10, 0, 20, 20, Rgba{0, 0, 1, 0.5F}));
    const Texture picture = Draw(frame);
    EXPECT_EQ(At(picture, 5, 10), ToPixel(kRed));
    EXPECT_TRUE(Near(At(picture, 15, 10), Pixel{128, 0, 128, 255}, 2));
    EXPECT_TRUE(Near(At(picture, 25, 10), Pixel{0, 0, 128, 255}, 2));
}

TEST_F(Offscreen, CutsNothingOrEverythingAtTheClipEdges) {
    struct Case {
        const char* name;
        ClipRect clip;
        int inkExpected;  // of the 20x20 quad at (10, 10)
    };
    // The half case ends at x 20 while the quad starts at 10, so 10 columns of 20 rows remain: 200
    // pixels. The negative case must count as empty: turned round to positive sizes it would cover
    // x and y 20 to 29 and let 100 pixels through.
    const Case cases[] = {
        {"covering", {0, 0, 40, 40}, 400},
        {"half", {0, 0, 20, 40}, 200},
        {"empty", {10, 10, 0, 20}, 0},
        {"negative", {30, 30, -10, -10}, 0},
        {"off screen", {100, 100, 20, 20}, 0},
        {"not a number", {std::numeric_limits<float>::quiet_NaN(), 0, 40, 40}, 0},
    };
    for (const Case& c : cases) {
        DrawList frame = Frame(40, 40);
        Quad quad = Rect(10, 10, 20, 20, kRed);
        quad.clip = c.clip;
        frame.commands.emplace_back(quad);
        // A later command without a cut draws in full.
        frame.commands.emplace_back(Rect(0, 35, 5, 5, kGreen));
        const Texture picture = Draw(frame);
        // Stops at row 34 because the green square starts at row 35 and would otherwise be counted
        // as ink of the clipped quad.
        EXPECT_EQ(InkIn(picture, 0, 0, 40, 34), c.inkExpected) << c.name;
        EXPECT_EQ(At(picture, 2, 37), ToPixel(kGreen)) << c.name;
    }
}

TEST_F(Offscreen, SkipsQuadsWithCornersThatAreNotNumbers) {
    DrawList frame = Frame(20, 20);
    Quad quad = Rect(0, 0, 20, 20, kRed);
    // One bad corner is enough to drop the whole quad. The other three are valid and span half the
    // screen, so drawing what is left of it would show up as ink.
    quad.corners[2].x = std::numeric_limits<float>::infinity();
    frame.commands.emplace_back(quad);
    EXPECT_EQ(InkIn(Draw(frame), 0, 0, 20, 20), 0);
}

TEST_F(Offscreen, TintsATextureByItsCornerColours) {
    auto white = std::make_shared<Texture>(4, 4);
    // Texels are multiplied by the corner colour, so an all-white texture shows the tint itself
    // and the expected pixel is plain red.
    std::fill(white->Pixels().begin(), white->Pixels().end(), std::uint8_t{255});
    DrawList frame = Frame(20, 20);
    Quad quad = Rect(0, 0, 20, 20, kRed);
    quad.texture = white;
    quad.sprite = "Ignored";  // the texture wins
    frame.commands.emplace_back(quad);
    EXPECT_TRUE(Near(At(Draw(frame), 10, 10), ToPixel(kRed), 1));
}

// A gradient is drawn as two triangles, then kept as drawn: the first frame and the next ones
// show the same, with no seam where the triangles meet.
TEST_F(Offscreen, ATranslucentGradientIsTheSameInEveryFrame) {
    struct Case {
        const char* name;
        bool vertical;  // else left to right
    };
    for (const Case& c : {Case{"top to bottom", true}, Case{"left to right", false}}) {
        DrawList frame = Frame(60, 40);
        frame.clear = Rgba{0, 0, 0, 1};
        Quad quad = Rect(5, 5, 50, 30, Rgba{1, 0, 0, 0.5F});
        const Rgba far{0, 0, 1, 0.5F};
        // Corner 2, the bottom right, lies on the far edge in both cases. Corner 3 completes the
        // bottom edge for the vertical gradient, corner 1 the right edge for the horizontal one.
        quad.colors[2] = far;
        quad.colors[c.vertical ? 3 : 1] = far;
        frame.commands.emplace_back(quad);
        const Texture first = Draw(frame);
        const Texture again = Draw(frame);
        EXPECT_TRUE(std::ranges::equal(first.Pixels(), again.Pixels())) << c.name;
        // Along the gradient's lines of one colour every pixel is the same.
        for (int line = 6; line < (c.vertical ? 34 : 54); ++line) {
            // A line is a row when the gradient is vertical and a column otherwise. The quad
            // covers x 5 to 54 and y 5 to 34; the loops run from 6 to 53 and from 6 to 33, which
            // leaves out its outermost pixels. A seam along the diagonal would cross these lines
            // and break the equality.
            const Pixel start = c.vertical ? At(first, 6, line) : At(first, line, 6);
            for (int along = 6; along < (c.vertical ? 54 : 34); ++along) {
                const Pixel here = c.vertical ? At(first, along, line) : At(first, line, along);
                ASSERT_EQ(here, start) << c.name << " at " << along << " of line " << line;
            }
        }
    }
}

// A tinted texture is kept as drawn; a picture at a freed one's address, or new pixels in the
// same one, are drawn afresh.
TEST_F(Offscreen, ATintedTextureShowsItsCurrentPixels) {
    Texture storage(1, 1);
    const auto paint = [&storage](std::uint8_t r, std::uint8_t g) {
        storage.Pixels()[0] = r;
        storage.Pixels()[1] = g;
        storage.Pixels()[3] = 255;
        // The second draw below has the same owner, address and corner colours as the first, so
        // this call is what announces the new bytes.
        storage.MarkChanged();
    };
    DrawList frame = Frame(20, 20);
    Quad quad = Rect(0, 0, 20, 20, kWhite);
    quad.colors[2].a = 0.98F;  // not one colour: drawn as triangles
    const auto draw = [&](const std::shared_ptr<const Texture>& texture) {
        frame.Clear();
        quad.texture = texture;
        frame.commands.emplace_back(quad);
        renderer_->Render(frame);  // once to keep the quad as drawn, then from what is kept
        return At(Draw(frame), 2, 2);
    };
    paint(255, 0);
    // Stands in for the picture's owner. The aliasing constructor makes a pointer that shares this
    // object's lifetime yet points at storage, so an owner can expire while the address stays the
    // same. Nothing here ever deletes storage, which lives on the stack.
    auto owner = std::make_shared<int>();
    EXPECT_TRUE(Near(draw(std::shared_ptr<const Texture>(owner, &storage)), ToPixel(kRed), 2));
    paint(0, 255);
    EXPECT_TRUE(Near(draw(std::shared_ptr<const Texture>(owner, &storage)), ToPixel(kGreen), 2));

    // The command in the frame, the quad and the local pointer each hold a share. All three have
    // to let go before the next owner is made, or the old one would still be alive at the same
    // address.
    frame.Clear();
    quad.texture.reset();
    owner.reset();
    paint(255, 0);
    // The picture last shown was green, so red here proves that the new owner's pixels were drawn
    // and not the ones kept for the old owner.
    auto next = std::make_shared<int>();
    EXPECT_TRUE(Near(draw(std::shared_ptr<const Texture>(next, &storage)), ToPixel(kRed), 2));
}

TEST_F(Offscreen, AQuadOfNoWidthOrHeightDrawsNothing) {
    struct Case {
        const char* name;
        float width, height;
        Rgba color;
    };
    for (const Case& c :
         {Case{"no width, opaque", 0, 10, kRed}, Case{"no height, opaque", 10, 0, kRed},
          Case{"no width, translucent", 0, 10, Rgba{1, 0, 0, 0.5F}}}) {
        DrawList frame = Frame(20, 20);
        // The corner at 5.5 is the centre of pixel 5. A quad of no width there runs right through
        // pixel centres, where a careless rounding rule would light a column, and it must still
        // leave no ink.
        frame.commands.emplace_back(Rect(5.5F, 5.5F, c.width, c.height, c.color));
        EXPECT_EQ(InkIn(Draw(frame), 0, 0, 20, 20), 0) << c.name;
    }
}

TEST_F(Offscreen, AnEmptyTextureDrawsNothing) {
    DrawList frame = Frame(20, 20);
    Quad quad = Rect(0, 0, 20, 20, kRed);
    // The corner colours are red, so treating an empty texture as no texture at all would fill the
    // screen with 400 red pixels.
    quad.texture = std::make_shared<Texture>();
    frame.commands.emplace_back(quad);
    EXPECT_EQ(InkIn(Draw(frame), 0, 0, 20, 20), 0);
}

TEST_F(Offscreen, ReleasesATextureAfterTheFrameItIsGoneIn) {
    DrawList frame = Frame(20, 20);
    Quad quad = Rect(0, 0, 20, 20, kWhite);
    quad.texture = Checker();
    frame.commands.emplace_back(quad);
    // The frame holds its own copy of the quad, which is now the only owner of the texture.
    // Clearing the frame later therefore frees it.
    quad.texture.reset();
    renderer_->Render(frame);
    renderer_->Render(frame);
    // Two frames with the same texture share one entry.
    EXPECT_EQ(renderer_->CachedTextures(), 1U);

    frame.Clear();
    // The entry goes during the next rendered frame, not at the moment the texture is freed, so
    // the count is read only after this call.
    renderer_->Render(frame);
    EXPECT_EQ(renderer_->CachedTextures(), 0U);
}

TEST_F(Offscreen, ANewTextureAtAnOldAddressIsUploadedAfresh) {
    // Two owners in turn of a picture at one address, as when the allocator hands a freed
    // Texture's memory to the next one.
    Texture storage(1, 1);
    // Does not call MarkChanged, unlike the tinted case above: here the change of owner alone has
    // to make the renderer upload the pixels again.
    const auto paint = [&storage](std::uint8_t r, std::uint8_t g) {
        storage.Pixels()[0] = r;
        storage.Pixels()[1] = g;
        storage.Pixels()[3] = 255;
    };
    DrawList frame = Frame(20, 20);
    Quad quad = Rect(0, 0, 20, 20, kWhite);
    paint(255, 0);
    auto first = std::make_shared<int>();
    quad.texture = std::shared_ptr<const Texture>(first, &storage);
    frame.commands.emplace_back(quad);
    EXPECT_EQ(At(Draw(frame), 10, 10), ToPixel(kRed));

    frame.Clear();
    // As long as a share of the first owner remained, the renderer would see a living texture at
    // this address. The frame's command, the quad and the local pointer are therefore all emptied
    // before the second owner is made.
    quad.texture.reset();
    first.reset();
    paint(0, 255);
    auto second = std::make_shared<int>();
    quad.texture = std::shared_ptr<const Texture>(second, &storage);
    frame.commands.emplace_back(quad);
    EXPECT_EQ(At(Draw(frame), 10, 10), ToPixel(kGreen));
}

TEST_F(Offscreen, ForgetsTextRunsNoFrameUses) {
    if (TextMetrics::FontFile().empty()) GTEST_SKIP() << "no font installed";
    DrawList frame = Frame(100, 30);
    frame.commands.emplace_back(test::Line({{"Spin", kWhite}, {"Win", kRed}}, {0, 0}, 16, 100));
    renderer_->Render(frame);
    // Entries are counted per run, not per line: one line of two runs gives two.
    EXPECT_EQ(renderer_->CachedTextRuns(), 2U);

    frame.Clear();
    // Renders one frame fewer than the limit, after which both runs are still kept; the render
    // after the loop reaches the limit and drops them. With a limit of 3, the loop would render
    // twice and the third empty frame would clear the cache.
    for (std::int64_t i = 1; i < TextCache::kKeepFrames; ++i) renderer_->Render(frame);
    EXPECT_EQ(renderer_->CachedTextRuns(), 2U);
    renderer_->Render(frame);
    EXPECT_EQ(renderer_->CachedTextRuns(), 0U);
}

TEST_F(Offscreen, ColoursEachTextRunOnItsOwn) {
    if (TextMetrics::FontFile().empty()) GTEST_SKIP() << "no font installed";
    DrawList frame = Frame(200, 40);
    frame.clear = Rgba{0, 0, 0, 1};
    // The second run starts where the first ends, so this width is the border between the red and
    // the green half of the line.
    const float redWidth = TextMetrics::Width("MMMM", 24);
    frame.commands.emplace_back(
        test::Line({{"MMMM", kRed}, {"MMMM", kGreen}}, Vec2{0, 5}, 24, 200));
    const Texture picture = Draw(frame);
    int red = 0;
    int green = 0;
    int misplaced = 0;
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 200; ++x) {
            const Pixel pixel = At(picture, x, y);
            const bool inFirst = static_cast<float>(x) < redWidth;
            // A pixel counts only if one channel is above 100 and the other below 20. Black
            // background and the dim edges of glyphs fall into neither group, so smoothing at the
            // border does not count as misplaced.
            if (pixel.r > 100 && pixel.g < 20) (inFirst ? red : misplaced) += 1;
            if (pixel.g > 100 && pixel.r < 20) (inFirst ? misplaced : green) += 1;
        }
    }
    EXPECT_GT(red, 50);
    EXPECT_GT(green, 50);
    EXPECT_EQ(misplaced, 0);
}

TEST_F(Offscreen, AlignsEachLineInItsBox) {
    if (TextMetrics::FontFile().empty()) GTEST_SKIP() << "no font installed";
    struct Case {
        TextAlign align;
        int inkFrom;  // the ink lies within [inkFrom, inkTo) of the 300-pixel box at x=50
        int inkTo;
    };
    const float width = TextMetrics::Width("Collect", 20);
    // Cuts off the fraction and adds 2, which rounds up with up to a pixel to spare: a width of
    // 61.4 gives 63.
    const int w = static_cast<int>(width) + 2;
    // The box runs from x 50 to 350 with its middle at 200. For w = 63 the centred ink may lie
    // from 200 - 31 - 1 = 168 up to 232, the right-aligned ink from 287 up to 350.
    const Case cases[] = {
        {TextAlign::Left, 50, 50 + w},
        {TextAlign::Center, 200 - w / 2 - 1, 200 + w / 2 + 1},
        {TextAlign::Right, 350 - w, 350},
    };
    for (const Case& c : cases) {
        DrawList frame = Frame(400, 30);
        frame.commands.emplace_back(test::Line({{"Collect", kWhite}}, {50, 5}, 20, 300, c.align));
        const Texture picture = Draw(frame);
        const int total = InkIn(picture, 0, 0, 400, 30);
        // Needed first: with no ink at all, the comparison below would hold for any alignment.
        EXPECT_GT(total, 30);
        EXPECT_EQ(InkIn(picture, c.inkFrom, 0, c.inkTo, 30), total)
            << "alignment " << static_cast<int>(c.align);
    }
}

TEST_F(Offscreen, CutsTextAtItsClip) {
    if (TextMetrics::FontFile().empty()) GTEST_SKIP() << "no font installed";
    DrawList frame = Frame(200, 30);
    Text text = test::Line({{"MMMMMMMM", kWhite}}, {0, 0}, 24, 200);
    text.clip = ClipRect{0, 0, 40, 30};
    frame.commands.emplace_back(text);
    const Texture picture = Draw(frame);
    EXPECT_GT(InkIn(picture, 0, 0, 40, 30), 20);
    EXPECT_EQ(InkIn(picture, 40, 0, 200, 30), 0);
}

TEST_F(Offscreen, TintsPlaceholderTilesAndLabelsOnlyTheCentreSlice) {
    const Rgba tile = PlaceholderColor("PanelBackground");
    const Rgba half{0.5F, 0.5F, 0.5F, 1};
    DrawList frame = Frame(200, 100);
    // A corner slice (no label) and the centre slice (label), tinted to half brightness.
    Quad corner = Rect(0, 0, 90, 90, half);
    corner.sprite = "PanelBackground";
    // Texture coordinates, in the same corner order as the positions, pick the slice: here the top
    // left quarter in each direction. The centre quad takes 0.25 to 0.75 both ways and so holds
    // the middle of the sprite, where the label goes.
    corner.uv = {Vec2{0, 0}, Vec2{0.25F, 0}, Vec2{0.25F, 0.25F}, Vec2{0, 0.25F}};
    Quad centre = Rect(100, 0, 90, 90, half);
    centre.sprite = "PanelBackground";
    centre.uv = {Vec2{0.25F, 0.25F}, Vec2{0.75F, 0.25F}, Vec2{0.75F, 0.75F}, Vec2{0.25F, 0.75F}};
    frame.commands.emplace_back(corner);
    frame.commands.emplace_back(centre);
    const Texture picture = Draw(frame);

    // The tint multiplies channel by channel. Its alpha is 1, so the tile stays opaque and only
    // darkens.
    const Pixel tinted = ToPixel(Rgba{tile.r * 0.5F, tile.g * 0.5F, tile.b * 0.5F, 1});
    int cornerOther = 0;
    int centreOther = 0;
    for (int y = 0; y < 90; ++y) {
        for (int x = 0; x < 90; ++x) {
            if (!Near(At(picture, x, y), tinted, 1)) ++cornerOther;
            if (!Near(At(picture, 100 + x, y), tinted, 1)) ++centreOther;
        }
    }
    // Not one of the 8100 pixels may differ, which rules out a border as well as a stray piece of
    // the label.
    EXPECT_EQ(cornerOther, 0);
    EXPECT_GT(centreOther, 0);
}

TEST(Placeholder, ColoursAreStableOpaqueAndTellNamesApart) {
    const char* names[] = {"ButtonPlay", "ButtonSpin", "SYMBOL_SEVEN",
                           "SYMBOL_BAR", "Coin",       "PanelBackground",
                           "",           "a"};
    for (const char* name : names) {
        const Rgba color = PlaceholderColor(name);
        // The std::string copy has the same characters at another address, so the colour has to
        // come from the text and not from the pointer.
        EXPECT_EQ(ToPixel(color), ToPixel(PlaceholderColor(std::string(name)))) << name;
        EXPECT_FLOAT_EQ(color.a, 1) << name;
        for (const float channel : {color.r, color.g, color.b}) {
            EXPECT_TRUE(channel >= 0 && channel <= 1) << name;
        }
        for (const char* other : names) {
            if (std::string_view(name) != other) {
                // Compared as 8-bit pixels, so colours that differ only by less than rounding
                // would count as the same.
                EXPECT_NE(ToPixel(color), ToPixel(PlaceholderColor(other))) << name << " " << other;
            }
        }
    }
}

// The frame's quads of one colour each, as SDL's software renderer draws them as triangles.
Texture DrawnBySdl(const DrawList& frame) {
    // The renderer draws into this surface, so it is declared second: locals are destroyed in
    // reverse order, and the renderer goes before its target.
    sdl::SurfacePtr surface{
        SDL_CreateRGBSurfaceWithFormat(0, frame.width, frame.height, 32, SDL_PIXELFORMAT_RGBA32)};
    sdl::RendererPtr renderer{SDL_CreateSoftwareRenderer(surface.get())};
    const Pixel clear = ToPixel(frame.clear);
    SDL_SetRenderDrawColor(renderer.get(), clear.r, clear.g, clear.b, clear.a);
    SDL_RenderClear(renderer.get());
    // SDL's default mode overwrites the target, alpha included. Geometry without a texture follows
    // this draw mode, so translucent quads would not blend without it.
    SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_BLEND);
    for (const Command& command : frame.commands) {
        // Throws std::bad_variant_access for a text command, so frames passed here may hold quads
        // only. Textures and sprites on a quad are not looked at.
        const Quad& quad = std::get<Quad>(command);
        if (quad.clip) {
            // The casts drop fractions. Clips in the cases that use this are whole numbers, so
            // nothing is lost; a fractional clip would need a rounding rule that matches the
            // renderer's.
            const SDL_Rect clip{static_cast<int>(quad.clip->x), static_cast<int>(quad.clip->y),
                                static_cast<int>(quad.clip->width),
                                static_cast<int>(quad.clip->height)};
            SDL_RenderSetClipRect(renderer.get(), &clip);
        } else {
            // The clip stays set on the renderer from one quad to the next, so a quad without one
            // has to clear it.
            SDL_RenderSetClipRect(renderer.get(), nullptr);
        }
        std::array<SDL_Vertex, 4> vertices{};
        for (std::size_t i = 0; i < vertices.size(); ++i) {
            const Pixel color = ToPixel(quad.colors[i]);
            vertices[i].position = SDL_FPoint{quad.corners[i].x, quad.corners[i].y};
            vertices[i].color = SDL_Color{static_cast<Uint8>(color.r), static_cast<Uint8>(color.g),
                                          static_cast<Uint8>(color.b), static_cast<Uint8>(color.a)};
        }
        // Two triangles that share the diagonal from corner 0 to corner 2.
        const std::array<int, 6> indices{0, 1, 2, 0, 2, 3};
        SDL_RenderGeometry(renderer.get(), nullptr, vertices.data(), 4, indices.data(), 6);
    }
    SDL_RenderFlush(renderer.get());
    Texture picture(frame.width, frame.height);
    SDL_RenderReadPixels(renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, picture.Pixels().data(),
                         frame.width * 4);
    return picture;
}

// Translucent rectangles of one colour are blended to the bytes SDL's own fill gives, wherever
// their corners fall, over what is drawn under them, opaque or not.
TEST_F(Offscreen, ATranslucentRectangleBlendsAsSdlBlendsIt) {
    struct Case {
        const char* name;
        float x, y, width, height;
        std::optional<ClipRect> clip;
    };
    // Expected pixels come from DrawnBySdl, so no case states them. The thin ones test which
    // pixels count as covered: 10.2 to 10.9 spans the centre of column 10, while 5.5 to 5.9 starts
    // exactly on the centre of row 5.
    const Case cases[] = {
        {"whole pixels", 4, 6, 40, 27, std::nullopt},
        {"between pixels", 4.6F, 6.3F, 39.7F, 26.2F, std::nullopt},
        {"off the top left", -7.4F, -3.5F, 30.2F, 20.9F, std::nullopt},
        {"off the bottom right", 30.5F, 25.25F, 40, 40, std::nullopt},
        {"larger than the screen", -110, -390, 1500, 1500, std::nullopt},
        {"under a pixel wide", 10.2F, 5, 0.7F, 20, std::nullopt},
        {"under a pixel high", 10, 5.5F, 20, 0.4F, std::nullopt},
        {"cut by the clip", 4.6F, 6.3F, 39.7F, 26.2F, ClipRect{10, 12, 20, 14}},
        {"outside the clip", 4.6F, 6.3F, 10, 10, ClipRect{30, 30, 10, 5}},
    };
    // Colours and alphas over stripes that run through the channels' values.
    const Rgba colors[] = {Rgba{0.05F, 0.04F, 0.12F, 0.92F}, Rgba{1, 0.5F, 0, 0.5F},
                           Rgba{0.3F, 0.9F, 0.7F, 0.02F}, Rgba{0, 0, 0, 0}};
    // The clear colour is opaque in one round and translucent in the other, so blending into a
    // target whose alpha is below 1 is covered too.
    for (const float under : {1.0F, 0.6F}) {
        for (const Case& c : cases) {
            for (const Rgba& color : colors) {
                DrawList frame = Frame(50, 40);
                frame.clear = Rgba{0, 0, 0, under};
                for (int step = 0; step < 16; ++step) {
                    // Sixteen stripes of 2.5 rows fill the 40 rows. Step 3, for example, covers y
                    // 7.5 to 10 with value 0.2: colour (0.2, 0.8, 0.2) at alpha 0.9.
                    const float value = static_cast<float>(step) / 15;
                    frame.commands.emplace_back(Rect(0, static_cast<float>(step) * 2.5F, 50, 2.5F,
                                                     Rgba{value, 1 - value, value, 1 - value / 2}));
                }
                Quad quad = Rect(c.x, c.y, c.width, c.height, color);
                quad.clip = c.clip;
                frame.commands.emplace_back(quad);
                // Compares exact bytes with no tolerance, over 2 backgrounds, 9 rectangles and 4
                // colours: 72 frames.
                EXPECT_TRUE(std::ranges::equal(Draw(frame).Pixels(), DrawnBySdl(frame).Pixels()))
                    << c.name << ", alpha " << color.a << " over alpha " << under;
            }
        }
    }
}

TEST_F(Offscreen, ThePictureFollowsTheFrameSize) {
    // Nothing has been rendered yet, so there is no picture to hand out.
    EXPECT_FALSE(renderer_->Capture().has_value());
    EXPECT_EQ(Draw(Frame(30, 20)).Width(), 30);
    const Texture resized = Draw(Frame(64, 48));
    EXPECT_EQ(resized.Width(), 64);
    EXPECT_EQ(resized.Height(), 48);
}

TEST_F(Offscreen, AFrameWithoutPixelsIsNotDrawn) {
    const log::Capture logged;
    renderer_->Render(Frame(0, 10));
    // No earlier frame was drawn in this fixture, so a picture here could only come from the
    // refused one.
    EXPECT_FALSE(renderer_->Capture().has_value());
    EXPECT_EQ(logged.Count(log::Level::Warning), 1U);
}

}  // namespace
}  // namespace engine::render
