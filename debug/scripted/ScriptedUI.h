#pragma once
// The scripted UI kit: debug screens built from code at run time. A screen calls the generate
// operations of an element (the generator) to clone small element templates (a collapsible
// section, a button, a label, a checkbox, a sprite, a floating HUD) under a parent, and the
// generator re-lays itself after each one (OnUIAdded). Elements are children of their parents and
// go with them; the kit keeps no list. Object names matter: sorting tables sort by them and the
// spin sampler reads its count from a button's name.

#include <cstdint>
#include <string>
#include <vector>

#include "debug/DebugBehaviour.h"
#include "debug/DebugInfoPanel.h"
#include "engine/core/Object.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/UICheckbox.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITable.h"

namespace zentorra {
class CollapsableSection;
}

namespace zentorra::debug {

class ScriptedCollapsibleSection;
class ScriptedGrid;
class ScriptedTable;
class ScriptedLabel;
class ScriptedCheckbox;
class ScriptedSprite;
class ScriptedFloatingHud;

// The element templates' packed paths.
namespace scripted_paths {
inline constexpr const char* kSection =
    "Prefabs/DebugTweakPanel/scripted/prefabs/ScriptedCollapsibleSection";
inline constexpr const char* kLabel =
    "Prefabs/DebugTweakPanel/scripted/prefabs/ScriptedLabel_Default";
inline constexpr const char* kCheckbox =
    "Prefabs/DebugTweakPanel/scripted/prefabs/ScriptedCheckbox";
inline constexpr const char* kFloatingHud =
    "Prefabs/DebugTweakPanel/scripted/prefabs/ScriptedFloatingHUD";
inline constexpr const char* kButton = "Prefabs/DebugTweakPanel/scripted/prefabs/DebugButton";
inline constexpr const char* kSpritePrefix =
    "prefabs/DebugTweakPanel/scripted/prefabs/ScriptedSprite_";
}  // namespace scripted_paths

class ScriptedUI : public DebugBehaviour {
public:
    // A button as wide as its label needs: the label's relative width times this.
    static constexpr float kLabelWidthUnit = 50;
    static constexpr float kWidestButton = 600;
    static constexpr int kButtonWrapWidth = 550;
    static constexpr int kWidestLabel = 600;

    engine::Ref<engine::GameObject> uiParent;
    engine::ui::Vec3 localTransformOffset;

    // Where elements generated into this one go: uiParent, else (and from then on) its own object.
    engine::GameObject& UIParent();

    // Re-lays this element after an element was generated into it.
    virtual void OnUIAdded() {}

    // Each returns nullptr (with the template's log line) when its template is missing.
    ScriptedCollapsibleSection* GenerateCollapsibleSection(engine::ui::Color bannerColor,
                                                           const std::string& sectionName,
                                                           engine::GameObject* parent = nullptr);
    ScriptedTable* GenerateTable(int columns, float cellWidth, float cellHeight, bool sorted,
                                 bool hideInactive, engine::GameObject* parent = nullptr);
    ScriptedGrid* GenerateGrid(engine::ui::UIGrid::Arrangement arrangement, int cellsPerLine,
                               float cellWidth, float cellHeight, bool sorted, bool hideInactive,
                               engine::GameObject* parent = nullptr);
    engine::GameObject* GenerateButton(const std::string& labelText, engine::ui::Color buttonColor,
                                       float sizeX, float sizeY,
                                       engine::GameObject* parent = nullptr,
                                       const std::string& append = {});
    ScriptedLabel* GenerateLabel(const std::string& text, int maxWidth, int maxLines,
                                 engine::GameObject* parent = nullptr);
    // A checkbox outside any radio group.
    ScriptedCheckbox* GenerateCheckbox(bool isChecked, bool optionCanBeNone,
                                       engine::GameObject* parent = nullptr);
    ScriptedSprite* GenerateSprite(float sizeX, float sizeY, engine::ui::Color color,
                                   const std::string& spriteName, bool isSliced,
                                   const std::string& atlasName,
                                   engine::GameObject* parent = nullptr);
    // An invisible spacer that takes a cell.
    ScriptedSprite* GenerateSpace(float width, float height, engine::GameObject* parent = nullptr);
    ScriptedFloatingHud* GenerateScriptedFloatingHud(const std::string& hudName,
                                                     engine::GameObject* parent = nullptr);

private:
    engine::GameObject& Resolve(engine::GameObject* parent);
    // A copy of the template under the parent, offset by localTransformOffset when asked.
    engine::GameObject* Clone(const char* path, engine::GameObject& parent, bool offset);
    ScriptedGrid& AddGrid(engine::GameObject& parent, engine::ui::UIGrid::Arrangement arrangement,
                          int cellsPerLine, float cellWidth, float cellHeight, bool sorted,
                          bool hideInactive);
};

class ScriptedCollapsibleSection : public ScriptedUI {
public:
    engine::Ref<CollapsableSection> collapsableSection;
    engine::Ref<engine::ui::UILabel> SectionLabel;
    std::vector<engine::Ref<engine::ui::UISprite>> spritesToColor;

    void SetBannerColor(engine::ui::Color color);
    void OnUIAdded() override;
};

class ScriptedGrid : public ScriptedUI {
public:
    engine::Ref<engine::ui::UIGrid> grid;
    bool StretchableCells = false;
    bool checkCellSettingsOnEnable = false;

    void OnUIAdded() override;
    void TableOnUIAdded() { OnUIAdded(); }
    // Grows the cells to the largest child; cells never shrink.
    void CheckGridCellSettings();

protected:
    void OnEnable() override;
};

class ScriptedTable : public ScriptedUI {
public:
    engine::Ref<ScriptedGrid> DGrid;

    void OnUIAdded() override;
};

// A table centred on its parent. Elements generated into it land in a "table" object under a
// "table_offset" child; the "table" object is moved so that its widgets' box is centred on the
// parent after every addition and whenever the offset table is shown again.
class ScriptedTableOffset : public ScriptedUI {
public:
    engine::Ref<engine::ui::UITable> table;
    engine::Ref<engine::GameObject> tableOffsetParent, tableGameObject;

    // The toolkit table, made with its two objects on first use.
    engine::ui::UITable& Table();
    void OnUIAdded() override;

protected:
    void AwakeOnRegisteredDevice() override;
    void OnEnable() override;

private:
    void Recentre();
};

class ScriptedLabel : public ScriptedUI {
public:
    engine::ui::UILabel* Label();
};

class ScriptedCheckbox : public ScriptedUI {
public:
    engine::ui::UICheckbox* Checkbox();
};

class ScriptedSprite : public DebugBehaviour {
public:
    engine::ui::UISprite* SpriteComponent();
};

// A floating window of name/text rows, filled with the info-panel operations; rows appear in the
// order they were added.
class ScriptedFloatingHud : public DebugInfoPanel {
public:
    engine::Ref<engine::ui::UILabel> windowTitle;

protected:
    void Start() override;
    void Update() override {}
};

}  // namespace zentorra::debug
