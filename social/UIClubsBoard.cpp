/*
 * Shows the ranked club members with a countdown to the end of the chosen period. MakePlates
 * creates the rows once, and RefreshDisplay then refills them, stores the chosen unit and works
 * out refreshDate_, from which RefreshTimeLeft draws the countdown. Enabling the board, pressing a
 * period button and a leaderboard notification all lead to RefreshDisplay. Update retries the rows
 * while there are none and keeps the countdown moving.
 */
#include "social/UIClubsBoard.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>

#include "app/App.h"
#include "app/DateTimeCheat.h"
#include "app/core/NotificationCenter.h"
#include "app/core/NotificationNames.h"
#include "app/player/Player.h"
#include "app/tracking/Events.h"
#include "app/tracking/TrackerManager.h"
#include "engine/core/Templates.h"
#include "engine/log/Log.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "social/AvatarManager.h"
#include "social/ClubManager.h"
#include "social/ClubText.h"
#include "social/LeaderboardLogic.h"
#include "social/UIClubPlate.h"

namespace zentorra {
namespace {

// Changes only the alpha and keeps the label's own colour.
void SetAlpha(const engine::Ref<engine::ui::UILabel>& label, float alpha) {
    if (!label) return;
    auto color = label->color();
    color.a = alpha;
    label->SetColor(color);
}

}  // namespace

void UIClubsBoard::Awake() {
    ObserveNotification(*this, notification::OnLeaderboardLogicUpdate,
                        &UIClubsBoard::OnLeaderboardLogicUpdate);
}

void UIClubsBoard::OnEnable() {
    // The rows outlive a disable, so enabling the board again refills them instead of making a
    // second set.
    if (plateList_.empty()) MakePlates();
    RefreshDisplay(currentTimeUnit_);
}

bool UIClubsBoard::MakePlates() {
    const std::vector<ClubMember>* members = ClubManager::rankedClubUsers();
    // Returning false leaves plateList_ empty, which is what makes Update try again later.
    if (members == nullptr || members->empty() || !Grid) return false;
    engine::log::Info(fmt::format("Creating {} plates", members->size()));
    for (std::size_t i = 0; i < members->size(); ++i) {
        engine::GameObject* plate =
            engine::Instantiate(UIClubPlate::kTemplate, &Grid->gameObject());
        if (plate == nullptr) break;
        plate->SetActive(true);
        // Added even when the component is missing, so that index i in plateList_ keeps matching
        // member i; RefreshDisplay skips the null entry.
        plateList_.emplace_back(plate->GetComponent<UIClubPlate>());
    }
    return true;
}

void UIClubsBoard::RefreshDisplay(E_TIME_UNIT timeUnit) {
    currentTimeUnit_ = timeUnit;
    const engine::DateTime now = DateTimeCheat::UtcNow();
    switch (timeUnit) {
        case E_TIME_UNIT::HOURLY:
            // The next full hour: at 14:25 this is midnight plus 15 hours, 15:00. At 23:10 it is
            // midnight plus 24 hours, the start of the next day.
            refreshDate_ = now.Date() + std::chrono::hours(now.Hour() + 1);
            break;
        case E_TIME_UNIT::DAILY:
            refreshDate_ = now.Date().AddDays(1);
            break;
        case E_TIME_UNIT::WEEKLY:
            // Counts the days left in the leaderboard week: with currentDay at 2, the period ends
            // at the midnight five days after today's.
            refreshDate_ = now.Date().AddDays(7 - LeaderboardLogic::currentDay());
            break;
    }
    RefreshTimeLeft();

    if (playerRank) {
        playerRank->SetText(
            clubtext::PlaceLine(ClubManager::clubUserRank(), ClubManager::clubUserContribution()));
    }
    AvatarManager* avatars = AvatarManager::Instance();
    const std::string playerSprite = avatars != nullptr ? avatars->PlayerAvatar() : std::string();
    if (playerAvatarSprite) playerAvatarSprite->SetSpriteName(playerSprite);

    const std::vector<ClubMember>* members = ClubManager::rankedClubUsers();
    if (members == nullptr) return;
    const Player* player = App::Player();
    // Bounded by both counts, because the rows are made once while the member list can have a
    // different length at a later refresh.
    for (std::size_t i = 0; i < plateList_.size() && i < members->size(); ++i) {
        UIClubPlate* plate = plateList_[i].Get();
        if (plate == nullptr) continue;
        const ClubMember& member = (*members)[i];
        const bool me = member.me;
        // The player's own row takes its avatar and name from the local profile, so a change made
        // on this device shows without waiting for a club reply. Other rows use the member record.
        const std::int32_t avatar =
            me && avatars != nullptr ? avatars->GetIndexFromSprite(playerSprite) : member.avatar;
        const std::string name =
            me && player != nullptr ? player->Properties().profile_name() : member.name;
        // The place is the position in the ranked list, counted from 1. The level of -1 hides the
        // level caption.
        plate->SetParams(avatar, static_cast<std::int32_t>(i + 1), -1, member.contribution, name,
                         member.vip, member.fbid);
    }
    // Laid out last, once SetParams has given the rows the names that carry their rank.
    if (Grid) Grid->Reposition();
}

void UIClubsBoard::RefreshTimeLeft() {
    const auto left =
        std::chrono::floor<std::chrono::seconds>(refreshDate_ - DateTimeCheat::UtcNow());
    if (left.count() <= 0) {
        // The boards' own update refreshes this board; with the boards off nothing would, so
        // the date is worked out again here rather than forcing an update every 30 frames.
        if (!LeaderboardLogic::Update(true)) RefreshDisplay(currentTimeUnit_);
        return;
    }
    const auto total = left.count();
    if (timeLeft) {
        // Days, hours, minutes and seconds: 93784 seconds gives 1:02:03:04.
        timeLeft->SetText(fmt::format("{}:{:02}:{:02}:{:02}", total / 86400, (total / 3600) % 24,
                                      (total / 60) % 60, total % 60));
    }
}

void UIClubsBoard::Update() {
    // The countdown shows whole seconds, so the work is done on one frame in 30. The counter
    // starts at 1, which makes the first pass come after 29 frames.
    if (++currentFrame_ < kFrameSkipper) return;
    currentFrame_ = 0;
    // Shown before any club reply: the rows come once the sync has answered.
    if (plateList_.empty() && MakePlates()) RefreshDisplay(currentTimeUnit_);
    RefreshTimeLeft();
}

void UIClubsBoard::Press(E_TIME_UNIT unit) {
    // Points at the Ref members instead of copying them; the table lives only for this call.
    const std::pair<E_TIME_UNIT, const engine::Ref<engine::GameObject>*> overlays[] = {
        {E_TIME_UNIT::HOURLY, &hourlyOverlay},
        {E_TIME_UNIT::DAILY, &dailyOverlay},
        {E_TIME_UNIT::WEEKLY, &weeklyOverlay}};
    for (const auto& [which, overlay] : overlays) {
        // The overlay covers the periods that are not chosen, so the chosen one's is switched off.
        if (*overlay) (*overlay)->SetActive(which != unit);
    }
    SetAlpha(hourlyLabel, unit == E_TIME_UNIT::HOURLY ? 1.0F : 0.5F);
    SetAlpha(dailyLabel, unit == E_TIME_UNIT::DAILY ? 1.0F : 0.5F);
    SetAlpha(weeklyLabel, unit == E_TIME_UNIT::WEEKLY ? 1.0F : 0.5F);
    // Also stores the unit as the current one, so later refreshes from Update and the notification
    // stay on the pressed period.
    RefreshDisplay(unit);
}

void UIClubsBoard::PressHourly() {
    Press(E_TIME_UNIT::HOURLY);
}
void UIClubsBoard::PressDaily() {
    Press(E_TIME_UNIT::DAILY);
}
void UIClubsBoard::PressWeekly() {
    Press(E_TIME_UNIT::WEEKLY);
}

void UIClubsBoard::OnLeaderboardLogicUpdate() {
    RefreshDisplay(currentTimeUnit_);
}

void UIClubsBoard::OnDisable() {
    // Closing is reported each time the board is disabled, provided a tracker exists.
    if (TrackerManager* tracker = App::Tracker()) {
        tracker->track(Events::LEADERBOARDS_CLOSED, "ClosedLeaderboards", "");
    }
}

}  // namespace zentorra
