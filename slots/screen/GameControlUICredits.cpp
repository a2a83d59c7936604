// The heads-up display's credit prompts, its reaction to an unpaid spin and the mini-game
// hand-off.

#include <fmt/format.h>

#include <algorithm>

#include "app/App.h"
#include "app/core/NotificationCenter.h"
#include "app/player/CurrencyMode.h"
#include "app/player/Player.h"
#include "app/player/PlayerScore.h"
#include "app/tracking/Events.h"
#include "app/tracking/TrackerManager.h"
#include "engine/core/Find.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "slots/screen/BrevantoConstants.h"
#include "slots/screen/BrevantoGame.h"
#include "slots/screen/ButtonAutoSpin.h"
#include "slots/screen/GameControlUI.h"
#include "slots/screen/MiniGameHolds.h"
#include "slots/screen/SlotsEngine.h"
#include "store/OutOfCreditsFlow.h"
#include "ui/ConnectionlessPopupManager.h"
#include "ui/CurrentLevel.h"
#include "ui/SlotsSounds.h"

namespace zentorra {

namespace {

// The prompt needs a level above this one, so level 8 is the first to see it.
constexpr std::int32_t kLowCreditsPromptLevel = 7;

SlotMachine* Machine() {
    SlotsEngine* slots = SlotsEngine::Instance();
    return slots != nullptr ? slots->machine() : nullptr;
}

// A missing player counts as zero credits, so callers that must tell the two apart check the
// player themselves.
engine::Decimal PlayerCredits() {
    const Player* player = App::Player();
    return player != nullptr ? player->credits() : engine::Decimal();
}

}  // namespace

// --- low credits ---

// The ladder and the usual bet are those of the first computation: later ladder changes do not
// move the threshold.
GameControlUI::Decimal GameControlUI::lowCreditsThreshold() {
    const int count = BrevantoConstants::getBetCount();
    if (count <= 0) return {};
    // Zero stands for "not computed yet". The early returns for an empty ladder or a missing
    // machine store nothing, so a later call can still compute the value.
    if (lowCreditsNormalThreshold.IsZero()) {
        const SlotMachine* machine = Machine();
        if (machine == nullptr) return {};
        // The lowest rung is the floor for the usual bet. With a usual bet of 2, a base multiplier
        // of 10 and a top rung of 1000, the threshold is the smaller of 200 and 500, so 200; with
        // a top rung of 300 the cap of 150 wins.
        const engine::Decimal usual =
            std::max(CurrencyMode::getCreditBetMode(), BrevantoConstants::getBet(0));
        lowCreditsNormalThreshold = std::min(usual * machine->betBaseMult() * Decimal(10),
                                             BrevantoConstants::getBet(count - 1) / Decimal(2));
    }
    return lowCreditsNormalThreshold;
}

void GameControlUI::CheckLowCredits() {
    // A balance equal to the threshold counts as low. UpdatePlayerStats asks for strictly more
    // before it closes the prompt, so the two conditions never hold for the same balance.
    if (PlayerCredits() <= lowCreditsThreshold()) ShowLowCreditsPrompt(true);
}

void GameControlUI::ShowLowCreditsPrompt(bool show) {
    const Player* player = App::Player();
    // The level gate covers closing as well as opening, since CloseLowCreditsPrompt also comes
    // through here.
    if (!lowCreditsSlideDownPrompt || player == nullptr ||
        player->level <= kLowCreditsPromptLevel) {
        return;
    }
    lowCreditsSlideDownPrompt->SetActive(show);
}

void GameControlUI::UpdatePlayerStats(const Notification& /*notification*/) {
    if (App::Player() != nullptr && PlayerCredits() > lowCreditsThreshold()) {
        InvokeCloseCreditsPrompt(2);
    }
}

void GameControlUI::InvokeCloseCreditsPrompt(double waitSeconds) {
    // Without the cancel, each balance update would leave its own close waiting. Updates at 0 and
    // 1.5 seconds give a single close at 3.5 seconds.
    CancelInvoke("CloseLowCreditsPrompt");
    Invoke("CloseLowCreditsPrompt", waitSeconds);
}

void GameControlUI::CloseLowCreditsPrompt() {
    ShowLowCreditsPrompt(false);
}

// Shows at most once per HUD; the next max-bet press closes it.
bool GameControlUI::ShowNotCreditsMaxBetPrompt() {
    const SlotMachine* machine = Machine();
    const int count = BrevantoConstants::getBetCount();
    if (!notCreditsMaxBetPrompt || machine == nullptr || count <= 0) return false;
    // The balance is compared with the price of a spin at the top rung, not with the rung itself.
    // A balance that just covers the price brings no prompt.
    const engine::Decimal top = machine->PlayPriceForBetLevel(BrevantoConstants::getBet(count - 1));
    if (!notCreditsMaxBetPromptAppeared && PlayerCredits() < top) {
        // Set before the prompt shows and never cleared here, so every later call falls through to
        // the closing step and returns false.
        notCreditsMaxBetPromptAppeared = true;
        notCreditsMaxBetPrompt->SetActive(true);
        return true;
    }
    if (notCreditsMaxBetPrompt->ActiveSelf()) notCreditsMaxBetPrompt->SetActive(false);
    return false;
}

// An unpaid spin ends auto-spin: its chain would only ask again.
void GameControlUI::ShowOutOfCredits() {
    if (ButtonAutoSpin* autoSpin = ButtonAutoSpin::Instance()) {
        autoSpin->CancelAutoSpin();
    } else {
        BrevantoGame::StopAutoSpin();
    }
    // The store's flow is used only when its object is in the scene; otherwise a plain message
    // window takes its place.
    if (engine::FindObjectOfType<OOCFlow>() != nullptr) {
        OOCFlow::Show();
    } else {
        ConnectionlessPopupManager::EnableWindow<OutOfCreditsMessage>(
            AbstractWindowsManager::DefaultPriorityIndex, true);
    }
}

// --- the mini-game ---

void GameControlUI::PlayMiniGame(const Decimal& /*minigamebet*/, bool playingWithoutSpin) {
    // Kept until OnMiniGameComplete, which adds the mini-game's credits itself only when this is
    // true.
    playingMinigameOutsideSpin = playingWithoutSpin;
    BrevantoGame::playing_miniGame = true;
    const CurrentLevelInfo* level = CurrentLevel();
    TrackerManager::Instance().track(
        fmt::format("{} {}", Events::LOCATION_MINIGAME, level != nullptr ? level->levelName : ""),
        engine::JsonObject{{"Amount", engine::Json(1)}});
    // Null means that no window will hand over later, so the start has to be made here or the
    // machine would go on waiting.
    if (ConnectionlessPopupManager::EnableWindow<WaitForMiniGameComplete>(kMiniGamePriority,
                                                                          true) == nullptr) {
        engine::log::Warning("No mini-game wait window; the mini-game starts at once");
        OnMiniGameWasTriggered();
    }
}

void GameControlUI::PlayMiniGame(const std::string& specificMiniGameName) {
    // The name stays set for later mini-games too. It selects the music, the scene to load and the
    // scene to unload, so it must not change while a mini-game runs.
    miniGameLevelName = specificMiniGameName;
    PlayMiniGame({}, false);
}

void GameControlUI::OnMiniGameWasTriggered() {
    // A second trigger during a running mini-game is ignored; it would otherwise restart the
    // timers and push the time limit back.
    if (miniGameRunning_) return;
    miniGameRunning_ = true;
    BrevantoGame::playing_miniGame = true;
    HideSpinControls();
    for (const char* step :
         {"PlayMiniGameDelayed", "PlayMiniGameSound", "PlayMiniGameMusic", "MiniGameTimedOut"}) {
        CancelInvoke(step);
    }
    // Counted from the trigger, the sound comes at 0.33 seconds, the music at 1.33, the scene at 2
    // and the time limit at 120, so loading uses up part of the limit.
    Invoke("PlayMiniGameDelayed", kMiniGameLoadDelay);
    Invoke("PlayMiniGameSound", kMiniGameSoundDelay);
    const SlotMachine* machine = Machine();
    // With a free spin next the mini-game's music is left out; OnMiniGameComplete starts the
    // level's free-spin music in that case.
    if (machine == nullptr || machine->NextToken() != SpinType::FREESPIN) {
        Invoke("PlayMiniGameMusic", kMiniGameMusicDelay);
    }
    Invoke("MiniGameTimedOut", kMiniGameLongest);
}

void GameControlUI::PlayMiniGameSound() {
    if (const SlotsSounds* sounds = SlotsSounds::Instance()) {
        SlotsSounds::PlaySound(sounds->rewards.stairwayStartSound, "UI");
    }
}

void GameControlUI::PlayMiniGameMusic() {
    const SlotsSounds* sounds = SlotsSounds::Instance();
    // Keeps the result of PlayByName, which OnMiniGameComplete reads before it stops the music.
    playingMinigameMusic = sounds != nullptr && sounds->PlayByName(miniGameLevelName);
}

// A name that is not a registered scene is refused by the scene manager (logged); the
// mini-game then ends at once rather than holding the machine.
void GameControlUI::PlayMiniGameDelayed() {
    // Additive loading keeps the machine's scene in place beneath the mini-game.
    if (engine::SceneManager::LoadScene(miniGameLevelName, engine::LoadSceneMode::Additive)) return;
    if (NotificationCenter* center = NotificationCenter::DefaultCenter()) {
        // The end is posted rather than called directly, so other observers of the notification
        // hear it as they would a normal end.
        center->PostNotification(Self(), notification::OnMiniGameComplete);
    }
}

void GameControlUI::MiniGameTimedOut() {
    engine::log::Warning(
        fmt::format("The mini-game {} did not end within {} s; it is taken as ended",
                    miniGameLevelName, kMiniGameLongest));
    if (NotificationCenter* center = NotificationCenter::DefaultCenter()) {
        center->PostNotification(Self(), notification::OnMiniGameComplete);
    }
}

// Only the end of a running mini-game counts: a second post finds none.
void GameControlUI::OnMiniGameComplete() {
    if (!miniGameRunning_) return;
    miniGameRunning_ = false;
    // An end within the first 2 seconds would otherwise be followed by the scene loading anyway,
    // and a leftover time limit could cut off the next mini-game.
    for (const char* step :
         {"PlayMiniGameDelayed", "PlayMiniGameSound", "PlayMiniGameMusic", "MiniGameTimedOut"}) {
        CancelInvoke(step);
    }
    const SlotMachine* machine = Machine();
    if (playingMinigameOutsideSpin) {
        // A missing score or machine skips the credits, but the flag below is cleared all the
        // same, so it cannot carry over to the next mini-game.
        if (PlayerScore* score = PlayerScore::Instance(); score != nullptr && machine != nullptr) {
            score->AddCredits(machine->minigameCreditValue, kMiniGameCreditDelay, false, true);
        }
        playingMinigameOutsideSpin = false;
    }
    BrevantoGame::playing_miniGame = false;
    const SlotsSounds* sounds = SlotsSounds::Instance();
    if (playingMinigameMusic && sounds != nullptr) sounds->music.Stop();
    // With a free spin next the spin controls stay hidden, and the music changes only if the level
    // has a sound set.
    if (machine == nullptr || machine->NextToken() != SpinType::FREESPIN) {
        ShowSpinControls();
    } else if (const CurrentLevelInfo* level = CurrentLevel();
               level != nullptr && level->soundSet && sounds != nullptr) {
        sounds->PlayByName(level->soundSet->freeSpinsMusic);
    }
    // The scene may never have loaded, as after a refused name, so it is unloaded only when
    // present.
    if (engine::SceneManager::IsSceneLoaded(miniGameLevelName)) {
        engine::SceneManager::UnloadScene(miniGameLevelName);
    }
    ResumeMainGame();
}

void GameControlUI::SuspendMainGame() {
    for (const auto& object : deactivateDuringMiniGame) {
        if (object) object->SetActive(false);
    }
}

void GameControlUI::ResumeMainGame() {
    for (const auto& object : deactivateDuringMiniGame) {
        if (object) object->SetActive(true);
    }
}

}  // namespace zentorra
