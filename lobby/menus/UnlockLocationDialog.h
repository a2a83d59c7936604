#pragma once
// The dialog a tap on a tile locked by its level opens: it offers that machine for 2,500
// credits. The unlock is paid only where the machine's tile is found; the charge and the stored
// unlock are saved in one flush, and every later lock evaluation honours the unlock.

#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/ui/UILabel.h"

namespace zentorra {

class UnlockLocationDialog : public engine::Behaviour {
public:
    static constexpr std::int32_t kPrice = 2500;

    engine::Ref<engine::ui::UILabel> gameLogoSprite;
    engine::Ref<engine::ui::UILabel> priceLabel;
    engine::Ref<engine::ui::UILabel> unlockLevelLabel;
    std::string location;
    std::int32_t price = kPrice;
    std::int32_t unlockLevel = 0;

    // Queues the dialog's window and fills it.
    void Open(const std::string& locationName, std::int32_t level);
    void SetUnlockWindow(const std::string& locationName, std::int32_t level);
    void OnUnlockButtonPress();
    void Close();
};

}  // namespace zentorra
