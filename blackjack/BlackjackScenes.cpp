#include "blackjack/BlackjackScenes.h"

#include "app/ApplicationObject.h"
#include "app/screens/WindowTemplates.h"
#include "blackjack/BlackjackApp.h"
#include "engine/scene/SceneManager.h"
#include "progression/features/FeatureLocker.h"
#include "ui/Monolith.h"

namespace zentorra::BlackjackScenes {
namespace {

void BuildLobby() {
    CreateApplicationObject<BlackjackApp>();
    Monolith::Instance();
    AddFeatureLocker(engine::GameObject::Create("FeatureLocker"), "data/features/GameLobby.json");
}

}  // namespace

void Register() {
    RegisterWindowTemplates();
    engine::SceneManager::RegisterScene(kLobby, BuildLobby);
}

}  // namespace zentorra::BlackjackScenes
