/*
 * Runs the club screen around a server sync. Enabling it starts the sync behind a loading view;
 * onSyncCallback receives the answer or the timeout and either shows the network error or
 * schedules ShowClub, whose UpdateInfo fills the labels from ClubManager. SetBonus picks the plate
 * for the next reward and runs again after each collect. Update polls at intervals for a changed
 * avatar, and refreshes the countdown while isWaiting_ says that no reward is ready.
 */
#include "social/UIClub.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "app/App.h"
#include "app/core/NotificationCenter.h"
#include "app/core/NotificationNames.h"
#include "app/player/Player.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UIInputField.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "social/AvatarManager.h"
#include "social/ClubBonusPlate.h"
#include "social/ClubGates.h"
#include "social/ClubManager.h"
#include "social/ClubRewards.h"
#include "social/ClubText.h"
#include "social/ClubsCountUpLabel.h"
#include "social/ProfilePictures.h"

namespace zentorra {
namespace {

using clubtext::Localized;
using clubtext::ShortNumber;

// An unset target is skipped, so callers pass their references unchecked.
void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

void SetText(const engine::Ref<engine::ui::UILabel>& label, const std::string& text) {
    if (label) label->SetText(text);
}

// Matches in any letter case, so "ClubsMain" and "clubs" both count.
bool InClubsScene() {
    std::string name = engine::SceneManager::ActiveSceneName();
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name.find("clubs") != std::string::npos;
}

std::int32_t ProfileAvatarId() {
    const Player* player = App::Player();
    return player != nullptr ? player->Properties().profile_avatar_id : 0;
}

// The Facebook index has a fixed sprite name and needs no manager; for other avatars a missing
// manager gives an empty name.
std::string SpriteOf(std::int32_t avatar) {
    if (avatar == AvatarManager::kFacebookIndex) return AvatarManager::kFacebookSprite;
    const AvatarManager* avatars = AvatarManager::Instance();
    return avatars != nullptr ? avatars->GetSpriteFromIndex(avatar) : std::string();
}

void PostStats() {
    if (NotificationCenter* center = NotificationCenter::DefaultCenter()) {
        center->PostNotification({}, notification::UpdatePlayerStats);
    }
}

}  // namespace

bool UIClub::UserIsClubsNoob() {
    return ClubManager::IsClubsNewcomer();
}
bool UIClub::UserMeetsClubRequirements() {
    return ClubGates::UserMeetsClubRequirements();
}

void UIClub::Awake() {
    Answers("ShowBackButton", &UIClub::ShowBackButton);
    Answers("SyncTimedOut", &UIClub::SyncTimedOut);
    Answers("ShowClub", &UIClub::ShowClub);
    Answers("HideWelcome", &UIClub::HideWelcome);
    Answers("HideStatsView", &UIClub::HideStatsView);
}

void UIClub::OnEnable() {
    const engine::Ref<UIClub> self(this);
    // The callback can come after the screen is destroyed, so it holds a Ref and looks the screen
    // up again.
    ClubManager::sync(
        [self](bool success) {
            if (UIClub* screen = self.Get()) screen->onSyncCallback(success);
        },
        {}, true);
    SetActive(spinnyLoadyScreen, true);
    Invoke("ShowBackButton", &UIClub::ShowBackButton, 1.0);
    Invoke("SyncTimedOut", &UIClub::SyncTimedOut, kSyncTimeoutSeconds);
}

// Hides what a finished sync may have shown, so the next OnEnable does not start with an old
// result on screen.
void UIClub::OnDisable() {
    SetActive(couldNotReachNetwork, false);
    SetActive(clubGroup, false);
    SetActive(backButton, false);
    PostStats();
}

void UIClub::ShowBackButton() {
    SetActive(backButton, true);
}

void UIClub::SyncTimedOut() {
    engine::log::Warning(
        fmt::format("Clubs didn't sync after waiting {} seconds.", kSyncTimeoutSeconds));
    // A timeout takes the same path as a failed sync.
    onSyncCallback(false);
}

void UIClub::onSyncCallback(bool success) {
    // An answer that arrives after the player has moved to another scene is dropped.
    if (!InClubsScene()) return;
    // Both timers must stop here, or the timeout would put the network error over a club that has
    // loaded.
    CancelInvoke("SyncTimedOut");
    CancelInvoke("ShowBackButton");
    SetActive(spinnyLoadyScreen, false);
    if (!success) {
        engine::log::Warning("SYNC FAILURE");
        SetActive(backButton, true);
        SetActive(couldNotReachNetwork, true);
        SetActive(clubGroup, false);
        return;
    }
    SetMVPs();
    Invoke("ShowClub", &UIClub::ShowClub, 1.0);
    SetText(welcomeBonusAmountLabel, fmt::format("+{}", clubtext::Grouped(welcomeBonusAmount)));
    const bool newcomer = UserIsClubsNoob();
    SetActive(welcomeBonusPlate, newcomer);
    SetActive(currencyStatsView, newcomer);
    SetActive(earnClubPointsWelcomeTip, false);
    engine::Prefs& prefs = engine::Prefs::Current();
    // The name stored in the prefs fills the label until ShowClub, 1 s later, replaces it with
    // ClubManager's.
    SetText(clubNameLabel,
            clubtext::EscapeTags(prefs.GetString(ClubManager::kClubNameKey, "Club Not Found!")));
    // The key is deleted once used, so one request opens the profile panel a single time.
    if (prefs.HasKey(ClubManager::kChangeProfileKey)) {
        SetActive(profileWindw, true);
        prefs.DeleteKey(ClubManager::kChangeProfileKey);
    }
}

void UIClub::ShowClub() {
    SetActive(clubGroup, true);
    SetActive(backButton, true);
    // Needed when a sync succeeds after the timeout has already shown the error.
    SetActive(couldNotReachNetwork, false);
    UpdateInfo();
}

void UIClub::UpdateInfo() {
    SetText(rankLabel,
            clubtext::PlaceLine(ClubManager::clubUserRank(), ClubManager::clubUserContribution()));
    SetText(clubNameLabel, clubtext::EscapeTags(ClubManager::clubName().value_or("")));
    const std::int32_t score = ClubManager::clubScore();
    if (ClubsCountUpLabel* count = xpLabel.Get()) {
        // The label counts up from the score shown last, so oldXp_ may be updated only after this.
        count->startValue = oldXp_;
        count->SetText(score);
    }
    oldXp_ = score;
    const std::int32_t last = ClubManager::lastThreshold();
    const std::int32_t next = ClubManager::nextThreshold();
    // With thresholds 1000 and 3000, a score of 1500 gives 500 / 2000 = 0.25. Equal thresholds
    // would divide by zero, so they count as a full bar instead.
    const float progress =
        next > last ? static_cast<float>(score - last) / static_cast<float>(next - last) : 1.0F;
    if (xpSlider) xpSlider->SetFillAmount(std::clamp(progress, 0.0F, 1.0F));
    SetText(xpStartRangeLabel, ShortNumber(last));
    SetText(xpEndRangeLabel, ShortNumber(next));
    SetText(membersLabel, Localized("club_members", "{0} members",
                                    {std::to_string(ClubManager::clubUserCount())}));
    SetText(nextRewardPoints,
            Localized("next_club_reward", "Next reward at {0} club points", {ShortNumber(next)}));
    SetText(nextRewardCredits, fmt::format("+{}", ClubManager::nextReward()));
    SetMVPs();
    SetBonus();
    SetText(clubRankNumber, std::to_string(ClubManager::clubRank()));
}

void UIClub::SetMVPs() {
    // Stored even when there are no members yet; otherwise Update would see a changed avatar again
    // at each check.
    lastProfileAvatarId_ = ProfileAvatarId();
    const std::vector<ClubMember>* members = ClubManager::rankedClubUsers();
    if (members == nullptr) return;
    for (std::size_t i = 0; i < MVPs.size() && i < members->size(); ++i) {
        engine::ui::UISprite* slot = MVPs[i].Get();
        if (slot == nullptr) continue;
        const ClubMember& member = (*members)[i];
        // The player's own entry takes the avatar from the local profile, so a new choice shows
        // without waiting for a sync.
        const std::string sprite = SpriteOf(member.me ? ProfileAvatarId() : member.avatar);
        // A refused picture, for example for an id that is not plain, falls through to the
        // ordinary sprite.
        if (sprite == AvatarManager::kFacebookSprite &&
            ProfilePictures::ReplaceAvatarWithProfilePic(slot, member.fbid)) {
            continue;
        }
        ProfilePictures::RevertProfilePicToAvatar(slot);
        slot->SetSpriteName(sprite);
        slot->gameObject().SetActive(true);
    }
}

void UIClub::SetBonus() {
    const auto plate = ClubRewards::NextPlate();
    // The plate is matched by address, not by value, so the member itself has to be passed; the
    // empty reference from show({}) matches none and hides all three.
    const auto show = [&](const engine::Ref<ClubBonusPlate>& which) {
        for (const auto* candidate : {&clubCommendable, &clubCommendation, &clubReward}) {
            if (*candidate) (*candidate)->gameObject().SetActive(candidate == &which);
        }
    };
    // No plate means waiting, and Update then keeps the countdown running.
    isWaiting_ = !plate.has_value();
    SetActive(nextReward, isWaiting_);
    const engine::Ref<UIClub> self(this);
    if (!plate) {
        show({});
        RefreshTimeLeft();
        return;
    }
    switch (*plate) {
        case ClubRewardType::COMMENDABLE: {
            show(clubCommendable);
            const auto& list = ClubManager::commendables();
            if (clubCommendable) {
                clubCommendable->SetInfo(
                    ClubRewards::CommendableIds(), ClubRewards::CommendableNames(),
                    ClubRewards::CommendableTotal(), SpriteOf(list.front().avatarID), self, *plate);
            }
            break;
        }
        case ClubRewardType::COMMENDATION:
            show(clubCommendation);
            if (clubCommendation) {
                clubCommendation->SetInfo(ClubRewards::CommendationNames(),
                                          ClubRewards::CommendationTotal(),
                                          ClubManager::clubName().value_or(""), self, *plate);
            }
            break;
        // The remaining reward types share one plate and differ only in the title, available value
        // and type passed to it.
        default:
            show(clubReward);
            if (clubReward) {
                clubReward->SetInfo(ClubRewards::Title(*plate), ClubRewards::Available(*plate),
                                    self, *plate);
            }
            break;
    }
}

void UIClub::HandleClubBonusCollect(ClubRewardType rewardType, bool thank) {
    ClubRewards::Collect(rewardType, thank);
    // Runs after the collect so that NextPlate can choose from what is left.
    SetBonus();
}

void UIClub::welcomeBonusCollect() {
    // The flag is set only after a successful collect, so a failed one can be tried again, while a
    // click in the second before the plate hides does not collect twice.
    if (welcomeBonusCollected_) return;
    if (!ClubRewards::CollectWelcomeBonus(welcomeBonusAmount)) return;
    welcomeBonusCollected_ = true;
    Invoke("HideWelcome", &UIClub::HideWelcome, 1.0);
}

void UIClub::HideWelcome() {
    SetActive(welcomeBonusPlate, false);
    SetActive(earnClubPointsWelcomeTip, true);
}

void UIClub::helpClosed() {
    if (!UserIsClubsNoob()) SetActive(earnClubPointsWelcomeTip, false);
}

void UIClub::syncCommend() {
    // Skips the server call when no commendation is waiting to be sent.
    if (!ClubManager::commendedIdsToSync().empty()) ClubManager::sync({}, {}, false);
}

void UIClub::OnSubmit(const std::string& name) {
    engine::Prefs::Current().SetString(ClubManager::kClubNameKey, name);
}

void UIClub::OnEditButton() {
    editingClubName_ = true;
    if (editButtonSprite) editButtonSprite->SetColor({0.3F, 0.75F, 0.35F, 1});
    SetText(editButtonLabel, clubtext::Text("save_profile", "Save"));
}

void UIClub::OnSaveButton() {
    editingClubName_ = false;
    if (editButtonSprite) editButtonSprite->SetColor({0.85F, 0.25F, 0.2F, 1});
    SetText(editButtonLabel, clubtext::Text("edit_profile", "Edit"));
    engine::ui::UIInput::SetSelectedObject(nullptr);
    if (editButton) OnSubmit(editButton->value());
}

void UIClub::OnEditControl() {
    if (editingClubName_) {
        OnSaveButton();
    } else {
        OnEditButton();
    }
}

void UIClub::HideStatsView() {
    SetActive(currencyStatsView, false);
}

void UIClub::Update() {
    // Counts calls and lets one in kFrameSkipper through, so the work below is not done every
    // frame.
    if (++currentFrame_ < kFrameSkipper) return;
    currentFrame_ = 0;
    if (ProfileAvatarId() != lastProfileAvatarId_) SetMVPs();
    if (!isWaiting_) {
        if (clubGroup && clubGroup->ActiveSelf()) SetActive(currencyStatsView, true);
        return;
    }
    // The stats view closes 2 s after this check finds it open, but the wait does not start while
    // the welcome plate is up. Without the IsInvoking test each pass would schedule another hide.
    const bool welcomeShown = welcomeBonusPlate && welcomeBonusPlate->ActiveSelf();
    if (currencyStatsView && currencyStatsView->ActiveSelf() && !welcomeShown &&
        !IsInvoking("HideStatsView")) {
        Invoke("HideStatsView", &UIClub::HideStatsView, 2.0);
    }
    RefreshTimeLeft();
}

void UIClub::RefreshTimeLeft() {
    // A countdown that has run out is shown as zero. 3725 s become 1, 02 and 05: hours unpadded,
    // minutes and seconds with two digits.
    const auto left = std::max(ClubManager::clubDayCountdown(), std::chrono::seconds(0));
    const auto hours = left.count() / 3600;
    const auto minutes = (left.count() / 60) % 60;
    const auto seconds = left.count() % 60;
    SetText(nextRewardTime, Localized("time_left", "{0}:{1}:{2} left",
                                      {std::to_string(hours), fmt::format("{:02}", minutes),
                                       fmt::format("{:02}", seconds)}));
}

}  // namespace zentorra
