/*
 * Drives small screens by reacting to engine events, plugin callbacks and the invite result. The
 * connect button follows the task the Facebook plugin offers, the invite popup closes through its
 * subscription to SocialReceipt, and the share opener waits for a notification and then records
 * its decision in the prefs. The profile prompt only leaves a prefs key, which the club screen
 * consumes.
 */
#include "social/SocialScreens.h"

#include <fmt/format.h>

#include "app/App.h"
#include "app/core/NotificationCenter.h"
#include "app/core/NotificationNames.h"
#include "app/player/Player.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/UILabel.h"
#include "social/ClubManager.h"
#include "social/ClubText.h"
#include "social/FacebookPlugin.h"
#include "social/SocialReceipt.h"
#include "store/PackagesManager.h"
#include "ui/AbstractWindowsManager.h"

namespace zentorra {

void ConnectToFacebook::OnEnable() {
    HideUnlessLogin();
}

void ConnectToFacebook::OnApplicationPause(bool) {
    HideUnlessLogin();
}

// Hides only; nothing in this class shows the button again.
void ConnectToFacebook::HideUnlessLogin() {
    if (FacebookPlugin::AvailableTask() != FacebookPlugin::TASK_LOGIN)
        gameObject().SetActive(false);
}

void ConnectToFacebook::OnClick() {
    if (FacebookPlugin::AvailableTask() != FacebookPlugin::TASK_LOGIN) return;
    // On the phone the network's login screen pauses the game, and the resume hides the button;
    // the end of the login does the same where no pause comes.
    FacebookPlugin::PerformTask(
        [self = engine::Ref<ConnectToFacebook>(this)](const std::string&, const std::string&) {
            // The login may end after the button is gone, so the callback keeps a Ref and tests
            // it.
            if (self) self->HideUnlessLogin();
        });
}

std::string FacebookLoginPopup::RewardText() {
    const auto package = PackagesManager::GetPackageByIndex(PackagesManager::CREDITS, 0);
    const std::int64_t total =
        package ? MakePurchaseModel(*package).Amount().ToInt64().value_or(0) : 0;
    // Integer division drops the half credit: a total of 5001 becomes "+2,500", and a missing
    // package gives "+0".
    return fmt::format("+{}", clubtext::Grouped(total / 2));
}

void FacebookLoginPopup::OnEnable() {
    if (creditsAmountLabel) creditsAmountLabel->SetText(RewardText());
}

void FacebookLoginPopup::Close() {
    gameObject().SetActive(false);
}

void UpdateProfilePopup::Awake() {
    // UIClub::onSyncCallback tests only whether this key exists, then deletes it.
    engine::Prefs::Current().SetString(ClubManager::kChangeProfileKey, "");
}

void InviteGroupPopup::Awake() {
    const engine::Ref<InviteGroupPopup> self(this);
    // Subscribed from Awake to OnDestroy, so the popup still listens while it is inactive.
    subscription_ = SocialReceipt::InviteSucceeded().Add([self] {
        if (InviteGroupPopup* popup = self.Get()) popup->HandleSocialReceiptInviteSucceeded();
    });
    subscribed_ = true;
}

void InviteGroupPopup::OnDestroy() {
    // The flag keeps a popup that never woke from removing an id it never received.
    if (subscribed_) SocialReceipt::InviteSucceeded().Remove(subscription_);
}

void InviteGroupPopup::Activate() {
    if (AbstractWindowsManager* queue = AbstractWindowsManager::Instance()) {
        queue->AddToQueue(gameObject());
    } else {
        gameObject().SetActive(true);
    }
}

void InviteGroupPopup::HandleSocialReceiptInviteSucceeded() {
    gameObject().SetActive(false);
}

void ViralPopupPopper::Awake() {
    Answers("CheckVirals", &ViralPopupPopper::CheckVirals);
    ObserveNotification(*this, notification::OnDataReady, &ViralPopupPopper::OnDataReady);
}

void ViralPopupPopper::OnDataReady() {
    // A repeated notification restarts the 5 s wait instead of queueing a second check.
    CancelInvoke("CheckVirals");
    Invoke("CheckVirals", &ViralPopupPopper::CheckVirals, 5.0);
}

void ViralPopupPopper::CheckVirals() {
    const Player* player = App::Player();
    engine::Prefs& prefs = engine::Prefs::Current();
    // A failing condition leaves the prefs untouched, so a later notification can still pass; once
    // the shown count is stored as 1, it blocks further passes.
    if (player == nullptr || player->level < 4 || !FacebookPlugin::CanShareDialog() ||
        prefs.GetInt(kTimesShownKey) > 0) {
        return;
    }
    opened_ = true;
    prefs.SetInt(kLevelShownKey, player->level);
    prefs.SetInt(kTimesShownKey, 1);
    prefs.Flush();
}

}  // namespace zentorra
