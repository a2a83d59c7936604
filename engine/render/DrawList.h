#pragma once
// What a frame shows, as plain data: the UI toolkit fills a DrawList from its widget tree and a
// Renderer draws it. Neither side knows the other's types, so the toolkit stays testable without
// a window and the renderer without widgets.
//
// Coordinates are screen pixels, origin at the top-left corner, y growing downwards. Commands
// are in drawing order (back to front): the toolkit has already sorted by panel and depth.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/render/Texture.h"

namespace engine::render {

struct Vec2 {
    float x = 0;
    float y = 0;

    bool operator==(const Vec2&) const = default;
};

// Straight (not premultiplied) colour, each channel 0-1.
struct Rgba {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    bool operator==(const Rgba&) const = default;
};

// A screen rectangle that drawing is cut to (a clipping panel).
struct ClipRect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    bool operator==(const ClipRect&) const = default;
};

// A quad: a flat colour, a sprite by name, or a texture in memory. Corners and their colours
// and texture coordinates run clockwise from the top-left; per-corner colours make gradients,
// and the widget's and its panels' alpha is already multiplied into them.
struct Quad {
    std::array<Vec2, 4> corners;
    std::array<Rgba, 4> colors;
    // Texture coordinates 0-1 within the sprite or texture (sliced, tiled and filled sprites
    // arrive as several quads with their own coordinates).
    std::array<Vec2, 4> uv{Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}};
    std::string atlas;   // atlas name; with a sprite name, the art to draw
    std::string sprite;  // a sprite with no art shipped draws as a placeholder tile named by it
    std::shared_ptr<const Texture> texture;  // wins over atlas and sprite when set
    std::optional<ClipRect> clip;

    // The same texture, not the same pixels: a texture changes in place (Texture::Revision).
    bool operator==(const Quad&) const = default;
};

struct TextRun {
    std::string text;  // UTF-8, colour tags already resolved into runs
    Rgba color;

    bool operator==(const TextRun&) const = default;
};

enum class TextAlign { Left, Center, Right };

// A block of text laid out by the toolkit into lines; the renderer draws each line in the box.
struct TextLine {
    std::vector<TextRun> runs;
    Vec2 origin;  // top-left of the line

    bool operator==(const TextLine&) const = default;
};

struct Text {
    std::vector<TextLine> lines;
    float fontSize = 16;  // pixel height of a line
    TextAlign align = TextAlign::Left;
    float lineWidth = 0;  // the box width the alignment refers to
    std::optional<ClipRect> clip;

    bool operator==(const Text&) const = default;
};

using Command = std::variant<Quad, Text>;

struct DrawList {
    int width = 0;  // the screen in pixels
    int height = 0;
    Rgba clear{0, 0, 0, 1};
    std::vector<Command> commands;

    void Clear() { commands.clear(); }
    bool operator==(const DrawList&) const = default;
};

// Draws whole frames. The null renderer draws nothing; the SDL renderer draws into a window or
// off-screen.
class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void Render(const DrawList& frame) = 0;
};

}  // namespace engine::render
