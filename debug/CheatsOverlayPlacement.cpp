#include "debug/CheatsOverlayPlacement.h"

#include "debug/DebugConfirmPopup.h"
#include "debug/DebugGame.h"
#include "debug/DebugGameTriggerBox.h"
#include "debug/DebugMachineSelector.h"
#include "debug/DebugStats.h"
#include "debug/DebugUI.h"
#include "debug/PlaybackWindowSizer.h"
#include "debug/ReadOutLabels.h"
#include "engine/core/GameObject.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIRoot.h"
#include "lobby/menus/LobbyWidgets.h"

namespace zentorra::debug {
namespace {

using engine::GameObject;
namespace w = lobby_widgets;

// Above the game's cameras and the other debug panels', so the strip is always reachable.
constexpr float kCameraDepth = 20;
constexpr int kDepth = 600;
// Along the top edge, left of the middle: clear of the lobby's and the machines' top-bar buttons.
constexpr engine::ui::Vec3 kStripAt{-140, 345, 0};
constexpr engine::ui::Vec2 kStripSize{200, 30};
constexpr engine::ui::Color kStripColor{1, 1, 1, 0};
constexpr engine::ui::Vec3 kFramesAt{-140, 300, 0};

// A read-out the overlay switches: on an object of its own, hidden until switched on.
template <class Tool>
Tool& Togglable(GameObject& parent, const char* name, DebugGame& overlay) {
    GameObject& object = w::Child(parent, name, {});
    auto& tool = object.AddComponent<Tool>();
    object.SetActive(false);
    overlay.togglables.emplace_back(&object);
    return tool;
}

}  // namespace

void PlaceCheatsOverlay() {
    if (!DebugBehaviour::RegisteredDevice()) return;
    engine::ui::UIRoot& uiRoot = engine::ui::UIRoot::Create("CheatsOverlayRoot");
    GameObject& ui = uiRoot.gameObject();
    if (GameObject* camera = ui.FindChild("Camera")) {
        camera->GetComponent<engine::ui::UICamera>()->SetDepth(kCameraDepth);
    }
    auto& strip = w::Sprite(ui, "DebugGameTriggerBox", kStripAt, kStripSize, kStripColor, kDepth);
    GameObject& area = strip.gameObject();
    engine::ui::AddWidgetCollider(area);
    auto& box = area.AddComponent<DebugGameTriggerBox>();

    // Below the strip, so the overlay's closing steps sent upwards reach the box.
    GameObject& overlayObject = w::Child(area, "DebugGame", {});
    auto& overlay = overlayObject.AddComponent<DebugGame>();
    overlay.debugCP = &overlayObject.AddComponent<DebugConfirmPopup>();
    box.debugObject = &overlayObject;

    auto& frames = w::Label(ui, "FPSPanel", kFramesAt, 22, kDepth);
    frames.gameObject().AddComponent<FramesPerSecondLabel>();
    frames.gameObject().SetActive(false);
    box.FPSPanel = &frames.gameObject();

    // Switching these on shows them: the two that draw on a flag have it set.
    GameObject& readOuts = w::Child(area, "ReadOuts", {});
    Togglable<DebugStats>(readOuts, "DebugStats", overlay);
    Togglable<DebugMachineSelector>(readOuts, "DebugMachineSelector", overlay).activate = true;
    Togglable<DebugUI>(readOuts, "DebugUI", overlay).isDisplaying = true;
    Togglable<PlaybackWindowSizer>(readOuts, "PlaybackWindowSizer", overlay);
}

}  // namespace zentorra::debug
