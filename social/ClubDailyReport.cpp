/*
 * Decides when the daily club report is due, opens it and fills it with the club's standing and
 * its ranked members. The data-ready notification starts a club sync; its callback checks that a
 * ranking exists and that the report is due, then queues the window or activates it directly.
 * Enabling the window creates the member plates once, refreshes their contents and swaps the
 * loading screen for the main one. ClubManager holds the club data that both sides read, so the
 * sync has to come before the display. A small receipt component at the end logs its values and
 * switches itself off.
 */
#include "social/ClubDailyReport.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/App.h"
#include "app/CompanyDevices.h"
#include "app/core/NotificationCenter.h"
#include "app/core/NotificationNames.h"
#include "app/player/Player.h"
#include "engine/core/Find.h"
#include "engine/core/Templates.h"
#include "engine/log/Log.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "social/AvatarManager.h"
#include "social/ClubGates.h"
#include "social/ClubManager.h"
#include "social/ClubText.h"
#include "social/UIClubPlate.h"
#include "ui/AbstractWindowsManager.h"

namespace zentorra {
namespace {

// A missing device registry counts as not registered.
bool RegisteredDevice() {
    CompanyDevices* devices = CompanyDevices::Instance();
    return devices != nullptr && devices->CompanyDevice();
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

// The awards gate applies to everyone, registered devices included. Past it, a newcomer gets no
// report even after a rollover, and an established player gets none without one, unless the device
// is registered.
bool UIClubsDailyReport::Due() {
    if (!ClubGates::AwardsUnlocked()) return false;
    return (!ClubManager::IsClubsNewcomer() && ClubManager::hasRolledOver()) || RegisteredDevice();
}

// Without a ranking the window closes itself again. With one but no reason to report, it returns
// early and leaves both screens as they were; otherwise it fills the plates and shows the main
// screen.
void UIClubsDailyReport::OnEnable() {
    const std::vector<ClubMember>* members = ClubManager::rankedClubUsers();
    if (members == nullptr) {
        gameObject().SetActive(false);
        return;
    }
    // The opposite of the second half of Due, repeated because the window can be enabled by other
    // routes than the manager. The awards gate is not checked here.
    if ((ClubManager::IsClubsNewcomer() || !ClubManager::hasRolledOver()) && !RegisteredDevice()) {
        return;
    }
    // Plates are made on the first display and reused afterwards. The number is capped at
    // kMaxPlates: 7 members give 7 plates, 25 give 10.
    if (plateList_.empty() && Grid) {
        const std::size_t count = std::min(members->size(), kMaxPlates);
        engine::log::Info(fmt::format("Creating {} plates", count));
        for (std::size_t i = 0; i < count; ++i) {
            engine::GameObject* plate =
                engine::Instantiate(UIClubPlate::kTemplate, &Grid->gameObject());
            if (plate == nullptr) break;
            plate->SetActive(true);
            plateList_.emplace_back(plate->GetComponent<UIClubPlate>());
        }
    }
    // The texts are filled before the loading screen gives way, so the main screen does not appear
    // with old contents.
    RefreshDisplay();
    SetActive(spinnyLoadyScreen, false);
    SetActive(mainScreen, true);
}

void UIClubsDailyReport::RefreshDisplay() {
    // The name is optional; without one the label becomes empty.
    if (clubName) clubName->SetText(clubtext::EscapeTags(ClubManager::clubName().value_or("")));
    if (clubPoints) clubPoints->SetText(clubtext::Grouped(ClubManager::clubScore()));
    SetClubRank();
    const std::vector<ClubMember>* members = ClubManager::rankedClubUsers();
    if (members == nullptr) return;
    const AvatarManager* avatars = AvatarManager::Instance();
    const Player* player = App::Player();
    // Bounded by both lists, because the plates are kept between displays while the number of
    // members may have changed since.
    for (std::size_t i = 0; i < plateList_.size() && i < members->size(); ++i) {
        UIClubPlate* plate = plateList_[i].Get();
        if (plate == nullptr) continue;
        const ClubMember& member = (*members)[i];
        // The player's own row takes avatar and name from the local profile, so a change made on
        // this device shows even if the club's record still has the old one. Without a player it
        // falls back to the record.
        const std::int32_t avatar =
            member.me && player != nullptr ? player->Properties().profile_avatar_id : member.avatar;
        // Indices go through the avatar list, which leaves out "bigstar" and knows its bounds.
        const std::string sprite = avatar == AvatarManager::kFacebookIndex
                                       ? AvatarManager::kFacebookSprite
                                   : avatars != nullptr ? avatars->GetSpriteFromIndex(avatar)
                                                        : std::string();
        const std::string name =
            member.me && player != nullptr ? player->Properties().profile_name() : member.name;
        // The ranking is taken to be in order, so the position gives the place: index 0 is shown
        // as 1.
        plate->SetParams(sprite, static_cast<std::int32_t>(i + 1), -1, member.contribution, name,
                         member.vip, member.fbid);
    }
    if (Grid) Grid->Reposition();
}

void UIClubsDailyReport::SetClubRank() {
    const std::int32_t rank = ClubManager::clubRank();
    if (clubRank) clubRank->SetText(std::to_string(rank) + clubtext::GetOrdinal(rank));
}

// The loading state is set before the popup goes active, because an OnEnable run by that
// activation switches the two screens the other way.
void UIClubsDailyReport::showScreen() {
    SetActive(mainScreen, false);
    SetActive(spinnyLoadyScreen, true);
    SetActive(clubsReportPopup, true);
}

void ClubDailyReportManager::Awake() {
    ObserveNotification(*this, notification::OnDataReady, &ClubDailyReportManager::OnDataReady);
}

void ClubDailyReportManager::OnDataReady() {
    // The sync may answer after this object is gone, so the callback holds a Ref and checks it
    // instead of capturing this.
    const engine::Ref<ClubDailyReportManager> self(this);
    ClubManager::sync(
        [self](bool success) {
            if (ClubDailyReportManager* manager = self.Get()) manager->onSyncCallback(success);
        },
        {}, true);
}

// The presence of a ranking decides, not the success flag: a failed sync with a ranking still on
// hand goes on to the due check. Without a ranking, only a sync reported as successful is logged
// as an error.
void ClubDailyReportManager::onSyncCallback(bool success) {
    if (ClubManager::rankedClubUsers() == nullptr) {
        if (success) {
            engine::log::Error(
                "ClubManager.rankedClubUsers was null but onSyncCallback was deemed successful.");
        }
        return;
    }
    if (UIClubsDailyReport::Due()) ShowClubsDailyReport();
}

void ClubDailyReportManager::ShowClubsDailyReport() {
    // The search includes inactive objects, since the report is normally closed when it is looked
    // for.
    UIClubsDailyReport* report = engine::FindObjectOfType<UIClubsDailyReport>(true);
    if (report == nullptr) return;
    if (AbstractWindowsManager* queue = AbstractWindowsManager::Instance()) {
        queue->AddToQueue(report->gameObject(), UIClubsDailyReport::kPriority);
    } else {
        report->gameObject().SetActive(true);
    }
}

void ClubsReceipt::OnEnable() {
    const char* condition = ContributionConditionName(contributionCondition);
    // An unnamed condition is logged as "?", because fmt does not accept a null C string.
    engine::log::Error(fmt::format("CLUBS RECEIPT - {} {}", contributionAmount,
                                   condition != nullptr ? condition : "?"));
    engine::log::Error("CLUBS RECEIPT DONE");
    gameObject().SetActive(false);
}

}  // namespace zentorra
