#pragma once
// The blackjack product's own back end, made once at start-up by the product's application
// object. For now it answers the table's two questions; the tournament definitions and history
// come with the tournaments.

#include <string>

#include "engine/decimal/Decimal.h"

namespace zentorra {
namespace storage {
class StorageManager;
}
class ApplicationConfig;
}  // namespace zentorra

namespace zentorra::blackjack {

class BlackjackDataHandler {
public:
    // Both arguments are accepted for the shape of the product's back end and not used.
    BlackjackDataHandler(storage::StorageManager* storageManager,
                         const ApplicationConfig* gameConfig);

    // No tournament or duel is free to enter.
    bool IsTournamentFree(const engine::Decimal& bet) const;
    // "C=" and the player's credits in the decimal's plain text ("C=12500"); "C=0" without a
    // player record.
    static std::string getPlayerVirtualCurrencies();
};

}  // namespace zentorra::blackjack
