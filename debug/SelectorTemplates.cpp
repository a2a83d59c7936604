/*
 * Builds the two full-screen selectors, one for machines and one for languages, each under a
 * top-level UI root with its own camera. Root creates such a root and records it in a
 * DebugSelectorRoots component on the owner, which destroys the recorded roots when the owner
 * goes. Shade then puts a closing background behind each selector's content. The caller gets
 * pointers to the hidden selectors and the machine camera and decides when to show them.
 */
#include "debug/SelectorTemplates.h"

#include <vector>

#include "debug/DebugBehaviour.h"
#include "debug/DebugLanguageSelector.h"
#include "debug/DebugLevelSelect.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIRoot.h"
#include "lobby/menus/LobbyWidgets.h"

namespace zentorra::debug {
namespace {

using engine::GameObject;
namespace w = lobby_widgets;

// The machine selector's camera uses this depth and the language selector's one more, so languages
// are drawn over machines if both are open.
constexpr float kCameraDepth = 20;
// Five to a row keeps the grid clear of the parked panel at the screen's left edge.
constexpr int kMachinesPerLine = 5;
// As large as the button's highlight, so neighbouring highlights touch while the 190 by 108
// buttons keep 10 units between them.
constexpr engine::ui::Vec2 kMachineCell{200, 118};
// The centre of the first cell: five columns 200 apart stand at -400, -200, 0, 200 and 400, which
// centres the row on the screen.
constexpr engine::ui::Vec3 kGridCorner{-400, 250, 0};
constexpr engine::ui::Color kShade{0, 0, 0, 0.85F};

// Removes the selectors with the panel that opens them. They cannot live under the panel's
// object: a UI root takes the first camera of its top-level object, which is the panel's.
class DebugSelectorRoots : public DebugBehaviour {
public:
    std::vector<engine::Ref<GameObject>> roots;

protected:
    // The roots aren't children of the owner, so they wouldn't go with it by themselves. Each Ref
    // is tested because a root may have been destroyed earlier.
    void OnDestroy() override {
        for (const auto& root : roots) {
            if (root) engine::Destroy(*root);
        }
    }
};

// Creates a UI root tied to the owner's lifetime. The camera is handed back through the reference
// parameter and is null if the root has no child named "Camera".
GameObject& Root(GameObject& owner, const char* name, float depth, GameObject*& camera) {
    engine::ui::UIRoot& root = engine::ui::UIRoot::Create(name);
    auto* owned = owner.GetComponent<DebugSelectorRoots>();
    // Added on the first call and found again on the second, so one component keeps both roots.
    if (owned == nullptr) owned = &owner.AddComponent<DebugSelectorRoots>();
    owned->roots.emplace_back(&root.gameObject());
    camera = root.gameObject().FindChild("Camera");
    if (camera != nullptr) camera->GetComponent<engine::ui::UICamera>()->SetDepth(depth);
    return root.gameObject();
}

// A full-screen shade that keeps touches off the game; a press on it closes `selector`.
void Shade(GameObject& selector, GameObject* camera) {
    // Far larger than the screen, so it covers any edge, and at depth 0, so the selector's buttons
    // lie above it and get their own presses.
    auto& shade = w::Sprite(selector, "Shade", {}, {4000, 2000}, kShade, 0);
    engine::ui::AddWidgetCollider(shade.gameObject());
    const engine::Ref<GameObject> closes(&selector);
    const engine::Ref<GameObject> view(camera);
    engine::ui::UIEventListener::Get(shade.gameObject()).onClick.Add([closes, view](GameObject&) {
        if (closes) closes->SetActive(false);
        // The camera is optional: the language selector passes null and only its content is
        // switched off.
        if (view) view->SetActive(false);
    });
}

// The grid's button template: the machine's name over its colour, its reel type and mini game.
DebugLevelSelectButton& MachineButton(GameObject& grid) {
    GameObject& object = w::Child(grid, "Machine", {});
    auto& button = object.AddComponent<DebugLevelSelectButton>();
    button.buttonSprite = &w::Sprite(object, "Background", {}, {190, 108}, {1, 1, 1, 1}, 2);
    // Lies one depth below the background and is 10 units larger each way, so only a rim of 5
    // units shows around the button.
    auto& highlight = w::Sprite(object, "Highlight", {}, {200, 118}, {1, 1, 0.3F, 1}, 1);
    button.highlightSprite = &highlight.gameObject();
    button.levelNameLabel = &w::Label(object, "Name", {0, 26, 0}, 22, 4);
    button.levelNameLabel->SetColor({0, 0, 0, 1});
    button.reelsetLabel = &w::Label(object, "Reels", {0, -4, 0}, 18, 4);
    button.reelsetLabel->SetColor({0.1F, 0.1F, 0.1F, 1});
    auto& miniGameBackground =
        w::Sprite(object, "MiniGameBackground", {0, -34, 0}, {180, 26}, {0, 0, 0, 0.35F}, 3);
    button.minigameBackground = &miniGameBackground.gameObject();
    button.minigameLabel = &w::Label(object, "MiniGame", {0, -34, 0}, 18, 4);
    engine::ui::AddWidgetCollider(object);
    return button;
}

}  // namespace

DebugSelectors BuildDebugSelectors(GameObject& owner) {
    DebugSelectors made;
    GameObject& machines = Root(owner, "DebugLevelSelectRoot", kCameraDepth, made.levelCamera);
    GameObject& selector = w::Child(machines, "LevelSelector", {});
    Shade(selector, made.levelCamera);
    GameObject& gridObject = w::Child(selector, "Grid", kGridCorner);
    auto& grid = gridObject.AddComponent<engine::ui::UIGrid>();
    grid.maxPerLine = kMachinesPerLine;
    grid.cellWidth = kMachineCell.x;
    grid.cellHeight = kMachineCell.y;
    auto& levels = gridObject.AddComponent<DebugLevelSelectGrid>();
    levels.grid = &grid;
    // The button is a child of the grid's object and serves as the pattern for the machine
    // buttons.
    levels.buttonTemplate = &MachineButton(gridObject);
    selector.SetActive(false);
    if (made.levelCamera != nullptr) made.levelCamera->SetActive(false);
    made.levelSelector = &selector;

    GameObject* languageCamera = nullptr;
    GameObject& languages = Root(owner, "DebugLanguageRoot", kCameraDepth + 1, languageCamera);
    GameObject& languageSelector = w::Child(languages, "LanguageSelector", {});
    // Switched off before DebugLanguageSelector is added, so that component has its grid before it
    // first wakes.
    languageSelector.SetActive(false);
    Shade(languageSelector, nullptr);
    GameObject& list = w::Child(languageSelector, "Grid", {0, 250, 0});
    auto& listGrid = list.AddComponent<engine::ui::UIGrid>();
    // One column, with the entries 70 units apart.
    listGrid.arrangement = engine::ui::UIGrid::Arrangement::Vertical;
    listGrid.cellHeight = 70;
    languageSelector.AddComponent<DebugLanguageSelector>().grid = &listGrid;
    made.languageSelector = &languageSelector;
    return made;
}

}  // namespace zentorra::debug
