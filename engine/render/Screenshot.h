#pragma once
// A picture of the game without a window: steps the engine, drawing every frame off-screen as a
// window would, and writes the last frame as a PNG.

#include <filesystem>

#include "engine/loop/Engine.h"
#include "engine/render/FramePresenter.h"

namespace engine::render {

struct ScreenshotRequest {
    std::filesystem::path file;
    int frames = 1;  // the picture is of the last of these frames
    int width = 0;
    int height = 0;
    double frameTime = 1.0 / 60.0;
};

// False (logged) when nothing was written. The engine's render hook is the screenshot's while
// it runs and empty afterwards.
bool TakeScreenshot(Engine& engine, const FrameSource& source, const ScreenshotRequest& request);

}  // namespace engine::render
