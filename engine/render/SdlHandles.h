#pragma once
// Owning handles for the SDL objects the renderer and the window keep; internal to engine/render.

#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>

namespace engine::render::sdl {

struct Deleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};

using SurfacePtr = std::unique_ptr<SDL_Surface, Deleter>;
using TexturePtr = std::unique_ptr<SDL_Texture, Deleter>;
using RendererPtr = std::unique_ptr<SDL_Renderer, Deleter>;
using WindowPtr = std::unique_ptr<SDL_Window, Deleter>;
using FontPtr = std::unique_ptr<TTF_Font, Deleter>;

}  // namespace engine::render::sdl
