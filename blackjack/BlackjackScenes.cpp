#include "blackjack/BlackjackScenes.h"

#include <memory>

#include "app/ErrorReporter.h"
#include "app/player/Player.h"
#include "appui/screens/WindowTemplates.h"
#include "blackjack/BlackjackApp.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "ui/Monolith.h"

namespace zentorra::BlackjackScenes {
namespace {

void BuildLobby() {
    // First, so that it hears the start-up's own errors.
    engine::GameObject::Create("ErrorReporter").AddComponent<ErrorReporter>();
    auto& object = engine::GameObject::Create("App");
    auto& player = object.AddComponent<Player>();
    auto& app = object.AddComponent<BlackjackApp>();
    app.playerData = &player;
    app.appConfig = std::make_shared<const ApplicationConfig>(ApplicationConfig::Load());
    app.adjustConfig = std::make_shared<const AdjustConfig>(AdjustConfig::Load());
    Monolith::Instance();
}

}  // namespace

void Register() {
    RegisterWindowTemplates();
    engine::SceneManager::RegisterScene(kLobby, BuildLobby);
}

}  // namespace zentorra::BlackjackScenes
