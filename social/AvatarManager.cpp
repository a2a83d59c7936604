/*
 * Keeps the list of avatar pictures and the player's choice among them, and shows that choice on
 * up to two icons. Awake builds the list from the atlas, turns the profile's stored index into a
 * sprite name and marks the manager ready. A new choice goes the other way: its name becomes an
 * index, the profile is saved, then the icons change. Index lookups depend on the list, so they
 * give ordinary names only once Awake has filled it. The Facebook choice bypasses the list and
 * needs a user id before a profile photo can replace the icons.
 */
#include "social/AvatarManager.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/App.h"
#include "app/player/Player.h"
#include "engine/core/Find.h"
#include "engine/log/Log.h"
#include "engine/ui/UIAtlas.h"
#include "engine/ui/UISprite.h"
#include "social/ClubManager.h"
#include "social/ProfilePictures.h"

namespace zentorra {

AvatarManager* AvatarManager::Instance() {
    // The settings window keeps its manager for the whole run, asleep while the window has never
    // opened: a screen's own manager, awake, goes first.
    if (auto* active = engine::FindObjectOfType<AvatarManager>()) return active;
    return engine::FindObjectOfType<AvatarManager>(true);
}

// Looks the atlas up by name first, so later calls share the registered one. The sheet is a grid
// of 128-unit cells: nine avatars along the top row, so i = 2 gives avatar_03 at x = 256, and the
// two special sprites in the row below.
std::shared_ptr<engine::ui::UIAtlas> AvatarManager::PlaceholderAtlas() {
    if (auto atlas = engine::ui::UIAtlas::Find(kAtlasName)) return atlas;
    auto atlas = std::make_shared<engine::ui::UIAtlas>(kAtlasName);
    constexpr float kSide = 128;
    for (int i = 0; i < 9; ++i) {
        atlas->AddSprite(
            {fmt::format("avatar_{:02}", i + 1), kSide * static_cast<float>(i), 0, kSide, kSide});
    }
    atlas->AddSprite({"bigstar", 0, kSide, kSide, kSide});
    atlas->AddSprite({kFacebookSprite, kSide, kSide, kSide, kSide});
    engine::ui::UIAtlas::Register(atlas);
    return atlas;
}

void AvatarManager::Awake() {
    if (avatarAtlas) {
        for (std::string& name : avatarAtlas->GetListOfSprites()) {
            if (name != "bigstar" && name != kFacebookSprite)
                avatarList_.push_back(std::move(name));
        }
    }
    // With no atlas, or with no ordinary pictures in it, the manager stays not ready, and
    // AvatarPopulator, which waits for IsReady, builds no slots.
    if (avatarList_.empty()) return;
    // The list must be filled by now, because PlayerAvatar resolves the stored index through it.
    // The argument refers to playerAvatar_ itself, so the assignment in SetProfileIcon is a
    // self-assignment here, which std::string permits.
    SetProfileIcon(PlayerAvatar());
    isReady_ = true;
}

std::string AvatarManager::GetSpriteFromIndex(std::int32_t index) const {
    if (index == kFacebookIndex) return kFacebookSprite;
    // The sign is tested before the cast: a negative index cast to size_t would become a huge
    // number.
    if (index >= 0 && static_cast<std::size_t>(index) < avatarList_.size()) {
        return avatarList_[static_cast<std::size_t>(index)];
    }
    return {};
}

std::int32_t AvatarManager::GetIndexFromSprite(const std::string& spriteName) const {
    if (spriteName == kFacebookSprite) return kFacebookIndex;
    const auto found = std::find(avatarList_.begin(), avatarList_.end(), spriteName);
    return found != avatarList_.end() ? static_cast<std::int32_t>(found - avatarList_.begin()) : 0;
}

const std::string& AvatarManager::PlayerAvatar() {
    // An empty name means not resolved yet, so a missing player or an index outside the list
    // leaves it empty and the next call tries again.
    if (playerAvatar_.empty()) {
        if (const Player* player = App::Player()) {
            playerAvatar_ = GetSpriteFromIndex(player->Properties().profile_avatar_id);
        }
    }
    return playerAvatar_;
}

void AvatarManager::PlayerAvatar(const std::string& name) {
    if (Player* player = App::Player()) {
        player->Properties().profile_avatar_id = GetIndexFromSprite(name);
        player->SaveState();
    }
    SetProfileIcon(name);
}

void AvatarManager::SetProfileIcon(const std::string& SpriteName) {
    playerAvatar_ = SpriteName;
    // The id saved in the profile fills in when the club manager has none. This has to precede the
    // read of fbid below, or a Facebook choice would miss the saved id.
    if (ClubManager::ServerUserFbid().empty()) {
        if (const Player* player = App::Player();
            player && !player->Properties().offline_fb_id.empty()) {
            ClubManager::ServerUserFbid(player->Properties().offline_fb_id);
        }
    }
    const std::string& fbid = ClubManager::ServerUserFbid();
    if (SpriteName == kFacebookSprite && !fbid.empty()) {
        ProfilePictures::ReplaceAvatarWithProfilePic(playerIcon.Get(), fbid);
        ProfilePictures::ReplaceAvatarWithProfilePic(playerIcon2.Get(), fbid);
        return;
    }
    // Reached for ordinary avatars and also for the Facebook choice without a user id, which then
    // shows the plain "facebook" sprite. Any profile photo is taken off before the sprite name is
    // set.
    ProfilePictures::RevertProfilePicToAvatar(playerIcon.Get());
    ProfilePictures::RevertProfilePicToAvatar(playerIcon2.Get());
    if (playerIcon) {
        playerIcon->SetSpriteName(SpriteName);
    } else {
        engine::log::Warning("playerIcon is null. Make sure this is correct!");
    }
    if (playerIcon2) {
        playerIcon2->SetSpriteName(SpriteName);
    } else {
        engine::log::Warning("playerIcon2 is null. Make sure this is correct!");
    }
}

void AvatarManager::SelectionWindowSetActive(bool isActive) {
    if (avatarSelection) avatarSelection->SetActive(isActive);
}

}  // namespace zentorra
