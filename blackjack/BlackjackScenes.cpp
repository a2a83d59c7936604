#include "blackjack/BlackjackScenes.h"

#include "app/ApplicationObject.h"
#include "app/screens/WindowTemplates.h"
#include "blackjack/BlackjackApp.h"
#include "blackjack/view/TableScene.h"
#include "engine/scene/SceneManager.h"
#include "ui/Monolith.h"

namespace zentorra::BlackjackScenes {
namespace {

void BuildLobby() {
    CreateApplicationObject<BlackjackApp>();
    Monolith::Instance();
}

}  // namespace

void Register() {
    RegisterWindowTemplates();
    engine::SceneManager::RegisterScene(kTable, blackjack::BuildTableScene);
    engine::SceneManager::RegisterScene(kLobby, BuildLobby);
}

}  // namespace zentorra::BlackjackScenes
