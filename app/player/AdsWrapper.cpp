#include "app/player/AdsWrapper.h"

#include "app/App.h"
#include "app/player/Player.h"

namespace zentorra {

bool AdsWrapper::IsPurchaser() {
    const Player* player = App::Player();
    if (player == nullptr) return true;
    return player->TotalPurchase() > 0 || player->no_ads > 1;
}

}  // namespace zentorra
