#pragma once
// The avatar selection grid: one slot per avatar once the avatar manager is ready; a slot's
// click makes its avatar (or the profile picture) the player's and closes the selection.

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace engine::ui {
class UIGrid;
class UISprite;
}  // namespace engine::ui

namespace zentorra {

class AvatarSlot : public engine::Behaviour {
public:
    engine::Ref<engine::ui::UISprite> icon;
    engine::Ref<engine::GameObject> editProfilePanel;
    // This slot stands for the social-network profile picture.
    bool isFacebook = false;

    void OnClick();
    void SetAvatarSprite(const std::string& mName, bool makePixelPerfect);
};

class AvatarPopulator : public engine::Behaviour {
public:
    static constexpr const char* kSlotTemplate = "Prefabs/AvatarSlot";

    engine::Ref<engine::ui::UIGrid> grid;
    int displayAmount = 10;
    engine::Ref<engine::GameObject> editProfile;

    bool isInit() const { return isInit_; }
    const std::vector<engine::Ref<AvatarSlot>>& avatarSlots() const { return avatarSlots_; }

protected:
    void Awake() override;
    void Update() override;

private:
    void Reposition();

    std::vector<engine::Ref<AvatarSlot>> avatarSlots_;
    bool isInit_ = false;
};

// The slot template the populator makes its slots from.
void RegisterAvatarSlotTemplate();

}  // namespace zentorra
