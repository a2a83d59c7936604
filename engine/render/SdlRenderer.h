#pragma once
// Draws DrawLists with SDL2: into a window (see SdlWindow), or off-screen into a picture in
// memory with SDL's software renderer, which is exact and needs neither a GPU nor a display.
//
// Commands are drawn in order. Quads go through SDL's geometry call with their per-corner
// colours and texture coordinates; a quad with a texture draws it tinted by those colours, a quad
// with a sprite name draws the sprite's picture (SpriteArt) or, without one, a placeholder tile
// labelled with its name; any other quad is flat colour.
// Text runs use the TextMetrics font, so each line is as wide as the layout measured it.
// Main thread only.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "engine/render/DrawList.h"
#include "engine/render/FrameMemory.h"
#include "engine/render/Texture.h"

struct SDL_Renderer;

namespace engine::render {

class SdlWindow;

class SdlRenderer final : public Renderer {
public:
    // A renderer for the window, presenting each frame; nullptr (logged) when SDL has none.
    static std::unique_ptr<SdlRenderer> ForWindow(SdlWindow& window);
    // An off-screen renderer. Its picture takes the size of each frame it draws.
    static std::unique_ptr<SdlRenderer> Offscreen();

    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void Render(const DrawList& frame) override;

    // The pixels of the last frame drawn off-screen; nothing for a window renderer (its frame
    // is gone once presented) or before the first frame.
    std::optional<Texture> Capture() const;

    // Drawn over each frame just before it is presented (the debug overlay). `changed`, when
    // given, is asked first each frame whether the overlay would draw anything new; without it
    // the overlay always does.
    using Overlay = std::function<void(SDL_Renderer*)>;
    void SetOverlay(Overlay overlay, std::function<bool()> changed = {});
    SDL_Renderer* Handle() const;

    // A window renderer draws a frame only when it shows something new: other commands, new
    // pixels in a texture, a changed overlay. After this the next frame is drawn in any case
    // (the window was uncovered and lost what it showed).
    void Redraw();

    // What the renderer holds on to between frames, for tests and diagnostics.
    std::size_t CachedTextures() const;
    std::size_t CachedTextRuns() const;

private:
    struct Canvas;

    SdlRenderer(std::unique_ptr<Canvas> canvas, bool offscreen);
    bool FitOffscreen(int width, int height);
    // Makes the window's picture the frame's size and the renderer's target.
    bool FitPicture(int width, int height);

    std::unique_ptr<Canvas> canvas_;  // null off-screen until the first frame
    Overlay overlay_;
    std::function<bool()> overlayChanged_;
    FrameMemory shown_;  // in the window
    bool offscreen_;
    bool sizeWarned_ = false;
};

}  // namespace engine::render
