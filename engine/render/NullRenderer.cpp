/*
 * Counts frames and ignores what they contain.
 */
#include "engine/render/NullRenderer.h"

namespace engine::render {

void NullRenderer::Render(const DrawList&) {
    ++frames_;
}

}  // namespace engine::render
