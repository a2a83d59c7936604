#include "lobby/LobbyScenes.h"

#include "engine/core/Find.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/Screen.h"
#include "lobby/LevelManager.h"
#include "lobby/menus/ButtonBackToMenu.h"
#include "lobby/menus/LobbyWidgets.h"
#include "slots/screen/SlotsGameScene.h"

namespace zentorra::LobbyScenes {
namespace {

constexpr engine::ui::Color kBackColor{0.85f, 0.2f, 0.25f, 1};

}  // namespace

void BuildMachineScene() {
    BuildSlotsGameScene();
    auto* root = engine::FindObjectOfType<engine::ui::UIRoot>();
    if (root == nullptr) return;
    const float halfWidth = static_cast<float>(root->manualHeight()) * 16 / 18;
    const float halfHeight = static_cast<float>(root->manualHeight()) / 2;
    engine::GameObject& button = lobby_widgets::Button(
        root->gameObject(), "ButtonBackToMenu", "LOBBY",
        {-halfWidth + 90, halfHeight - 40, 0}, {150, 56}, kBackColor);
    auto& back = button.AddComponent<ButtonBackToMenu>();
    back.level = kMainMenu;
    back.delay = 0.3f;
    back.scaleOut = {&button};
}

void BuildSlotLobby() {
    LevelManager::Instance();
}

}  // namespace zentorra::LobbyScenes
