/*
 * Fills one list row from plain values: UIClubPlate for a member, UIClubRankPlate for a club. The
 * member row's index form turns an avatar index into a sprite name and hands over to the sprite
 * form, which ends in SetSprite for the picture. Each label is checked before use, so a prefab may
 * leave some out. Names pass through EscapeTags because players choose them.
 */
#include "social/UIClubPlate.h"

#include <fmt/format.h>

#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "social/AvatarManager.h"
#include "social/ClubText.h"
#include "social/ProfilePictures.h"

namespace zentorra {

void UIClubPlate::SetParams(std::int32_t ID, std::int32_t rankNum, std::int32_t level,
                            std::int32_t contribution, const std::string& Name, std::int32_t vipLvl,
                            const std::string& fbid) {
    const AvatarManager* avatars = AvatarManager::Instance();
    // The profile-picture index maps to its own marker sprite. Without an avatar manager the name
    // is empty, which makes SetSprite hide the tile.
    const std::string sprite = ID == AvatarManager::kFacebookIndex ? AvatarManager::kFacebookSprite
                               : avatars != nullptr                ? avatars->GetSpriteFromIndex(ID)
                                                                   : std::string();
    SetParams(sprite, rankNum, level, contribution, Name, vipLvl, fbid);
    // Holds the avatar index; the sprite form leaves it unchanged.
    clubID = ID;
}

void UIClubPlate::SetParams(const std::string& spriteName, std::int32_t rankNum, std::int32_t level,
                            std::int32_t contribution, const std::string& Name, std::int32_t vipLvl,
                            const std::string& fbid) {
    if (clubRank) clubRank->SetText(fmt::format("{}.", rankNum));
    // Padding keeps name order equal to rank order up to 999: 7 becomes "007_ClubPlate" and 12
    // "012_ClubPlate".
    gameObject().SetName(fmt::format("{:03}_ClubPlate", rankNum));
    if (clubName) clubName->SetText(clubtext::EscapeTags(Name));
    if (vipLevel) vipLevel->SetText(fmt::format("VIP: {}", vipLvl));
    if (clubLevel) {
        clubLevel->SetText(std::to_string(level));
        // A level of zero or less means there is none to show; the members board passes -1 for
        // this.
        clubLevel->gameObject().SetActive(level > 0);
    }
    if (clubContribution) clubContribution->SetText(clubtext::Grouped(contribution));
    SetSprite(spriteName, fbid);
    if (mvpThing && mvpSprite) {
        const bool mvp = rankNum >= 1 && rankNum <= 10;
        mvpThing->SetActive(mvp);
        mvpSprite->SetActive(mvp);
    }
}

void UIClubPlate::SetSprite(const std::string& spriteName, const std::string& fbid) {
    if (!avatarSprite) return;
    // The marker sprite asks for the profile picture. If that cannot be put in place, the code
    // goes on and shows the marker as an ordinary avatar.
    if (spriteName == AvatarManager::kFacebookSprite &&
        ProfilePictures::ReplaceAvatarWithProfilePic(avatarSprite.Get(), fbid)) {
        return;
    }
    // A row is filled again on every refresh, so a picture left from an earlier member has to be
    // undone before the avatar sprite is set.
    ProfilePictures::RevertProfilePicToAvatar(avatarSprite.Get());
    avatarSprite->SetSpriteName(spriteName);
    // No picture for an avatar outside the list, rather than an empty tile.
    avatarSprite->gameObject().SetActive(!spriteName.empty());
}

void UIClubRankPlate::Init(const ClubStat& club, const std::string& bgSpriteName) {
    if (rankLabel) rankLabel->SetText(fmt::format("{}.", club.rank));
    if (nameLabel) nameLabel->SetText(clubtext::EscapeTags(club.name));
    if (pointsLabel) pointsLabel->SetText(std::to_string(club.points));
    if (prizePointsLabel) {
        // A club with no prize points shows a dash instead of 0.
        prizePointsLabel->SetText(club.prizePoints > 0 ? std::to_string(club.prizePoints) : "-");
    }
    if (bgSprite) {
        // The player's own club takes the highlight colour and its own tile, whatever background
        // the caller chose.
        bgSprite->SetColor(club.myClub ? HighlightedColor : NormalColor);
        bgSprite->SetSpriteName(club.myClub ? kMyClubSprite : bgSpriteName);
    }
}

}  // namespace zentorra
