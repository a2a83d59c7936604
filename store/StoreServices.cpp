/*
 * Supplies the default behaviour of the callbacks through which store code reaches the player
 * record, economy and daily goals. Each running engine has one set, obtained from Current(). The
 * defaults that read the player look it up on each call and cope with there being none.
 */
#include "store/StoreServices.h"

#include "app/App.h"
#include "app/player/Economy.h"
#include "app/player/Player.h"
#include "engine/loop/Engine.h"
#include "progression/goals/DailyGoalsManager.h"

namespace zentorra {

StoreServices::StoreServices()
    : creditsBonus([] { return Economy::periodicCreditBonus(); }),
      scratchCard([](PurchaseModel& purchase) {
          // Clears both card fields, so DisplayReceipts queues no scratch card.
          purchase.TypeOfScratchcard = ScratchCardType::NONE;
          purchase.ScratchCardAmount = engine::Decimal();
      }),
      vip([](PurchaseModel&) {}),
      clubs([](PurchaseModel&) {}),
      dailyGoals([](const PurchaseModel& purchase) {
          DailyGoalsManager::ProcessPurchase(purchase, false);
      }),
      playerIsWhale([] {
          const Player* player = App::Player();
          // Strictly above: a total of exactly 90 does not count.
          return player != nullptr && player->TotalPurchase() > 90;
      }),
      isPurchaser([] {
          const Player* player = App::Player();
          // The value 2 is what removeAds writes, so removing adverts alone makes a purchaser.
          return player != nullptr && (player->NumPurchase() > 0 || player->no_ads == 2);
      }),
      removeAds([] {
          if (Player* player = App::Player()) player->no_ads = 2;
      }),
      vipPurchasePercent([](std::int32_t) {
          const Player* player = App::Player();
          // The result is a multiplier: 2.0 before any spending, otherwise 0. The argument is
          // ignored.
          return player != nullptr && player->TotalPurchase() <= 0 ? 2.0 : 0.0;
      }),
      vipAdditionalAmount([](const engine::Decimal& amount, bool) {
          // Asks Current() at call time. For a player with no spending, 1000 gives an extra 2000;
          // a fraction that cannot be converted gives zero.
          const auto fraction =
              engine::Decimal::FromDouble(StoreServices::Current().vipPurchasePercent(-1));
          return fraction ? amount * *fraction : engine::Decimal();
      }) {}

StoreServices& StoreServices::Current() {
    return engine::EngineState<StoreServices>();
}

}  // namespace zentorra
