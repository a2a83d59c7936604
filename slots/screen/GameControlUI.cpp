/*
 * Connects the machine screen's widgets to the slot engine, the player and the notification
 * center. InitMonoSingleton registers the delayed calls, notification handlers and engine hooks
 * through which control comes in, and Start puts the widgets in their opening state. Nothing here
 * keeps the machine between calls: a method that needs it looks it up again and copes with its
 * absence. A spin's start resets what belongs to the spin before and counts low bets; its end
 * reads the machine's next token to choose between prompts, reel glow, the double-up button and
 * the max-bet tip. Bet buttons change the engine's bet level, while the labels are filled from the
 * machine's own values.
 */
#include "slots/screen/GameControlUI.h"

#include <fmt/format.h>

#include "app/App.h"
#include "app/core/NotificationCenter.h"
#include "app/player/Player.h"
#include "app/player/PlayerScore.h"
#include "app/tracking/Events.h"
#include "app/tracking/TrackerManager.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Application.h"
#include "engine/core/Find.h"
#include "engine/core/Routine.h"
#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "engine/storage/Prefs.h"
#include "slots/engine/BrevantoConstants.h"
#include "slots/engine/BrevantoGame.h"
#include "slots/engine/LinesManager.h"
#include "slots/engine/MachineScreenHooks.h"
#include "slots/engine/SlotsEngine.h"
#include "slots/screen/BetPopupList.h"
#include "slots/screen/ButtonAutoSpin.h"
#include "slots/screen/FreeSpinUI.h"
#include "slots/screen/FullScreenView.h"
#include "ui/CurrentLevel.h"
#include "ui/layout/UISavedLayoutsManager.h"
#include "ui/tutorial/UITutorialManager.h"

namespace zentorra {

namespace {

// Null both when there is no engine and when the engine has no machine, so callers need one check
// for the two cases.
SlotMachine* Machine() {
    SlotsEngine* slots = SlotsEngine::Instance();
    return slots != nullptr ? slots->machine() : nullptr;
}

void SetText(const engine::Ref<engine::ui::UILabel>& label, std::string text) {
    if (label) label->SetText(std::move(text));
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

void GameControlUI::InitMonoSingleton() {
    // The strings are the names later given to Invoke and CancelInvoke, here and in the credits
    // and mini-game code. A name changed on one side only would leave the delayed call without its
    // method.
    Answers("CloseLowCreditsPrompt", &GameControlUI::CloseLowCreditsPrompt);
    Answers("disableEntryToGame", &GameControlUI::disableEntryToGame);
    Answers("PlayMiniGameDelayed", &GameControlUI::PlayMiniGameDelayed);
    Answers("PlayMiniGameSound", &GameControlUI::PlayMiniGameSound);
    Answers("PlayMiniGameMusic", &GameControlUI::PlayMiniGameMusic);
    Answers("MiniGameTimedOut", &GameControlUI::MiniGameTimedOut);
    ObserveNotification(*this, notification::OnDataReady, &GameControlUI::OnDataReady);
    ObserveNotification(*this, notification::OnSpinStarted, &GameControlUI::OnSpinStarted);
    ObserveNotification(*this, notification::OnSpinEnded, &GameControlUI::OnSpinEnded);
    ObserveNotification(*this, notification::OnMiniGameComplete,
                        &GameControlUI::OnMiniGameComplete);
    ObserveNotification(*this, notification::UpdatePlayerStats, &GameControlUI::UpdatePlayerStats);
    ObserveNotification(*this, notification::OnReelsInitialized,
                        &GameControlUI::OnReelsInitialized);
    ObserveNotification(*this, notification::OnPowerUpCharge, &GameControlUI::OnPowerUpCharge);
    ObserveNotification(*this, notification::ShowOutOfCredits, &GameControlUI::ShowOutOfCredits);
#if defined(BREVANTO_DEBUG_TOOLS)
    CheckGameUISetup();
#endif
    // A player who switched the sound off hears nothing on the machine either.
    const engine::Prefs& prefs = engine::Prefs::Current();
    // Only a stored 0 mutes. A missing key leaves the volume as it is, so a player who never
    // touched the setting hears sound.
    if (prefs.HasKey(kAudioPlaybackKey) && prefs.GetInt(kAudioPlaybackKey) == 0) {
        engine::audio::SoundManager::Instance().SetListenerVolume(0);
    }
    // The hooks hold a Ref, so a destroyed HUD is never reached.
    const engine::Ref<GameControlUI> self(this);
    MachineScreenHooks hooks;
    // Each closure keeps its own copy of self and tests it when called, since the engine may call
    // long after this method has returned.
    hooks.updateBetInfoLabels = [self] {
        if (self) self->UpdateBetInfoLabels();
    };
    // The false marks a mini-game won within a spin, so OnMiniGameComplete adds no credits for it.
    // The zero bet is a filler: PlayMiniGame does not read that argument.
    hooks.playMiniGame = [self] {
        if (self) self->PlayMiniGame(Decimal(), false);
    };
    AddWinHooks(hooks);
    AddFlightHooks(hooks);
    // The struct is moved away here, so hooks added after this line would not reach the engine.
    SetMachineScreenHooks(std::move(hooks));
}

#if defined(BREVANTO_DEBUG_TOOLS)
void GameControlUI::CheckGameUISetup() {
    // Only logs: neither a missing nor a duplicate display stops the screen from starting.
    const std::size_t count = engine::FindGameObjectsWithTag(kCreditsViewTag).size();
    if (count == 0) {
        engine::log::Warning(
            "Warning - Did not find player's CurrencyStatView, please tag it with "
            "'PlayerCreditsStatView'");
    } else if (count > 1) {
        engine::log::Warning(fmt::format(
            "Warning - Found {} objects tagged with 'PlayerCreditsStatView' - there should only "
            "be one.",
            count));
    }
}
#endif

void GameControlUI::Start() {
    if (lastWinLabel) {
        // The scene's own label colour replaces the default and must be read before UpdateLastWin,
        // which paints the label in the highlight colour. In the other order the highlight would
        // be taken for the normal colour and the fade would change nothing.
        winFontNormalColor = lastWinLabel->color();
        UpdateLastWin(Decimal());
    }
    SetText(powerUpSliderLabel, "");
    TintCameraBackground();
    const SlotMachine* machine = Machine();
    // Bonus spins may already be waiting when the screen opens. With delay 0 the switch comes one
    // frame later, after the rest of Start has run.
    if (machine != nullptr && machine->GetTokenCount(SpinType::BONUS) > 0) BonusSpinMode(true, 0);
    for (const auto& glow : powerUpReelGlowEffect) SetActive(glow, false);
    UpdateBetInfoLabels();
}

// A third of the level's background colour. The frame stays opaque: a clear colour's alpha
// would show through to the desktop and into screenshots.
void GameControlUI::TintCameraBackground() {
    constexpr float kShade = 0.33F;
    const CurrentLevelInfo* level = CurrentLevel();
    if (!cameraBackground || level == nullptr) return;
    const engine::ui::Color& colour = level->background;
    // A level colour of (0.6, 0.3, 0.9) gives about (0.2, 0.1, 0.3). The level's own alpha is not
    // read.
    cameraBackground->SetBackgroundColor(
        {colour.r * kShade, colour.g * kShade, colour.b * kShade, 1});
}

void GameControlUI::OnEnable() {
    if (App::Player() == nullptr) return;
    if (PlayerScore* score = PlayerScore::Instance()) score->UpdateCreditsTextNow();
}

void GameControlUI::OnDataReady() {
    const Player* player = App::Player();
    if (player == nullptr) return;
    if (PlayerScore* score = PlayerScore::Instance()) {
        score->SetExp(player->experience());
        // The routine is started on the score object, not on this HUD, so it is the score that
        // runs it.
        score->StartCoroutine(score->UpdateExperienceUI(0));
    }
    levelLabel = std::to_string(player->level);
    engine::log::Info("Data ready: " + BrevantoGame::lastSceneLoaded);
}

// firstEntryToGame is true for the first 0.6 seconds after the reels are set up;
// disableEntryToGame then clears it.
void GameControlUI::OnReelsInitialized() {
    firstEntryToGame = true;
    Invoke("disableEntryToGame", kEntryToGameTime);
}

void GameControlUI::disableEntryToGame() {
    firstEntryToGame = false;
}

// --- labels and bets ---

void GameControlUI::UpdateLastWin(const Decimal& val) {
    if (!lastWinLabel) return;
    lastWinLabel->SetText(val.Format(BrevantoGame::numberFormat));
    // The new value shows in the highlight colour at once, holds it for 2.5 seconds and then takes
    // 5 seconds to ease back, so the normal colour is reached 7.5 seconds after the win.
    lastWinLabel->SetColor(winFontHighlightColor);
    auto& fade = engine::ui::TweenColor::Begin(lastWinLabel->gameObject(), 5, winFontNormalColor);
    fade.method = engine::ui::UITweener::Method::EaseOut;
    fade.delay = 2.5f;
}

void GameControlUI::UpdateBetInfoLabels() {
    const SlotMachine* machine = Machine();
    if (machine == nullptr) return;
    SetText(betTotal, machine->currentPlayPrice().Format(BrevantoGame::numberFormat));
    if (betPopupList) betPopupList->SetText();
    SetText(linesLabel, std::to_string(machine->lineLevelSelection));
}

void GameControlUI::CancelAutoSpin() {
    if (ButtonAutoSpin* autoSpin = ButtonAutoSpin::Instance()) autoSpin->CancelAutoSpin();
}

void GameControlUI::BetPlusButton() {
    StepBet(true);
}

void GameControlUI::BetMinusButton() {
    StepBet(false);
}

// Past the end of the ladder the bet wraps to the other end. Plus and minus announce the change
// and stop auto-spin even when the engine refused it.
void GameControlUI::StepBet(bool up) {
    // With no engine or an empty ladder the bet stays as it is, but the steps after this block
    // still run.
    SlotsEngine* slots = SlotsEngine::Instance();
    const int count = BrevantoConstants::getBetCount();
    if (slots != nullptr && count > 0) {
        const Decimal lowest = BrevantoConstants::getBet(0);
        const Decimal top = BrevantoConstants::getBet(count - 1);
        // On a ladder of 1, 5 and 10, plus at 10 goes to 1 and minus at 1 goes to 10. The
        // comparisons include values beyond the ends, so a bet of 12 also wraps to 1 on plus.
        if (up && slots->betLevelSelection >= top) {
            slots->SetBetLevel(lowest);
        } else if (!up && slots->betLevelSelection <= lowest) {
            slots->SetBetLevel(top);
        } else if (up) {
            slots->IncrementBet();
        } else {
            slots->DecrementBet();
        }
    }
    // The price is read after the step, so it belongs to the new bet. Without a machine the text
    // is empty; OnBetSelectionChange does not use it in either case.
    const SlotMachine* machine = Machine();
    OnBetSelectionChange(machine != nullptr
                             ? machine->currentPlayPrice().Format(BrevantoGame::numberFormat)
                             : std::string());
    CancelAutoSpin();
}

void GameControlUI::OnMaxBetPress() {
    SlotsEngine* slots = SlotsEngine::Instance();
    SlotMachine* machine = Machine();
    if (slots == nullptr || machine == nullptr) return;
    // All lines are selected first and then the top bet. ShowNotCreditsMaxBetPrompt comes last, so
    // that it judges the balance with both already set.
    machine->SetLineLevel(machine->numberOfLines());
    slots->SetMaxBetLevel();
    if (LinesManager* lines = LinesManager::Instance()) lines->HideWinningLines();
    TrackFirstMaxBet();
    ShowNotCreditsMaxBetPrompt();
}

void GameControlUI::TrackFirstMaxBet() {
    const Player* player = App::Player();
    // The event goes out at most once per HUD, for a new player's first max-bet press. A press
    // with no player, or with one who is not new, clears the flag as well, so no later press on
    // this HUD sends it.
    if (player == nullptr || !player->isNew) {
        firstMaxBetEver = false;
    } else if (firstMaxBetEver) {
        TrackerManager::Instance().track(Events::MAX_BET_FTUX,
                                         engine::JsonObject{{"Count", engine::Json("1")}});
        firstMaxBetEver = false;
    }
}

void GameControlUI::OnDoubleBetPress() {
    if (SlotsEngine* slots = SlotsEngine::Instance()) slots->DoubleBetLevel();
}

void GameControlUI::OnBetSelectionChange(const std::string& /*selected*/) {
    if (NotificationCenter* center = NotificationCenter::DefaultCenter()) {
        center->PostNotification(Self(), notification::OnBetSelectionChange);
    }
    // The panel is switched on only when it is off. Nothing here switches it off again.
    if (betChangedPanelActivate && !betChangedPanelActivate->ActiveSelf()) {
        betChangedPanelActivate->SetActive(true);
    }
}

void GameControlUI::PlayBetChangedEffect() {
    // Reset comes before PlayForward so that a second bet change during the motion starts it from
    // the beginning.
    for (const auto& highlight : {betHighlight1, betHighlight2}) {
        if (!highlight) continue;
        highlight->Reset();
        highlight->PlayForward();
    }
}

// What the get-more button should open is left to the store's purchase windows; it opens
// nothing yet.
void GameControlUI::OnButtonGetMorePressed() {}

void GameControlUI::OnQuitGamePressed() {
    // The save must come before the quit request, which may end the application.
    if (Player* player = App::Player()) player->SaveState();
    engine::Application::RequestQuit();
}

// --- controls ---

void GameControlUI::ShowControls(bool show, int type) {
    for (const auto& tween : hideSpinControlsTweens) {
        if (tween) tween->Show(show, static_cast<HideSpinControlsTween::ControlsType>(type));
    }
}

void GameControlUI::HideSpinControls() {
    ShowControls(false, static_cast<int>(HideSpinControlsTween::ControlsType::SpinControls));
}

void GameControlUI::ShowSpinControls() {
    ShowControls(true, static_cast<int>(HideSpinControlsTween::ControlsType::SpinControls));
}

void GameControlUI::HideTopBar() {
    ShowControls(false, static_cast<int>(HideSpinControlsTween::ControlsType::TopStatusBar));
}

void GameControlUI::ShowTopBar() {
    ShowControls(true, static_cast<int>(HideSpinControlsTween::ControlsType::TopStatusBar));
}

void GameControlUI::HideAllControls() {
    HideSpinControls();
    HideTopBar();
}

void GameControlUI::ShowAllControls() {
    ShowSpinControls();
    ShowTopBar();
}

void GameControlUI::FinishSpinResults() {
    ShowSpinControls();
    TweenReelFrames(true);
}

// Without the counter widget the whole switch is skipped, the hiding of other objects included.
// The double-up button goes at once; the rest waits for the routine.
void GameControlUI::BonusSpinMode(bool state, float delay) {
    if (!bonusSpinCount) return;
    ToggleDoubleUpButton(false);
    StartCoroutine(BonusSpinModeAfter(state, delay));
}

engine::Routine GameControlUI::BonusSpinModeAfter(bool state, float delay) {
    // A zero or negative delay still waits one frame, so ApplyBonusSpinMode never runs inside the
    // call that asked for it.
    if (delay > 0) {
        co_await engine::WaitForSeconds{delay};
    } else {
        co_await engine::WaitForFrames{1};
    }
    ApplyBonusSpinMode(state);
}

void GameControlUI::ApplyBonusSpinMode(bool state) {
    // These objects are the inverse of the counter: entering the mode hides them, leaving it
    // brings them back.
    for (const auto& object : hideDuringBonusSpins) SetActive(object, !state);
    ShowSpinControls();
    SetActive(bonusSpinCount, state);
    UpdateBonusSpinsText();
}

void GameControlUI::UpdateBonusSpinsText() {
    const SlotMachine* machine = Machine();
    if (machine == nullptr) return;
    SetText(bonusSpinsRemainingLabel, std::to_string(machine->GetTokenCount(SpinType::BONUS)));
}

void GameControlUI::ToggleDoubleUpButton(bool show) {
    SetActive(doubleUpButton, show);
}

void GameControlUI::HideSpinXLabels(bool /*isActive*/) {
    if (FreeSpinUI* freeSpins = FreeSpinUI::Instance()) {
        freeSpins->Spin2xLabelSetActive(false);
        freeSpins->Spin3xLabelSetActive(false);
    }
}

void GameControlUI::HideMainMenuUI() {
    for (const auto& panel : mainMenuUIPanels) {
        if (!panel) continue;
        auto& fade = engine::ui::TweenAlpha::Begin(panel->gameObject(), 0.5f, 0);
        // Begin returns the tween it started, so the delay is set on that one: the panels are gone
        // 1.5 seconds after the call. ShowMainMenuUI sets no delay.
        fade.delay = 1;
    }
    FullScreenManager::FireFullScreen();
}

void GameControlUI::ShowMainMenuUI() {
    for (const auto& panel : mainMenuUIPanels) {
        if (panel) engine::ui::TweenAlpha::Begin(panel->gameObject(), 0.5f, 1);
    }
}

void GameControlUI::ShowErrorWindow() {
    SetActive(errorWindow, true);
}

// --- spin start and end ---

void GameControlUI::OnSpinStarted() {
    SlotsEngine* slots = SlotsEngine::Instance();
    const SlotMachine* machine = Machine();
    if (slots == nullptr || machine == nullptr) return;
    if (slots->power_up_active) UpdatePowerUp();
    // A spin the player starts shows its own win: what an earlier spin won is not this one's.
    // Free spins and respins go on from the press that started them.
    if (machine->spinType == SpinType::NORMAL || machine->spinType == SpinType::BONUS) {
        SetText(lastWinLabel, Decimal().Format(BrevantoGame::numberFormat));
    }
    if (machine->spinType == SpinType::NORMAL) {
        const bool portrait =
            UISavedLayoutsManager::currentLayoutType() == UISavedLayoutType::Portrait;
        // The portrait effect needs both the layout and its widget. In any other case the common
        // effect plays, if the scene has it.
        if (particleBetExpPortrait && portrait) {
            particleBetExpPortrait->Play();
        } else if (particleBetExp) {
            particleBetExp->Play();
        }
        // A normal spin does one of two things: at or below the low rung it adds one, above it the
        // count returns to 0. Nine low spins followed by one high spin therefore start again from
        // nothing.
        bettingTipSpinTracker(machine->spinBetLevel);
        bettingTipCheck(machine->spinBetLevel);
    }
    UpdateBonusSpinsText();
    ToggleDoubleUpButton(false);
}

void GameControlUI::OnSpinEnded() {
    SlotsEngine* slots = SlotsEngine::Instance();
    const SlotMachine* machine = Machine();
    if (slots == nullptr || machine == nullptr) return;
    // The token of the spin that follows; NONE means that no further spin is waiting.
    const SpinType next = machine->NextToken();
    // The last bonus token is spent, so the normal controls return. BonusSpinMode hides the
    // double-up button at once, so this must stay ahead of the check below that may show it.
    if (machine->spinType == SpinType::BONUS && machine->GetTokenCount(SpinType::BONUS) == 0) {
        BonusSpinMode(false, 0);
    }
    if (next == SpinType::NONE) CheckLowCredits();
    if (machine->freespinFeatureTriggered) {
        PlayReelGlowEffect(false);
    } else if (machine->spinType != SpinType::FREESPIN || next == SpinType::FREESPIN) {
        if (machine->creditWinningsMult > Decimal(1) && useReelGlow()) PlayReelGlowEffect(true);
    } else {
        PlayReelGlowEffect(slots->power_up_active);
        HideSpinXLabels(false);
    }
    // The meter follows the charge at every spin end.
    UpdatePowerUp();
    if (slots->power_up_finished) StopPowerUp();
    // Doubling is offered only for an amount above zero and with no spin waiting. The next
    // OnSpinStarted takes the button away.
    if (BrevantoGame::DubZilch::last_awarded_amount > Decimal() && next == SpinType::NONE) {
        ToggleDoubleUpButton(true);
    }
    if (!slots->isFreeSpining) showBettingTip();
}

// --- the max-bet tip ---

GameControlUI::Decimal GameControlUI::LowBetRung() const {
    // The third rung, or the lowest on a ladder of fewer than three. On 1, 5, 10, 50 a bet of 10
    // still counts as low.
    return BrevantoConstants::getBet(BrevantoConstants::getBetCount() < 3 ? 0 : 2);
}

void GameControlUI::bettingTipSpinTracker(const Decimal& betValue) {
    if (betValue <= LowBetRung()) ++lowBetCount;
}

void GameControlUI::bettingTipCheck(const Decimal& selection) {
    if (selection > LowBetRung()) lowBetCount = 0;
}

void GameControlUI::showBettingTip() {
    // The tenth low spin in a row is the first to pass. The flag is static, so a HUD built later
    // in the same run does not queue the tip again, while lowBetCount starts from 0 with each HUD.
    if (bettingTipShownThisSession || lowBetCount <= 9) return;
    if (UITutorialManager* tutorials = UITutorialManager::Instance()) {
        tutorials->QueWindow(UITutorialManager::E_TYPE::MAXBET);
    }
    bettingTipShownThisSession = true;
}

}  // namespace zentorra
