/*
 * Builds debug screens at run time by cloning element templates, or creating bare grid objects,
 * under a parent, then filling in their texts, sizes, colours and names. A generate call without a
 * parent puts the element under the generator's uiParent. The generator then runs its own
 * OnUIAdded, and the overrides here turn that into a re-lay of the table or grid the element
 * holds. Stretchable grids also widen their cells to fit, and offset tables move to stay centred.
 * Callers must expect nullptr whenever a template cannot be cloned.
 */
#include "debug/scripted/ScriptedUI.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Transform.h"
#include "engine/ui/UIChildren.h"
#include "engine/ui/UITable.h"
#include "engine/ui/WidgetBounds.h"
#include "ui/widgets/ListLayout.h"

namespace zentorra::debug {
namespace {

using engine::GameObject;
using engine::ui::Transform;

// Takes the text by value, so the caller's string keeps its spaces: "Spin count" gives
// "Spin_count" for an object name while the label still shows the original.
std::string Underscored(std::string text) {
    std::replace(text.begin(), text.end(), ' ', '_');
    return text;
}

}  // namespace

GameObject& ScriptedUI::UIParent() {
    if (!uiParent) uiParent = &gameObject();
    return *uiParent;
}

// An explicit parent only decides where the new object hangs. The re-lay afterwards still goes to
// the element whose generate operation was called, not to that parent.
GameObject& ScriptedUI::Resolve(GameObject* parent) {
    return parent != nullptr ? *parent : UIParent();
}

GameObject* ScriptedUI::Clone(const char* path, GameObject& parent, bool offset) {
    GameObject* clone = engine::ui::AddTemplateChild(parent, path);
    // The offset is added to the position the template came with, not put in its place: a clone at
    // x 10 with an offset of 5 ends at 15.
    if (clone != nullptr && offset) {
        Transform& transform = Transform::Of(*clone);
        const engine::ui::Vec3 at = transform.localPosition();
        transform.SetLocalPosition({at.x + localTransformOffset.x, at.y + localTransformOffset.y,
                                    at.z + localTransformOffset.z});
    }
    return clone;
}

ScriptedCollapsibleSection* ScriptedUI::GenerateCollapsibleSection(engine::ui::Color bannerColor,
                                                                   const std::string& sectionName,
                                                                   GameObject* parent) {
    GameObject* clone = Clone(scripted_paths::kSection, Resolve(parent), true);
    if (clone == nullptr) return nullptr;
    clone->SetName("ScriptedSection_" + sectionName);
    // The clone stays in the scene even if it has no section component. The caller then gets
    // nullptr, but the generator is still re-laid.
    auto* section = clone->GetComponent<ScriptedCollapsibleSection>();
    if (section != nullptr) {
        if (section->SectionLabel) section->SectionLabel->SetText(sectionName);
        section->SetBannerColor(bannerColor);
    }
    OnUIAdded();
    return section;
}

// Makes the grid from a plain object rather than a template, so it cannot fail and returns a
// reference. It does not re-lay anything; the callers run OnUIAdded once their own setup is done.
ScriptedGrid& ScriptedUI::AddGrid(GameObject& parent, engine::ui::UIGrid::Arrangement arrangement,
                                  int cellsPerLine, float cellWidth, float cellHeight, bool sorted,
                                  bool hideInactive) {
    GameObject& object = engine::ui::AddChild(parent, "GameObject");
    auto& grid = object.AddComponent<engine::ui::UIGrid>();
    grid.arrangement = arrangement;
    grid.maxPerLine = cellsPerLine;
    grid.cellWidth = cellWidth;
    grid.cellHeight = cellHeight;
    grid.sorted = sorted;
    grid.hideInactive = hideInactive;
    auto& scripted = object.AddComponent<ScriptedGrid>();
    scripted.grid = &grid;
    return scripted;
}

ScriptedTable* ScriptedUI::GenerateTable(int columns, float cellWidth, float cellHeight,
                                         bool sorted, bool hideInactive, GameObject* parent) {
    ScriptedGrid& grid = AddGrid(Resolve(parent), engine::ui::UIGrid::Arrangement::Horizontal,
                                 columns, cellWidth, cellHeight, sorted, hideInactive);
    grid.StretchableCells = true;
    // The table component shares the grid's object. Elements generated into the table therefore
    // become direct children of the grid, and DGrid lets the table pass its re-lay on to it.
    auto& table = grid.gameObject().AddComponent<ScriptedTable>();
    table.DGrid = &grid;
    OnUIAdded();
    return &table;
}

ScriptedGrid* ScriptedUI::GenerateGrid(engine::ui::UIGrid::Arrangement arrangement,
                                       int cellsPerLine, float cellWidth, float cellHeight,
                                       bool sorted, bool hideInactive, GameObject* parent) {
    ScriptedGrid& grid = AddGrid(Resolve(parent), arrangement, cellsPerLine, cellWidth, cellHeight,
                                 sorted, hideInactive);
    OnUIAdded();
    return &grid;
}

GameObject* ScriptedUI::GenerateButton(const std::string& labelText, engine::ui::Color buttonColor,
                                       float sizeX, float sizeY, GameObject* parent,
                                       const std::string& append) {
    GameObject* clone = Clone(scripted_paths::kButton, Resolve(parent), true);
    if (clone == nullptr) return nullptr;
    // The three parts are looked up separately and each may be absent; a button without a label
    // keeps sizeX as its width.
    auto* label = clone->GetComponentInChildren<engine::ui::UILabel>(true);
    auto* sprite = clone->GetComponentInChildren<engine::ui::UISprite>(true);
    auto* collider = clone->GetComponentInChildren<engine::ui::BoxCollider>(true);
    float width = sizeX;
    if (label != nullptr) {
        label->SetText(labelText);
        // A sizeX of zero or less means fit to the text, measured before wrapping. A relative
        // width of 5 gives 250; 14 gives 700, which is cut to 600 with the label wrapped at 550.
        // An explicit sizeX above 600 is cut in the same way.
        if (width <= 0) width = label->relativeSize().x * kLabelWidthUnit;
        if (width > kWidestButton) {
            label->SetLineWidth(kButtonWrapWidth);
            width = kWidestButton;
        }
    }
    if (sprite != nullptr) {
        sprite->SetColor(buttonColor);
        sprite->SetDimensions(width, sizeY);
    }
    // The collider gets the same final width and height as the sprite, so the clickable area
    // matches what is drawn.
    if (collider != nullptr) collider->SetSize({width, sizeY, 0});
    // The name keeps the label's spaces and ends with append. Changing this format affects
    // whatever sorts by or reads object names.
    clone->SetName("ScriptedButton_" + labelText + append);
    OnUIAdded();
    return clone;
}

ScriptedLabel* ScriptedUI::GenerateLabel(const std::string& text, int maxWidth, int maxLines,
                                         GameObject* parent) {
    GameObject* clone = Clone(scripted_paths::kLabel, Resolve(parent), true);
    if (clone == nullptr) return nullptr;
    clone->SetName("ScriptedLabel_" + Underscored(text));
    auto* scripted = clone->GetComponent<ScriptedLabel>();
    if (engine::ui::UILabel* label = scripted != nullptr ? scripted->Label() : nullptr) {
        label->SetText(text);
        // Zero stands for no wish, and it and anything above the limit become 600; a maxWidth of
        // 300 is used as it is.
        label->SetLineWidth(maxWidth != 0 && maxWidth <= kWidestLabel ? maxWidth : kWidestLabel);
        label->SetMaxLineCount(maxLines);
    }
    OnUIAdded();
    return scripted;
}

ScriptedCheckbox* ScriptedUI::GenerateCheckbox(bool isChecked, bool optionCanBeNone,
                                               GameObject* parent) {
    GameObject* clone = Clone(scripted_paths::kCheckbox, Resolve(parent), true);
    if (clone == nullptr) return nullptr;
    auto* scripted = clone->GetComponent<ScriptedCheckbox>();
    if (engine::ui::UICheckbox* checkbox = scripted != nullptr ? scripted->Checkbox() : nullptr) {
        // The starting state and the current state are set together so that they agree.
        checkbox->startsChecked = isChecked;
        checkbox->SetChecked(isChecked);
        checkbox->optionCanBeNone = optionCanBeNone;
    }
    OnUIAdded();
    return scripted;
}

ScriptedSprite* ScriptedUI::GenerateSprite(float sizeX, float sizeY, engine::ui::Color color,
                                           const std::string& spriteName, bool isSliced,
                                           const std::string& atlasName, GameObject* parent) {
    // The atlas name is part of the template path, so each atlas needs a sprite template of its
    // own. An atlas without one makes the call return nullptr.
    const std::string path = scripted_paths::kSpritePrefix + atlasName;
    GameObject* clone = Clone(path.c_str(), Resolve(parent), false);
    if (clone == nullptr) return nullptr;
    clone->SetName("ScriptedSprite_" + spriteName + "_" + atlasName);
    auto* scripted = clone->GetComponent<ScriptedSprite>();
    if (engine::ui::UISprite* sprite =
            scripted != nullptr ? scripted->SpriteComponent() : nullptr) {
        sprite->SetSpriteName(spriteName);
        sprite->SetType(isSliced ? engine::ui::UISprite::Type::Sliced
                                 : engine::ui::UISprite::Type::Simple);
        // One zero is enough to drop both sizes: 40 by 0 ignores the 40 and uses the sprite's
        // natural size. The sprite name is set first because that size depends on it.
        if (sizeX == 0 || sizeY == 0) {
            sprite->MakePixelPerfect();
        } else {
            sprite->SetDimensions(sizeX, sizeY);
        }
        sprite->SetColor(color);
    }
    // No OnUIAdded here, unlike for buttons and labels: a caller that needs the sprite laid out at
    // once has to trigger the re-lay.
    return scripted;
}

ScriptedSprite* ScriptedUI::GenerateSpace(float width, float height, GameObject* parent) {
    // Alpha 0 hides the sprite while its dimensions still count. Both sizes should be non-zero,
    // since a zero would switch to the sprite's natural size.
    return GenerateSprite(width, height, {1, 1, 1, 0}, "Box_Blue", true, "Common_UI", parent);
}

ScriptedFloatingHud* ScriptedUI::GenerateScriptedFloatingHud(const std::string& hudName,
                                                             GameObject* parent) {
    GameObject* clone = Clone(scripted_paths::kFloatingHud, Resolve(parent), false);
    if (clone == nullptr) return nullptr;
    clone->SetName("ScriptedFloatingHUD_" + hudName);
    // A HUD shows when its control asks; the pool hands copies out active.
    clone->SetActive(false);
    auto* hud = clone->GetComponent<ScriptedFloatingHud>();
    if (hud != nullptr && hud->windowTitle) hud->windowTitle->SetText(hudName);
    return hud;
}

void ScriptedCollapsibleSection::SetBannerColor(engine::ui::Color color) {
    for (const auto& sprite : spritesToColor) {
        if (sprite) sprite->SetColor(color);
    }
}

// Re-lays the table inside the section's collapsible part; a section with either reference unset
// is left as it is.
void ScriptedCollapsibleSection::OnUIAdded() {
    if (collapsableSection && collapsableSection->contentsTable) {
        collapsableSection->contentsTable->Reposition();
    }
}

// Positions are refreshed on every addition, but cells are measured only when the grid is visible.
// For a hidden grid the measuring is put off through the flag until OnEnable.
void ScriptedGrid::OnUIAdded() {
    if (grid) grid->Reposition();
    if (!StretchableCells) return;
    if (gameObject().ActiveInHierarchy()) {
        CheckGridCellSettings();
    } else {
        checkCellSettingsOnEnable = true;
    }
}

void ScriptedGrid::OnEnable() {
    if (!checkCellSettingsOnEnable || !StretchableCells) return;
    CheckGridCellSettings();
    // Cleared after measuring, so showing the grid again costs nothing until another element is
    // added while it is hidden.
    checkCellSettingsOnEnable = false;
}

// Finds the largest width and height among the direct children and raises the cell size to them,
// each axis on its own. With cells of 100 by 40 and children of 120 by 30 and 80 by 50, the cells
// become 120 by 50. An empty grid measures zero and keeps its cells.
void ScriptedGrid::CheckGridCellSettings() {
    if (!grid) return;
    float widest = 0;
    float tallest = 0;
    for (GameObject* child : gameObject().Children()) {
        float width = 0;
        float height = 0;
        // A label's size is relative to its scale, so 6 wide at scale 20 counts as 120. Other
        // children are measured by their widgets' box, and one without a box counts as zero.
        if (const auto* label = child->GetComponent<engine::ui::UILabel>()) {
            const engine::ui::Vec2 size = label->relativeSize();
            const engine::ui::Vec3 scale = Transform::Of(*child).localScale();
            width = size.x * scale.x;
            height = size.y * scale.y;
        } else if (const auto bounds = engine::ui::CalculateRelativeWidgetBounds(*child, *child)) {
            width = bounds->width;
            height = bounds->height;
        }
        widest = std::max(widest, width);
        tallest = std::max(tallest, height);
    }
    bool grew = false;
    if (widest > grid->cellWidth) {
        grid->cellWidth = widest;
        grew = true;
    }
    if (tallest > grid->cellHeight) {
        grid->cellHeight = tallest;
        grew = true;
    }
    // The earlier layout used the old cell size, so a second one is needed, but only if a cell
    // grew.
    if (grew) grid->Reposition();
}

void ScriptedTable::OnUIAdded() {
    if (DGrid) DGrid->OnUIAdded();
}

void ScriptedTableOffset::AwakeOnRegisteredDevice() {
    // Elements generated before the first re-lay belong in the table too.
    Table();
}

engine::ui::UITable& ScriptedTableOffset::Table() {
    if (!table) {
        tableOffsetParent = &engine::ui::AddChild(gameObject(), "table_offset");
        tableGameObject = &engine::ui::AddChild(*tableOffsetParent, "table");
        table = &tableGameObject->AddComponent<engine::ui::UITable>();
        // From here on, elements generated without a parent land in the table object, even if
        // uiParent pointed elsewhere before.
        uiParent = tableGameObject;
    }
    return *table;
}

void ScriptedTableOffset::OnUIAdded() {
    // The order matters: centring measures the box that the new layout produces.
    Table().Reposition();
    Recentre();
}

void ScriptedTableOffset::OnEnable() {
    // Recentre dereferences tableGameObject, so it must not run before Table() has made it.
    if (tableGameObject) Recentre();
}

void ScriptedTableOffset::Recentre() {
    // Measured in the table's own space, so its present position has no influence and repeated
    // calls do not drift. Without a box the table stays where it is.
    const auto bounds =
        engine::ui::CalculateRelativeWidgetBounds(*tableGameObject, *tableGameObject);
    if (!bounds) return;
    // The box's own origin counts: a table laid out downwards sits below its object's origin.
    Transform& transform = Transform::Of(*tableGameObject);
    // Moves the box's centre onto the parent's origin. A box at x 0, y -200, 300 wide and 200 high
    // has its centre at (150, -100), so the table goes to (-150, 100); z is kept.
    const engine::ui::Vec3 at{-(bounds->x + bounds->width / 2), -(bounds->y + bounds->height / 2),
                              transform.localPosition().z};
    transform.SetLocalPosition(at);
    engine::log::Warning(
        fmt::format("ScriptedTableOffset: table at ({}, {}, {})", at.x, at.y, at.z));
}

// Looked up on each call and nullptr when the object has no such component, which the generate
// operations check; the checkbox and sprite accessors below work the same way.
engine::ui::UILabel* ScriptedLabel::Label() {
    return GetComponent<engine::ui::UILabel>();
}

engine::ui::UICheckbox* ScriptedCheckbox::Checkbox() {
    return GetComponent<engine::ui::UICheckbox>();
}

engine::ui::UISprite* ScriptedSprite::SpriteComponent() {
    return GetComponent<engine::ui::UISprite>();
}

void ScriptedFloatingHud::Start() {
    HideTemplate();
    // With sorting on, rows would be ordered by object name instead of by when they were added.
    if (table) table->sorted = false;
}

}  // namespace zentorra::debug
