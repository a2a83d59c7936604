#pragma once
// The slot game's game-wide settings and switches: the number format of amounts, the kind of the
// loaded scene, auto-spin, the bonus spins, the mini-game flag; and, in DubZilch, the rules of
// the double-up card game, in which the player risks the last win on a card's colour or suit.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/decimal/Decimal.h"

namespace zentorra {

class BrevantoGame {
public:
    using Decimal = engine::Decimal;

    enum class GameScenes : std::int32_t { mainMenu = 0, game = 1, other = 2 };

    static constexpr const char* numberFormat = "#,##0";
    static constexpr bool useMetricDisplay = false;
    static constexpr std::int32_t numberOfBonusSpins = 5;

    static std::string lastSceneLoaded;
    static bool playing_miniGame;
    // The current machine's name, set by the lobby's level loader.
    static std::string levelName;
    // The current machine's place in the lobby's list and its jackpot, set by the lobby.
    static std::int32_t levelNo;
    static bool progressiveJackPot;
    static std::int32_t jackpotSeed;
    // A tournament machine is being played (set by the lobby's tournament launch).
    static bool tournamentMode;
    static bool wasPlayingTournamentMode;

    // The kind of the loaded scene by its lower-cased name: "_mainmenu"; "_game" or the machine
    // scene "slotsgame"; else other.
    static GameScenes currentScene();
    static GameScenes SceneKind(std::string_view sceneName);

    // Five bonus spins at a bet of 1 per line, their winnings capped at 1000.
    static void InitBonusSpins();
    static void StartAutoSpin();
    static void StopAutoSpin();

    class DubZilch {
    public:
        static constexpr std::int32_t SPADE = 1;
        static constexpr std::int32_t HEART = 2;
        static constexpr std::int32_t CLUB = 4;
        static constexpr std::int32_t DIAMOND = 8;
        static constexpr std::int32_t BLACK = SPADE | CLUB;
        static constexpr std::int32_t RED = HEART | DIAMOND;

        static Decimal last_awarded_amount;
        static Decimal winLoss;
        static std::int32_t cardDrawn;
        static std::vector<std::int32_t> cardList;
        static bool cheat;

        // One draw on a suit (1, 2, 4, 8) or a colour (5, 10); any other choice is refused with
        // a log line and draws nothing.
        static void draw(std::int32_t choice);
        static void CheatToggle() { cheat = !cheat; }
    };
};

}  // namespace zentorra
