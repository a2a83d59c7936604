/*
 * Registers the product's windows, advert hooks and scenes, and builds the objects its scenes
 * start with. Register hands the engine one builder function for each scene name instead of
 * building anything itself. Both builders begin with BuildProductObjects, so the lobby and the
 * table share the same base, and the table then adds its own scene and retention pieces on top.
 */
#include "blackjack/BlackjackScenes.h"

#include "ads/AdsInstall.h"
#include "app/ApplicationObject.h"
#include "app/player/AdsWrapper.h"
#include "app/scenes/DebugLoaders.h"
#include "app/scenes/SceneChecker.h"
#include "appui/screens/AppSceneObjects.h"
#include "appui/screens/WindowTemplates.h"
#include "blackjack/BlackjackApp.h"
#include "blackjack/BlackjackClubPoints.h"
#include "blackjack/BlackjackRetention.h"
#include "blackjack/table/Blackjack.h"
#include "blackjack/tournaments/TournamentWin.h"
#include "blackjack/view/TableScene.h"
#include "engine/scene/SceneManager.h"
#include "progression/bonuses/HappyHourPopup.h"
#include "progression/bonuses/SecretGift.h"
#include "progression/features/FeatureLocker.h"
#include "progression/goals/DailyGoalsWindow.h"
#include "progression/vip/ScratchCard.h"
#include "store/OutOfCreditsFlow.h"
#include "ui/Monolith.h"
#include "ui/text/LanguageChoice.h"
#include "ui/text/Localization.h"

namespace zentorra::BlackjackScenes {

void BuildProductObjects() {
    CreateApplicationObject<BlackjackApp>();
    PlaceAppSceneObjects();
    BuildAdsObjects();
    Monolith::Instance();
    auto& texts = engine::GameObject::Create("Localization");
    // Kept inactive while its components are added, so the language tables are already in place
    // when the object is switched on and the language is chosen from them.
    texts.SetActive(false);
    texts.AddComponent<Localization>().languages = Localization::PackedTables({"en"});
    texts.AddComponent<SetLanguageFromOS>();
    texts.SetActive(true);
    AddFeatureLocker(engine::GameObject::Create("FeatureLocker"), "data/features/GameLobby.json");
    engine::GameObject::Create("OOCFlow").AddComponent<OOCFlow>();
    engine::GameObject::Create("ScratchCardOffer").AddComponent<ScratchCardOffer>();
    PlaceDebugLoaders();
    BlackjackRetention::PlaceInEveryScene();
}

namespace {

void BuildLobby() {
    BuildProductObjects();
}

void BuildTable() {
    BuildProductObjects();
    blackjack::BuildTableScene();
    // Comes after BuildTableScene, because the bonus time and the indicator are placed on a screen
    // that must already exist.
    BlackjackRetention::PlaceAtTable();
}

}  // namespace

void Register() {
    RegisterWindowTemplates();
    AdsWrapperHooks& hooks = AdsWrapperHooks::Current();
    // The hooks look for the table each time they are called, so they can be set here before a
    // table has been built.
    hooks.blackjackTableExists = [] { return Blackjack::Instance() != nullptr; };
    hooks.blackjackHandInProgress = [] { return Blackjack::isPlaying(); };
    hooks.applyBlackjackVideoBonus = [] {
        // Without a table the video bonus is dropped with no effect.
        if (Blackjack* table = Blackjack::Instance()) table->ApplyBonus();
    };
    RegisterDailyGoalsWindow();
    ConnectBlackjackClubPoints();
    blackjack::RegisterTournamentWin();
    RegisterHappyHourPopup();
    RegisterSecretGiftWindows();
    BlackjackRetention::Install();
    engine::SceneManager::RegisterScene(kLobby, BuildLobby);
    engine::SceneManager::RegisterScene(kTable, BuildTable);
    SceneChecker::SetSceneType(kTable, SceneChecker::SceneType::gameplay);
}

}  // namespace zentorra::BlackjackScenes
