/*
 * Each filter compares its settings with the platform, scene, level or purchase state and sets an
 * object active or inactive. The filters do not call one another, and several leave the object
 * untouched when their condition does not hold. Those that need the player do nothing while there
 * is none.
 */
#include "ui/VisibilityFilters.h"

#include <algorithm>

#include "app/App.h"
#include "app/core/NotificationCenter.h"
#include "app/player/AdsWrapper.h"
#include "app/player/Player.h"

namespace zentorra {

void DisableObjectOnPlatform::OnEnable() {
    if (std::ranges::find(platformsToDisable, kBuildPlatform) != platformsToDisable.end()) {
        gameObject().SetActive(setToValue);
    }
}

void DisableOnAwake::Awake() {
    if (doWhen == kOnAwake) gameObject().SetActive(false);
}

void DisableOnAwake::Start() {
    if (doWhen == kOnStart) gameObject().SetActive(false);
}

void HideBasedOnPlayerLevel::Start() {
    const Player* player = App::Player();
    if (player == nullptr) return;
    // Both limits are still visible levels: with 2 and 9999, level 1 is hidden while 2 and 9999
    // stay.
    if (player->level < hideIfBelowLevel || player->level > hideIfAboveLevel) {
        gameObject().SetActive(false);
    }
}

void HideByPlatform::OnEnable() {
    if (hideOnAndroid) gameObject().SetActive(false);
}

void HideGameObjectBasedOnScene::OnEnable() {
    // In any other scene the object keeps the state it has.
    if (LoadedSceneName() == SceneName(scene)) gameObject().SetActive(showInstead);
}

void HideIfNotDEV::Start() {
    gameObject().SetActive(false);
}

void HideOnLevelLoadingSoon::Start() {
    ObserveNotification(*this, notification::OnLevelLoadingSoon,
                        &HideOnLevelLoadingSoon::OnLevelLoadingSoon);
}

void HideOnLevelLoadingSoon::OnLevelLoadingSoon() {
    gameObject().SetActive(false);
}

void HideOnLevelWasLoaded::OnSceneLoaded(const std::string& /*sceneName*/) {
    gameObject().SetActive(false);
}

void IfPurchaserDisable::Apply() {
    if (App::Player() == nullptr) return;
    // With enableInstead false, a purchaser gives true == false and the object is hidden; for
    // anyone else it is shown.
    gameObject().SetActive(AdsWrapper::IsPurchaser() == enableInstead);
}

void SetActiveBasedOnSceneName::OnEnable() {
    const bool here = LoadedSceneName() == sceneName;
    for (const auto& target : targets) {
        if (target) target->SetActive(here ? ifSceneSetTarget : ifNotSceneSetTarget);
    }
}

void ShowChildrenBasedOnPlayerLevel::Awake() {
    ObserveNotification(*this, notification::OnDataReady,
                        &ShowChildrenBasedOnPlayerLevel::OnDataReady);
}

void ShowChildrenBasedOnPlayerLevel::OnDataReady() {
    if (done_) return;
    // Set before the checks, so only the first notification counts, even when the level is out of
    // range.
    done_ = true;
    const Player* player = App::Player();
    // The names read the other way round: showIfBelowLevel is the highest level that shows the
    // children and showIfAboveLevel the lowest, both included.
    if (player == nullptr || player->level > showIfBelowLevel || player->level < showIfAboveLevel) {
        return;
    }
    for (engine::GameObject* child : gameObject().Children()) child->SetActive(true);
}

}  // namespace zentorra
