/*
 * Turns a level check, new codes and the result of an import into windows, opened through the
 * current ProgressHooks. Awake registers the handlers under the names that the notifications and
 * the delayed call use, so it has to run before either arrives. Import results reach the handlers
 * after AddObserverImport has subscribed.
 */
#include "appui/progress/SaveGameManager.h"

#include "app/App.h"
#include "app/core/NotificationCenter.h"
#include "app/player/Player.h"
#include "appui/progress/ProgressHooks.h"
#include "engine/log/Log.h"

namespace zentorra {

void SaveGameManager::Awake() {
    Answers(std::string(notification::OnServerImportResponded.Text()),
            &SaveGameManager::OnServerImportResponded);
    Answers(std::string(notification::OnServerImportFailed.Text()),
            &SaveGameManager::OnServerImportFailed);
    Answers("onInvokeShowSaveProgressPopup", &SaveGameManager::onInvokeShowSaveProgressPopup);
    engine::DontDestroyOnLoad(gameObject());
}

void SaveGameManager::AddObserverImport() {
    // The flag is set after both subscriptions, so a call made while there is no default centre
    // leaves it false and a later call can still subscribe.
    if (observerImport) return;
    NotificationCenter* center = NotificationCenter::DefaultCenter();
    if (center == nullptr) return;
    center->AddObserver(Self(), notification::OnServerImportFailed);
    center->AddObserver(Self(), notification::OnServerImportResponded);
    observerImport = true;
}

void SaveGameManager::showSaveProgressAdvice() {
    const Player* player = App::Player();
    // An equality test: levels 29 and 31 both schedule nothing.
    if (player == nullptr || player->level != 30) return;
    Invoke("onInvokeShowSaveProgressPopup", kAdviceDelaySeconds);
}

void SaveGameManager::onInvokeShowSaveProgressPopup() {
    // Set before queueing, so a window reading showsNewInformation as it opens finds this
    // request's value.
    showsNewInformation_ = false;
    ProgressHooks::Current().queueWindow("SaveProgressPopUp", kAdvicePriority);
}

void SaveGameManager::showNewProgressInfo() {
    showsNewInformation_ = true;
    ProgressHooks::Current().queueWindow("SaveProgressPopUp", kNewInfoPriority);
}

void SaveGameManager::OnServerImportResponded(const Notification& /*notification*/) {
    engine::log::Info("OnServerResponded: RestoreProgressPopUp");
    ProgressHooks::Current().queueWindow("SuccessProgressPopup", kSuccessPriority);
}

void SaveGameManager::OnServerImportFailed() {
    engine::log::Info("RestoreProgressPopUp OnServerFailed");
    ProgressHooks::Current().showErrorPopup(Localize("error_restore_title"),
                                            Localize("error_restore_message"));
}

}  // namespace zentorra
