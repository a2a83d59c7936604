/*
 * Compares a frame with the remembered one in two stages: first the draw list itself, then a list
 * of revisions and picture addresses gathered from its commands.
 */
#include "engine/render/FrameMemory.h"

#include <variant>

#include "engine/render/SpriteArt.h"

namespace engine::render {

bool FrameMemory::Same(const DrawList& frame) const {
    if (!remembered_ || !(frame == frame_)) {
        return false;
    }
    // Equal commands may still show new pixels, as textures compare by pointer. Flat quads and
    // text add no entry, yet the entries line up because the commands already matched.
    Contents(frame, scratch_);
    return scratch_ == contents_;
}

void FrameMemory::Remember(const DrawList& frame) {
    frame_ = frame;
    Contents(frame, contents_);
    remembered_ = true;
}

void FrameMemory::Forget() {
    remembered_ = false;
}

void FrameMemory::Contents(const DrawList& frame, std::vector<std::uintptr_t>& into) {
    into.clear();
    for (const Command& command : frame.commands) {
        const Quad* quad = std::get_if<Quad>(&command);
        if (quad == nullptr) {
            continue;
        }
        if (quad->texture) {
            into.push_back(static_cast<std::uintptr_t>(quad->texture->Revision()));
        } else if (!quad->sprite.empty()) {
            into.push_back(
                reinterpret_cast<std::uintptr_t>(SpriteArt::Picture(quad->sprite).get()));
        }
    }
}

}  // namespace engine::render
