#pragma once
// The machine screen's heads-up display: the bet controls and labels, the last win, the show
// and hide motions of the spin controls and the top bar, the bonus-spin counter, the double-up
// button, the credit prompts, the mini-game hand-off and the power-up meter. Every widget is set
// by the scene and may be absent; an operation skips an absent widget.
//
// It installs the slot engine's screen hooks (the bet labels' refresh and the mini-game
// hand-off) while it lives, and hears "UpdatePlayerStats": once the balance is above the
// low-credits threshold, the prompt closes 2 seconds later.

#include <string>
#include <vector>

#include "app/core/MonoSingleton.h"
#include "app/core/Notification.h"
#include "app/player/ExperienceDisplay.h"
#include "engine/decimal/Decimal.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "engine/ui/UITweens.h"

namespace zentorra {

class BetPopupList;
class GeneralCoinStackManager;
class HideSpinControlsTween;
struct MachineScreenHooks;
class WinMessageStack;

class GameControlUI : public MonoSingleton<GameControlUI>, public ExperienceDisplay {
public:
    using Decimal = engine::Decimal;
    using Color = engine::ui::Color;

    // A mini-game that never reports its end is taken as ended after this long.
    static constexpr double kMiniGameLongest = 120;
    static constexpr double kMiniGameLoadDelay = 2;
    static constexpr double kMiniGameSoundDelay = 0.33;
    static constexpr double kMiniGameMusicDelay = 1.33;
    static constexpr double kMiniGameCreditDelay = 1.3;
    static constexpr double kEntryToGameTime = 0.6;
    static constexpr int kMiniGamePriority = 128;
    // The tag of the machine screen's one credits display.
    static constexpr const char* kCreditsViewTag = "PlayerCreditsStatView";
    static constexpr const char* kAudioPlaybackKey = "AudioPlaybackEnabled";

    std::vector<engine::Ref<HideSpinControlsTween>> hideSpinControlsTweens;
    engine::Ref<engine::GameObject> powerSpinButton;
    engine::Ref<engine::ui::UIButton> maxBetButton;
    engine::Ref<BetPopupList> betPopupList;
    engine::Ref<engine::GameObject> betChangedPanelActivate;
    engine::Ref<engine::ui::UILabel> linesLabel;
    engine::Ref<engine::ui::UILabel> betTotal;
    engine::Ref<engine::ui::UILabel> lastWinLabel;
    Color winFontHighlightColor{1, 0.8f, 0.3f, 1};
    Color winFontNormalColor{0.5f, 0.6f, 1, 1};
    bool playingMinigameOutsideSpin = false;
    Decimal lowCreditsNormalThreshold;
    engine::Ref<engine::GameObject> lowCreditsSlideDownPrompt;
    engine::Ref<engine::GameObject> notCreditsMaxBetPrompt;
    bool notCreditsMaxBetPromptAppeared = false;
    engine::Ref<engine::ui::UISlider> powerUpSlider;
    Color chargingColor{0.4f, 1, 0.7f, 1};
    Color powerUpColor{1, 0.6f, 0.3f, 1};
    engine::Ref<engine::ui::TweenColor> chargingTweener;
    engine::Ref<engine::ui::UISprite> powerUpSliderSprite;
    engine::Ref<engine::ui::UILabel> powerUpSliderLabel;
    engine::Ref<engine::ui::UILabel> powerUpChargingLabel;
    engine::Ref<engine::ui::UILabel> powerUpChargingLabel2;
    bool showingPowerUpButton = false;
    // The power-spin choice panel.
    engine::Ref<engine::GameObject> powerUpActivate;
    std::vector<engine::Ref<engine::GameObject>> powerUpReelGlowEffect;
    bool playingReelGlowEffect = false;
    std::vector<engine::Ref<engine::ui::ParticleSystem>> powerUpSpinEffect;
    std::vector<engine::Ref<engine::GameObject>> hideDuringBonusSpins;
    engine::Ref<engine::ui::UITweener> betHighlight1;
    engine::Ref<engine::ui::UITweener> betHighlight2;
    engine::Ref<engine::ui::ParticleSystem> particleBetExp;
    engine::Ref<engine::ui::ParticleSystem> particleBetExpPortrait;
    std::vector<engine::Ref<engine::ui::UIPanel>> mainMenuUIPanels;
    engine::Ref<engine::ui::UITweener> ReelsFrameFreeSpin;
    // Played at a mini-game symbol when its win box shows.
    engine::Ref<engine::ui::ParticleSystem> stairwayStartPos;
    // The camera behind the screen, which takes a dark shade of the level's background colour.
    engine::Ref<engine::ui::UICamera> cameraBackground;
    std::string miniGameLevelName = "MiniGame_Stairway";
    std::vector<engine::Ref<engine::GameObject>> deactivateDuringMiniGame;
    bool playingMinigameMusic = false;
    engine::Ref<engine::GameObject> bonusSpinCount;
    engine::Ref<engine::ui::UILabel> bonusSpinsRemainingLabel;
    Decimal lastMultiplier = 1;
    bool firstMaxBetEver = true;
    bool firstEntryToGame = false;
    int lowBetCount = 0;
    engine::Ref<engine::GameObject> errorWindow;
    engine::Ref<engine::GameObject> doubleUpButton;

    // --- the win's presentation ---
    enum class InGameCoinStacksOption : std::int32_t { AllWins = 0, BigWinsOnly = 1 };
    engine::Ref<GeneralCoinStackManager> coinStacks;
    InGameCoinStacksOption showCoinStacks = InGameCoinStacksOption::AllWins;
    engine::Ref<engine::ui::ParticleSystem> scoreParticle;
    engine::Ref<WinMessageStack> winMessageStack;
    // The credits wait for the coins to land: only with coin stacks shown for every win.
    bool WaitForCoinsToUpdateStats() const;

    // The max-bet tip was queued in this run of the application.
    static inline bool bettingTipShownThisSession = false;

    // --- labels and bets ---
    void UpdateLastWin(const Decimal& val);
    void UpdateBetInfoLabels();
    void BetPlusButton();
    void BetMinusButton();
    void OnMaxBetPress();
    void OnDoubleBetPress();
    void OnBetSelectionChange(const std::string& selected);
    void PlayBetChangedEffect();
    void OnButtonGetMorePressed();
    // Saves the player, then quits the application.
    void OnQuitGamePressed();

    // --- controls ---
    void HideSpinControls();
    void ShowSpinControls();
    void HideTopBar();
    void ShowTopBar();
    void HideAllControls();
    void ShowAllControls();
    void FinishSpinResults();
    void BonusSpinMode(bool state, float delay);
    void UpdateBonusSpinsText();
    void ToggleDoubleUpButton(bool show);
    // Hides the free-spin bar's 2x and 3x marks; the argument is not used. The last free spin's
    // end calls it, so that a run's marks do not carry into the next one.
    void HideSpinXLabels(bool isActive);
    void HideMainMenuUI();
    void ShowMainMenuUI();
    void ShowErrorWindow();

    // --- the max-bet tip: NORMAL spins at or below the third rung are counted ---
    void showBettingTip();
    void bettingTipSpinTracker(const Decimal& betValue);
    void bettingTipCheck(const Decimal& selection);

    // --- credits ---
    // Ten spins at the player's usual bet, at most half the top rung; computed once per HUD.
    Decimal lowCreditsThreshold();
    void CheckLowCredits();
    void ShowLowCreditsPrompt(bool show);
    // Replaces a pending close of the low-credits prompt by one after waitSeconds.
    void InvokeCloseCreditsPrompt(double waitSeconds);
    void CloseLowCreditsPrompt();
    bool ShowNotCreditsMaxBetPrompt();
    void ShowOutOfCredits();

    // --- the mini-game ---
    // Marks the mini-game as playing at once (the spin's payout waits from here), then queues
    // the wait window, which hands over to the mini-game's scene when the queue shows it.
    void PlayMiniGame(const Decimal& minigamebet, bool playingWithoutSpin);
    void PlayMiniGame(const std::string& specificMiniGameName);
    void OnMiniGameWasTriggered();
    void OnMiniGameComplete();
    void PlayMiniGameDelayed();
    void PlayMiniGameSound();
    void PlayMiniGameMusic();
    const std::string& GetMiniGame() const { return miniGameLevelName; }
    void SuspendMainGame();
    void ResumeMainGame();
    bool MiniGameRunning() const { return miniGameRunning_; }

    // --- the power-up meter and the reel glow ---
    void UpdatePowerUp();
    void ShowPowerUpActivate();
    void ShowPowerUpButton(bool state);
    void StopPowerUp();
    void OnPowerUpStart();
    void OnPowerUpCharge();
#if defined(BREVANTO_DEBUG_TOOLS)
    void PowerUpChargeCheat();
#endif
    void PlayReelGlowEffect(bool state);
    bool useReelGlow() const;
    void ShowMultiplier();
    void HideMultiplier();
    void TweenReelFrames(bool playDirection);

protected:
    void InitMonoSingleton() override;
    void Start() override;
    void OnEnable() override;

private:
#if defined(BREVANTO_DEBUG_TOOLS)
    // The scene has exactly one credits display.
    void CheckGameUISetup();
#endif
    void UpdatePlayerStats(const Notification& notification);
    void TintCameraBackground();
    void OnDataReady();
    void OnSpinStarted();
    void OnSpinEnded();
    void OnReelsInitialized();
    void disableEntryToGame();
    void MiniGameTimedOut();
    void ApplyBonusSpinMode(bool state);
    engine::Routine BonusSpinModeAfter(bool state, float delay);
    void ShowControls(bool show, int type);
    void CancelAutoSpin();
    void StepBet(bool up);
    void TrackFirstMaxBet();
    Decimal LowBetRung() const;
    // The win boxes, the coin stacks, the big-win window and the messages, for the reels view.
    void AddWinHooks(MachineScreenHooks& hooks);
    // The stars and sparks a settled reel sends to the free-spin screen and the power-up meter.
    static void AddFlightHooks(MachineScreenHooks& hooks);

    bool miniGameRunning_ = false;
    // The power-spin choice was offered for the meter as it stands full; a meter left full is
    // not offered again at every spin end, which would also stop every auto-spin.
    bool powerUpChoiceOffered_ = false;
};

}  // namespace zentorra
