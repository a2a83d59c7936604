#pragma once
// The top of a UI hierarchy. It scales its object so that activeHeight units fill the height of
// the screen under a camera of orthographic size 1 (the scale is 2 / activeHeight): screens
// are built in those units, whatever the window's pixels.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/Callbacks.h"

namespace engine::ui {

class UICamera;

class UIRoot : public Cloneable<UIRoot, Behaviour> {
public:
    // PixelPerfect: one unit is one screen pixel (within the height limits). FixedSize: the
    // screen is always manualHeight units high. FixedSizeOnMobiles: fixed on the phone this game
    // is made for, so fixed here as well.
    enum class Scaling { PixelPerfect, FixedSize, FixedSizeOnMobiles };

    // A new root with a panel, and a child camera that draws it and takes its touches.
    static UIRoot& Create(std::string name = "UI Root");

    Scaling scalingStyle() const { return scalingStyle_; }
    void SetScalingStyle(Scaling style);
    int manualHeight() const { return manualHeight_; }
    void SetManualHeight(int height);
    int minimumHeight() const { return minimumHeight_; }
    void SetMinimumHeight(int height);
    int maximumHeight() const { return maximumHeight_; }
    void SetMaximumHeight(int height);

    // The height of the screen in the root's units, for the current screen.
    int activeHeight() const;
    // Units per screen pixel at a screen height.
    float GetPixelSizeAdjustment(int screenHeight) const;

    // Applies the scale for the current screen; the listeners hear of a change. Runs each frame
    // and before each draw.
    void UpdateScale();
    Callbacks<>& onScaleChanged() { return onScaleChanged_; }

    // The enabled roots, in the order they were enabled.
    static std::vector<UIRoot*> list();
    // The root of an object's hierarchy (the nearest one among it and its parents).
    static UIRoot* Find(const GameObject& object);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    Scaling scalingStyle_ = Scaling::PixelPerfect;
    int manualHeight_ = 720;
    int minimumHeight_ = 320;
    int maximumHeight_ = 1536;
    float appliedScale_ = 0;
    Callbacks<> onScaleChanged_;
};

}  // namespace engine::ui
