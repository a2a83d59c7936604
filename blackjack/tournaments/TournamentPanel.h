#pragma once
// The selection screen of tournaments and duels: one plate per definition on the tab of the
// current mode, a details window with the prize and experience per place, and its play button
// that starts the entry at the table. The mode is class-wide: the table, the board and the
// result window ask it which kind is running.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "blackjack/rules/TournamentRules.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/ui/UILabel.h"

namespace zentorra::blackjack {

class TournamentDetails;
class TournamentPlate;
struct TournamentDefinition;

// What a plate shows and what its details window starts.
struct PlateFigures {
    std::string name;
    std::int32_t players = 0;
    std::int64_t totalPrize = 0;
    std::int64_t expPool = 0;
    TournamentEntry entry;
    std::vector<std::int64_t> prizePerRank;
    std::vector<std::int64_t> expPerRank;
};

struct SelectionSpecials {
    bool halfPrice = false;  // "half_price_tournament"
    ExpSpecials exp;
};

// A definition's figures on the tournaments tab or on the duels tab; `word` is the localised
// word that replaces "Tournament" in the name.
PlateFigures FiguresFor(const TournamentDefinition& definition, bool duel, const std::string& word,
                        SelectionSpecials specials);

class TournamentPanel : public engine::Behaviour {
public:
    static constexpr float payoutRake = 0.1F;
    static constexpr double kCloseSeconds = 0.3;

    static bool duelMode();
    static void SetDuelMode(bool duel);
    // The last enabled panel, or null.
    static TournamentPanel* instance();

    std::int32_t numPlayers = tournamentTotalPlayers;
    // Makes one plate under a grid.
    std::function<TournamentPlate&(engine::GameObject& grid)> platePrefab;
    engine::Ref<engine::GameObject> grid;
    engine::Ref<engine::GameObject> duelsGrid;
    engine::Ref<TournamentDetails> detailWindow;
    std::vector<engine::Ref<TournamentPlate>> plates;
    // The whole selection screen, closed when an entry starts.
    engine::Ref<engine::GameObject> screen;

    void CreatePlates();
    void DestroyPlates();
    // Closes the screen after a short wait, while the table already switches over.
    void CloseScreen();

protected:
    void OnEnable() override;

private:
    engine::Routine CloseAfterWait();
};

// One tab button: the duels tab's holds isDuelButton true. Its mark shows while its tab is the
// one on screen.
class DuelModeButton : public engine::Behaviour {
public:
    bool isDuelButton = true;
    engine::Ref<engine::GameObject> selectedMark;
    void OnClick();

protected:
    void Update() override;
};

}  // namespace zentorra::blackjack
