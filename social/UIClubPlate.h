#pragma once
// The rows of the club lists: a member (place, name, points, avatar or profile picture, VIP
// level, MVP marks for the first ten) and a club on the club leaderboard.

#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Geometry.h"
#include "social/ClubRecords.h"

namespace engine::ui {
class UILabel;
class UISprite;
}  // namespace engine::ui

namespace zentorra {

class UIClubPlate : public engine::Behaviour {
public:
    static constexpr const char* kTemplate = "Prefabs/ClubPlate";

    engine::Ref<engine::ui::UILabel> clubRank;
    engine::Ref<engine::ui::UILabel> clubName;
    engine::Ref<engine::ui::UILabel> clubContribution;
    engine::Ref<engine::ui::UISprite> avatarSprite;
    engine::Ref<engine::ui::UILabel> clubLevel;
    engine::Ref<engine::ui::UILabel> vipLevel;
    engine::Ref<engine::GameObject> mvpThing;
    engine::Ref<engine::GameObject> mvpSprite;
    std::int32_t clubID = 0;

    // ID is the avatar index; the second form takes the sprite name itself.
    void SetParams(std::int32_t ID, std::int32_t rankNum, std::int32_t level,
                   std::int32_t contribution, const std::string& Name, std::int32_t vipLvl,
                   const std::string& fbid);
    void SetParams(const std::string& spriteName, std::int32_t rankNum, std::int32_t level,
                   std::int32_t contribution, const std::string& Name, std::int32_t vipLvl,
                   const std::string& fbid);
    void SetSprite(const std::string& spriteName, const std::string& fbid);
};

class UIClubRankPlate : public engine::Behaviour {
public:
    static constexpr const char* kTemplate = "Prefabs/ClubRankPlate";
    static constexpr const char* kMyClubSprite = "tile_color_03";

    engine::Ref<engine::ui::UILabel> rankLabel;
    engine::Ref<engine::ui::UILabel> nameLabel;
    engine::Ref<engine::ui::UILabel> pointsLabel;
    engine::Ref<engine::ui::UILabel> prizePointsLabel;
    engine::Ref<engine::ui::UISprite> bgSprite;
    engine::ui::Color NormalColor{0.3F, 0.34F, 0.5F, 1};
    engine::ui::Color HighlightedColor{0.85F, 0.62F, 0.15F, 1};

    void Init(const ClubStat& club, const std::string& bgSpriteName);
};

}  // namespace zentorra
