#pragma once
// The table's outcome shaping: which deal replaces the normal one, whether the dealer is set to
// bust, the help value that raises that chance for a player who keeps losing, the dealer's cards
// under the bust rule, and the watched-video double reward.

#include <array>
#include <cstdint>
#include <map>
#include <string>

#include "blackjack/rules/Hand.h"
#include "engine/decimal/Decimal.h"
#include "engine/random/SubtractiveRandom.h"

namespace zentorra::blackjack {

// Uniform in [lowest, highest], both included, drawn as the weighted sets' range draw is.
std::int32_t InRange(SubtractiveRandom& random, std::int32_t lowest, std::int32_t highest);

enum class DealKind : std::uint8_t { Normal, ForcedBlackjack, ForcedTwenty };

// Deck numbers of the four initial cards (player, dealer up, player, dealer hole) by deal kind.
const std::array<int, 4>& DeckPlan(DealKind kind);

class OutcomeShaping {
public:
    using Stats = std::map<std::string, engine::Decimal>;

    static constexpr const char* kMaxBetAutoWin = "maxbetautowin";
    static constexpr const char* kLowLevelAutoBj = "lowlevelautobj";
    static constexpr const char* kDealerAutoBust = "dealerautobust";
    static constexpr std::int32_t kEarlyBustDeals = 100;
    static constexpr std::int32_t kHelpStart = -40;

    bool allowForceWins = false;
    bool debugAllowWins = false;
    bool isBlackjackHackEnabled = false;
    bool dealerAutoBust = false;
    bool applyWatchVideoMultiplier = false;
    std::int32_t playerSuckHelp = kHelpStart;

    struct Choice {
        DealKind kind = DealKind::Normal;
        // Normal deals outside tournaments: the early-bust count after this deal (0 when the
        // help value decided), and the help draw (-1 when the early rule decided).
        std::int32_t earlyBustCount = 0;
        std::int32_t helpDraw = -1;
    };

    // The first rule that applies; the statistics record the forced deals and the early-bust
    // count. Forced deals leave dealerAutoBust as the previous deal left it.
    Choice ChooseDeal(Stats& stats, std::int32_t level, const engine::Decimal& experience,
                      bool playerIsMaxBetting, bool tournamentMode, SubtractiveRandom& random);

    void modPlayerSuck(bool won);
    // The first video of a player also forces a blackjack on the next deal.
    void ApplyBonus(bool& firstTimeAds);
    void allowForceWin() { allowForceWins = !allowForceWins; }

    // The dealer's next card under the bust rule: never an ace, the hole card makes a hard 12 to
    // 16, the first hit busts.
    static CardCode DealerBustCard(const Hand& dealer, SubtractiveRandom& random);

private:
    void DecideDealerBust(Stats& stats, Choice& choice, SubtractiveRandom& random);
};

}  // namespace zentorra::blackjack
