/*
 * Builds the debug panel's object trees in code and registers each builder under the path its
 * template is asked for by. The small builders make the pieces a layout is assembled from:
 * section, button, label, checkbox, floating HUD and sprite. Panel builds the window itself, then
 * hands its parts to ScriptedDebugPanel and ScriptedDebugPanelContent through their public fields,
 * so both depend on every assignment made here. No sections are created here; the Content object
 * only gets the table they are stacked in. Widget depths are offsets from kDepth, while the
 * scrolling view and the overlays are layered by panel depth.
 */
#include "debug/scripted/ScriptedTemplates.h"

#include <string>

#include "debug/DebugInfoOverlays.h"
#include "debug/DebugInfoPanel.h"
#include "debug/ReadOutLabels.h"
#include "debug/SelectorTemplates.h"
#include "debug/scripted/ScriptedDebugPanel.h"
#include "debug/scripted/ScriptedDebugPanelContent.h"
#include "debug/scripted/ScriptedUI.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Transform.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UICheckbox.h"
#include "engine/ui/UIDraggablePanel.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UITable.h"
#include "lobby/menus/LobbyWidgets.h"
#include "ui/widgets/ListLayout.h"

namespace zentorra::debug {
namespace {

using engine::GameObject;
using engine::ui::Color;
namespace w = lobby_widgets;

// Over the game's own windows.
constexpr int kDepth = 500;
constexpr float kLabelSize = 22;
// Wide enough for the widest table of buttons (two made wide by their labels).
constexpr float kPanelWidth = 720;
// The window's scrolling part: from below its three buttons to just above the bottom of a
// 720-unit screen.
constexpr float kScrollTop = -180;
// With the window at kParkedY the scrolling part runs from 230 - 180 = 50 down to 50 - 390 = -340,
// which is 20 above the bottom edge at -360. Change it together with kScrollTop and kParkedY.
constexpr float kViewHeight = 390;
constexpr int kScrollPanelDepth = 1;
// Must stay above kScrollPanelDepth: read-out text and section text share widget depth kDepth + 3,
// so widget depth alone would not put the read-outs in front.
constexpr int kOverlayPanelDepth = 2;
constexpr float kParkedX = -560;
// Parked in the margin left of a machine's reels, below the top bar.
constexpr float kParkedY = 230;
constexpr Color kWindowColor{0.08F, 0.08F, 0.12F, 0.92F};

// Left-aligned so that text of changing length grows to the right from a fixed start. kDepth + 3
// keeps it over window backgrounds (kDepth), sprites (+1) and captions (+2).
engine::ui::UILabel& Text(GameObject& parent, const char* name, float size = kLabelSize) {
    auto& label = w::Label(parent, name, {}, size, kDepth + 3);
    label.SetAlignment(engine::ui::UILabel::Alignment::Left);
    return label;
}

// Drags on it scroll the sections.
void DragsScroll(GameObject& object) {
    // No view is named, unlike for the window's background further down, so this suits only
    // objects that end up inside the scrolling view.
    object.AddComponent<engine::ui::UIDragPanelContents>();
}

// An info panel over a table whose first child is its hidden template label.
template <class Panel>
Panel& InfoPanel(GameObject& parent, const char* name, engine::ui::Vec3 at) {
    // Panel has to derive from DebugInfoPanel, because the results are later bound to
    // DebugInfoPanel references. The label is created under the table, not beside it, which makes
    // it the table's first child.
    GameObject& object = w::Child(parent, name, at);
    GameObject& table = w::Child(object, "Table", {});
    auto& panel = object.AddComponent<Panel>();
    panel.table = &table.AddComponent<engine::ui::UITable>();
    panel.label = &Text(table, "Template");
    return panel;
}

void Section(GameObject& root) {
    auto& scripted = root.AddComponent<ScriptedCollapsibleSection>();
    // The section's origin is its top-left corner, so its table starts at the banner's left edge.
    const float half = (kPanelWidth - 40) / 2;
    // Sprites are placed by their centre: half is (720 - 40) / 2 = 340, so the 680-wide banner
    // spans 0 to 680 from the section's origin. The title uses the same x to sit in its middle.
    auto& banner =
        w::Sprite(root, "Banner", {half, 0, 0}, {kPanelWidth - 40, 44}, {1, 1, 1, 1}, kDepth + 1);
    engine::ui::AddWidgetCollider(banner.gameObject());
    DragsScroll(banner.gameObject());
    scripted.SectionLabel = &w::Label(root, "Title", {half, 0, 0}, 26, kDepth + 2);
    scripted.SectionLabel->SetColor({0, 0, 0, 1});
    scripted.spritesToColor = {&banner};
    // The banner reaches 22 below the origin, so starting at -40 leaves an 18-unit gap. The
    // contents are a separate child from the banner, so toggling them leaves the header in place
    // to be clicked again.
    GameObject& contents = w::Child(root, "Contents", {10, -40, 0});
    auto& table = contents.AddComponent<engine::ui::UITable>();
    table.columns = 1;
    auto& section = root.AddComponent<CollapsableSection>();
    section.toggleActive = &contents;
    section.contentsTable = &table;
    section.headerToggle = &banner.gameObject();
    section.containsDragPanel = false;
    scripted.collapsableSection = &section;
    scripted.uiParent = &contents;
}

// Unlike the section, checkbox, label, sprite and HUD templates, this one gets no Scripted
// component. The caption is left for whoever instantiates it.
void Button(GameObject& root) {
    w::Sprite(root, "Background", {}, {100, 80}, {1, 1, 1, 1}, kDepth + 1);
    auto& label = w::Label(root, "Label", {}, 26, kDepth + 2);
    label.SetColor({0, 0, 0, 1});
    engine::ui::AddWidgetCollider(root);
    DragsScroll(root);
}

void Checkbox(GameObject& root) {
    w::Sprite(root, "Box", {}, {40, 40}, {1, 1, 1, 1}, kDepth + 1);
    // The mark is smaller than the box and one depth above it, so the box still shows as a frame
    // when checked. UICheckbox is given the mark before ScriptedCheckbox is added.
    auto& mark = w::Sprite(root, "Check", {}, {26, 26}, {0.1F, 0.6F, 0.1F, 1}, kDepth + 2);
    auto& checkbox = root.AddComponent<engine::ui::UICheckbox>();
    checkbox.checkSprite = &mark;
    engine::ui::AddWidgetCollider(root);
    DragsScroll(root);
    root.AddComponent<ScriptedCheckbox>();
}

void Hud(GameObject& root) {
    // Switched off before anything is added, so the HUD is never active here with its title, table
    // or row label still unset.
    root.SetActive(false);
    // Centred at (150, -150), the background spans x from -60 to 360 and y from 30 down to -330,
    // which leaves room around the title at the origin and the rows from -40 down.
    w::Sprite(root, "Background", {150, -150, 0}, {420, 360}, kWindowColor, kDepth);
    auto& hud = root.AddComponent<ScriptedFloatingHud>();
    hud.windowTitle = &Text(root, "Title", 26);
    GameObject& table = w::Child(root, "Table", {0, -40, 0});
    hud.table = &table.AddComponent<engine::ui::UITable>();
    hud.label = &Text(table, "Row");
}

void Panel(GameObject& root) {
    auto& panel = root.AddComponent<ScriptedDebugPanel>();
    // The window is centred on its own origin here.
    panel.draggableCenterPositionX = 0;
    engine::ui::UIRoot& uiRoot = engine::ui::UIRoot::Create("DebugUIRoot");
    // Everything drawn for the panel hangs below the panel's own object, so it belongs to that
    // object's tree.
    uiRoot.gameObject().SetParent(&root);
    GameObject& ui = uiRoot.gameObject();
    // Without a child named Camera, panel.camera stays unset.
    if (GameObject* camera = ui.FindChild("Camera")) {
        camera->GetComponent<engine::ui::UICamera>()->SetDepth(10);
        panel.camera = camera;
    }
    // One depth below the window's background, so it dims the game but not the window. No click
    // handler is attached here; the panel only receives the object.
    auto& background = w::Sprite(ui, "CancelBG", {}, {4000, 2000}, {0, 0, 0, 0.5F}, kDepth - 1);
    engine::ui::AddWidgetCollider(background.gameObject());
    panel.cancelBG = &background.gameObject();

    GameObject& window = w::Child(ui, "Window", {kParkedX, kParkedY, 0});
    panel.draggableRoot = &window;
    GameObject& open = w::Button(window, "OpenButton", "DEBUG", {}, {120, 50}, {1, 0.8F, 0, 1});
    // The click handlers capture this Ref by value and test it before the call, so a click does
    // nothing once the Ref no longer holds a panel.
    const engine::Ref<ScriptedDebugPanel> self(&panel);
    engine::ui::UIEventListener::Get(open).onClick.Add([self](GameObject&) {
        if (self) self->CenterWindowPosition();
    });
    GameObject& stop =
        w::Button(window, "DontShow", "HIDE", {0, -60, 0}, {120, 50}, {0.6F, 0.6F, 0.6F, 1});
    engine::ui::UIEventListener::Get(stop).onClick.Add([self](GameObject&) {
        if (self) self->OnDebugTweakPanelDontShowClicked();
    });
    GameObject& language =
        w::Button(window, "Language", "LANG", {0, -120, 0}, {120, 50}, {0.6F, 0.6F, 0.6F, 1});
    engine::ui::UIEventListener::Get(language).onClick.Add([self](GameObject&) {
        if (self) self->NextLanguage();
    });

    // Holds both the background and the clipped view, so the panel gets the whole scrolling part
    // through one reference, while the three buttons stay outside it.
    GameObject& scroll = w::Child(window, "Scroll", {0, kScrollTop, 0});
    auto& scrollBackground = w::Sprite(scroll, "Background", {0, -kViewHeight / 2, 0},
                                       {kPanelWidth, kViewHeight}, kWindowColor, kDepth);
    engine::ui::AddWidgetCollider(scrollBackground.gameObject());
    panel.draggablePanel = &scroll;
    // The sections scroll up and down under a clip the size of the window.
    GameObject& view = w::Child(scroll, "View", {});
    auto& clip = view.AddComponent<engine::ui::UIPanel>();
    clip.SetDepth(kScrollPanelDepth);
    clip.SetClipping(engine::ui::Clipping::AlphaClip);
    // Given as centre and size: a centre at -195 and a height of 390 cover 0 down to -390, the
    // same area as the background.
    clip.SetClipRange({0, -kViewHeight / 2, kPanelWidth, kViewHeight});
    auto& scrollView = view.AddComponent<engine::ui::UIDraggablePanel>();
    scrollView.scale = {0, 1, 0};
    // The background lies beside the view, not in it, so it names the view it scrolls.
    scrollBackground.gameObject().AddComponent<engine::ui::UIDragPanelContents>().draggablePanel =
        &scrollView;
    // Puts the left edge at -360 + 20 = -340. A 680-wide banner then ends at 340, leaving a
    // 20-unit margin on both sides.
    GameObject& contentObject = w::Child(view, "Content", {-kPanelWidth / 2 + 20, -20, 0});
    auto& table = contentObject.AddComponent<engine::ui::UITable>();
    table.columns = 1;
    table.padding = {0, 6};
    // The overlay, exit window and selector references are filled in further down, after
    // AddComponent has returned, so code that runs while the component is being added cannot count
    // on them.
    auto& content = contentObject.AddComponent<ScriptedDebugPanelContent>();
    panel.content = &content;

    // Read-outs, HUDs and the countdown draw over the scrolling sections.
    GameObject& above = w::Child(ui, "Overlays", {});
    above.AddComponent<engine::ui::UIPanel>().SetDepth(kOverlayPanelDepth);
    content.OtherDebugsParent = &w::Child(above, "OtherDebugs", {200, 250, 0});
    GameObject& fps = w::Child(above, "FPSPanel", {500, 330, 0});
    fps.SetActive(false);
    Text(fps, "Label").gameObject().AddComponent<FramesPerSecondLabel>();
    content.debugFPSPanel = &fps;
    GameObject& memory = w::Child(above, "MemoryPanel", {500, 300, 0});
    memory.SetActive(false);
    Text(memory, "Label").gameObject().AddComponent<MemoryUseLabel>();
    content.debugMemoryPanel = &memory;
    // Pairs each content field with its new overlay. The array is const, yet the fields can still
    // be assigned, because constness does not reach through a reference member. All four share one
    // position, so two shown together would overlap.
    const struct {
        engine::Ref<DebugInfoPanel>& field;
        DebugInfoPanel& panel;
    } overlays[] = {
        {content.debugInfoPanel,
         InfoPanel<DebugInfoPanel>(above, "DebugInfoPanel", {-200, 300, 0})},
        {content.debugSlotsEngine,
         InfoPanel<DebugSlotsEngine>(above, "DebugSlotsEngine", {-200, 300, 0})},
        {content.debugLastHit, InfoPanel<DebugLastHit>(above, "DebugLastHit", {-200, 300, 0})},
        {content.debugQueuedWindowsPanel,
         InfoPanel<DebugQueuedWindows>(above, "DebugQueuedWindows", {-200, 300, 0})},
    };
    for (const auto& overlay : overlays) {
        overlay.field = &overlay.panel;
        overlay.panel.gameObject().SetActive(false);
    }
    GameObject& exiting = w::Child(above, "ExitingApp", {});
    exiting.SetActive(false);
    // Ten depths up, so the countdown covers any read-out text in the same overlay panel.
    w::Sprite(exiting, "Background", {}, {520, 160}, kWindowColor, kDepth + 10);
    content.exitingAppWindow = &exiting;
    content.exitingAppLabel = &w::Label(exiting, "Label", {}, 40, kDepth + 11);
    // Built under the panel's root, not under the UI root used for the rest.
    const DebugSelectors selectors = BuildDebugSelectors(root);
    content.levelCamera = selectors.levelCamera;
    content.levelSelector = selectors.levelSelector;
    content.languageSelector = selectors.languageSelector;
}

}  // namespace

// Has to run before any of these paths is instantiated. A new template needs both a builder above
// and an entry here.
void RegisterScriptedTemplates() {
    engine::RegisterTemplate(scripted_paths::kSection, Section);
    engine::RegisterTemplate(scripted_paths::kButton, Button);
    engine::RegisterTemplate(scripted_paths::kLabel, [](GameObject& root) {
        // The label sits on the root itself, so its size is set as the transform's scale instead
        // of through the helper that makes a child label.
        engine::ui::Transform::Of(root).SetLocalScale({kLabelSize, kLabelSize, 1});
        auto& label = root.AddComponent<engine::ui::UILabel>();
        label.SetDepth(kDepth + 3);
        root.AddComponent<ScriptedLabel>();
    });
    engine::RegisterTemplate(scripted_paths::kCheckbox, Checkbox);
    engine::RegisterTemplate(scripted_paths::kFloatingHud, Hud);
    // Only the Common_UI sprite is registered; a layout using another name after the prefix needs
    // its own entry.
    engine::RegisterTemplate(std::string(scripted_paths::kSpritePrefix) + "Common_UI",
                             [](GameObject& root) {
                                 auto& sprite = root.AddComponent<engine::ui::UISprite>();
                                 sprite.SetDepth(kDepth + 1);
                                 root.AddComponent<ScriptedSprite>();
                             });
    engine::RegisterTemplate(ScriptedDebugPanelInstantiator::kPanelPath, Panel);
}

}  // namespace zentorra::debug
