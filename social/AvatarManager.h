#pragma once
// The avatar pictures and the player's choice among them: the profile keeps the choice as an
// index into the list, -2 standing for the social-network profile picture ("facebook").

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace engine::ui {
class UIAtlas;
class UISprite;
}  // namespace engine::ui

namespace zentorra {

class AvatarManager : public engine::Behaviour {
public:
    static constexpr std::int32_t kFacebookIndex = -2;
    static constexpr const char* kFacebookSprite = "facebook";
    static constexpr const char* kAtlasName = "AvatarAtlas";

    std::shared_ptr<engine::ui::UIAtlas> avatarAtlas;
    engine::Ref<engine::ui::UISprite> playerIcon;
    engine::Ref<engine::ui::UISprite> playerIcon2;
    engine::Ref<engine::GameObject> avatarSelection;

    // The scene's manager (one on an active object before one on an inactive object), or null.
    static AvatarManager* Instance();
    // The placeholder atlas of avatar pictures (registered under kAtlasName on first use).
    static std::shared_ptr<engine::ui::UIAtlas> PlaceholderAtlas();

    bool IsReady() const { return isReady_; }
    const std::vector<std::string>& AvatarList() const { return avatarList_; }

    // "facebook" for -2, the list's entry for an index inside it, else "".
    std::string GetSpriteFromIndex(std::int32_t index) const;
    // -2 for "facebook", the first equal entry's position, else 0.
    std::int32_t GetIndexFromSprite(const std::string& spriteName) const;

    // The player's avatar; read while empty, it takes the profile's choice.
    const std::string& PlayerAvatar();
    // Stores the choice in the profile (saved) and shows it.
    void PlayerAvatar(const std::string& name);
    void SetProfileIcon(const std::string& SpriteName);
    void SelectionWindowSetActive(bool isActive);

protected:
    void Awake() override;

private:
    std::vector<std::string> avatarList_;
    std::string playerAvatar_;
    bool isReady_ = false;
};

}  // namespace zentorra
