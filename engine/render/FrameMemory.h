#pragma once
// The last frame a window showed, to tell whether the next one would show anything new: the
// same commands, the same pixels in each texture they draw and the same picture for each sprite.
// Internal to the renderer.

#include <cstdint>
#include <vector>

#include "engine/render/DrawList.h"

namespace engine::render {

class FrameMemory {
public:
    // Whether the frame would draw what the remembered one drew.
    bool Same(const DrawList& frame) const;
    void Remember(const DrawList& frame);
    // Forgets the frame: the next one is new whatever it shows.
    void Forget();

private:
    // What a command draws beyond what it says: a texture's revision, a sprite's picture.
    static void Contents(const DrawList& frame, std::vector<std::uintptr_t>& into);

    bool remembered_ = false;
    DrawList frame_;
    std::vector<std::uintptr_t> contents_;
    mutable std::vector<std::uintptr_t> scratch_;
};

}  // namespace engine::render
