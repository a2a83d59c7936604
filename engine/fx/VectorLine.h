#pragma once
// A line through points of its object's plane, a given number of pixels wide, in one colour,
// with welded joins (the edges of two segments meet in a point, so the line has no gaps or
// overlaps at a bend). Drawn as one quad per segment at its panel and depth; put it under a
// pixel-perfect UI root so a local unit is a pixel.

#include <vector>

#include "engine/ui/UIWidget.h"

namespace engine::fx {

class VectorLine : public ui::UIWidget {
public:
    void SetPoints(std::vector<ui::Vec2> points);
    const std::vector<ui::Vec2>& points() const { return points_; }
    void SetWidth(float pixels);
    float width() const { return width_; }

    // The quads the line is drawn with, corners clockwise from the start's left edge.
    std::vector<std::array<ui::Vec2, 4>> SegmentQuads() const;

protected:
    void Draw(ui::Painter& painter) override;

private:
    std::vector<ui::Vec2> points_;
    float width_ = 1;
};

}  // namespace engine::fx
