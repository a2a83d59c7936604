#pragma once
// A panel groups the widgets below it (down to the next panel): it multiplies their alpha,
// draws them as one layer ordered by its depth, and can clip them to a rectangle.

#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/ui/Geometry.h"

namespace engine::ui {

enum class Clipping { None, AlphaClip, SoftClip };

// A clip rectangle by its centre and size, in the panel's local plane.
struct ClipRange {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
};

class UIPanel : public Cloneable<UIPanel, Behaviour> {
public:
    float alpha() const { return alpha_; }
    void SetAlpha(float alpha);
    // Its alpha times the alpha of the panels above it.
    float finalAlpha() const;

    int depth() const { return depth_; }
    void SetDepth(int depth) { depth_ = depth; }

    Clipping clipping() const { return clipping_; }
    void SetClipping(Clipping clipping) { clipping_ = clipping; }
    ClipRange clipRange() const { return clipRange_; }
    void SetClipRange(ClipRange range) { clipRange_ = range; }
    // Shifts the clip rectangle (scrolling moves the panel and shifts its clip back).
    Vec2 clipOffset() const { return clipOffset_; }
    void SetClipOffset(Vec2 offset) { clipOffset_ = offset; }
    // Width of the fading edge; drawing cuts hard at the rectangle.
    Vec2 clipSoftness() const { return clipSoftness_; }
    void SetClipSoftness(Vec2 softness) { clipSoftness_ = softness; }

    // The clip rectangle in the local plane (centre moved by the offset), when clipping.
    std::optional<Rect> LocalClipRect() const;
    // Whether a world point falls inside this panel's clip and every clipping panel above.
    bool IsVisible(Vec3 world) const;

    UIPanel* parentPanel() const;
    // The panel of an object: its own or the nearest among its parents.
    static UIPanel* Find(const GameObject& object);

    // Every widget below is redrawn.
    void Refresh();

private:
    float alpha_ = 1;
    int depth_ = 0;
    Clipping clipping_ = Clipping::None;
    ClipRange clipRange_;
    Vec2 clipOffset_;
    Vec2 clipSoftness_{40, 40};
};

}  // namespace engine::ui
