#pragma once
// What a widget hands over when it is drawn: quads and text in its object's local plane (the
// plane its own transform, scale included, maps to the world). The draw-list builder maps them
// to screen pixels, clips them to the panels and keeps the order.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"
#include "engine/ui/Geometry.h"

namespace engine::ui {

// Corners run clockwise from the top-left, as in the draw list.
struct LocalQuad {
    std::array<Vec2, 4> corners;
    Corners colors;
    std::array<Vec2, 4> uv{Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}};
};

struct QuadArt {
    std::string atlas;
    std::string sprite;
    std::shared_ptr<const Texture> texture;
};

// One line of text; origin is its top-left corner in the local plane, sizes in local units.
struct LocalTextLine {
    std::vector<render::TextRun> runs;
    Vec2 origin;
};

struct LocalText {
    std::vector<LocalTextLine> lines;
    float fontSize = 16;  // line height in local units
    float lineWidth = 0;  // the box the alignment refers to, local units
    render::TextAlign align = render::TextAlign::Left;
};

class Painter {
public:
    virtual ~Painter() = default;
    virtual void AddQuad(const LocalQuad& quad, const QuadArt& art) = 0;
    virtual void AddText(const LocalText& text) = 0;
};

}  // namespace engine::ui
