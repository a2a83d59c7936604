/*
 * Builds the window for forcing spin results from code: a UI root of its own, a row of symbol
 * pickers, seven checkboxes, the soak test and the button that opens it all. Objects whose
 * components need references are switched off first, given those references, and only then
 * switched on. The pickers object carries ReelOverrideResultsGridOfButtons, which makes the
 * per-reel copies and connects the boxes when it starts. Button callbacks hold Refs and test them
 * before use.
 */
#include "debug/ReelOverridesPanel.h"

#include "debug/AutoPlay.h"
#include "debug/ReelOverrides.h"
#include "engine/core/GameObject.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UICheckbox.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIPopupList.h"
#include "engine/ui/UIRoot.h"
#include "lobby/menus/LobbyWidgets.h"

namespace zentorra::debug {
namespace {

using engine::GameObject;
using engine::ui::Color;
namespace w = lobby_widgets;

// Over the machine and the parked debug panel, below the cheats overlay's strip.
constexpr float kCameraDepth = 16;
// The base for this panel's widgets: backgrounds use it as it is, titles add 1, boxes and pickers
// add 2, and the check marks and picker texts add 3 so that they lie on top.
constexpr int kDepth = 650;
// Under the parked scripted panel's buttons, in the margin left of the reels.
constexpr engine::ui::Vec3 kButtonAt{-560, 40, 0};
constexpr engine::ui::Vec3 kWindowAt{60, 40, 0};
constexpr engine::ui::Vec2 kWindowSize{940, 300};
constexpr engine::ui::Vec2 kPickerSize{150, 44};
// Wide enough for a box and the caption to its right; four boxes to a row take 920 of the window's
// 940 units.
constexpr float kBoxStep = 230;
constexpr Color kWindowColor{0.08F, 0.08F, 0.12F, 0.94F};
constexpr Color kButtonColor{1, 0.55F, 0.2F, 1};
constexpr Color kPickerColor{0.3F, 0.35F, 0.5F, 1};
// The soak test's counts, above the bet controls, clear of the reels' middle.
constexpr engine::ui::Vec3 kSoakInfoAt{-440, -170, 0};

using Box = engine::Ref<engine::ui::UICheckbox> ReelOverrideResultsGridOfButtons::*;

// Ties a checkbox's object name and caption to the grid member that has to receive it, so a new
// box needs only a new row in the table.
struct ForcingBox {
    const char* name;
    const char* caption;
    Box box;
};

// The order decides the place: the first four entries fill the upper row and the rest the lower
// one.
constexpr ForcingBox kBoxes[] = {
    {"ForceFixed", "Fixed results", &ReelOverrideResultsGridOfButtons::cheatEnabledCheckbox},
    {"ForceFreeSpins", "Free spins", &ReelOverrideResultsGridOfButtons::debugForceFreespin},
    {"ForceMiniGame", "Mini game", &ReelOverrideResultsGridOfButtons::debugForceMinigame},
    {"ForceScatter", "Scatter", &ReelOverrideResultsGridOfButtons::debugForceScatter},
    {"ForcePowerup", "Power-up", &ReelOverrideResultsGridOfButtons::debugForcePowerup},
    {"ForceJackpot", "Jackpot", &ReelOverrideResultsGridOfButtons::debugForceVerdaneJackpot},
    {"FastExperience", "Fast XP", &ReelOverrideResultsGridOfButtons::earnFastExperience},
};

engine::ui::UICheckbox& Checkbox(GameObject& parent, const ForcingBox& spec, engine::ui::Vec3 at) {
    GameObject& object = w::Child(parent, spec.name, at);
    w::Sprite(object, "Box", {}, {40, 40}, {1, 1, 1, 1}, kDepth + 2);
    auto& mark = w::Sprite(object, "Check", {}, {26, 26}, {0.1F, 0.6F, 0.1F, 1}, kDepth + 3);
    auto& checkbox = object.AddComponent<engine::ui::UICheckbox>();
    // The mark is handed to the checkbox as the sprite that shows its state; the white box beneath
    // it stays visible either way.
    checkbox.checkSprite = &mark;
    engine::ui::AddWidgetCollider(object);
    // The caption is a child of the parent, not of the box, so its position starts from the box's
    // own. The 30 units are half of the 40-unit box plus a gap of 10.
    auto& caption =
        w::Label(parent, std::string(spec.name) + "Caption", {at.x + 30, at.y, 0}, 22, kDepth + 2);
    caption.SetAlignment(engine::ui::UILabel::Alignment::Left);
    caption.SetPivot(engine::ui::Pivot::Left);
    caption.SetText(spec.caption);
    return checkbox;
}

// The hidden picker the grid copies once per reel.
SetPopupListChoicesToAvailableSymbols& Picker(GameObject& parent) {
    GameObject& object = w::Child(parent, "Picker", {});
    w::Sprite(object, "Background", {}, kPickerSize, kPickerColor, kDepth + 2);
    auto& shown = w::Label(object, "Label", {}, 22, kDepth + 3);
    auto& popup = object.AddComponent<engine::ui::UIPopupList>();
    // This points at the template's own label, which is why the grid moves the reference into each
    // copy it makes.
    popup.textLabel = &shown;
    popup.backgroundColor = kPickerColor;
    engine::ui::AddWidgetCollider(object);
    return object.AddComponent<SetPopupListChoicesToAvailableSymbols>();
}

}  // namespace

void PlaceReelOverrides() {
    // On a device that isn't registered nothing at all is created, not even the FORCE button.
    if (!DebugBehaviour::RegisteredDevice()) return;
    engine::ui::UIRoot& uiRoot = engine::ui::UIRoot::Create("ReelOverridesRoot");
    GameObject& ui = uiRoot.gameObject();
    if (GameObject* camera = ui.FindChild("Camera")) {
        camera->GetComponent<engine::ui::UICamera>()->SetDepth(kCameraDepth);
    }
    GameObject& window = w::Child(ui, "ReelOverrides", kWindowAt);
    w::Sprite(window, "Background", {}, kWindowSize, kWindowColor, kDepth);
    w::Label(window, "Title", {0, kWindowSize.y / 2 - 25, 0}, 24, kDepth + 1).SetText("Next spins");

    // The grid's own object holds the pickers it copies, laid out in a row.
    GameObject& pickers = w::Child(window, "Pickers", {-2 * (kPickerSize.x + 10), 60, 0});
    // Kept off while its components are added, so the grid doesn't start before its template, its
    // layout grid and its checkboxes are set.
    pickers.SetActive(false);
    auto& overrides = pickers.AddComponent<ReelOverrideResultsGridOfButtons>();
    auto& grid = pickers.AddComponent<engine::ui::UIGrid>();
    // Each cell is 160 wide and the pickers' object stands at x = -320, so the third cell falls at
    // 0 and a row of five is centred in the window.
    grid.cellWidth = kPickerSize.x + 10;
    grid.cellHeight = kPickerSize.y + 10;
    overrides.grid = &grid;
    overrides.pickerTemplate = &Picker(pickers);
    int index = 0;
    for (const ForcingBox& spec : kBoxes) {
        // Counted from the window's left edge at -470: the columns are at -430, -200, 30 and 260.
        // Index 5 gives 5 % 4 = 1, so that box is at x = -200 in the lower row, y = -80.
        const float x = -kWindowSize.x / 2 + 40 + static_cast<float>(index % 4) * kBoxStep;
        const float y = index < 4 ? -20.0F : -80.0F;
        // Stores the new checkbox in the member named by the table row; this must happen before
        // the pickers' object is switched on, as the grid's Start skips boxes that aren't set.
        overrides.*spec.box = &Checkbox(window, spec, {x, y, 0});
        ++index;
    }
    // All references are in place now, so the grid may wake.
    pickers.SetActive(true);

    // The soak test spins on by itself, its counts shown while it runs, until pressed again.
    GameObject& soakInfo = w::Child(ui, "SoakTestInfo", kSoakInfoAt);
    w::Sprite(soakInfo, "Background", {}, {380, 150}, kWindowColor, kDepth);
    auto& soakLabel = w::Label(soakInfo, "Label", {}, 20, kDepth + 1);
    // On an object that stays on, so it spins with the window closed; woken once it knows its
    // read-out, since a soak carried over from the last scene goes on at once.
    GameObject& soakObject = w::Child(ui, "SoakTest", {});
    soakObject.SetActive(false);
    auto& soak = soakObject.AddComponent<AutoPlaySelf>();
    soak.infoPanel = &soakInfo;
    soak.infoLabel = &soakLabel;
    soakObject.SetActive(true);
    GameObject& soakButton = w::Button(window, "SoakTest", "Soak test",
                                       {kWindowSize.x / 2 - 110, -kWindowSize.y / 2 + 35, 0},
                                       {180, 44}, kButtonColor, kDepth + 2);
    const engine::Ref<AutoPlaySelf> soakRef(&soak);
    engine::ui::UIEventListener::Get(soakButton).onClick.Add([soakRef](GameObject&) {
        if (!soakRef) return;
        // The running state is read from the static counts and not kept in the button, so the
        // first press also stops a soak that was already going when this scene began.
        if (AutoPlaySelf::counts().playing) {
            soakRef->Stop();
        } else {
            soakRef->Play();
        }
    });
    // The window begins closed; the soak test is on a separate object and isn't affected by this.
    window.SetActive(false);

    GameObject& open =
        w::Button(ui, "ReelOverridesButton", "FORCE", kButtonAt, {120, 50}, kButtonColor, kDepth);
    const engine::Ref<GameObject> shown(&window);
    engine::ui::UIEventListener::Get(open).onClick.Add([shown](GameObject&) {
        // Flips the window's own active flag, so the same button opens and closes it.
        if (shown) shown->SetActive(!shown->ActiveSelf());
    });
}

}  // namespace zentorra::debug
