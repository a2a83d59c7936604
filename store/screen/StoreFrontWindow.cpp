/*
 * Refills the VIP level, the bonus text and the spend card from the current player and store
 * services at every enable, so nothing shown is kept from an earlier opening.
 */
#include "store/screen/StoreFrontWindow.h"

#include <fmt/format.h>

#include "app/App.h"
#include "app/core/TextFormat.h"
#include "app/player/Player.h"
#include "appui/screens/LocalizedText.h"
#include "engine/ui/UILabel.h"
#include "progression/vip/VipHandler.h"
#include "store/StoreServices.h"
#include "store/screen/UIPlayerCard.h"

namespace zentorra {

void StoreFrontWindow::OnEnable() {
    if (VipLevelLabel) VipLevelLabel->SetText(std::to_string(VipHandler::GetVIPLevel(-1)));
    // Turns a fraction into a percentage; the float drops the double's rounding tail: 0.07 * 100
    // gives 7.000000000000001, which narrows to 7.
    const auto percent = static_cast<float>(StoreServices::Current().vipPurchasePercent(-1) * 100);
    const Player* player = App::Player();
    // Without a player record the first-purchase text is used.
    const bool firstPurchase = player == nullptr || player->TotalPurchase() <= 0;
    const std::string format =
        firstPurchase
            ? LocalizedText("Vip_Bonus_Percent_On_First_Purchase", "+{0}% ON FIRST PURCHASE")
            : LocalizedText("Vip_Bonus_Percent_On_All_Purchases_Upper", "+{0}% ON ALL PURCHASES");
    if (VipBonusLabel) VipBonusLabel->SetText(FormatIndexed(format, {fmt::format("{}", percent)}));
    if (playerCard) {
        playerCard->Init();
        playerCard->TweenSlider(playerCard->dollarsSpent, 0);
    }
}

}  // namespace zentorra
