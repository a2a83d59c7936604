/*
 * Holds settings in pairs, one for portrait and one for landscape, and the components that pick
 * between them. The grid and table components register their LayoutListener in Start and drop it
 * in OnDestroy. The settings are read afresh at every layout change, so a value altered at run
 * time shows only after the next OnLayoutChange.
 */
#pragma once
// Scrolling grids and tables that change shape between landscape and portrait, and the layout
// and device orientation a scene forces.

#include "engine/core/Events.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UIGrid.h"
#include "ui/layout/UISavedLayoutsManager.h"

namespace engine::ui {
class UIDraggablePanel;
class UIPanel;
class UITable;
}  // namespace engine::ui

namespace zentorra {

// Clip range as (centre x, centre y, width, height).
struct ClipRect {
    // A range of 10, 0, 400, 300 spans x from -190 to 210 and y from -150 to 150.
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
};

class UIGridOrientation : public engine::Behaviour {
public:
    int landscapeMaxPerLine = 3;
    int portraitMaxPerLine = 3;
    float widthPortrait = 0;
    float heightPortrait = 0;
    float widthLandscape = 0;
    float heightLandscape = 0;
    engine::ui::UIGrid::Arrangement portraitView = engine::ui::UIGrid::Arrangement::Vertical;
    engine::ui::UIGrid::Arrangement landscapeView = engine::ui::UIGrid::Arrangement::Horizontal;
    engine::Ref<engine::ui::UIGrid> grid;
    engine::Ref<engine::ui::UIDraggablePanel> dragPanel;
    engine::Ref<engine::ui::UIPanel> panel;
    // Factors per axis for dragging: by default portrait scrolls in y only and landscape in x
    // only.
    engine::ui::Vec3 dragScalePortrait{0, 1, 0};
    engine::ui::Vec3 dragScaleLandscape{1, 0, 0};
    ClipRect panelClipPosLandscape;
    ClipRect panelClipPosPortait;
    bool initialized = false;
    // The panel's local position as Start found it; each layout change puts the panel back there.
    engine::ui::Vec3 initialLocalPos;

    void OnLayoutChange();

protected:
    void Start() override;
    void OnEnable() override;
    // The registered callback holds a pointer to this object, so it must go before the object
    // does.
    void OnDestroy() override { listener_.Unregister(); }

private:
    LayoutListener listener_;
};

class UITableOrientation : public engine::Behaviour {
public:
    int landscapeColumns = 0;
    int portraitColumns = 0;
    engine::Ref<engine::ui::UITable> table;

    void OnLayoutChange();

protected:
    void Start() override;
    void OnDestroy() override { listener_.Unregister(); }

private:
    LayoutListener listener_;
};

class ForceLayoutForScene : public engine::Behaviour {
public:
    engine::ui::ScreenOrientation forceOrientation = engine::ui::ScreenOrientation::LandscapeLeft;
    UISavedLayoutType forceLayout = UISavedLayoutType::Landscape;
    bool disableForceLayout = false;

protected:
    void Awake() override;
};

}  // namespace zentorra
