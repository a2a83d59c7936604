/*
 * Picks which panels of the club button show, from the outcome of each club reply. Update waits
 * for the data-ready notification, then starts a sync at once and another every 300 seconds,
 * handing itself to ClubManager. The outcome arrives in callback, which shows the no-clubs panel
 * or goes on to ShowSuccess for the rewards panels and the two captions.
 */
#include "social/UIClubButton.h"

#include <fmt/format.h>

#include "app/core/NotificationCenter.h"
#include "app/core/NotificationNames.h"
#include "app/scenes/SceneSwitch.h"
#include "engine/loop/Time.h"
#include "engine/ui/UILabel.h"
#include "social/ClubManager.h"

namespace zentorra {
namespace {

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// A place not known yet (no club reply, or none in it) hides its caption rather than show it bare.
void ShowPlace(const engine::Ref<engine::ui::UILabel>& label, std::string_view prefix,
               std::int32_t place) {
    if (!label) return;
    label->gameObject().SetActive(place != 0);
    if (place != 0) label->SetText(fmt::format("{}{}", prefix, place));
}

}  // namespace

void UIClubButton::Awake() {
    ObserveNotification(*this, notification::OnDataReady, &UIClubButton::OnDataReady);
    // Puts the panels in the failed state until the first reply arrives.
    callback(false, false);
}

void UIClubButton::OnDataReady() {
    dataReady_ = true;
}

void UIClubButton::Update() {
    if (!dataReady_) return;
    const double now = engine::Time::unscaledTime();
    if (synced_ && now - lastSync_ < kRefreshSeconds) return;
    // Both are set before the sync starts, so a failed or unanswered one is tried again after the
    // full interval and not on the next frame.
    synced_ = true;
    lastSync_ = now;
    ClubManager::sync({}, engine::Ref<UIClubButton>(this), false);
}

void UIClubButton::callback(bool success, bool rewards) {
    // Without a no-clubs panel to show, a failure is drawn like a success with no rewards, so the
    // captions still get refreshed.
    if (success || !NoClubsAvailableStuff) {
        ShowSuccess(success && rewards);
        return;
    }
    SetActive(NoClubsAvailableStuff, true);
    SetActive(RewardsAvailableStuff, false);
    SetActive(NoRewardsAvailableStuff, false);
}

void UIClubButton::ShowSuccess(bool rewards) {
    SetActive(NoClubsAvailableStuff, false);
    SetActive(RewardsAvailableStuff, rewards);
    if (!keepClubInfoShown) SetActive(NoRewardsAvailableStuff, !rewards);
    ShowPlace(mvpLabel, "MVP: ", ClubManager::clubUserRank());
    ShowPlace(clubLabel, "Club Rank: ", ClubManager::clubRank());
}

void UIClubButton::OnClick() {
    SwitchScene(kClubsScene);
}

}  // namespace zentorra
