/*
 * Offers one locked machine for a fixed price and carries out the purchase. Opening the dialog
 * stores the location, price and level, which the button press later reads back to find the tile
 * and charge the player. A purchase needs a player, a matching tile and enough credits; a press
 * closes the dialog whatever the outcome.
 */
#include "lobby/menus/UnlockLocationDialog.h"

#include <fmt/format.h>

#include "app/App.h"
#include "app/core/NotificationCenter.h"
#include "app/core/NotificationNames.h"
#include "app/player/Player.h"
#include "app/player/PlayerScore.h"
#include "engine/core/Find.h"
#include "engine/decimal/Decimal.h"
#include "engine/log/Log.h"
#include "engine/storage/Prefs.h"
#include "lobby/menus/ButtonLevelLoader.h"
#include "slots/screen/BrevantoGame.h"
#include "store/OutOfCreditsFlow.h"
#include "ui/AbstractWindowsManager.h"
#include "ui/ConnectionlessPopupManager.h"

namespace zentorra {

void UnlockLocationDialog::Open(const std::string& locationName, std::int32_t level) {
    if (AbstractWindowsManager* queue = AbstractWindowsManager::Instance()) {
        queue->AddToQueue(gameObject());
    } else {
        gameObject().SetActive(true);
    }
    // The labels are filled on both paths, so a queued window already carries this location's
    // data.
    SetUnlockWindow(locationName, level);
}

void UnlockLocationDialog::SetUnlockWindow(const std::string& locationName, std::int32_t level) {
    price = kPrice;
    location = locationName;
    unlockLevel = level;
    engine::log::Info(fmt::format("price for {} unlock is {} at level {}", location, price, level));
    if (gameLogoSprite) gameLogoSprite->SetText(location);
    if (priceLabel) priceLabel->SetText(engine::Decimal(price).Format(BrevantoGame::numberFormat));
    if (unlockLevelLabel) unlockLevelLabel->SetText(std::to_string(unlockLevel));
}

void UnlockLocationDialog::OnUnlockButtonPress() {
    Player* player = App::Player();
    ButtonLevelLoader* tile = nullptr;
    for (auto* candidate : engine::FindObjectsOfType<ButtonLevelLoader>(true)) {
        // The location must equal the tile's level name exactly; the first match is taken.
        if (candidate->GetLevelName() == location) {
            tile = candidate;
            break;
        }
    }
    const engine::Decimal cost(price);
    if (player == nullptr || tile == nullptr) {
        // Nothing to unlock here, so nothing is charged.
        engine::log::Error("No tile of " + location + " to unlock; no credits taken");
    } else if (player->credits() >= cost) {
        engine::log::Info(
            fmt::format("Purchasing location unlock {} for {} credits", location, price));
        // Written before SaveState below, so that the unlock is already in the preferences when
        // the charge is saved. The key ends in the location's name, giving each machine its own
        // entry.
        engine::Prefs::Current().SetInt(LevelDefinition::kPurchasedUnlockKey + location, 1);
        // Just one of the two branches takes the cost: the score object when there is one,
        // otherwise the player directly, as a negative addition.
        if (PlayerScore* score = PlayerScore::Instance()) {
            score->RemoveCredits(cost);
        } else {
            player->AddCredits(-cost, "");
        }
        // The charge and the unlock reach the store together.
        player->SaveState();
        if (NotificationCenter* center = NotificationCenter::DefaultCenter()) {
            center->PostNotification({}, notification::UpdatePlayerStats);
        }
        tile->UnlockNow(1);
    } else {
        engine::log::Info(fmt::format("Not enough credits to unlock location {} for {} credits",
                                      location, price));
        ConnectionlessPopupManager::EnableWindow<OutOfCreditsMessage>();
    }
    Close();
}

void UnlockLocationDialog::Close() {
    gameObject().SetActive(false);
}

}  // namespace zentorra
