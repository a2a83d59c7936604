/*
 * Builds a fixed backdrop and opens the error window over it. RegisterMessageWindowScene makes the
 * scene known by name; loading it then runs BuildMessageWindowScene, which registers the templates
 * first, since GetWindow needs one to make the popup from.
 */
#include "appui/screens/MessageWindowScene.h"

#include <string>

#include "app/scenes/SceneChecker.h"
#include "appui/screens/WindowTemplates.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UIRoot.h"
#include "ui/ConnectionlessPopupManager.h"
#include "ui/ErrorPopup.h"
#include "ui/WindowBuilder.h"

namespace zentorra {

namespace {

void BuildBackdrop() {
    auto& root = engine::ui::UIRoot::Create("LobbyUI");
    root.SetScalingStyle(engine::ui::UIRoot::Scaling::FixedSize);
    // The same height as the background sprite, so the sprite fills the view from top to bottom.
    root.SetManualHeight(1080);
    engine::GameObject& top = root.gameObject();
    windows::AddSprite(top, "LobbyBackground", {}, {1920, 1080}, {0.12F, 0.45F, 0.36F, 1});
    auto& title = windows::AddLabel(top, "LobbyTitle", {0, 440, 0}, 64, 1600, 2);
    title.SetText("Brevanto Casino");
    title.SetColor({1, 0.9F, 0.5F, 1});
    // A row of machine tiles, as the lobby shows them.
    const engine::ui::Color tile{0.85F, 0.3F, 0.25F, 1};
    for (int i = 0; i < 4; ++i) {
        // Centres fall at -600, -200, 200 and 600, symmetric about the middle; tiles 340 wide
        // leave gaps of 60.
        const float x = -600.0F + 400.0F * static_cast<float>(i);
        windows::AddSprite(top, "MachineTile" + std::to_string(i + 1), {x, 0, 0}, {340, 420}, tile,
                           1);
    }
}

}  // namespace

void BuildMessageWindowScene() {
    RegisterWindowTemplates();
    BuildBackdrop();
    if (auto* popup = ConnectionlessPopupManager::GetWindow<ErrorPopup>()) {
        popup->ShowErrorPopup(kMessageWindowTitle, kMessageWindowText);
    }
}

void RegisterMessageWindowScene() {
    engine::SceneManager::RegisterScene(kMessageWindowSceneName, BuildMessageWindowScene);
    // Marks the scene as a lobby for code that asks SceneChecker for its type.
    SceneChecker::SetSceneType(kMessageWindowSceneName, SceneChecker::SceneType::lobby);
}

}  // namespace zentorra
