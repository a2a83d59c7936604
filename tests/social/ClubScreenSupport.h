#pragma once
// Pictures of the club screens, drawn off-screen as the game draws them, and a check that a
// picture is the asked size and carries ink beyond its background.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "engine/loop/HeadlessWorld.h"
#include "engine/render/Screenshot.h"
#include "engine/render/Texture.h"
#include "engine/ui/UIDraw.h"

namespace zentorra::testing {

inline std::filesystem::path Shot(engine::HeadlessWorld& world, const std::string& name) {
    const auto folder = std::filesystem::path(BREVANTO_TEST_OUTPUT_DIR) / "screenshots";
    std::filesystem::create_directories(folder);
    const auto file = folder / name;
    const engine::render::FrameSource screens = [](engine::render::DrawList& frame) {
        engine::ui::FillDrawList(frame);
    };
    EXPECT_TRUE(engine::render::TakeScreenshot(world.GetEngine(), screens, {file, 2, 1280, 720}));
    return file;
}

// The picture is 1280 x 720, at least a tenth of it differs from its corner's colour, and it
// holds more than a handful of colours (text and panels, not a flat fill).
inline void ExpectInk(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    engine::Texture picture;
    ASSERT_TRUE(picture.LoadImage(bytes)) << file;
    EXPECT_EQ(picture.Width(), 1280);
    EXPECT_EQ(picture.Height(), 720);
    const auto pixels = picture.Pixels();
    std::size_t inked = 0;
    std::set<std::uint32_t> colours;
    for (std::size_t i = 0; i + 3 < pixels.size(); i += 4) {
        const bool same =
            pixels[i] == pixels[0] && pixels[i + 1] == pixels[1] && pixels[i + 2] == pixels[2];
        if (!same) ++inked;
        if (colours.size() < 64) {
            colours.insert(pixels[i] | (pixels[i + 1] << 8) | (pixels[i + 2] << 16));
        }
    }
    EXPECT_GT(inked, pixels.size() / 4 / 10) << file;
    EXPECT_GT(colours.size(), 8u) << file;
}

}  // namespace zentorra::testing
