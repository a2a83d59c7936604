#pragma once
// One reward plate of the club screen: a bonus to collect, club mates to thank, or thanks
// received. An action runs its collection 0.8 s after the tap, once however often it is tapped.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "social/ClubRecords.h"

namespace engine::ui {
class UILabel;
class UISprite;
}  // namespace engine::ui

namespace zentorra {

class UIClub;

class ClubBonusPlate : public engine::Behaviour {
public:
    static constexpr double kCollectDelay = 0.8;

    engine::Ref<engine::ui::UILabel> nameLabel;
    engine::Ref<engine::ui::UILabel> amountLabel;
    engine::Ref<engine::ui::UISprite> avatarSprite;

    // A bonus: its title and amount.
    void SetInfo(const std::string& Name, std::int32_t Amount, engine::Ref<UIClub> Club,
                 ClubRewardType type);
    // Club mates to thank.
    void SetInfo(const std::vector<std::string>& Ids, const std::vector<std::string>& Names,
                 std::int32_t Amount, const std::string& SpriteName, engine::Ref<UIClub> Club,
                 ClubRewardType type);
    // Thanks received.
    void SetInfo(const std::vector<std::string>& Names, std::int32_t Amount,
                 const std::string& ClubName, engine::Ref<UIClub> Club, ClubRewardType type);

    void CollectBonus();
    void ThankYou();
    void DismissOK();
    void CloseOnly();

    ClubRewardType rewardType() const { return rewardType_; }
    const std::vector<std::string>& ids() const { return ids_; }

protected:
    void Awake() override;

private:
    void Act(bool thank);
    void RunCollection();

    engine::Ref<UIClub> club_;
    std::string name_;
    std::vector<std::string> ids_;
    std::int32_t amount_ = 0;
    bool isClicked_ = false;
    bool thank_ = false;
    ClubRewardType rewardType_ = ClubRewardType::MILESTONE;
};

}  // namespace zentorra
