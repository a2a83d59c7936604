#pragma once
// The store front's VIP bonus header and spend card, filled each time the main store window
// shows.

#include "engine/core/Behaviour.h"

namespace engine::ui {
class UILabel;
}

namespace zentorra {

class UIPlayerCard;

class StoreFrontWindow : public engine::Behaviour {
public:
    engine::Ref<engine::ui::UILabel> VipLevelLabel;
    engine::Ref<engine::ui::UILabel> VipBonusLabel;
    engine::Ref<UIPlayerCard> playerCard;

protected:
    void OnEnable() override;
};

}  // namespace zentorra
