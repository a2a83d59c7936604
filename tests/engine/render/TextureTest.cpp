/*
 * Checks that a Texture comes back unchanged from PNG encoding and decoding, that a failed decode
 * leaves it alone, and that text measurements grow with their input and round to whole pixels.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/render/TextMetrics.h"
#include "engine/render/Texture.h"

namespace {

// A pixel is dark when column plus row is even: at width 37, pixel 38 is column 1, row 1, and
// dark. Alpha alternates with the pattern and green counts pixels, so a shifted row or a lost
// channel shows up in a comparison.
engine::Texture Checkerboard(int width, int height) {
    engine::Texture texture(width, height);
    auto pixels = texture.Pixels();
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        const auto pixel = i / 4;
        const bool dark =
            ((pixel % static_cast<std::size_t>(width)) + pixel / static_cast<std::size_t>(width)) %
                2 ==
            0;
        pixels[i] = dark ? 10 : 250;
        pixels[i + 1] = static_cast<std::uint8_t>(pixel % 256);
        pixels[i + 2] = 77;
        pixels[i + 3] = dark ? 255 : 128;
    }
    return texture;
}

TEST(Texture, PngRoundTripKeepsSizeAndEveryPixel) {
    const engine::Texture original = Checkerboard(37, 5);
    const auto png = original.EncodePng();
    ASSERT_TRUE(png.has_value());

    // Starts at another size, so decoding has to replace the dimensions as well as the pixels.
    engine::Texture decoded(256, 256);
    ASSERT_TRUE(decoded.LoadImage(*png));
    EXPECT_EQ(decoded.Width(), 37);
    EXPECT_EQ(decoded.Height(), 5);
    EXPECT_TRUE(std::equal(decoded.Pixels().begin(), decoded.Pixels().end(),
                           original.Pixels().begin(), original.Pixels().end()));
}

TEST(Texture, BytesThatDoNotDecodeLeaveTheTextureAsItWas) {
    engine::Texture texture(256, 256);
    // Begins like a PNG but breaks off, so a check of the first few bytes alone would accept it.
    const std::vector<std::uint8_t> garbage{0x89, 'P', 'N', 'G', 0, 1, 2, 3};
    EXPECT_FALSE(texture.LoadImage(garbage));
    EXPECT_FALSE(texture.LoadImage({}));
    EXPECT_EQ(texture.Width(), 256);
    EXPECT_EQ(texture.Height(), 256);
    // A texture without pixels has nothing to encode and gives no bytes.
    EXPECT_FALSE(engine::Texture().EncodePng().has_value());
}

TEST(TextMetrics, WidthGrowsWithTextAndSize) {
    using engine::render::TextMetrics;
    EXPECT_EQ(TextMetrics::Width("", 20), 0);
    EXPECT_GT(TextMetrics::Width("WWW", 20), TextMetrics::Width("W", 20));
    EXPECT_GT(TextMetrics::Width("Spin", 40), TextMetrics::Width("Spin", 20));
    // Plain rounding would give 0 here; the size never drops below 1 in this case, while 15.6
    // rounds up to 16.
    EXPECT_EQ(TextMetrics::PixelSize(0.2F), 1);
    EXPECT_EQ(TextMetrics::PixelSize(15.6F), 16);
}

}  // namespace
