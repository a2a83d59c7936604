/*
 * Lays out lists and moves draggable panels, writing transforms directly or handing SpringPanel a
 * position to spring to. CentringOffset does the geometry shared by UICenterOnTarget and
 * CollapsableSection: they subtract the offset it returns from the panel's local position and
 * begin a spring there. The grid defers its layout through a flag that Start and Update pick up,
 * the strip arrows compare the end items with the screen in Update, and the drop-down measures its
 * buttons in a coroutine at the end of the frame. Lambdas handed to other objects hold an
 * engine::Ref to their owner and test it before use.
 */
#include "ui/widgets/ListLayout.h"

#include <algorithm>
#include <cmath>

#include "app/core/NotificationCenter.h"
#include "engine/core/Lifetime.h"
#include "engine/core/TypeName.h"
#include "engine/log/Log.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Transform.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIChildren.h"
#include "engine/ui/UIDraggablePanel.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UITable.h"
#include "engine/ui/UITweener.h"
#include "engine/ui/UIWidget.h"

namespace zentorra {

using engine::ui::Transform;
using engine::ui::Vec3;

// --- the centred grid ---

float CentredX(std::size_t index, std::size_t count, float width, bool evenSplit) {
    const std::size_t pair = (index + 1) / 2;  // 0, 1, 1, 2, 2, ...
    const auto rank = static_cast<float>(pair);
    const bool negative = index % 2 == 1;
    // An even count has no middle cell, so the cells straddle x = 0. With width 200, index 3 of 4
    // has half = 1 and magnitude 300, and being odd it lands at -300.
    if (evenSplit && count % 2 == 0) {
        // +w/2, -w/2, +3w/2, -3w/2, ...
        const std::size_t half = index / 2;
        const float magnitude = (static_cast<float>(half) + 0.5F) * width;
        return index % 2 == 0 ? magnitude : -magnitude;
    }
    return negative ? -rank * width : rank * width;
}

void UICenterableGrid::Start() {
    // Set before the call below, because Reposition only records a request while started_ is
    // false.
    started_ = true;
    if (repositionNow) Reposition();
}

void UICenterableGrid::Update() {
    if (repositionNow) Reposition();
}

// Before Start a call just raises repositionNow, which Start then carries out. Afterwards it lays
// out at once and lowers the flag, so Update does not repeat the work.
void UICenterableGrid::Reposition() {
    if (!started_) {
        repositionNow = true;
        return;
    }
    repositionNow = false;
    std::vector<engine::Ref<engine::GameObject>> found;
    for (engine::GameObject* child : gameObject().Children()) {
        if (!hideInactive || child->ActiveSelf()) found.emplace_back(child);
    }
    // When no child qualifies, the previous list stays and is laid out again.
    if (!found.empty()) children = std::move(found);
    startingPoint = 0;
    yPos = 0;
    const std::size_t count = children.size();
    const std::size_t perLine = maxPerLine > 0 ? static_cast<std::size_t>(maxPerLine) : count;
    for (std::size_t i = 0; i < count; ++i) {
        // A reference that has gone empty is skipped but keeps its index, so its cell stays vacant
        // and the others do not close up.
        if (!children[i]) continue;
        // With maxPerLine 3, item 4 gets row 1 and inRow 1, so x is -cellWidth and y is
        // -cellHeight. A limit of 0 or less puts everything in row 0.
        const std::size_t row = perLine > 0 ? i / perLine : 0;
        const std::size_t inRow = perLine > 0 ? i % perLine : i;
        auto& place = Transform::Of(*children[i]);
        // The half-cell layout is used only without a line limit. Rows of a limited grid start at
        // x = 0, which keeps their columns aligned whatever the number of items in the last row.
        const float x = CentredX(inRow, count, cellWidth, maxPerLine <= 0);
        yPos = -static_cast<float>(row) * cellHeight;
        place.SetLocalPosition({x, yPos, place.localPosition().z});
    }
}

// --- centring a list on an item ---

std::optional<Vec3> CentringOffset(engine::Behaviour& owner, std::string_view ownerType,
                                   engine::ui::UIDraggablePanel*& panel, engine::GameObject& target,
                                   bool halfOffset) {
    // The panel is handed back through the reference parameter, as callers need it to start the
    // spring. It is non-null whenever an offset is returned.
    panel = owner.gameObject().GetComponentInParent<engine::ui::UIDraggablePanel>(true);
    if (panel == nullptr) {
        engine::log::Warning(std::string(ownerType) + " requires " +
                             engine::TypeName<engine::ui::UIDraggablePanel>() +
                             " on a parent object in order to work");
        owner.SetEnabled(false);
        return std::nullopt;
    }
    engine::GameObject& panelObject = panel->gameObject();
    auto& panelPlace = Transform::Of(panelObject);
    const engine::ui::UIPanel* clip = panel->panel();
    const engine::ui::Vec2 clipOffset = clip != nullptr ? clip->clipOffset() : engine::ui::Vec2{};
    const engine::ui::ClipRange range =
        clip != nullptr ? clip->clipRange() : engine::ui::ClipRange{};
    const Vec3 local = panelPlace.localPosition();
    // The clip centre is expressed in the space of the panel's parent, hence the added local
    // position. The parent's transform then takes it to world space; a panel without a parent is
    // already there.
    Vec3 centre{range.x + clipOffset.x + local.x, range.y + clipOffset.y + local.y, local.z};
    if (const engine::GameObject* parent = panelObject.Parent()) {
        centre = Transform::Of(const_cast<engine::GameObject&>(*parent)).TransformPoint(centre);
    }
    if (halfOffset) centre = centre * 0.5F;
    // Leftover drag momentum is cleared so that it does not compete with the spring the caller is
    // about to start.
    panel->SetCurrentMomentum({});
    // Both points are taken into the panel's own space before subtracting. For an unscaled panel
    // at x = -100 with its clip centre at world 0, a target at local x 300 gives 300 - 100 = 200.
    // The caller then springs to -100 - 200 = -300, which puts the target at 0.
    Vec3 offset = panelPlace.InverseTransformPoint(Transform::Of(target).position()) -
                  panelPlace.InverseTransformPoint(centre);
    // An axis the panel does not scroll on gets no offset, so the spring leaves that coordinate
    // where it is.
    if (!panel->shouldMoveHorizontally()) offset.x = 0;
    if (!panel->shouldMoveVertically()) offset.y = 0;
    offset.z = 0;
    return offset;
}

// Null only forgets the centred object and does not move the list. If no panel is found, the
// earlier centred object is kept.
void UICenterOnTarget::RecenterOnGameObject(engine::GameObject* target) {
    if (target == nullptr) {
        mCenteredObject_.Reset();
        return;
    }
    engine::ui::UIDraggablePanel* panel = nullptr;
    const auto offset =
        CentringOffset(*this, engine::TypeName<UICenterOnTarget>(), panel, *target, halfOffset);
    if (!offset) return;
    mCenteredObject_ = target;
    const Vec3 at = Transform::Of(panel->gameObject()).localPosition();
    engine::ui::SpringPanel::Begin(panel->gameObject(), at - *offset, springStrength);
}

// --- scroll arrows ---

void DragPanelScrollArrows::Awake() {
    ObserveNotification(*this, notification::OnLevelLoadingSoon,
                        &DragPanelScrollArrows::HideArrows);
}

void DragPanelScrollArrows::Start() {
    Invoke("FirstLook", &DragPanelScrollArrows::FirstLook, 0.01);
}

void DragPanelScrollArrows::FirstLook() {
    ShowLeft(false);
    ShowRight(true);
    if (centerOnChild) centerOnChild->Recenter();
}

void DragPanelScrollArrows::HideArrows() {
    if (leftButton) leftButton->gameObject().SetActive(false);
    if (rightButton) rightButton->gameObject().SetActive(false);
}

void DragPanelScrollArrows::Update() {
    if (!firstItem) {
        ShowLeft(true);
        ShowRight(false);
        return;
    }
    // An assigned camera wins; otherwise the one that serves this object is looked up on each
    // pass.
    const engine::ui::UICamera* camera =
        cam ? cam.Get() : engine::ui::UICamera::ForObject(gameObject());
    if (camera == nullptr) return;
    // Screen x of an item's side: -1 for left, 1 for right. The world scale is taken as the item's
    // width, so an item at x = 100 with scale 40 has its left edge at 80 before projection.
    const auto edge = [camera](const engine::ui::UIWidget& item, float side) {
        auto& place = Transform::Of(const_cast<engine::ui::UIWidget&>(item).gameObject());
        Vec3 at = place.position();
        at.x += side * place.lossyScale().x / 2;
        return camera->WorldToScreenPoint(at).x;
    };
    // An arrow shows once its end item touches or passes that side of the screen. Without lastItem
    // the right arrow stays as it was.
    ShowLeft(edge(*firstItem, -1) <= 0);
    if (lastItem) ShowRight(edge(*lastItem, 1) >= static_cast<float>(engine::ui::Screen::width()));
}

// Update calls this every frame, so the early return is what keeps the tween from being replayed
// while nothing changes.
void DragPanelScrollArrows::ShowLeft(bool show) {
    if (show == showingLeft) return;
    showingLeft = show;
    if (leftButton) leftButton->SetIsEnabled(show);
    if (left) left->Play(show);
}

void DragPanelScrollArrows::ShowRight(bool show) {
    if (show == showingRight) return;
    showingRight = show;
    if (rightButton) rightButton->SetIsEnabled(show);
    if (right) right->Play(show);
}

void DragPanelScrollArrows::Scroll(float step) {
    // A zero page would make fmod return NaN, and a non-finite one would give the spring a
    // position that is not a number.
    if (!draggablePanel || scrollAmount == 0 || !std::isfinite(scrollAmount)) return;
    const Vec3 at = Transform::Of(draggablePanel->gameObject()).localPosition();
    const float moved = at.x + step;
    // The remainder keeps the sign of x, so the strip lands on a multiple of the page.
    const float x = startingXOffset + (moved - std::fmod(moved, scrollAmount));
    engine::ui::SpringPanel::Begin(draggablePanel->gameObject(), {x, at.y, at.z}, momentumAmount);
}

void DragPanelScrollArrows::ScrollLeft() {
    Scroll(scrollAmount);
}

void DragPanelScrollArrows::ScrollRight() {
    Scroll(-scrollAmount);
}

// --- drop-down ---

void DropDownButtonList::OnEnable() {
    engine::log::Warning("FITBACKGROUND!!!!!!!!!!!");
    StartCoroutine(FitBackground());
}

engine::Routine DropDownButtonList::FitBackground() {
    // Measuring waits for the end of the frame in which the list was enabled.
    co_await engine::WaitForEndOfFrame{};
    if (!table) co_return;
    activeButtons.clear();
    for (engine::GameObject* child : table->gameObject().Children()) {
        if (child->ActiveSelf()) activeButtons.emplace_back(child);
    }
    table->Reposition();
    // Names are compared as plain strings, so "Item10" comes before "Item9". The last name in this
    // order marks the bottom of the background.
    std::ranges::sort(activeButtons,
                      [](const auto& a, const auto& b) { return a && b && a->Name() < b->Name(); });
    if (!backgroundOuter || !backgroundInner || !scaleNode || activeButtons.empty() ||
        !activeButtons.back()) {
        co_return;
    }
    engine::GameObject& last = *activeButtons.back();
    engine::log::Info("Last button is " + last.Name());
    engine::log::Warning(last.Name());
    // Must come before the height is worked out, since the local y of scaleNode, read below, is
    // the distance down to the last button.
    Transform::Of(*scaleNode).SetPosition(Transform::Of(last).position());
    const auto colliders = last.GetComponentsInChildren<engine::ui::BoxCollider>(true);
    float height = 0;
    if (colliders.empty()) {
        engine::log::Info("No colliders were found in hierarchy of " + last.Name());
    } else {
        engine::log::Info("Found " + std::to_string(colliders.size()) +
                          " collider(s) in hierarchy of " + last.Name());
        height = colliders.front()->size().y;
    }
    const engine::ui::UIRoot* root = gameObject().GetComponentInParent<engine::ui::UIRoot>(true);
    float rootScale =
        root != nullptr
            ? Transform::Of(const_cast<engine::ui::UIRoot*>(root)->gameObject()).localScale().y
            : 1.0F;
    if (rootScale == 0 || !std::isfinite(rootScale)) rootScale = 1;  // a squashed root: unscaled
    auto& outer = Transform::Of(*backgroundOuter);
    const Vec3 outerScale = outer.localScale();
    // With yOffset 20, a collider 40 high, a root scale of 0.5 and scaleNode at y = -100, this is
    // 20 + 80 + 100 = 200, and the inner background gets 190.
    const float fitted =
        yOffset + height / rootScale + std::fabs(Transform::Of(*scaleNode).localPosition().y);
    outer.SetLocalScale({outerScale.x, fitted, outerScale.z});
    auto& inner = Transform::Of(*backgroundInner);
    inner.SetLocalScale({inner.localScale().x, fitted - 10, inner.localScale().z});
}

// --- collapsible section ---

void CollapsableSection::Awake() {
    // The scene decides the starting state: the field's own value is overwritten, and a section
    // without toggleActive counts as open.
    collapsed = toggleActive && !toggleActive->ActiveSelf();
    if (headerToggle) {
        const engine::Ref<CollapsableSection> self(this);
        engine::ui::UIEventListener::Get(*headerToggle).onClick.Add([self](engine::GameObject&) {
            if (self) self->Toggle();
        });
    }
}

void CollapsableSection::Toggle() {
    collapsed = !collapsed;
    if (toggleActive) toggleActive->SetActive(!collapsed);
    // Only opening recentres, and only after the contents have been made active.
    if (!collapsed && contentsTable) RecenterOnGameObject(contentsTable->gameObject(), true);
}

engine::GameObject* CollapsableSection::AddChildToContents(const std::string& templatePath) {
    if (!contentsTable) return nullptr;
    return engine::ui::AddTemplateChild(contentsTable->gameObject(), templatePath);
}

void CollapsableSection::ClearContent() {
    if (!contentsTable) return;
    // Iterates over a copy, so destroying children cannot disturb the loop.
    const std::vector<engine::GameObject*> children = contentsTable->gameObject().Children();
    for (engine::GameObject* child : children) engine::Destroy(*child);
}

void CollapsableSection::RecenterOnGameObject(engine::GameObject& target, bool onlySpringDown) {
    if (!containsDragPanel) return;
    engine::ui::UIDraggablePanel* panel = nullptr;
    auto offset =
        CentringOffset(*this, engine::TypeName<CollapsableSection>(), panel, target, halfOffset);
    if (!offset) return;
    // With onlySpringDown, an offset above 80 leaves the list alone. At 50 it goes on: the offset
    // becomes -110, so a panel at y = 0 springs to 110.
    if (onlySpringDown && offset->y > 80) return;
    offset->y -= 160;
    const Vec3 at = Transform::Of(panel->gameObject()).localPosition();
    engine::ui::SpringPanel::Begin(panel->gameObject(), at - *offset, springStrength);
}

// --- a bar's sprite by its slider ---

void SliderSpriteLimits::Awake() {
    auto* slider = GetComponent<engine::ui::UISlider>();
    if (slider == nullptr) return;
    const engine::Ref<SliderSpriteLimits> self(this);
    listener_ = slider->onValueChange.Add([self](float value) {
        if (self) self->OnValueChange(value);
    });
}

// Removes the listener by the id kept in Awake; 0 means none was added.
void SliderSpriteLimits::OnDestroy() {
    if (auto* slider = GetComponent<engine::ui::UISlider>(); slider != nullptr && listener_ != 0) {
        slider->onValueChange.Remove(listener_);
    }
}

void SliderSpriteLimits::OnValueChange(float value) {
    if (!sprite) return;
    engine::ui::Vec2 range = limits;
    // An index outside specificSettings, such as the default -1, falls back to the general limits.
    if (applyOnlyOnSpecificGames && gameSpecific >= 0 &&
        static_cast<std::size_t>(gameSpecific) < specificSettings.size()) {
        range = specificSettings[static_cast<std::size_t>(gameSpecific)].limits;
    }
    // Linear between the limits: with 10 and 110, a value of 0.5 gives 60. The result becomes the
    // sprite's scale along the slider's direction.
    const float length = range.x + (range.y - range.x) * value;
    auto& place = Transform::Of(*sprite);
    Vec3 scale = place.localScale();
    const auto* slider = GetComponent<engine::ui::UISlider>();
    if (slider != nullptr && slider->direction == engine::ui::UISlider::Direction::Vertical) {
        scale.y = length;
    } else {
        scale.x = length;
    }
    place.SetLocalScale(scale);
}

}  // namespace zentorra
