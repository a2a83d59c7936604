/*
 * Applies and captures the values that screen elements keep per orientation. For the record-based
 * layouts UISavedLayoutRecords chooses the record, stores it in currentLayout and passes it to
 * Apply; Capture goes the other way and reads the element into a record for authoring. The label,
 * parent and slider layouts override Reposition and choose between two plain fields themselves.
 * Where a component to set is missing, that step is skipped. Centring and the pivot's x reset
 * finish after Apply, the first by a timed call, the second in LateUpdate.
 */
#include "ui/layout/UISavedLayouts.h"

#include "engine/loop/Engine.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/Transform.h"
#include "engine/ui/UIDraggablePanel.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UITweens.h"

namespace zentorra {

namespace {
void SetLocalTransform(engine::GameObject& object, Vec3 position, Vec3 rotation, Vec3 scale) {
    auto& transform = engine::ui::Transform::Of(object);
    transform.SetLocalPosition(position);
    transform.SetLocalEulerAngles(rotation);
    transform.SetLocalScale(scale);
}

// Takes any record with position, rotation and scale fields; the transform and particle layouts
// share it.
template <class Record>
void CaptureLocalTransform(engine::GameObject& object, Record& record) {
    const auto& transform = engine::ui::Transform::Of(object);
    record.position = transform.localPosition();
    record.rotation = transform.localEulerAngles();
    record.scale = transform.localScale();
}
}  // namespace

void UISavedLayoutTransform::Apply(const UISavedLayoutData& record) {
    SetLocalTransform(gameObject(), record.position, record.rotation, record.scale);
}

void UISavedLayoutTransform::Capture(UISavedLayoutData& record) {
    CaptureLocalTransform(gameObject(), record);
}

void UISavedLayoutBoxCollider::Apply(const UISavedLayoutDataBoxCollider& record) {
    // Looked up on first use and kept; while no collider is found, each Apply looks again.
    if (!collider_) collider_ = GetComponent<engine::ui::BoxCollider>();
    if (!collider_) return;
    collider_->SetCenter(record.center);
    collider_->SetSize(record.size);
}

void UISavedLayoutBoxCollider::Capture(UISavedLayoutDataBoxCollider& record) {
    const auto* collider = GetComponent<engine::ui::BoxCollider>();
    if (collider == nullptr) return;
    record.center = collider->center();
    record.size = collider->size();
}

void UISavedLayoutPanel::Apply(const UISavedLayoutPanelData& record) {
    auto* panel = GetComponent<engine::ui::UIPanel>();
    if (panel == nullptr) return;
    // A clip range is a centre and a size, not corners: centre (0, 50) and size (400, 300) clip y
    // from -100 to 200.
    panel->SetClipRange({record.center.x, record.center.y, record.size.x, record.size.y});
    panel->SetClipSoftness(record.softness);
}

void UISavedLayoutPanel::Capture(UISavedLayoutPanelData& record) {
    const auto* panel = GetComponent<engine::ui::UIPanel>();
    if (panel == nullptr) return;
    const engine::ui::ClipRange range = panel->clipRange();
    record.center = {range.x, range.y};
    record.size = {range.width, range.height};
    record.softness = panel->clipSoftness();
}

void UISavedLayoutLabel::Reposition(UISavedLayoutType layout) {
    auto* label = GetComponent<engine::ui::UILabel>();
    if (label == nullptr) return;
    const int width = layout == UISavedLayoutType::Portrait ? MaxWidthPortrait : MaxWidthLandscape;
    // An unchanged width ends here, so a mere re-enabling does not mark the label as changed.
    if (label->lineWidth() == width) return;
    label->SetLineWidth(width);
    label->MarkAsChanged();
    if (label->shrinkToFit()) label->MakePixelPerfect();
}

void UISavedLayoutParent::Reposition(UISavedLayoutType layout) {
    engine::GameObject* parent =
        (layout == UISavedLayoutType::Portrait ? portraitParent : landscapeParent).Get();
    // Moved first, so that the new parent's table already has this object when it is laid out.
    gameObject().SetParent(parent);
    if (!SendRepositionMessage || parent == nullptr) return;
    if (auto* table = parent->GetComponent<engine::ui::UITable>()) table->Reposition();
}

void UISavedLayoutSetActive::Apply(const UISavedLayoutActiveData& record) {
    if (target) target->SetActive(record.activeState);
}

void UISavedLayoutSetActive::Capture(UISavedLayoutActiveData& record) {
    // Reads the target's own flag, the one SetActive writes, so an inactive parent does not alter
    // the record.
    if (target) record.activeState = target->ActiveSelf();
}

void UISavedLayoutSetAlpha::Apply(const UISavedLayoutAlphaData& record) {
    // The panel wins when both are set; Capture uses the same order, so it reads back the value
    // that Apply writes.
    if (panel) {
        panel->SetAlpha(record.alpha);
    } else if (widget) {
        widget->SetAlpha(record.alpha);
    }
}

void UISavedLayoutSetAlpha::Capture(UISavedLayoutAlphaData& record) {
    if (panel) {
        record.alpha = panel->alpha();
    } else if (widget) {
        record.alpha = widget->alpha();
    }
}

void UISavedLayoutSetCenterOnTarget::Awake() {
    centerOnTarget = GetComponent<engine::ui::UICenterOnChild>();
    UISavedLayoutRecords::Awake();
}

void UISavedLayoutSetCenterOnTarget::Apply(const UISavedLayoutCenterData& /*record*/) {
    // Only the latest request survives: a second change within the delay restarts it, so the list
    // centres once. An inactive object schedules nothing, as its next enabling applies the layout
    // again.
    CancelInvoke();
    if (IsActiveAndEnabled()) {
        Invoke("RepositionDelayed", &UISavedLayoutSetCenterOnTarget::RepositionDelayed, 0.25);
    }
}

void UISavedLayoutSetCenterOnTarget::RepositionDelayed() {
    // The target is read when the delay ends, so it is the one of the layout in force by then.
    if (centerOnTarget && currentLayout.target) centerOnTarget->CenterOn(*currentLayout.target);
}

void UISavedLayoutSetCenterOnTarget::Capture(UISavedLayoutCenterData& record) {
    if (centerOnTarget) record.target = centerOnTarget->centeredObject();
}

void UISavedLayoutSlider::Reposition(UISavedLayoutType layout) {
    if (auto* slider = GetComponent<engine::ui::UISlider>()) {
        slider->fullSize =
            layout == UISavedLayoutType::Portrait ? portraitFullSize : landscapeFullSize;
    }
}

void UISavedLayoutTransformPivot::Apply(const UISavedLayoutPivotData& record) {
    if (auto* widget = GetComponent<engine::ui::UIWidget>()) widget->SetPivot(record.pivot);
    // Only noted here; LateUpdate does the move, after the frame's updates. The request counts
    // even if the object has no widget.
    if (record.zeroX) zeroXPending_ = true;
}

void UISavedLayoutTransformPivot::Capture(UISavedLayoutPivotData& record) {
    if (const auto* widget = GetComponent<engine::ui::UIWidget>()) record.pivot = widget->pivot();
}

void UISavedLayoutTransformPivot::LateUpdate() {
    if (!zeroXPending_) return;
    // One run per request: with the flag cleared, other code can move x again afterwards.
    zeroXPending_ = false;
    auto& transform = engine::ui::Transform::Of(gameObject());
    Vec3 position = transform.localPosition();
    position.x = 0;
    transform.SetLocalPosition(position);
}

void UISavedLayoutUIGrid::Apply(const UISavedLayoutUIGridData& record) {
    auto* grid = GetComponent<engine::ui::UIGrid>();
    if (grid == nullptr) return;
    grid->arrangement = record.arrangement;
    grid->maxPerLine = record.maxPerLine;
    grid->cellWidth = record.cellWidth;
    grid->cellHeight = record.cellHeight;
    // Comes after the fields are set, so the grid is laid out with the new values. Without
    // repositionOnLayoutChange they wait for the grid's next layout.
    if (repositionOnLayoutChange) grid->Reposition();
}

void UISavedLayoutUIGrid::Capture(UISavedLayoutUIGridData& record) {
    const auto* grid = GetComponent<engine::ui::UIGrid>();
    if (grid == nullptr) return;
    record.arrangement = grid->arrangement;
    record.maxPerLine = grid->maxPerLine;
    record.cellWidth = grid->cellWidth;
    record.cellHeight = grid->cellHeight;
}

void UISavedLayoutUITable::Apply(const UISavedLayoutUITableData& record) {
    auto* table = GetComponent<engine::ui::UITable>();
    if (table == nullptr) return;
    table->columns = record.columns;
    table->direction = record.direction;
    table->padding = record.padding;
    if (repositionOnLayoutChange) table->Reposition();
}

void UISavedLayoutUITable::Capture(UISavedLayoutUITableData& record) {
    const auto* table = GetComponent<engine::ui::UITable>();
    if (table == nullptr) return;
    record.columns = table->columns;
    record.direction = table->direction;
    record.padding = table->padding;
}

void UISavedLayoutParticle::Awake() {
    // Looked up before the base Awake registers the listener, so a layout change finds it in
    // place.
    particles_ = GetComponent<engine::ui::ParticleSystem>();
    UISavedLayoutRecords::Awake();
}

void UISavedLayoutParticle::Apply(const UISavedLayoutParticleData& record) {
    SetLocalTransform(gameObject(), record.position, record.rotation, record.scale);
    // Clearing after the move removes the particles emitted under the old placement.
    if (resetParticlesOnChange && particles_) particles_->Clear();
}

void UISavedLayoutParticle::Capture(UISavedLayoutParticleData& record) {
    CaptureLocalTransform(gameObject(), record);
    // Without a particle system the record still gets its transform, and its velocity fields keep
    // their values.
    if (!particles_) return;
    record.velocityOverLifetimeRandomMin = {particles_->minVelocity.x, particles_->minVelocity.y,
                                            0};
    record.velocityOverLifetimeRandomMax = {particles_->maxVelocity.x, particles_->maxVelocity.y,
                                            0};
}

}  // namespace zentorra
