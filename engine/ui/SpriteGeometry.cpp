/*
 * Builds the quads of plain, sliced, tiled and partly filled sprites, with y up in the rectangle
 * but v down in the texture. Fills work in fractions of a QuadFrame: SubFrame cuts out a part,
 * RadialPart picks up to four points in it, and FromFrame turns those points into corners, texture
 * coordinates and colours together, so the three stay matched. The other kinds compute their
 * corners directly. SpriteColors gives the colours, and no state is kept between calls.
 */
#include "engine/ui/SpriteGeometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>

namespace engine::ui {

Corners SpriteColors::Quad() const {
    if (!gradient) return {main, main, main, main};
    return GradientCorners(main, second, direction);
}

// Colours a point by its class instead of its exact place, which lets SlicedQuads colour the inner
// points of its grid too.
Color SpriteColors::At(VertexClass vertex) const {
    return gradient ? GradientColor(vertex, main, second, direction) : main;
}

namespace {

Color Bilinear(const Corners& c, float u, float v) {
    // u across from the left, v down from the top.
    const Color top = LerpColor(c[0], c[1], u);
    // Corners run clockwise, so the bottom edge goes from c[3] at the left to c[2] at the right.
    const Color bottom = LerpColor(c[3], c[2], u);
    return LerpColor(top, bottom, v);
}

// A part of a quad by fractions across (u from the left) and down (v from the top).
struct QuadFrame {
    // x, y: bottom-left in the local plane, y up.
    Rect rect;
    Corners colors;
    Rect uv;  // x, y: top-left in the sprite's 0-1 coordinates, y down

    // v runs down while y runs up, hence 1 - v: v = 0 gives the top edge and v = 1 gives rect.y.
    Vec2 Point(float u, float v) const {
        return {rect.x + rect.width * u, rect.y + rect.height * (1 - v)};
    }
    Vec2 Uv(float u, float v) const { return {uv.x + uv.width * u, uv.y + uv.height * v}; }
};

LocalQuad FromFrame(const QuadFrame& frame, std::array<Vec2, 4> points) {
    LocalQuad quad;
    for (std::size_t i = 0; i < 4; ++i) {
        quad.corners[i] = frame.Point(points[i].x, points[i].y);
        quad.uv[i] = frame.Uv(points[i].x, points[i].y);
        quad.colors[i] = Bilinear(frame.colors, points[i].x, points[i].y);
    }
    return quad;
}

// The part of a frame swept from its corner `pivot` (in u, v fractions), starting along
// `first` and turning to `second` (unit steps from the pivot), by amount 0-1 of the quarter
// turn. Up to four points; a triangle repeats its last point.
std::optional<LocalQuad> RadialPart(const QuadFrame& frame, Vec2 pivot, Vec2 first, Vec2 second,
                                    float amount) {
    // An empty sweep gives no quad at all, not one without area.
    if (amount <= 0) return std::nullopt;
    // Steps a along `first` and b along `second` from the pivot. With pivot {0, 1}, first {0, -1}
    // and second {1, 0}, (1, 0) is the top-left corner and (0, 1) the bottom-right one.
    const auto toFrame = [&](float a, float b) {
        return Vec2{pivot.x + first.x * a + second.x * b, pivot.y + first.y * a + second.y * b};
    };
    // The full quarter is answered apart, which gives exact corners and keeps the tangents below
    // to angles under a right angle.
    if (amount >= 1) {
        return FromFrame(frame, {toFrame(0, 0), toFrame(1, 0), toFrame(1, 1), toFrame(0, 1)});
    }
    // The angle is measured in the unit square of fractions, so in an oblong frame half the amount
    // still ends at the far corner.
    const double angle = amount * std::numbers::pi / 2;
    if (amount <= 0.5F) {
        // Up to half, the moving edge meets the side a = 1 at b = tan(angle): amount 0.25 is 22.5
        // degrees and reaches about 0.41. At 0.5 it arrives at the corner.
        const auto reach = static_cast<float>(std::tan(angle));
        return FromFrame(frame,
                         {toFrame(0, 0), toFrame(1, 0), toFrame(1, reach), toFrame(1, reach)});
    }
    // Past half, the far corner is covered and the edge meets the side b = 1 instead, at a = 1 /
    // tan(angle): amount 0.75 is 67.5 degrees, again about 0.41, shrinking to 0 as the quarter
    // fills.
    const auto reach = static_cast<float>(1.0 / std::tan(angle));
    return FromFrame(frame, {toFrame(0, 0), toFrame(1, 0), toFrame(1, 1), toFrame(reach, 1)});
}

// Inverting swaps the two edges, so the sweep starts at `second` and turns back towards `first`
// about the same pivot.
void AddRadial(std::vector<LocalQuad>& quads, const QuadFrame& frame, Vec2 pivot, Vec2 first,
               Vec2 second, float amount, bool invert) {
    const auto part = invert ? RadialPart(frame, pivot, second, first, amount)
                             : RadialPart(frame, pivot, first, second, amount);
    if (part) quads.push_back(*part);
}

// Cuts out the part from (u0, v0) at its top-left to (u1, v1) at its bottom-right. The colours are
// the caller's choice: blended ones continue the whole's gradient, the whole's own corners start
// it afresh in the part.
QuadFrame SubFrame(const QuadFrame& whole, float u0, float v0, float u1, float v1,
                   const Corners& colors) {
    QuadFrame part;
    // rect.y is the bottom edge, so it comes from v1: the half from v 0 to 0.5 starts at
    // mid-height, the half from 0.5 to 1 at whole.rect.y.
    part.rect = {whole.rect.x + whole.rect.width * u0, whole.rect.y + whole.rect.height * (1 - v1),
                 whole.rect.width * (u1 - u0), whole.rect.height * (v1 - v0)};
    part.uv = {whole.uv.x + whole.uv.width * u0, whole.uv.y + whole.uv.height * v0,
               whole.uv.width * (u1 - u0), whole.uv.height * (v1 - v0)};
    part.colors = colors;
    return part;
}

// The share of piece `index` when pieces fill one after another: amount 0.6 over 4 parts makes
// 2.4, so pieces 0 and 1 are full, piece 2 is at 0.4 and piece 3 is empty.
float Part(float amount, int index, int parts) {
    return std::clamp(amount * static_cast<float>(parts) - static_cast<float>(index), 0.0F, 1.0F);
}

void FillRadial180(std::vector<LocalQuad>& quads, const QuadFrame& whole, float amount, bool invert,
                   const SpriteColors& colors) {
    // Split into halves; the split points on the edges take the mean of the corners above and
    // below them.
    const Corners c = colors.Quad();
    const Color midLeft = LerpColor(c[0], c[3], 0.5F);
    const Color midRight = LerpColor(c[1], c[2], 0.5F);
    const QuadFrame upper = SubFrame(whole, 0, 0, 1, 0.5F, {c[0], c[1], midRight, midLeft});
    const QuadFrame lower = SubFrame(whole, 0, 0.5F, 1, 1, {midLeft, midRight, c[2], c[3]});
    // a belongs to whichever half fills first, b to the other: amount 0.75 gives a = 1 and b =
    // 0.5.
    const float a = Part(amount, 0, 2);
    const float b = Part(amount, 1, 2);
    if (!invert) {
        // Both pivots are the same point, the middle of the whole's left edge: bottom-left of the
        // upper half, top-left of the lower. The upper half ends on the midline, where the lower
        // one starts.
        AddRadial(quads, upper, {0, 1}, {0, -1}, {1, 0}, a, false);
        AddRadial(quads, lower, {0, 0}, {1, 0}, {0, 1}, b, false);
    } else {
        // The halves change order as well as direction; reversing only the turn would leave a gap
        // between them while filling.
        AddRadial(quads, lower, {0, 0}, {1, 0}, {0, 1}, a, true);
        AddRadial(quads, upper, {0, 1}, {0, -1}, {1, 0}, b, true);
    }
}

void FillRadial360(std::vector<LocalQuad>& quads, const QuadFrame& whole, float amount, bool invert,
                   const SpriteColors& colors) {
    // Quarters clockwise from twelve o'clock, each about the centre and each taking the corner
    // rule on its own corners.
    const Corners c = colors.Quad();
    // Bounds as fractions of the whole; pivot and steps as RadialPart takes them, within the
    // quarter.
    struct Quarter {
        float u0, v0, u1, v1;
        Vec2 pivot, first, second;
    };
    // Each pivot is the quarter's corner at the centre of the whole. The `second` of one row
    // points the same way as the `first` of the next, which keeps the sweep unbroken; reordering
    // rows would break it.
    const std::array<Quarter, 4> quarters{{
        {0.5F, 0, 1, 0.5F, {0, 1}, {0, -1}, {1, 0}},   // top right
        {0.5F, 0.5F, 1, 1, {0, 0}, {1, 0}, {0, 1}},    // bottom right
        {0, 0.5F, 0.5F, 1, {1, 0}, {0, 1}, {-1, 0}},   // bottom left
        {0, 0, 0.5F, 0.5F, {1, 1}, {-1, 0}, {0, -1}},  // top left
    }};
    for (int i = 0; i < 4; ++i) {
        // Inverted, the quarters are visited from the top left backwards. Part takes the visiting
        // order i, not the index: 0.3 inverted fills the top left and a fifth of the bottom left.
        const int index = invert ? 3 - i : i;
        const Quarter& q = quarters[static_cast<std::size_t>(index)];
        const QuadFrame frame = SubFrame(whole, q.u0, q.v0, q.u1, q.v1, c);
        AddRadial(quads, frame, q.pivot, q.first, q.second, Part(amount, i, 4), invert);
    }
}

}  // namespace

// Leaves uv at LocalQuad's default, which spans the whole sprite.
LocalQuad SimpleQuad(const Rect& rect, const SpriteColors& colors) {
    LocalQuad quad;
    quad.corners = {Vec2{rect.x, rect.y + rect.height},
                    Vec2{rect.x + rect.width, rect.y + rect.height},
                    Vec2{rect.x + rect.width, rect.y}, Vec2{rect.x, rect.y}};
    quad.colors = colors.Quad();
    return quad;
}

std::vector<LocalQuad> SlicedQuads(const Rect& rect, const SliceBorders& borders,
                                   const SpriteColors& colors, bool fillCenter) {
    const float top = rect.y + rect.height;
    // Four grid lines each way bound the nine cells. At width 200, left 0.25 and right 0.1, the xs
    // lie 0, 50, 180 and 200 from rect.x.
    const std::array<float, 4> xs{rect.x, rect.x + rect.width * borders.left,
                                  rect.x + rect.width * (1 - borders.right), rect.x + rect.width};
    // Listed from the top down to pair with vs, so ys falls while vs rises.
    const std::array<float, 4> ys{top, top - rect.height * borders.top,
                                  rect.y + rect.height * borders.bottom, rect.y};
    const std::array<float, 4> us{0, borders.uvLeft, 1 - borders.uvRight, 1};
    const std::array<float, 4> vs{0, borders.uvTop, 1 - borders.uvBottom, 1};
    std::vector<LocalQuad> quads;
    quads.reserve(9);
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            if (row == 1 && column == 1 && !fillCenter) continue;
            LocalQuad quad;
            // Grid lines of the cell's corners, clockwise from its top-left.
            const std::array<std::size_t, 4> cx{column, column + 1, column + 1, column};
            const std::array<std::size_t, 4> cy{row, row, row + 1, row + 1};
            for (std::size_t i = 0; i < 4; ++i) {
                quad.corners[i] = {xs[cx[i]], ys[cy[i]]};
                quad.uv[i] = {us[cx[i]], vs[cy[i]]};
                quad.colors[i] = colors.At({cx[i] < 2, cy[i] < 2});
            }
            quads.push_back(quad);
        }
    }
    return quads;
}

std::vector<LocalQuad> TiledQuads(const Rect& rect, Vec2 tile, const SpriteColors& colors,
                                  std::size_t maxTiles) {
    // A tile without size would never move the loops on and would be divided by below.
    if (tile.x <= 0 || tile.y <= 0) return {SimpleQuad(rect, colors)};
    std::vector<LocalQuad> quads;
    const Corners corners = colors.Quad();
    const float top = rect.y + rect.height;
    // Rows start at the top, so a cut row lands at the bottom. The small margin keeps rounding
    // from adding a sliver after the last full tile.
    for (float y = top; y > rect.y + 1e-6F && quads.size() < maxTiles; y -= tile.y) {
        const float height = std::min(tile.y, y - rect.y);
        for (float x = rect.x; x < rect.x + rect.width - 1e-6F && quads.size() < maxTiles;
             x += tile.x) {
            const float width = std::min(tile.x, rect.x + rect.width - x);
            LocalQuad quad;
            quad.corners = {Vec2{x, y}, Vec2{x + width, y}, Vec2{x + width, y - height},
                            Vec2{x, y - height}};
            // A cut tile shows only the matching part of the sprite: width 250 with tiles of 100
            // gives 100, 100 and 50, the last with u = 0.5.
            const float u = width / tile.x;
            const float v = height / tile.y;
            quad.uv = {Vec2{0, 0}, Vec2{u, 0}, Vec2{u, v}, Vec2{0, v}};
            // Each tile gets the full set of corners, so a gradient repeats per tile.
            quad.colors = corners;
            quads.push_back(quad);
        }
    }
    return quads;
}

std::vector<LocalQuad> FilledQuads(const Rect& rect, FillDirection direction, float amount,
                                   bool invert, const SpriteColors& colors) {
    const float fill = std::clamp(amount, 0.0F, 1.0F);
    std::vector<LocalQuad> quads;
    if (fill <= 0) return quads;
    const QuadFrame whole{rect, colors.Quad(), Rect{0, 0, 1, 1}};
    switch (direction) {
        case FillDirection::Horizontal:
        case FillDirection::Vertical: {
            // The visible part takes the corner rule on its own corners.
            const bool across = direction == FillDirection::Horizontal;
            // The other axis keeps its full 0-1 range. Fill 0.25 across covers u 0 to 0.25, or
            // 0.75 to 1 inverted; a vertical fill grows from the bottom, where v is 1, so it
            // covers v 0.75 to 1, or 0 to 0.25 inverted.
            const float u0 = across && invert ? 1 - fill : 0;
            const float u1 = across && !invert ? fill : 1;
            const float v0 = !across && !invert ? 1 - fill : 0;
            const float v1 = !across && invert ? fill : 1;
            const QuadFrame part = SubFrame(whole, u0, v0, u1, v1, colors.Quad());
            quads.push_back(FromFrame(part, {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}}));
            break;
        }
        case FillDirection::Radial90:
            AddRadial(quads, whole, {0, 1}, {0, -1}, {1, 0}, fill, invert);
            break;
        case FillDirection::Radial180:
            FillRadial180(quads, whole, fill, invert, colors);
            break;
        case FillDirection::Radial360:
            FillRadial360(quads, whole, fill, invert, colors);
            break;
    }
    return quads;
}

}  // namespace engine::ui
