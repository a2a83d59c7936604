/*
 * Ties each product's scenes to the functions that build them, so the choice made on the command
 * line decides what the scene manager can load. For slots, the hooks and window templates are
 * registered once, then the scenes; the lobby and machine builders both lay down the same shared
 * objects before adding their own. Blackjack takes its shared objects from BlackjackScenes and
 * adds the game lobby put together here. Registration has to come before the first scene is
 * loaded.
 */
#include "apps/brevanto/Products.h"

#include "ads/AdsInstall.h"
#include "app/ApplicationObject.h"
#include "app/player/AdsWrapper.h"
#include "app/player/PlayerScore.h"
#include "app/scenes/DebugLoaders.h"
#include "appui/screens/AppSceneObjects.h"
#include "appui/screens/WindowTemplates.h"
#include "blackjack/BlackjackRetention.h"
#include "blackjack/BlackjackScenes.h"
#include "blackjack/TableServicesInstall.h"
#include "engine/scene/SceneManager.h"
#include "lobby/LobbyScenes.h"
#include "lobby/SlotsApp.h"
#include "lobby/settings/SettingsWindowTemplate.h"
#include "progression/RetentionPlacement.h"
#include "progression/bonuses/HappyHourPopup.h"
#include "progression/features/FeatureLocker.h"
#include "progression/goals/DailyGoalsWindow.h"
#include "progression/vip/ScratchCard.h"
#include "slots/screen/ButtonAutoSpin.h"
#include "slots/screen/StandInFeatures.h"
#include "store/screen/StoreVipWindows.h"
#include "ui/Monolith.h"
#include "ui/SlotsSoundsTemplate.h"
#include "ui/text/LanguageChoice.h"
#include "ui/text/Localization.h"

namespace zentorra {
namespace {

// What each of the product's scenes holds: the application object, the app's own screens, the
// advert objects, the window system, the texts and the feature locker.
void BuildProductObjects() {
    // Called by both the lobby and the machine builder, so these steps run again whenever either
    // scene is built.
    CreateApplicationObject<SlotsApp>("Brevanto");
    PlaceAppSceneObjects();
    BuildAdsObjects();
    // The returned instance is not needed; asking for it is what brings the window system up.
    Monolith::Instance();
    auto& texts = engine::GameObject::Create("Localization");
    // Kept inactive while it is put together, so that its components wake only once the language
    // tables are assigned and both are in place. On an active object, Localization could wake with
    // no languages.
    texts.SetActive(false);
    texts.AddComponent<Localization>().languages = Localization::PackedTables({"en"});
    texts.AddComponent<SetLanguageFromOS>();
    texts.SetActive(true);
    AddFeatureLocker(engine::GameObject::Create("FeatureLocker"), "data/features/GameLobby.json");
    engine::GameObject::Create("ScratchCardOffer").AddComponent<ScratchCardOffer>();
    PlaceVipRecognition();
    PlaceSoundSettings();
    PlaceDebugLoaders();
    engine::GameObject::Create("PlayerScore").AddComponent<PlayerScore>();
}

// The login bonus is offered on arriving in the lobby, not inside a machine.
void BuildSlotsLobby() {
    BuildProductObjects();
    PlaceLoginCheck();
    PlaceSlotsSounds();
    LobbyScenes::BuildSlotLobby();
}

void BuildMachine() {
    BuildProductObjects();
    LobbyScenes::BuildMachineScene();
}

void RegisterSlotsScenes() {
    // An in-game interstitial stops a running auto-spin.
    AdsWrapperHooks::Current().cancelAutoSpin = [] {
        // The button is looked up when the advert starts, not when the hook is set, because the
        // hook outlives the scenes. With no such button around, nothing happens.
        if (ButtonAutoSpin* autoSpin = ButtonAutoSpin::Instance()) autoSpin->CancelAutoSpin();
    };
    RegisterWindowTemplates();
    RegisterDailyGoalsWindow();
    RegisterHappyHourPopup();
    RegisterRetentionWindows();
    InstallStoreVipWindows();
    RegisterSettingsWindow();
    // Order matters: the start-up loads scene 0, and the first scene registered must carry the
    // application object, which the lobby's builder creates.
    engine::SceneManager::RegisterScene(LobbyScenes::kMainMenu, BuildSlotsLobby);
    engine::SceneManager::RegisterScene(LobbyScenes::kMachineScene, BuildMachine);
    engine::SceneManager::RegisterScene(kStairwayMiniGameScene, BuildStairwayMiniGameScene);
    SlotsApp::RegisterSceneTypes();
}

// The blackjack product's game lobby: the table, the table's tournaments, and the store.
void BuildBlackjackLobby() {
    // The qualified call picks the blackjack objects, not the slots function of the same name
    // above.
    BlackjackScenes::BuildProductObjects();
    LobbyScenes::BuildGameLobby({{"BlackjackTable", "BLACKJACK"},
                                 {"BlackjackTable-tournaments", "TOURNAMENTS"},
                                 {"Credits-buy", "BUY CREDITS"}});
    BlackjackRetention::PlaceInLobby();
}

void RegisterBlackjackScenes() {
    BlackjackScenes::Register();
    blackjack::InstallTableServices();
    InstallStoreVipWindows();
    engine::SceneManager::RegisterScene(BlackjackScenes::kLobby, BuildBlackjackLobby);
}

}  // namespace

// Built on the first call and kept for the program's life, so the reference stays valid. The map
// sorts by name, so a listing gives blackjack before slots.
const std::map<std::string, Product>& ProductNames() {
    static const std::map<std::string, Product> names = {{"slots", Product::Slots},
                                                         {"blackjack", Product::Blackjack}};
    return names;
}

// There is no default case, so a compiler can warn when a new product is left out.
void RegisterProductScenes(Product product) {
    switch (product) {
        case Product::Slots:
            RegisterSlotsScenes();
            return;
        case Product::Blackjack:
            RegisterBlackjackScenes();
            return;
    }
}

}  // namespace zentorra
