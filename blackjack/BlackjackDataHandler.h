#pragma once
// The blackjack product's own back end, made once at start-up by the product's application
// object: the tournament definitions packed with the app, the player's tournament and duel
// history with its data file, and the table's small questions.

#include <string>
#include <vector>

#include "blackjack/tournaments/TournamentRecords.h"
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
    static constexpr const char* tournamentPath = "tournament_history";
    static constexpr const char* tournamentDefPath = "tournaments";
    static constexpr const char* kPlayedPreference = "played_tournament";

    // Both arguments are accepted for the shape of the product's back end and not used. Loads
    // the history, then the definitions.
    BlackjackDataHandler(storage::StorageManager* storageManager,
                         const ApplicationConfig* gameConfig);

    // The definitions in resource order; they never change after start-up.
    std::vector<TournamentDefinition> tournaments;
    // Oldest first: the (at most 20) loaded results and every one added since.
    std::vector<TournamentResult> tournamentHistory;

    // Loads the history file; a missing one is created empty, an unreadable one is kept aside
    // before the empty one replaces it.
    void ParseTournament();
    void ParseTournamentsDefinition();
    // Writes the last 20 results to the history file.
    void SaveTournaments();

    // No tournament or duel is free to enter.
    bool IsTournamentFree(const engine::Decimal& bet) const;
    // "C=" and the player's credits in the decimal's plain text ("C=12500"); "C=0" without a
    // player record.
    static std::string getPlayerVirtualCurrencies();

private:
    void MarkPlayed() const;
};

}  // namespace zentorra::blackjack
