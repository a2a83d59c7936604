#pragma once
// Draws the UI of the test's world off-screen as the game draws it and writes it to the test
// screenshots folder.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/loop/HeadlessWorld.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/UIDraw.h"

namespace zentorra::testing {

inline void SaveScreenshot(engine::HeadlessWorld& world, const std::string& fileName,
                           int frames = 5) {
    const engine::render::FrameSource screens = [](engine::render::DrawList& frame) {
        engine::ui::FillDrawList(frame);
    };
    const auto folder = std::filesystem::path(BREVANTO_SCREENSHOT_DIR);
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(engine::render::TakeScreenshot(world.GetEngine(), screens,
                                               {folder / fileName, frames, 1280, 720}));
}

}  // namespace zentorra::testing
