#include "ui/layout/UISavedLayouts.h"

#include "engine/loop/Engine.h"
#include "engine/tween/UITweens.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/Transform.h"
#include "engine/ui/UIDraggablePanel.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISlider.h"

namespace zentorra {

namespace {
void SetLocalTransform(engine::GameObject& object, Vec3 position, Vec3 rotation, Vec3 scale) {
    auto& transform = engine::ui::Transform::Of(object);
    transform.SetLocalPosition(position);
    transform.SetLocalEulerAngles(rotation);
    transform.SetLocalScale(scale);
}
}  // namespace

void UISavedLayoutTransform::Apply(const UISavedLayoutData& record) {
    SetLocalTransform(gameObject(), record.position, record.rotation, record.scale);
}

void UISavedLayoutBoxCollider::Apply(const UISavedLayoutDataBoxCollider& record) {
    if (!collider_) collider_ = GetComponent<engine::ui::BoxCollider>();
    if (!collider_) return;
    collider_->SetCenter(record.center);
    collider_->SetSize(record.size);
}

void UISavedLayoutPanel::Apply(const UISavedLayoutPanelData& record) {
    auto* panel = GetComponent<engine::ui::UIPanel>();
    if (panel == nullptr) return;
    panel->SetClipRange({record.center.x, record.center.y, record.size.x, record.size.y});
    panel->SetClipSoftness(record.softness);
}

void UISavedLayoutLabel::Reposition(UISavedLayoutType layout) {
    auto* label = GetComponent<engine::ui::UILabel>();
    if (label == nullptr) return;
    const int width = layout == UISavedLayoutType::Portrait ? MaxWidthPortrait : MaxWidthLandscape;
    if (label->lineWidth() == width) return;
    label->SetLineWidth(width);
    label->MarkAsChanged();
    if (label->shrinkToFit()) label->MakePixelPerfect();
}

void UISavedLayoutParent::Reposition(UISavedLayoutType layout) {
    engine::GameObject* parent = (layout == UISavedLayoutType::Portrait ? portraitParent
                                                                        : landscapeParent).Get();
    gameObject().SetParent(parent);
    if (!SendRepositionMessage || parent == nullptr) return;
    if (auto* table = parent->GetComponent<engine::ui::UITable>()) table->Reposition();
}

void UISavedLayoutSetActive::Apply(const UISavedLayoutActiveData& record) {
    if (target) target->SetActive(record.activeState);
}

void UISavedLayoutSetAlpha::Apply(const UISavedLayoutAlphaData& record) {
    if (panel) {
        panel->SetAlpha(record.alpha);
    } else if (widget) {
        widget->SetAlpha(record.alpha);
    }
}

void UISavedLayoutSetCenterOnTarget::Awake() {
    centerOnTarget = GetComponent<engine::ui::UICenterOnChild>();
    UISavedLayoutRecords::Awake();
}

void UISavedLayoutSetCenterOnTarget::Apply(const UISavedLayoutCenterData& /*record*/) {
    CancelInvoke();
    if (IsActiveAndEnabled()) {
        Invoke("RepositionDelayed", &UISavedLayoutSetCenterOnTarget::RepositionDelayed, 0.25);
    }
}

void UISavedLayoutSetCenterOnTarget::RepositionDelayed() {
    if (centerOnTarget && currentLayout.target) centerOnTarget->CenterOn(*currentLayout.target);
}

void UISavedLayoutSlider::Reposition(UISavedLayoutType layout) {
    if (auto* slider = GetComponent<engine::ui::UISlider>()) {
        slider->fullSize =
            layout == UISavedLayoutType::Portrait ? portraitFullSize : landscapeFullSize;
    }
}

void UISavedLayoutTransformPivot::Apply(const UISavedLayoutPivotData& record) {
    if (auto* widget = GetComponent<engine::ui::UIWidget>()) widget->SetPivot(record.pivot);
    if (record.zeroX) zeroXPending_ = true;
}

void UISavedLayoutTransformPivot::LateUpdate() {
    if (!zeroXPending_) return;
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
    if (repositionOnLayoutChange) grid->Reposition();
}

void UISavedLayoutUITable::Apply(const UISavedLayoutUITableData& record) {
    auto* table = GetComponent<engine::ui::UITable>();
    if (table == nullptr) return;
    table->columns = record.columns;
    table->direction = record.direction;
    table->padding = record.padding;
    if (repositionOnLayoutChange) table->Reposition();
}

void UISavedLayoutParticle::Awake() {
    particles_ = GetComponent<engine::ui::ParticleSystem>();
    UISavedLayoutRecords::Awake();
}

void UISavedLayoutParticle::Apply(const UISavedLayoutParticleData& record) {
    SetLocalTransform(gameObject(), record.position, record.rotation, record.scale);
    if (resetParticlesOnChange && particles_) particles_->Clear();
}

}  // namespace zentorra
