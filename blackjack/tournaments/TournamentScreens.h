#pragma once
// The table scene's tournament objects, made in code: the tournaments button, the board, the
// selection screen with its two tabs and details window, the history screen, the manager that
// ties them to the table, the rank-up popup and the best-score board.

#include "blackjack/tournaments/PersonalBestManager.h"
#include "blackjack/tournaments/RankUpEffect.h"
#include "blackjack/tournaments/TournamentHUD.h"
#include "blackjack/tournaments/TournamentHistory.h"
#include "blackjack/tournaments/TournamentManager.h"
#include "blackjack/tournaments/TournamentPanel.h"
#include "blackjack/tournaments/TournamentPlate.h"
#include "engine/core/GameObject.h"

namespace zentorra {
class Blackjack;
}

namespace zentorra::blackjack {

struct TournamentScreens {
    engine::Ref<TournamentManager> manager;
    engine::Ref<TournamentHUD> hud;
    engine::Ref<engine::GameObject> button;
    engine::Ref<engine::GameObject> selection;
    engine::Ref<TournamentPanel> panel;
    engine::Ref<TournamentDetails> details;
    engine::Ref<DuelModeButton> tournamentsTab;
    engine::Ref<DuelModeButton> duelsTab;
    engine::Ref<TournamentHistory> history;
    engine::Ref<RankUpEffect> rankUp;
    engine::Ref<PersonalBestManager> bests;
};

// Builds them under the table's UI root; `giveWay` are the table controls hidden in tournament
// mode. The board starts hidden and the selection closed.
TournamentScreens BuildTournamentScreens(engine::GameObject& top, Blackjack& table,
                                         std::vector<engine::Ref<engine::GameObject>> giveWay);

}  // namespace zentorra::blackjack
