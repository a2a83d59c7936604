/*
 * Paints the widgets of the UI roots into the frame's draw list, camera by camera. FillDrawList
 * first updates the scale of the roots, before a transform is read for drawing; then, for each
 * camera, Collect gives the visible widgets in drawing order and a new FrameBuilder draws them.
 * The builder is the Painter that widgets draw on: Draw sets the widget's transform and clip, and
 * the AddQuad and AddText calls the widget makes in return use them to turn local shapes into
 * window pixels.
 */
#include "engine/ui/UIDraw.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/ui/Painter.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Transform.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIWidget.h"

namespace engine::ui {

namespace {

using render::ClipRect;

// An absent clip means no limit, so the other one is the answer. Clips that do not meet give an
// empty rectangle, not an absent one, which would show everything: x 0 to 100 with x 150 to 200
// gives left 150, right 100 and width 0.
std::optional<ClipRect> Intersect(const std::optional<ClipRect>& a,
                                  const std::optional<ClipRect>& b) {
    if (!a) return b;
    if (!b) return a;
    const float left = std::max(a->x, b->x);
    const float top = std::max(a->y, b->y);
    const float right = std::min(a->x + a->width, b->x + b->width);
    const float bottom = std::min(a->y + a->height, b->y + b->height);
    return ClipRect{left, top, std::max(0.0F, right - left), std::max(0.0F, bottom - top)};
}

// Tests the upright box around the corners, so a rotated quad may be kept though it misses the
// clip. One that just touches the edge is kept too.
bool Outside(const std::array<Vec2, 4>& corners, const ClipRect& clip) {
    float left = corners[0].x;
    float right = left;
    float top = corners[0].y;
    float bottom = top;
    for (const Vec2& p : corners) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    return right < clip.x || left > clip.x + clip.width || bottom < clip.y ||
           top > clip.y + clip.height;
}

struct Entry {
    UIWidget* widget = nullptr;
    UIPanel* panel = nullptr;
    int panelDepth = 0;
};

// Made for one camera and one pass: the cached panel clips are in that camera's window pixels and
// would be stale once a panel moved.
class FrameBuilder final : public Painter {
public:
    FrameBuilder(render::DrawList& list, const UICamera& camera)
        : list_(list), camera_(camera.windowMap()) {
        const Rect pixels = camera.pixelRect();
        const bool fullScreen = pixels.x <= 0 && pixels.y <= 0 &&
                                pixels.width >= static_cast<float>(Screen::width()) &&
                                pixels.height >= static_cast<float>(Screen::height());
        if (!fullScreen) {
            // The camera's rectangle is measured from the bottom of the screen, clips from the
            // top: on a 600 high screen, y 100 with height 200 gives a top of 300.
            viewport_ =
                ClipRect{pixels.x, static_cast<float>(Screen::height()) - pixels.y - pixels.height,
                         pixels.width, pixels.height};
        }
    }

    void Draw(const Entry& entry) {
        map_ = Transform::LocalToWorldOf(entry.widget->gameObject());
        clip_ = Intersect(viewport_, PanelClip(entry.panel));
        // Leaves before ClearChanged, so a widget under an empty clip keeps its changed state
        // until it is drawn.
        if (clip_ && (clip_->width <= 0 || clip_->height <= 0)) return;
        entry.widget->Draw(*this);
        entry.widget->ClearChanged();
    }

    void AddQuad(const LocalQuad& quad, const QuadArt& art) override {
        render::Quad out;
        for (std::size_t i = 0; i < 4; ++i) out.corners[i] = ToWindow(quad.corners[i]);
        // Quads are dropped here when wholly outside; text has no such test and only carries its
        // clip along.
        if (clip_ && Outside(out.corners, *clip_)) return;
        out.colors = quad.colors;
        out.uv = quad.uv;
        out.atlas = art.atlas;
        out.sprite = art.sprite;
        out.texture = art.texture;
        out.clip = clip_;
        list_.commands.emplace_back(std::move(out));
    }

    void AddText(const LocalText& text) override {
        const float pixels = camera_.pixelsPerUnit;
        const Vec2 up = map_.ApplyVector({0, 1});
        const Vec2 across = map_.ApplyVector({1, 0});
        render::Text out;
        // The length of the transformed up vector is the vertical scale, whatever the rotation:
        // size 20 under a scale of 2, at 0.5 pixels per unit, gives 20 pixels.
        out.fontSize = text.fontSize * std::hypot(up.x, up.y) * pixels;
        out.lineWidth = text.lineWidth * std::hypot(across.x, across.y) * pixels;
        out.align = text.align;
        out.clip = clip_;
        for (const LocalTextLine& line : text.lines) {
            out.lines.push_back({line.runs, ToWindow(line.origin)});
        }
        list_.commands.emplace_back(std::move(out));
    }

private:
    Vec2 ToWindow(Vec2 local) const { return camera_.ToWindow(map_.Apply(local)); }

    std::optional<ClipRect> PanelClip(const UIPanel* panel) {
        if (panel == nullptr) return std::nullopt;
        const auto cached = clips_.find(panel);
        // A stored empty optional is a real answer, a panel without limits, which is why the test
        // is on the iterator.
        if (cached != clips_.end()) return cached->second;
        // Starts from the parent's clip, so nested panels can only narrow it, and a panel without
        // its own clip takes the parent's unchanged.
        std::optional<ClipRect> clip = PanelClip(panel->parentPanel());
        if (const auto local = panel->LocalClipRect()) {
            const Affine2 map = Transform::LocalToWorldOf(panel->gameObject());
            const std::array<Vec2, 4> corners{
                Vec2{local->x, local->y}, Vec2{local->x + local->width, local->y},
                Vec2{local->x + local->width, local->y + local->height},
                Vec2{local->x, local->y + local->height}};
            float left = 0;
            float right = 0;
            float top = 0;
            float bottom = 0;
            for (std::size_t i = 0; i < 4; ++i) {
                // Corners can change places on the way to the window, as y turns over, so the
                // smallest and largest are taken anew. A rotated panel clips to the upright box
                // around it.
                const Vec2 p = camera_.ToWindow(map.Apply(corners[i]));
                left = i == 0 ? p.x : std::min(left, p.x);
                right = i == 0 ? p.x : std::max(right, p.x);
                top = i == 0 ? p.y : std::min(top, p.y);
                bottom = i == 0 ? p.y : std::max(bottom, p.y);
            }
            clip = Intersect(clip, ClipRect{left, top, right - left, bottom - top});
        }
        clips_.emplace(panel, clip);
        return clip;
    }

    render::DrawList& list_;
    UICamera::WindowMap camera_;
    std::optional<ClipRect> viewport_;
    std::optional<ClipRect> clip_;
    Affine2 map_;
    std::unordered_map<const UIPanel*, std::optional<ClipRect>> clips_;
};

std::vector<Entry> Collect(const UICamera& camera, const std::vector<UIRoot*>& roots) {
    std::vector<Entry> entries;
    for (UIRoot* root : roots) {
        if (UICamera::ForObject(root->gameObject()) != &camera) continue;
        for (UIWidget* widget : root->gameObject().GetComponentsInChildren<UIWidget>()) {
            if (!widget->Enabled() || !camera.Draws(widget->gameObject().Layer())) continue;
            // The panel is looked up once: finding it walks up the hierarchy.
            UIPanel* panel = widget->panel();
            if (widget->finalAlphaUnder(panel) <= 0) continue;
            entries.push_back({widget, panel, panel != nullptr ? panel->depth() : 0});
        }
    }
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        // Panel depth outranks widget depth: a widget of depth 50 on panel 1 is drawn before, and
        // so under, one of depth 0 on panel 2. Widgets without a panel count as panel depth 0.
        if (a.panelDepth != b.panelDepth) return a.panelDepth < b.panelDepth;
        if (a.widget->depth() != b.widget->depth()) return a.widget->depth() < b.widget->depth();
        return a.widget->CreationOrder() < b.widget->CreationOrder();
    });
    return entries;
}

}  // namespace

void FillDrawList(render::DrawList& list) {
    list.Clear();
    list.width = Screen::width();
    list.height = Screen::height();
    const std::vector<UIRoot*> roots = UIRoot::list();
    for (UIRoot* root : roots) root->UpdateScale();
    const std::vector<UICamera*> cameras = UICamera::list();
    for (const UICamera* camera : cameras) {
        // The first camera in the list with a background sets the clear colour; those of later
        // cameras are not used.
        if (const auto& background = camera->backgroundColor()) {
            list.clear = *background;
            break;
        }
    }
    for (const UICamera* camera : cameras) {
        FrameBuilder builder(list, *camera);
        for (const Entry& entry : Collect(*camera, roots)) builder.Draw(entry);
    }
}

}  // namespace engine::ui
