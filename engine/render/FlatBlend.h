#pragma once
// A translucent rectangle of one colour blended over an RGBA32 picture, to the bytes SDL's
// software renderer gives: its own fill decodes and encodes every pixel of such a picture.
// Internal to the renderer.

#include <SDL.h>

namespace engine::render {

// Blends the colour over the part of the area inside the picture.
void BlendRectangle(SDL_Surface& picture, const SDL_Rect& area, const SDL_Color& color);

}  // namespace engine::render
