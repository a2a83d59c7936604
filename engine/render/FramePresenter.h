#pragma once
// The engine's render step: each frame the draw list starts empty at the screen's size, the
// frame source (the UI toolkit) fills it, and the renderer draws it. With no source a frame
// shows only the clear colour.

#include <functional>

#include "engine/render/DrawList.h"

namespace engine::render {

using FrameSource = std::function<void(DrawList&)>;

class FramePresenter {
public:
    FramePresenter(Renderer& renderer, FrameSource source)
        : renderer_(renderer), source_(std::move(source)) {}

    void SetScreenSize(int width, int height);
    // Fills and draws one frame; meant for Engine::SetRenderHook.
    void Present();

private:
    Renderer& renderer_;
    FrameSource source_;
    DrawList frame_;  // kept between frames so its storage is reused
};

}  // namespace engine::render
