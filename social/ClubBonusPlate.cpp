/*
 * Fills a club reward plate and reports the player's answer to the club screen. One of the SetInfo
 * overloads must run first: it stores the club, the reward type and the amount, writes the labels
 * and makes the plate tappable again. The buttons then go through Act, which blocks further taps
 * and schedules RunCollection, while CloseOnly calls it directly. RunCollection hands the reward
 * type and the thank flag to the UIClub.
 */
#include "social/ClubBonusPlate.h"

#include <fmt/format.h>

#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "social/ClubText.h"
#include "social/UIClub.h"

namespace zentorra {

using clubtext::Grouped;
using clubtext::Text;

void ClubBonusPlate::Awake() {
    Answers("RunCollection", &ClubBonusPlate::RunCollection);
}

void ClubBonusPlate::SetInfo(const std::string& Name, std::int32_t Amount, engine::Ref<UIClub> Club,
                             ClubRewardType type) {
    club_ = std::move(Club);
    rewardType_ = type;
    name_ = Name;
    amount_ = Amount;
    // Only the overload for club mates to thank carries ids; clearing them keeps a reused plate
    // from reporting the mates of its earlier use.
    ids_.clear();
    if (nameLabel) nameLabel->SetText(Name);
    if (amountLabel) amountLabel->SetText(fmt::format("+{}", Grouped(Amount)));
    isClicked_ = false;
}

void ClubBonusPlate::SetInfo(const std::vector<std::string>& Ids,
                             const std::vector<std::string>& Names, std::int32_t Amount,
                             const std::string& SpriteName, engine::Ref<UIClub> Club,
                             ClubRewardType type) {
    club_ = std::move(Club);
    rewardType_ = type;
    amount_ = Amount;
    // An empty list keeps the name_ already stored, and the label below is built from that.
    if (!Names.empty()) name_ = clubtext::NamesText(Names);
    if (nameLabel) {
        nameLabel->SetText(fmt::format("{} {}\n+{} {}", name_,
                                       Text("thank_contribute", "contributed"), Grouped(Amount),
                                       Text("thank_club", "points to the club")));
    }
    ids_ = Ids;
    if (avatarSprite) avatarSprite->SetSpriteName(SpriteName);
    isClicked_ = false;
}

void ClubBonusPlate::SetInfo(const std::vector<std::string>& Names, std::int32_t Amount,
                             const std::string& ClubName, engine::Ref<UIClub> Club,
                             ClubRewardType type) {
    club_ = std::move(Club);
    rewardType_ = type;
    amount_ = Amount;
    ids_.clear();
    if (!Names.empty()) name_ = clubtext::NamesText(Names);
    if (nameLabel) {
        // The club name is escaped so that square brackets in it are shown as text and not read as
        // label markup.
        nameLabel->SetText(fmt::format(
            "{}:\n{}\n{} +{} {}\n{} {}!", name_, Text("thank_for_1", "Thank you for"),
            Text("thank_for_2", "contributing"), Grouped(Amount), Text("thank_to", "points to"),
            Text("thank_go", "Go"), clubtext::EscapeTags(ClubName)));
    }
    isClicked_ = false;
}

void ClubBonusPlate::CollectBonus() {
    Act(false);
}
void ClubBonusPlate::ThankYou() {
    Act(true);
}
void ClubBonusPlate::DismissOK() {
    Act(false);
}

// Reports at once, without the delay, and as a plain close: thank_ is reset because an earlier use
// of the plate may have left it true.
void ClubBonusPlate::CloseOnly() {
    thank_ = false;
    RunCollection();
}

// The first tap decides. If ThankYou is followed by DismissOK within the 0.8 s, the second returns
// here and thank_ stays true. The latch opens again at the next SetInfo.
void ClubBonusPlate::Act(bool thank) {
    if (isClicked_) return;
    isClicked_ = true;
    thank_ = thank;
    Invoke("RunCollection", &ClubBonusPlate::RunCollection, kCollectDelay);
}

void ClubBonusPlate::RunCollection() {
    // The club is looked up when the call runs, since the screen may have gone during the delay;
    // then nothing is reported.
    if (UIClub* club = club_.Get()) club->HandleClubBonusCollect(rewardType_, thank_);
}

}  // namespace zentorra
