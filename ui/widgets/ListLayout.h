#pragma once
// Helpers for lists and strips: a grid that centres its rows, centring a draggable list on an
// item, scroll arrows for a strip, a drop-down whose background fits its buttons, a collapsible
// section, and a bar's sprite sized by its slider.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/Callbacks.h"
#include "engine/ui/Geometry.h"

namespace engine::ui {
class UICamera;
class UICenterOnChild;
class UIDraggablePanel;
class UIButton;
class UITable;
class UITweener;
class UIWidget;
}  // namespace engine::ui

namespace zentorra {

class UICenterableGrid : public engine::Behaviour {
public:
    std::int32_t maxPerLine = 0;
    float cellWidth = 200;
    float cellHeight = 200;
    bool repositionNow = false;
    bool hideInactive = true;
    std::vector<engine::Ref<engine::GameObject>> children;
    float startingPoint = 0;
    float yPos = 0;

    void Reposition();

protected:
    void Start() override;
    void Update() override;

private:
    bool started_ = false;
};

// The x of the i-th of count items in a centred row of cells w wide: 0, -w, +w, -2w, ... for
// an odd count (and for every row of a grid), +w/2, -w/2, +3w/2, ... for an even one.
float CentredX(std::size_t index, std::size_t count, float width, bool evenSplit);

// Where a draggable list must spring to bring target to the centre of its clip (the offset, in
// the panel's plane, that the panel moves back by). None without a panel among the parents
// (owner is then warned about and disabled).
std::optional<engine::ui::Vec3> CentringOffset(engine::Behaviour& owner, std::string_view ownerType,
                                               engine::ui::UIDraggablePanel*& panel,
                                               engine::GameObject& target, bool halfOffset);

class UICenterOnTarget : public engine::Behaviour {
public:
    float springStrength = 8;
    bool halfOffset = true;

    engine::GameObject* centeredObject() const { return mCenteredObject_.Get(); }
    void RecenterOnGameObject(engine::GameObject* target);

private:
    engine::Ref<engine::GameObject> mCenteredObject_;
};

class DragPanelScrollArrows : public engine::Behaviour {
public:
    engine::Ref<engine::ui::UIDraggablePanel> draggablePanel;
    engine::Ref<engine::ui::UICamera> cam;
    engine::Ref<engine::ui::UIButton> leftButton;
    engine::Ref<engine::ui::UIButton> rightButton;
    engine::Ref<engine::ui::UITweener> left;
    engine::Ref<engine::ui::UITweener> right;
    bool showingLeft = true;
    bool showingRight = true;
    // The strip's end items: sprites, or the textures of the lobby's grid.
    engine::Ref<engine::ui::UIWidget> firstItem;
    engine::Ref<engine::ui::UIWidget> lastItem;
    float scrollAmount = 500;
    float momentumAmount = 64;
    float startingXOffset = 0;
    engine::Ref<engine::ui::UICenterOnChild> centerOnChild;

    void ScrollLeft();
    void ScrollRight();
    void HideArrows();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void Scroll(float step);
    void FirstLook();
    void ShowLeft(bool show);
    void ShowRight(bool show);
};

class DropDownButtonList : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> backgroundOuter;
    engine::Ref<engine::GameObject> backgroundInner;
    engine::Ref<engine::ui::UITable> table;
    engine::Ref<engine::GameObject> scaleNode;
    float yOffset = 20;
    std::vector<engine::Ref<engine::GameObject>> activeButtons;

protected:
    void OnEnable() override;

private:
    engine::Routine FitBackground();
};

class CollapsableSection : public engine::Behaviour {
public:
    bool collapsed = true;
    bool containsDragPanel = true;
    engine::Ref<engine::GameObject> toggleActive;
    engine::Ref<engine::ui::UITable> contentsTable;
    engine::Ref<engine::GameObject> headerToggle;
    float springStrength = 1.25F;
    bool halfOffset = true;

    engine::GameObject* AddChildToContents(const std::string& templatePath);
    void ClearContent();
    void Toggle();
    void RecenterOnGameObject(engine::GameObject& target, bool onlySpringDown);

protected:
    void Awake() override;
};

class SliderSpriteLimits : public engine::Behaviour {
public:
    struct SpecificGameSettings {
        engine::ui::Vec2 limits{0, 1};
    };
    engine::Ref<engine::GameObject> sprite;
    engine::ui::Vec2 limits{0, 1};
    bool applyOnlyOnSpecificGames = false;
    std::vector<SpecificGameSettings> specificSettings;
    std::int32_t gameSpecific = -1;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnValueChange(float value);
    engine::ui::Callbacks<float>::Id listener_ = 0;
};

}  // namespace zentorra
