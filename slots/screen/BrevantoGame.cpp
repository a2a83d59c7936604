/*
 * Holds game-wide state in static members, so it outlives the scenes that set it, and drives
 * auto-spin and the double-up draw. Auto-spin is a bit in the slot engine's state paired with a
 * start or end notification. A draw reads its stake from last_awarded_amount and writes the result
 * back there, so wins carry over into the next draw.
 */
#include "slots/screen/BrevantoGame.h"

#include <algorithm>
#include <cctype>

#include "app/core/NotificationCenter.h"
#include "engine/log/Log.h"
#include "engine/random/RandomSet.h"
#include "engine/scene/SceneManager.h"
#include "slots/screen/SlotsEngine.h"

namespace zentorra {

std::string BrevantoGame::lastSceneLoaded;
bool BrevantoGame::playing_miniGame = false;
std::string BrevantoGame::levelName;
std::int32_t BrevantoGame::levelNo = 0;
bool BrevantoGame::progressiveJackPot = false;
std::int32_t BrevantoGame::jackpotSeed = 1234567;
bool BrevantoGame::tournamentMode = false;
bool BrevantoGame::wasPlayingTournamentMode = false;

engine::Decimal BrevantoGame::DubZilch::last_awarded_amount;
engine::Decimal BrevantoGame::DubZilch::winLoss;
std::int32_t BrevantoGame::DubZilch::cardDrawn = 0;
std::vector<std::int32_t> BrevantoGame::DubZilch::cardList;
bool BrevantoGame::DubZilch::cheat = false;

BrevantoGame::GameScenes BrevantoGame::SceneKind(std::string_view sceneName) {
    std::string lower(sceneName);
    // The parameter is unsigned char because std::tolower is undefined for negative values other
    // than EOF, which a plain char can hold.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // Tested first, so a name containing both "_mainmenu" and "_game" counts as the main menu.
    if (lower.find("_mainmenu") != std::string::npos) return GameScenes::mainMenu;
    // "SlotsGame" is the machine scene; per-machine layouts and symbol scales depend on it.
    if (lower.find("_game") != std::string::npos || lower == "slotsgame") return GameScenes::game;
    return GameScenes::other;
}

BrevantoGame::GameScenes BrevantoGame::currentScene() {
    return SceneKind(engine::SceneManager::ActiveSceneName());
}

void BrevantoGame::InitBonusSpins() {
    if (SlotsEngine* slots = SlotsEngine::Instance()) {
        slots->ActivateBonusSpins(numberOfBonusSpins, 1, 1000);
    }
}

void BrevantoGame::StartAutoSpin() {
    if (NotificationCenter* center = NotificationCenter::DefaultCenter()) {
        center->PostNotification(nullptr, notification::OnAutoSpinStart);
    }
    if (SlotsEngine* slots = SlotsEngine::Instance()) {
        // The bit is set before Spin is called, so the first spin already runs as an auto-spin.
        // The other state bits stay as they are.
        slots->state |= SlotsEngine::AUTOSPIN;
        slots->Spin();
    }
}

// The end is posted too, so that what auto-spin held (buttons disabled during it) comes back.
void BrevantoGame::StopAutoSpin() {
    // Cleared before the notification goes out, so its observers find auto-spin already off.
    if (SlotsEngine* slots = SlotsEngine::Instance()) slots->state &= ~SlotsEngine::AUTOSPIN;
    if (NotificationCenter* center = NotificationCenter::DefaultCenter()) {
        center->PostNotification(nullptr, notification::OnAutoSpinEnd);
    }
}

void BrevantoGame::DubZilch::draw(std::int32_t choice) {
    // Mixed masks that are no colour, such as SPADE with HEART (3), are refused along with 0.
    constexpr std::int32_t kChoices[] = {SPADE, HEART, CLUB, DIAMOND, BLACK, RED};
    if (std::find(std::begin(kChoices), std::end(kChoices), choice) == std::end(kChoices)) {
        engine::log::Error("DubZilch - not a suit or a colour: " + std::to_string(choice));
        return;
    }
    // A lost draw leaves zero here, so further draws do nothing and add no card until a new amount
    // is set.
    if (last_awarded_amount.IsZero()) return;
    // A shift of 0 to 3 turns the random number into one suit bit: 1, 2, 4 or 8.
    cardDrawn = cheat ? choice : 1 << RandomSet::singleInRange(0, 3);
    cardList.push_back(cardDrawn);
    // The suits are single bits, so a shared bit means a win: RED (10) against HEART (2) leaves 2,
    // while RED against CLUB (4) leaves 0 and loses the stake.
    if ((choice & cardDrawn) == 0) {
        last_awarded_amount = Decimal();
        return;
    }
    // A stake of 100 on HEART becomes 400 when a heart is drawn; on RED the same card makes it
    // 200.
    const Decimal factor = choice == cardDrawn ? Decimal(4) : Decimal(2);
    // The stake cannot outgrow the money type: a doubling past its range keeps the maximum.
    winLoss = Decimal::TryMultiply(last_awarded_amount, factor).value_or(Decimal::MaxValue);
    last_awarded_amount = winLoss;
}

}  // namespace zentorra
