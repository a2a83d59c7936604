/*
 * Reshapes scrolling grids and tables when the layout type switches between portrait and
 * landscape. Start registers OnLayoutChange as the listener and also runs it once, so an element
 * is right before the first event arrives; a grid with a dragPanel runs it again when re-enabled.
 * ForceLayoutForScene works from the other end: on waking it asks the manager for the layout type
 * its scene needs.
 */
#include "ui/layout/OrientationLists.h"

#include "engine/ui/Transform.h"
#include "engine/ui/UIDraggablePanel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UITable.h"

namespace zentorra {
namespace {
bool Portrait() {
    return UISavedLayoutsManager::currentLayoutType() == UISavedLayoutType::Portrait;
}
}  // namespace

void UIGridOrientation::Start() {
    // Must be read before the first OnLayoutChange, which writes this position back to the panel.
    if (panel) initialLocalPos = engine::ui::Transform::Of(panel->gameObject()).localPosition();
    listener_.Register(*this, [this] { OnLayoutChange(); });
    OnLayoutChange();
    initialized = true;
}

void UIGridOrientation::OnEnable() {
    // Skips an enabling that comes before Start, when initialLocalPos is not read yet.
    if (initialized && dragPanel) OnLayoutChange();
}

void UIGridOrientation::OnLayoutChange() {
    const bool portrait = Portrait();
    if (dragPanel) {
        dragPanel->scale = portrait ? dragScalePortrait : dragScaleLandscape;
        dragPanel->ResetPosition();
    }
    if (panel) {
        // Undoes any offset from scrolling, so the new clip range applies from the panel's
        // starting place.
        engine::ui::Transform::Of(panel->gameObject()).SetLocalPosition(initialLocalPos);
        const ClipRect& clip = portrait ? panelClipPosPortait : panelClipPosLandscape;
        panel->SetClipRange({clip.x, clip.y, clip.width, clip.height});
    }
    if (!grid) return;
    grid->maxPerLine = portrait ? portraitMaxPerLine : landscapeMaxPerLine;
    grid->arrangement = portrait ? portraitView : landscapeView;
    grid->cellWidth = portrait ? widthPortrait : widthLandscape;
    grid->cellHeight = portrait ? heightPortrait : heightLandscape;
    grid->Reposition();
    grid->repositionNow = true;
}

void UITableOrientation::Start() {
    listener_.Register(*this, [this] { OnLayoutChange(); });
    OnLayoutChange();
}

void UITableOrientation::OnLayoutChange() {
    if (!table) return;
    table->columns = Portrait() ? portraitColumns : landscapeColumns;
    table->Reposition();
}

void ForceLayoutForScene::Awake() {
    // disableForceLayout holds back only the layout switch; the device orientation below is set
    // either way.
    if (!disableForceLayout && forceLayout != UISavedLayoutsManager::currentLayoutType()) {
        if (UISavedLayoutsManager* manager = UISavedLayoutsManager::Instance()) {
            manager->ToggleLayouts(forceLayout);
        }
    }
    engine::ui::Screen::SetOrientation(forceOrientation);
}

}  // namespace zentorra
