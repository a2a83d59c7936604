/*
 * Lets the player rename themselves and offers two helpers for setting sprites. Enabling the view
 * puts the button in its edit state and opens the profile with ID -1. OnEditButton switches to the
 * save state; OnSaveButton switches back and passes the field's text to OnSubmit, which stores the
 * name and updates the label. ShowButton is the one place where the editing flag changes, together
 * with the button's colour and caption.
 */
#include "social/UIClubsProfile.h"

#include <fmt/format.h>

#include <utility>

#include "app/App.h"
#include "app/player/Player.h"
#include "engine/log/Log.h"
#include "engine/ui/UIAtlas.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UIInputField.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "social/ClubText.h"

namespace zentorra {
namespace {

constexpr engine::ui::Color kGreen{0.3F, 0.75F, 0.35F, 1};
constexpr engine::ui::Color kWhite{1, 1, 1, 1};

}  // namespace

void UIClubsProfile::OnEnable() {
    ShowButton(false, "edit_name", "Edit name");
    OpenProfile(-1);
}

void UIClubsProfile::OpenProfile(std::int32_t ID) {
    playerID_ = ID;
    engine::log::Info(fmt::format("Loading Player ID {}: stats", ID));
    gameObject().SetActive(true);
    const Player* player = App::Player();
    if (nameLabel && player != nullptr) nameLabel->SetText(player->Properties().profile_name());
}

void UIClubsProfile::OnEditButton() {
    ShowButton(true, "save_name", "Save name");
}

void UIClubsProfile::OnSaveButton() {
    ShowButton(false, "edit_name_lower", "Edit name");
    // Without an input field there is no text to submit, but the button has already gone back to
    // its edit state.
    if (!editButton) return;
    // Drops the input focus, so that typing ends along with the edit.
    engine::ui::UIInput::SetSelectedObject(nullptr);
    OnSubmit(editButton->value());
}

void UIClubsProfile::OnSubmit(const std::string& newName) {
    Player* player = App::Player();
    if (player != nullptr) {
        // The new name must be set before SaveState, or the save would still hold the old one.
        player->Properties().profile_name(newName);
        player->SaveState();
    }
    // The profile keeps the name as typed; only the label gets the escaped text, so tags in a name
    // are not taken as label markup.
    if (nameLabel) nameLabel->SetText(clubtext::EscapeTags(newName));
}

void UIClubsProfile::ShowButton(bool save, const std::string& captionKey,
                                const std::string& fallback) {
    editing_ = save;
    if (editButtonSprite) editButtonSprite->SetColor(save ? kGreen : kWhite);
    // The fallback is the English caption that goes with the key.
    if (editButtonLabel) editButtonLabel->SetText(clubtext::Text(captionKey, fallback));
}

bool UIClubsProfile::SetAvatarSprite(engine::ui::UISprite& sprite, const std::string& mName,
                                     bool makePixelPerfect) {
    const auto& atlas = sprite.atlas();
    // A missing atlas or sprite is logged and refused before anything is changed, so the old
    // picture stays and the caller can tell from the false result.
    if (!atlas || !atlas->HasSprite(mName)) {
        engine::log::Warning(fmt::format(
            "Sprite {} does not exist in atlas {} Check to see if the correct atlas is being used",
            mName, atlas ? atlas->name() : std::string()));
        return false;
    }
    sprite.gameObject().SetName(mName);
    sprite.SetSpriteName(mName);
    // Comes after the sprite name is set, so that it works on the new sprite and not the previous
    // one.
    if (makePixelPerfect) sprite.MakePixelPerfect();
    return true;
}

void UIClubsProfile::SetAtlas(engine::ui::UISprite& mSprite,
                              std::shared_ptr<engine::ui::UIAtlas> mAtlas) {
    // The pointer was taken by value, so it is moved on without another reference count change.
    mSprite.SetAtlas(std::move(mAtlas));
}

}  // namespace zentorra
