#pragma once
// The club screen, the main view of the clubs scene. Showing it syncs the club; the reply fills
// the club's name, the player's place and points, the milestone bar, the three best members
// and one reward plate at a time, or, with nothing left to collect, the next milestone and the
// time left in the club day. A newcomer first sees the welcome bonus. With no answer in 8 s, or
// a failed one, the could-not-reach-network panel shows; a later good reply still fills it.

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "social/ClubRecords.h"

namespace engine::ui {
class UIInputField;
class UILabel;
class UISprite;
}  // namespace engine::ui

namespace zentorra {

class ClubBonusPlate;
class ClubsCountUpLabel;

class UIClub : public engine::Behaviour {
public:
    static constexpr double kSyncTimeoutSeconds = 8.0;
    static constexpr int kFrameSkipper = 30;

    engine::Ref<engine::GameObject> clubGroup;
    engine::Ref<engine::ui::UILabel> clubNameLabel;
    engine::Ref<engine::ui::UILabel> rankLabel;
    engine::Ref<engine::GameObject> profileWindw;
    engine::Ref<ClubBonusPlate> clubCommendable;
    engine::Ref<ClubBonusPlate> clubCommendation;
    engine::Ref<ClubBonusPlate> clubReward;
    engine::Ref<engine::GameObject> nextReward;
    engine::Ref<engine::ui::UILabel> nextRewardPoints;
    engine::Ref<engine::ui::UILabel> nextRewardTime;
    engine::Ref<engine::ui::UILabel> nextRewardCredits;
    engine::Ref<ClubsCountUpLabel> xpLabel;
    engine::Ref<engine::ui::UILabel> xpStartRangeLabel;
    engine::Ref<engine::ui::UILabel> xpEndRangeLabel;
    // A filled sprite: its fill is the progress to the next milestone.
    engine::Ref<engine::ui::UISprite> xpSlider;
    engine::Ref<engine::ui::UILabel> membersLabel;
    std::vector<engine::Ref<engine::ui::UISprite>> MVPs;
    engine::Ref<engine::GameObject> spinnyLoadyScreen;
    engine::Ref<engine::GameObject> couldNotReachNetwork;
    engine::Ref<engine::GameObject> backButton;
    std::int32_t welcomeBonusAmount = 500;
    engine::Ref<engine::GameObject> welcomeBonusPlate;
    engine::Ref<engine::ui::UILabel> welcomeBonusAmountLabel;
    engine::Ref<engine::GameObject> earnClubPointsWelcomeTip;
    engine::Ref<engine::ui::UILabel> clubRankNumber;
    engine::Ref<engine::GameObject> currencyStatsView;
    // The club-name edit: a text input and its button's sprite and caption.
    engine::Ref<engine::ui::UIInputField> editButton;
    engine::Ref<engine::ui::UISprite> editButtonSprite;
    engine::Ref<engine::ui::UILabel> editButtonLabel;

    static bool UserIsClubsNoob();
    static bool UserMeetsClubRequirements();

    void onSyncCallback(bool success);
    // A plate's collection: pays or empties it, picks the next plate, posts "UpdatePlayerStats".
    void HandleClubBonusCollect(ClubRewardType rewardType, bool thank = false);
    void welcomeBonusCollect();
    void helpClosed();
    // Sends the queued thanks at once.
    void syncCommend();
    void OnSubmit(const std::string& name);
    // The edit button's two states: editing (green, "save") and not (red, "edit").
    void OnEditButton();
    void OnSaveButton();
    // The button's tap: whichever of the two is its action now.
    void OnEditControl();
    bool editingClubName() const { return editingClubName_; }

    bool isWaiting() const { return isWaiting_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void ShowBackButton();
    void SyncTimedOut();
    void ShowClub();
    void HideWelcome();
    void HideStatsView();
    void UpdateInfo();
    void SetMVPs();
    void SetBonus();
    void RefreshTimeLeft();

    std::int64_t oldXp_ = 0;
    bool welcomeBonusCollected_ = false;
    int currentFrame_ = 0;
    std::int32_t lastProfileAvatarId_ = 0;
    bool isWaiting_ = false;
    bool editingClubName_ = false;
};

}  // namespace zentorra
