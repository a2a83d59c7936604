#pragma once
// Draws Dear ImGui's frames with an SDL renderer, through the same geometry call the game's
// quads use. Made for the current ImGui context, whose font atlas it uploads; one at a time.
// Assumes a single viewport at the origin, as the debug overlay has.

#include <memory>

struct ImDrawData;
struct SDL_Renderer;
struct SDL_Texture;

namespace engine::debug {

class ImGuiRenderer {
public:
    // False from Ready() when the font atlas could not be uploaded (logged).
    explicit ImGuiRenderer(SDL_Renderer* renderer);
    ~ImGuiRenderer();
    ImGuiRenderer(const ImGuiRenderer&) = delete;
    ImGuiRenderer& operator=(const ImGuiRenderer&) = delete;

    bool Ready() const { return fonts_ != nullptr; }
    void Draw(const ImDrawData& frame);

private:
    struct TextureDeleter {
        void operator()(SDL_Texture* texture) const;
    };

    SDL_Renderer* renderer_;
    std::unique_ptr<SDL_Texture, TextureDeleter> fonts_;
};

}  // namespace engine::debug
