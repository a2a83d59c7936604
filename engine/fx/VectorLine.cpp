/*
 * Turns a list of points into a strip of quads of constant width. SegmentQuads first finds one
 * normal per segment, then one offset per point, and builds each quad from the offsets at its two
 * ends; Draw computes the strip anew on each call and paints it in the fill colour.
 */
#include "engine/fx/VectorLine.h"

#include <cmath>

#include "engine/ui/Painter.h"

namespace engine::fx {

namespace {

// Unit vector a quarter turn counter-clockwise from the direction of travel when y points up;
// coincident points give a zero vector instead of a division by zero.
ui::Vec2 Normal(ui::Vec2 from, ui::Vec2 to) {
    const float dx = to.x - from.x;
    const float dy = to.y - from.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    if (length <= 0) return {0, 0};
    return {-dy / length, dx / length};
}

// The offset of a welded join: along the mean of the two normals, long enough to keep the
// edges' distance, capped so a sharp bend does not spike.
ui::Vec2 JoinOffset(ui::Vec2 before, ui::Vec2 after, float half) {
    constexpr float kMiterLimit = 4;
    ui::Vec2 mean{before.x + after.x, before.y + after.y};
    const float length = std::sqrt(mean.x * mean.x + mean.y * mean.y);
    // Opposite normals, where the line folds straight back, cancel out and leave no mean
    // direction, so the earlier segment's normal is used.
    if (length <= 1e-6f) return {before.x * half, before.y * half};
    mean = {mean.x / length, mean.y / length};
    const float cosine = mean.x * after.x + mean.y * after.y;
    // With half 1, a right-angle bend has cosine 0.707 and an offset 1.414 long; the floor of 1/4
    // limits the offset to four times half.
    const float scale = half / std::max(cosine, 1 / kMiterLimit);
    return {mean.x * scale, mean.y * scale};
}

}  // namespace

void VectorLine::SetPoints(std::vector<ui::Vec2> points) {
    points_ = std::move(points);
    MarkAsChanged();
}

void VectorLine::SetWidth(float pixels) {
    width_ = std::max(pixels, 0.0f);
    MarkAsChanged();
}

std::vector<std::array<ui::Vec2, 4>> VectorLine::SegmentQuads() const {
    std::vector<std::array<ui::Vec2, 4>> quads;
    // Later code takes the first and last normal, so at least one segment must exist.
    if (points_.size() < 2 || width_ <= 0) return quads;
    const float half = width_ / 2;
    std::vector<ui::Vec2> normals;
    for (std::size_t i = 0; i + 1 < points_.size(); ++i) {
        normals.push_back(Normal(points_[i], points_[i + 1]));
    }
    // One offset per point: the segment's normal at the ends, the welded join inside.
    std::vector<ui::Vec2> offsets;
    for (std::size_t i = 0; i < points_.size(); ++i) {
        if (i == 0) {
            offsets.push_back({normals.front().x * half, normals.front().y * half});
        } else if (i + 1 == points_.size()) {
            offsets.push_back({normals.back().x * half, normals.back().y * half});
        } else {
            offsets.push_back(JoinOffset(normals[i - 1], normals[i], half));
        }
    }
    for (std::size_t i = 0; i + 1 < points_.size(); ++i) {
        const ui::Vec2 a = points_[i];
        const ui::Vec2 b = points_[i + 1];
        const ui::Vec2 oa = offsets[i];
        const ui::Vec2 ob = offsets[i + 1];
        // Corners run along one edge from a to b and back along the other; neighbouring quads
        // share the offset at their common point, so their ends coincide.
        quads.push_back({ui::Vec2{a.x + oa.x, a.y + oa.y}, ui::Vec2{b.x + ob.x, b.y + ob.y},
                         ui::Vec2{b.x - ob.x, b.y - ob.y}, ui::Vec2{a.x - oa.x, a.y - oa.y}});
    }
    return quads;
}

void VectorLine::Draw(ui::Painter& painter) {
    const ui::Color colour = FillColor();
    for (const auto& corners : SegmentQuads()) {
        ui::LocalQuad quad;
        quad.corners = corners;
        quad.colors = {colour, colour, colour, colour};
        painter.AddQuad(quad, {});
    }
}

}  // namespace engine::fx
