#pragma once
// The renderer of headless runs and tests: draws nothing and counts the frames it was given.

#include <cstdint>

#include "engine/render/DrawList.h"

namespace engine::render {

class NullRenderer final : public Renderer {
public:
    void Render(const DrawList& frame) override;

    std::int64_t Frames() const { return frames_; }

private:
    std::int64_t frames_ = 0;
};

}  // namespace engine::render
