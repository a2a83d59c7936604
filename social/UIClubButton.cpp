#include "social/UIClubButton.h"

#include <fmt/format.h>

#include "app/core/NotificationCenter.h"
#include "app/core/NotificationNames.h"
#include "engine/loop/Time.h"
#include "engine/ui/UILabel.h"
#include "social/ClubManager.h"
#include "ui/SceneSwitch.h"

namespace zentorra {
namespace {

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

std::string Place(std::string_view prefix, std::int32_t place) {
    return place != 0 ? fmt::format("{}{}", prefix, place) : std::string(prefix);
}

}  // namespace

void UIClubButton::Awake() {
    ObserveNotification(*this, notification::OnDataReady, &UIClubButton::OnDataReady);
    callback(false, false);
}

void UIClubButton::OnDataReady() {
    dataReady_ = true;
}

void UIClubButton::Update() {
    if (!dataReady_) return;
    const double now = engine::Time::unscaledTime();
    if (synced_ && now - lastSync_ < kRefreshSeconds) return;
    synced_ = true;
    lastSync_ = now;
    ClubManager::sync({}, engine::Ref<UIClubButton>(this), false);
}

void UIClubButton::callback(bool success, bool rewards) {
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
    if (mvpLabel) mvpLabel->SetText(Place("MVP: ", ClubManager::clubUserRank()));
    if (clubLabel) clubLabel->SetText(Place("Club Rank: ", ClubManager::clubRank()));
}

void UIClubButton::OnClick() {
    SwitchScene(kClubsScene);
}

}  // namespace zentorra
