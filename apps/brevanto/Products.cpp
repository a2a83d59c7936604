#include "apps/brevanto/Products.h"

#include "ads/AdsInstall.h"
#include "app/ApplicationObject.h"
#include "appui/screens/WindowTemplates.h"
#include "blackjack/BlackjackScenes.h"
#include "engine/scene/SceneManager.h"
#include "progression/bonuses/BonusCollectPopUp.h"
#include "progression/bonuses/HappyHourPopup.h"
#include "progression/features/FeatureLocker.h"
#include "progression/goals/DailyGoalsWindow.h"
#include "progression/vip/ScratchCard.h"
#include "progression/vip/VipBars.h"
#include "progression/vip/VipRecognition.h"
#include "ui/Monolith.h"

namespace zentorra {
namespace {

void BuildSlotsLobby() {
    CreateApplicationObject<App>();
    BuildAdsObjects();
    Monolith::Instance();
    AddFeatureLocker(engine::GameObject::Create("FeatureLocker"), "data/features/GameLobby.json");
    engine::GameObject::Create("LoginManager").AddComponent<LoginManager>();
    engine::GameObject::Create("ScratchCardOffer").AddComponent<ScratchCardOffer>();
    engine::GameObject::Create("VipRecognitionFriday").AddComponent<VipRecognitionFriday>();
    engine::GameObject::Create("VipRecognitionFeedback").AddComponent<VipRecognitionFeedback>();
}

void RegisterSlotsScenes() {
    RegisterWindowTemplates();
    RegisterDailyGoalsWindow();
    RegisterHappyHourPopup();
    RegisterBonusCollectPopUp();
    RegisterScratchCard();
    RegisterVipStatusWindow();
    RegisterVipRecognitionWindows();
    engine::SceneManager::RegisterScene(SlotsScenes::kLobby, BuildSlotsLobby);
}

}  // namespace

const std::map<std::string, Product>& ProductNames() {
    static const std::map<std::string, Product> names = {{"slots", Product::Slots},
                                                         {"blackjack", Product::Blackjack}};
    return names;
}

void RegisterProductScenes(Product product) {
    switch (product) {
        case Product::Slots:
            RegisterSlotsScenes();
            return;
        case Product::Blackjack:
            BlackjackScenes::Register();
            return;
    }
}

}  // namespace zentorra
