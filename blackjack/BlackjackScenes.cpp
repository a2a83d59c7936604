#include "blackjack/BlackjackScenes.h"

#include "ads/AdsInstall.h"
#include "app/ApplicationObject.h"
#include "app/player/AdsWrapper.h"
#include "appui/screens/WindowTemplates.h"
#include "blackjack/BlackjackApp.h"
#include "blackjack/tournaments/TournamentWin.h"
#include "blackjack/table/Blackjack.h"
#include "blackjack/view/TableScene.h"
#include "engine/scene/SceneManager.h"
#include "progression/bonuses/HappyHourPopup.h"
#include "progression/bonuses/SecretGift.h"
#include "progression/features/FeatureLocker.h"
#include "progression/goals/DailyGoalsWindow.h"
#include "store/OutOfCreditsFlow.h"
#include "ui/Monolith.h"
#include "ui/text/LanguageChoice.h"
#include "ui/text/Localization.h"

namespace zentorra::BlackjackScenes {
namespace {

// What each of the product's first scenes holds: the application object, the window system,
// the texts, the feature locker, the out-of-credits run and the advert objects.
void BuildProductObjects() {
    CreateApplicationObject<BlackjackApp>();
    BuildAdsObjects();
    Monolith::Instance();
    auto& texts = engine::GameObject::Create("Localization");
    texts.SetActive(false);
    texts.AddComponent<Localization>().languages = Localization::PackedTables({"en"});
    texts.AddComponent<SetLanguageFromOS>();
    texts.SetActive(true);
    AddFeatureLocker(engine::GameObject::Create("FeatureLocker"), "data/features/GameLobby.json");
    engine::GameObject::Create("OOCFlow").AddComponent<OOCFlow>();
}

void BuildLobby() {
    BuildProductObjects();
}

// Opened directly until the game lobby leads to it.
void BuildTable() {
    BuildProductObjects();
    blackjack::BuildTableScene();
}

}  // namespace

void Register() {
    RegisterWindowTemplates();
    AdsWrapperHooks& hooks = AdsWrapperHooks::Current();
    hooks.blackjackTableExists = [] { return Blackjack::Instance() != nullptr; };
    hooks.blackjackHandInProgress = [] { return Blackjack::isPlaying(); };
    RegisterDailyGoalsWindow();
    blackjack::RegisterTournamentWin();
    RegisterHappyHourPopup();
    RegisterSecretGiftWindows();
    engine::SceneManager::RegisterScene(kTable, BuildTable);
    engine::SceneManager::RegisterScene(kLobby, BuildLobby);
}

}  // namespace zentorra::BlackjackScenes
