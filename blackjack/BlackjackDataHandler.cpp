#include "blackjack/BlackjackDataHandler.h"

#include "app/App.h"
#include "app/player/Player.h"

namespace zentorra::blackjack {

BlackjackDataHandler::BlackjackDataHandler(storage::StorageManager* /*storageManager*/,
                                           const ApplicationConfig* /*gameConfig*/) {}

bool BlackjackDataHandler::IsTournamentFree(const engine::Decimal& /*bet*/) const {
    return false;
}

std::string BlackjackDataHandler::getPlayerVirtualCurrencies() {
    const Player* player = App::Player();
    return "C=" + (player != nullptr ? player->credits().ToString() : std::string("0"));
}

}  // namespace zentorra::blackjack
