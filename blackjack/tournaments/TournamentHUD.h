#pragma once
// The board shown during a tournament or duel: ten standings rows, the player's chips, place
// and the hand counter. In a duel only the chips show.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "blackjack/rules/TournamentRules.h"
#include "engine/core/Behaviour.h"
#include "engine/decimal/Decimal.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITweener.h"
#include "ui/numbers/TickUpLabel.h"

namespace zentorra::blackjack {

class TournamentPlayerHolder : public engine::Behaviour {
public:
    engine::Ref<engine::ui::UILabel> scoreLabel;
    engine::Ref<engine::ui::UILabel> nameLabel;
    engine::Ref<engine::ui::UILabel> slotNumber;
    engine::Ref<engine::ui::UITweener> glowTween;
    engine::Ref<engine::GameObject> mainPlayerGlow;
    // The position shown last.
    int positions = -1;

    void SetSlot(int num);
    // "ME:" for the player (pos <= 0), else "P<pos>:".
    void SetInfo(int pos, const std::string& score, const engine::ui::Color& color);
    void PlayUpdateGlow();
    void PlayerGlowSetActive(bool isActive);
};

class TournamentHUD : public engine::Behaviour {
public:
    static constexpr engine::ui::Color kYellow{1, 0.9F, 0.1F, 1};
    static constexpr engine::ui::Color kWhite{1, 1, 1, 1};

    engine::Ref<Ordinal> ordinalLabel;
    engine::Ref<engine::ui::UILabel> handsLabel;
    engine::Ref<engine::ui::UILabel> chipsLabel;
    engine::Ref<engine::ui::UILabel> placeRankLabel;
    engine::Ref<engine::ui::UILabel> placeLabel;
    engine::ui::Color otherPlayersColor{0.2F, 0.9F, 0.3F, 1};
    engine::ui::Color mainPlayerColor{1, 0.25F, 0.2F, 1};
    int displayCount = kBoardRows;
    // Makes one row under the grid.
    std::function<TournamentPlayerHolder&(engine::GameObject& grid)> holderPrefab;
    engine::Ref<engine::GameObject> grid;
    std::vector<engine::Ref<TournamentPlayerHolder>> playerHolders;

    // The rows, made once, at the first tournament that shows the board.
    void CreatePlayerHolders();
    void SetEveryPositionAndChips(const std::vector<int>& positions,
                                  const std::vector<engine::Decimal>& chipAmounts,
                                  int mainPlayerPosition, const engine::Decimal& mainPlayerChips);
    void SetHands(int amount);
};

}  // namespace zentorra::blackjack
