/*
 * Declares the saved layouts in two families. Most pair a plain record struct with a class
 * deriving from UISavedLayoutRecords, which is given the struct as its record type; such a class
 * supplies Apply, which takes a record it may not change, and Capture, which gets one to fill. The
 * label, parent and slider layouts derive straight from UISavedLayout instead, hold a portrait and
 * a landscape value as fields of their own and override Reposition, which is handed the layout.
 * What sits in a record can differ between orientations; what sits on the class is shared by both.
 */
#pragma once
// The saved layouts of single elements: each keeps one record per orientation and puts the
// chosen record on the element (or the component of its object) named in its class.

#include <cstdint>

#include "engine/ui/Geometry.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UITable.h"
#include "engine/ui/UITweens.h"
#include "engine/ui/UIWidget.h"
#include "ui/layout/UISavedLayout.h"

namespace engine::ui {
class BoxCollider;
class UICenterOnChild;
class UIPanel;
class UIWidget;
class ParticleSystem;
}  // namespace engine::ui

namespace zentorra {

using engine::ui::Vec2;
using engine::ui::Vec3;

struct UISavedLayoutData {
    Vec3 position;
    Vec3 rotation;
    // Starts at 1 so that a record nobody has captured describes an element at its plain size; a
    // scale of 0 would collapse it.
    Vec3 scale{1, 1, 1};
    bool saveNow = false;
};

class UISavedLayoutTransform : public UISavedLayoutRecords<UISavedLayoutData> {
protected:
    // Data goes from the record to the element here and the other way in Capture, hence the const
    // on one side only. Keep the two in step when a field is added, or a captured value is lost on
    // the next change.
    void Apply(const UISavedLayoutData& record) override;
    void Capture(UISavedLayoutData& record) override;
};

struct UISavedLayoutDataBoxCollider {
    Vec3 center;
    Vec3 size{1, 1, 1};
    bool saveNow = false;
};

class UISavedLayoutBoxCollider : public UISavedLayoutRecords<UISavedLayoutDataBoxCollider> {
protected:
    void Apply(const UISavedLayoutDataBoxCollider& record) override;
    void Capture(UISavedLayoutDataBoxCollider& record) override;

private:
    engine::Ref<engine::ui::BoxCollider> collider_;
};

struct UISavedLayoutPanelData {
    Vec2 center;
    Vec2 size;
    Vec2 softness;
    bool saveNow = false;
};

class UISavedLayoutPanel : public UISavedLayoutRecords<UISavedLayoutPanelData> {
protected:
    void Apply(const UISavedLayoutPanelData& record) override;
    void Capture(UISavedLayoutPanelData& record) override;
};

// Has no record struct and so no Apply or Capture: the widths are edited as plain fields, and
// Reposition has to tell the orientations apart by its argument.
class UISavedLayoutLabel : public UISavedLayout {
public:
    int MaxWidthPortrait = 0;
    int MaxWidthLandscape = 0;
    void Reposition(UISavedLayoutType layout) override;
};

class UISavedLayoutParent : public UISavedLayout {
public:
    // Both references point at objects owned by the scene, so either can be empty and needs a test
    // before use.
    engine::Ref<engine::GameObject> portraitParent;
    engine::Ref<engine::GameObject> landscapeParent;
    bool SendRepositionMessage = false;
    void Reposition(UISavedLayoutType layout) override;
};

struct UISavedLayoutActiveData {
    // A record left at its defaults describes an inactive object, so a new orientation has to be
    // captured or filled in before it is relied on.
    bool activeState = false;
    bool saveNow = false;
};

class UISavedLayoutSetActive : public UISavedLayoutRecords<UISavedLayoutActiveData> {
public:
    // Sits on the class and not in the record, so both orientations switch the same object and
    // only its state differs.
    engine::Ref<engine::GameObject> target;

protected:
    void Apply(const UISavedLayoutActiveData& record) override;
    void Capture(UISavedLayoutActiveData& record) override;
};

struct UISavedLayoutAlphaData {
    // Defaults to fully opaque, so an unfilled record does not describe an invisible element.
    float alpha = 1;
    bool saveNow = false;
};

class UISavedLayoutSetAlpha : public UISavedLayoutRecords<UISavedLayoutAlphaData> {
public:
    engine::Ref<engine::ui::UIPanel> panel;
    engine::Ref<engine::ui::UIWidget> widget;

protected:
    void Apply(const UISavedLayoutAlphaData& record) override;
    void Capture(UISavedLayoutAlphaData& record) override;
};

struct UISavedLayoutCenterData {
    // Here the target is part of the record, unlike in UISavedLayoutSetActive, so each orientation
    // can name an object of its own.
    engine::Ref<engine::GameObject> target;
    bool saveNow = false;
};

// Re-centres its object's centre-on-child 0.25 s after a change, once the new layout settled.
class UISavedLayoutSetCenterOnTarget : public UISavedLayoutRecords<UISavedLayoutCenterData> {
public:
    engine::Ref<engine::ui::UICenterOnChild> centerOnTarget;
    void RepositionDelayed();

protected:
    void Awake() override;
    void Apply(const UISavedLayoutCenterData& record) override;
    void Capture(UISavedLayoutCenterData& record) override;
};

class UISavedLayoutSlider : public UISavedLayout {
public:
    Vec2 portraitFullSize;
    Vec2 landscapeFullSize;
    void Reposition(UISavedLayoutType layout) override;
};

struct UISavedLayoutPivotData {
    engine::ui::Pivot pivot = engine::ui::Pivot::Center;
    bool zeroX = false;
    bool saveNow = false;
};

class UISavedLayoutTransformPivot : public UISavedLayoutRecords<UISavedLayoutPivotData> {
protected:
    void Apply(const UISavedLayoutPivotData& record) override;
    void Capture(UISavedLayoutPivotData& record) override;
    void LateUpdate() override;

private:
    // Kept outside the record because it is passing state of the running component, not something
    // saved for an orientation. This is the one class here that also overrides LateUpdate.
    bool zeroXPending_ = false;
};

struct UISavedLayoutTweenData {
    Vec3 from;
    Vec3 to;
    bool saveNow = false;
};

// Serves any tween component whose from and to convert to and from Vec3, as the three aliases
// below show. The bodies stay in the header because a template must be visible wherever it is
// instantiated.
template <class Tween>
class UISavedLayoutTween : public UISavedLayoutRecords<UISavedLayoutTweenData> {
protected:
    void Apply(const UISavedLayoutTweenData& record) override {
        // The tween is looked up on each call, so one added or replaced later is still found.
        // Without one the record is ignored. Only the end points are written: nothing here starts,
        // stops or rewinds the tween.
        if (Tween* tween = GetComponent<Tween>()) {
            tween->from = record.from;
            tween->to = record.to;
        }
    }
    void Capture(UISavedLayoutTweenData& record) override {
        // With no tween on the object the record keeps the end points it had; they are not cleared
        // to zero.
        if (const Tween* tween = GetComponent<Tween>()) {
            record.from = tween->from;
            record.to = tween->to;
        }
    }
};

using UISavedLayoutTweenPosition = UISavedLayoutTween<engine::ui::TweenPosition>;
using UISavedLayoutTweenRotation = UISavedLayoutTween<engine::ui::TweenRotation>;
using UISavedLayoutTweenScale = UISavedLayoutTween<engine::ui::TweenScale>;

struct UISavedLayoutUIGridData {
    engine::ui::UIGrid::Arrangement arrangement = engine::ui::UIGrid::Arrangement::Vertical;
    int maxPerLine = 0;
    // An unfilled record holds cells of 160 by 150, not the sizes the grid on the object happens
    // to have.
    float cellWidth = 160;
    float cellHeight = 150;
    bool saveNow = false;
};

class UISavedLayoutUIGrid : public UISavedLayoutRecords<UISavedLayoutUIGridData> {
public:
    // One setting for the component, so it cannot be on for portrait and off for landscape.
    bool repositionOnLayoutChange = false;

protected:
    void Apply(const UISavedLayoutUIGridData& record) override;
    void Capture(UISavedLayoutUIGridData& record) override;
};

struct UISavedLayoutUITableData {
    int columns = 0;
    engine::ui::UITable::Direction direction = engine::ui::UITable::Direction::Down;
    Vec2 padding;
    bool saveNow = false;
};

class UISavedLayoutUITable : public UISavedLayoutRecords<UISavedLayoutUITableData> {
public:
    bool repositionOnLayoutChange = false;

protected:
    void Apply(const UISavedLayoutUITableData& record) override;
    void Capture(UISavedLayoutUITableData& record) override;
};

struct UISavedLayoutParticleData {
    Vec3 position;
    Vec3 rotation;
    Vec3 scale{1, 1, 1};
    Vec3 velocityOverLifetimeRandomMin;
    Vec3 velocityOverLifetimeRandomMax;
    bool saveNow = false;
};

// Puts the record's transform on its effect's object; with resetParticlesOnChange the effect
// drops the particles it had in flight, which were emitted for the other layout.
class UISavedLayoutParticle : public UISavedLayoutRecords<UISavedLayoutParticleData> {
public:
    bool resetParticlesOnChange = false;
    // Hands out a reference into this component, not a copy: it shows later changes to the current
    // record and must not be kept beyond the component's life.
    const UISavedLayoutParticleData& currentParticles() const { return currentLayout; }

protected:
    void Awake() override;
    void Apply(const UISavedLayoutParticleData& record) override;
    void Capture(UISavedLayoutParticleData& record) override;

private:
    engine::Ref<engine::ui::ParticleSystem> particles_;
};

}  // namespace zentorra
