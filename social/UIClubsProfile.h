#pragma once
// The player's profile panel on the club screen: the avatar and the profile name, which the
// player edits here; the name travels to the club server with the next club PUT.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"

namespace engine::ui {
class UIAtlas;
class UIButton;
class UIInputField;
class UILabel;
class UISprite;
}  // namespace engine::ui

namespace zentorra {

class UIClubsProfile : public engine::Behaviour {
public:
    engine::Ref<engine::ui::UISprite> playerAvatar;
    engine::Ref<engine::ui::UILabel> nameLabel;
    engine::Ref<engine::ui::UIInputField> editButton;
    // The edit control's button: its sprite colour and caption follow the editing state.
    engine::Ref<engine::ui::UISprite> editButtonSprite;
    engine::Ref<engine::ui::UILabel> editButtonLabel;

    void OpenProfile(std::int32_t ID);
    void OnEditButton();
    void OnSaveButton();
    void OnSubmit(const std::string& newName);
    // False, with a warning, when the sprite's atlas has no sprite of that name.
    static bool SetAvatarSprite(engine::ui::UISprite& sprite, const std::string& mName,
                                bool makePixelPerfect);
    static void SetAtlas(engine::ui::UISprite& mSprite,
                         std::shared_ptr<engine::ui::UIAtlas> mAtlas);

    bool editing() const { return editing_; }

protected:
    void OnEnable() override;

private:
    void ShowButton(bool save, const std::string& captionKey, const std::string& fallback);

    std::int32_t playerID_ = -1;
    bool editing_ = false;
};

}  // namespace zentorra
