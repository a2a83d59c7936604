#pragma once
// A camera that draws UI and takes its touches: orthographic, looking down -z at its object's
// position, orthographicSize world units from the centre of its viewport to the top edge.
//
// Screen points of the scene's code (WorldToScreenPoint, ScreenToWorldPoint, pixelRect) are in
// pixels from the bottom-left corner, y up; the draw list and the input injection use window
// pixels from the top-left, y down (see UIInput).

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/Geometry.h"

namespace engine::ui {

class UICamera : public Cloneable<UICamera, Behaviour> {
public:
    static constexpr std::uint32_t kAllLayers = 0xFFFFFFFFU;

    bool orthographic() const { return orthographic_; }
    void SetOrthographic(bool orthographic) { orthographic_ = orthographic; }
    float orthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size);
    // The part of the screen it draws into, 0-1 from the bottom-left.
    Rect rect() const { return rect_; }
    void SetRect(Rect viewport) { rect_ = viewport; }
    Rect pixelRect() const;
    // Cameras draw in order of depth; the deepest takes touches first.
    float depth() const { return depth_; }
    void SetDepth(float depth) { depth_ = depth; }

    // Layers it draws, and layers whose colliders take its touches (bit n: layer n).
    std::uint32_t cullingMask() const { return cullingMask_; }
    void SetCullingMask(std::uint32_t mask) { cullingMask_ = mask; }
    std::uint32_t eventReceiverMask() const { return eventReceiverMask_; }
    void SetEventReceiverMask(std::uint32_t mask) { eventReceiverMask_ = mask; }
    bool Draws(int layer) const { return LayerIn(cullingMask_, layer); }
    // The colour the frame is cleared to behind everything, when set: the deepest-drawn (lowest
    // depth) camera that has one gives it; without any the frame is black.
    const std::optional<Color>& backgroundColor() const { return backgroundColor_; }
    void SetBackgroundColor(Color color) { backgroundColor_ = color; }
    bool Hears(int layer) const { return LayerIn(eventReceiverMask_, layer); }

    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    // Window pixels from the top-left, y down.
    Vec2 WorldToWindow(Vec2 world) const;
    Vec2 WindowToWorld(Vec2 window) const;
    // Window pixels per world unit.
    float PixelsPerUnit() const;

    // The world-to-window mapping as it stands, for mapping many points at once.
    struct WindowMap {
        float eyeX = 0;
        float eyeY = 0;
        float centerX = 0;  // the viewport's centre, window pixels
        float centerY = 0;
        float pixelsPerUnit = 1;
        Vec2 ToWindow(Vec2 world) const {
            return {centerX + (world.x - eyeX) * pixelsPerUnit,
                    centerY - (world.y - eyeY) * pixelsPerUnit};
        }
    };
    WindowMap windowMap() const;

    // The enabled cameras on objects active in the hierarchy, by depth (lowest first).
    static std::vector<UICamera*> list();
    // The first enabled camera tagged "MainCamera", or nullptr.
    static UICamera* main();
    // The first camera by depth that draws the layer.
    static UICamera* FindCameraForLayer(int layer);
    // The camera of an object's hierarchy: on it or among its parents, else under its top
    // object, else the one that draws its layer.
    static UICamera* ForObject(const GameObject& object);

private:
    static bool LayerIn(std::uint32_t mask, int layer) {
        return layer >= 0 && layer < 32 && (mask & (1U << static_cast<unsigned>(layer))) != 0;
    }

    bool orthographic_ = true;
    float orthographicSize_ = 1;
    Rect rect_{0, 0, 1, 1};
    float depth_ = 0;
    std::uint32_t cullingMask_ = kAllLayers;
    std::uint32_t eventReceiverMask_ = kAllLayers;
    std::optional<Color> backgroundColor_;
};

}  // namespace engine::ui
