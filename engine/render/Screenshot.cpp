/*
 * Steps the engine the requested number of times with a presenter as its render hook, so that each
 * step's drawing lands in an off-screen renderer, and saves what that holds at the end.
 */
#include "engine/render/Screenshot.h"

#include <string>

#include "engine/log/Log.h"
#include "engine/render/SdlRenderer.h"

namespace engine::render {

bool TakeScreenshot(Engine& engine, const FrameSource& source, const ScreenshotRequest& request) {
    if (request.frames < 1 || request.width < 1 || request.height < 1) {
        log::Error("A screenshot needs at least one frame of at least 1x1 pixels");
        return false;
    }
    auto renderer = SdlRenderer::Offscreen();
    FramePresenter presenter(*renderer, source);
    presenter.SetScreenSize(request.width, request.height);
    engine.SetRenderHook([&presenter] { presenter.Present(); });
    for (int frame = 0; frame < request.frames; ++frame) {
        engine.Step(request.frameTime);
    }
    // The hook holds a reference to the local presenter, so it must be gone before this function
    // returns.
    engine.SetRenderHook({});

    const auto picture = renderer->Capture();
    // Capture gives nothing when no frame was drawn.
    if (!picture || !picture->SavePng(request.file)) {
        log::Error("No screenshot written to " + request.file.string());
        return false;
    }
    log::Info("Screenshot of frame " + std::to_string(request.frames) + " (" +
              std::to_string(picture->Width()) + "x" + std::to_string(picture->Height()) +
              ") written to " + request.file.string());
    return true;
}

}  // namespace engine::render
