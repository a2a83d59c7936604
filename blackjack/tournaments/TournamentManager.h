#pragma once
// The table scene's switchboard for tournaments and duels: opens the selection screen (on a
// click, or when the lobby asked for tournaments through "GameMode"), switches the table's
// interface in and out of tournament mode, counts the daily goal when one ends, and sends a
// finished duel's chips to the game server for its result.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/decimal/Decimal.h"
#include "engine/json/Json.h"

namespace zentorra::blackjack {

class DuelModeButton;
class TournamentHUD;

class TournamentManager : public engine::Behaviour {
public:
    static constexpr const char* kGameModePreference = "GameMode";
    static constexpr int kDuelTimeoutSeconds = 10;

    // The scene's manager, or null.
    static TournamentManager* Instance();

    engine::Ref<TournamentHUD> tournamentHUD;
    engine::Ref<engine::GameObject> tournamentSetup;
    // Table controls that give way in tournament mode.
    std::vector<engine::Ref<engine::GameObject>> otherUI;
    engine::Ref<DuelModeButton> duelModebtn;
    // The name of the duel being finished; the table sets it just before it ends a duel.
    std::string lastDuelName;
    std::int32_t endBuyin = 0;
    engine::Decimal endScore;
    // How long the duel's request may take.
    int duelTimeoutSeconds = kDuelTimeoutSeconds;

    // Shows the selection screen.
    void OnClick();
    void ShowTournamentMode(bool on);
    void checkForGoal();
    // The result window in its connecting state, then PUT "/api/duels/<buy-in>".
    void DuelEnd(std::int32_t buyin, const engine::Decimal& score);

    // The result of a duel from its reply (none on any failure): paid and saved, its
    // experience granted, shown, and recorded in the history when the duel was settled.
    static void DuelEndResponse(std::int32_t buyin, const engine::Decimal& score,
                                const std::string& name,
                                const std::optional<engine::JsonObject>& reply);

protected:
    void Start() override;
};

}  // namespace zentorra::blackjack
