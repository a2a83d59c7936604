/*
 * Registers windows separately from placing scene objects, so a scene can place just the pieces it
 * needs. Each placed object carries a single component that does the work.
 */
#include "progression/RetentionPlacement.h"

#include "engine/core/GameObject.h"
#include "progression/bonuses/BonusCollectPopUp.h"
#include "progression/vip/VipRecognition.h"

namespace zentorra {

void RegisterRetentionWindows() {
    RegisterBonusCollectPopUp();
    RegisterVipRecognitionWindows();
}

void PlaceVipRecognition() {
    engine::GameObject::Create("VipRecognitionFriday").AddComponent<VipRecognitionFriday>();
    engine::GameObject::Create("VipRecognitionFeedback").AddComponent<VipRecognitionFeedback>();
}

void PlaceLoginCheck() {
    engine::GameObject::Create("LoginManager").AddComponent<LoginManager>();
}

}  // namespace zentorra
