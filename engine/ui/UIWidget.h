#pragma once
// The base of everything the toolkit draws: a rectangle with a pivot, a depth, a colour (its
// alpha is the widget's alpha) and an optional two-colour gradient.
//
// Size: the object's local scale (x, y) is the widget's size in its parent's units; the widget
// covers the unit rectangle placed by its pivot (TopLeft covers x 0..1, y -1..0; Center
// x -0.5..0.5, y -0.5..0.5), times its relative size. Depth orders widgets within a panel
// (higher is drawn later, on top); panels order by their own depth first.

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/Gradient.h"
#include "engine/ui/Painter.h"

namespace engine::ui {

class UIPanel;

enum class Pivot { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

class UIWidget : public Behaviour {
public:
    const Color& color() const { return color_; }
    void SetColor(const Color& color);
    float alpha() const { return color_.a; }
    void SetAlpha(float alpha);
    // The alpha it is drawn with: its own times its panels'.
    float finalAlpha() const;
    // The same under a panel already found (the widget's own, or none).
    float finalAlphaUnder(const UIPanel* owner) const;

    Pivot pivot() const { return pivot_; }
    void SetPivot(Pivot pivot);
    // Where the unit rectangle starts: x in -1..0, y in 0..1 (see the header comment).
    Vec2 pivotOffset() const;
    static Vec2 PivotOffset(Pivot pivot);
    virtual Vec2 relativeSize() const { return {1, 1}; }

    int depth() const { return depth_; }
    void SetDepth(int depth);

    // The object's local scale (x, y): the size in the parent's units.
    Vec2 localSize() const;
    void SetDimensions(float width, float height);

    // The covered rectangle in the object's local plane (before its own scale is applied), and
    // its corners in world space, clockwise from the top-left.
    Rect LocalRect() const;
    std::array<Vec3, 4> worldCorners() const;

    // --- gradient ---
    E_Check BeGradient() const { return beGradient_; }
    void SetBeGradient(E_Check value);
    E_Direction GradientDir() const { return gradientDir_; }
    void SetGradientDir(E_Direction value);
    // The second colour while the gradient is on, else the main colour.
    Color color01() const;
    void SetColor01(const Color& color);

    // The panel the widget belongs to (the nearest one among its object and parents).
    UIPanel* panel() const;

    // The widget's geometry is out of date; it is rebuilt when it is next drawn.
    void MarkAsChanged() { changed_ = true; }
    bool IsChanged() const { return changed_; }
    // Its place in the hierarchy changed (a new parent, so maybe a new panel).
    void ParentHasChanged() { MarkAsChanged(); }
    // Whole pixels for position and size; sprites and textures take their natural size.
    virtual void MakePixelPerfect();

    // The main and second colour for this fill, each with the final alpha in it.
    Color FillColor() const;
    Color FillColor01() const;
    // The corner colours of one quad by the gradient rule (flat main colour without it).
    Corners FillCorners() const;

    // Draws the widget; called back to front by the draw-list builder, which then clears the
    // changed mark.
    virtual void Draw(Painter& painter) = 0;
    void ClearChanged() { changed_ = false; }

    // Widgets are drawn in creation order where panel and depth tie.
    std::uint64_t CreationOrder() const { return creationOrder_; }

protected:
    UIWidget();
    UIWidget(const UIWidget& other);

private:
    Color color_;
    Pivot pivot_ = Pivot::Center;
    int depth_ = 0;
    E_Check beGradient_ = E_Check::No;
    E_Direction gradientDir_ = E_Direction::Vertical;
    Color mColor01_;
    bool changed_ = true;
    std::uint64_t creationOrder_ = 0;
};

}  // namespace engine::ui
