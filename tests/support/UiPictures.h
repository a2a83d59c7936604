#pragma once
// Pictures of the UI in tests: every active UI root rendered off-screen for some frames into a
// PNG under the tests' output folder, read back for its pixels.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/loop/Engine.h"
#include "engine/render/Screenshot.h"
#include "engine/render/Texture.h"
#include "engine/storage/Files.h"
#include "engine/ui/UIDraw.h"

namespace testing_support {

inline engine::Texture ShootUi(engine::Engine& engine, const std::string& name, int frames,
                               int width, int height) {
    const auto file = std::filesystem::path(BREVANTO_TEST_OUTPUT_DIR) / name;
    const engine::render::FrameSource screens = [](engine::render::DrawList& frame) {
        engine::ui::FillDrawList(frame);
    };
    EXPECT_TRUE(engine::render::TakeScreenshot(engine, screens, {file, frames, width, height}));
    engine::Texture picture;
    const auto bytes = engine::Files::ReadBytes(file);
    EXPECT_TRUE(bytes && picture.LoadImage(*bytes));
    return picture;
}

inline engine::render::Rgba PixelAt(const engine::Texture& picture, int x, int y) {
    const auto index = (static_cast<std::size_t>(y) * static_cast<std::size_t>(picture.Width()) +
                        static_cast<std::size_t>(x)) *
                       4;
    const auto pixels = picture.Pixels();
    return {pixels[index] / 255.0F, pixels[index + 1] / 255.0F, pixels[index + 2] / 255.0F, 1};
}

}  // namespace testing_support
