/*
 * Reuses one draw list for each frame, filled by the source before rendering.
 */
#include "engine/render/FramePresenter.h"

namespace engine::render {

void FramePresenter::SetScreenSize(int width, int height) {
    frame_.width = width;
    frame_.height = height;
}

void FramePresenter::Present() {
    frame_.Clear();
    // Clear() drops only the commands, so a background colour set last frame is undone here.
    frame_.clear = DrawList{}.clear;
    if (source_) {
        source_(frame_);
    }
    renderer_.Render(frame_);
}

}  // namespace engine::render
