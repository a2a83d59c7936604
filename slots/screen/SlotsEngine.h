#pragma once
// Drives the machine in play: holds the current machine, the selected bet and the state bits;
// pays for spins, queues and plays spin tokens, keeps a paid spin in the preference store so an
// interrupted spin resumes when the machine is entered again, runs the power-up meter, pays the
// win once the reels have stopped and chains respins, free spins and auto-spin. It is the one
// place where a spin's money moves: the price is taken before the result is generated, the win
// added after the post-spin animations.
//
// Notifications posted: "OnSlotsEngine_SpinStarted" (the result is known), "OnSlotsEngine_Postspin"
// (the reels have stopped), "OnSlotsEngine_SpinEnded" (the win is paid and saved),
// "ShowOutOfCredits" (no affordable bet).

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/core/MonoSingleton.h"
#include "app/core/NotificationNames.h"
#include "engine/decimal/Decimal.h"
#include "slots/rules/SlotMachine.h"
#include "slots/rules/SpinContext.h"

namespace zentorra {

class Player;

class SlotsEngine : public MonoSingletonSelfGenerating<SlotsEngine>, public SpinContext {
public:
    using Decimal = engine::Decimal;

    enum State : std::int32_t {
        IDLE = 0,
        WINDUP = 1,
        SPINNING = 2,
        OVERLAY = 4,
        MINIGAME = 8,
        REDEEMING = 16,
        RESPIN = 32,
        AUTOSPIN = 64,
    };

    // Seconds between a spin's payout and the next chained spin; the retry while a window is up.
    static constexpr double kChainDelay = 0.8;
    static constexpr double kOverlayRetry = 1.0;
    // Spins one debug sampling may play, queued free spins and respins included.
    static constexpr std::int64_t kMaxSampleSpins = 100'000'000;

    std::int32_t state = IDLE;
    std::int32_t overlayCount = 0;
    bool activateBonusSpinsOnNextMachine = false;
    Decimal betLevelSelection;
    bool isFreeSpining = false;
    Decimal machinePrice;
    bool debugForceMinigame = false;
    bool debugForceFreespin = false;
    bool debugForceScatter = false;
    std::int32_t debugForceWildCount = 0;
    bool debugForceFixed = false;
    std::array<std::string, 5> debugFixedResults = {"03", "03", "03", "03", "03"};
    Decimal bonusSpinWinnings;
    Decimal bonusSpinMaxWinnings = 1000;
    bool firstSpinEver = true;
    bool hasPowerSpins = false;
    std::int32_t power_up_charge = 0;
    std::int32_t powerUpChargeAmt = 6;
    float powerUpChargeChance = 0.2222f;
    // Kept for the debug tools: this product has no jackpot step that draws on it.
    float verdaneJackpotChance = 0.008f;
    bool power_up_charge_hit = false;
    // The power-up mode: no screen starts it yet, so it stays off and multiplies by 1.
    bool power_up_active = false;
    bool power_up_finished = false;
    Decimal powerUpMultiplier = 1;
    bool hasKeys = false;
    bool hasVerdaneJackpot = false;
    std::string prefnameBetLevel;
    std::string prefnameLineLevel;
    std::string prefnameQueuedSpins;
    std::string prefnameFeatureState;

    SlotMachine* machine() const { return machine_.get(); }
    bool betSelectionLocked() const { return betSelectionLocked_; }

    // Makes `type` the machine in play; a type with no machine class is logged and refused
    // (false), and the machine in play stays.
    bool SetMachine(MachineType type, const Decimal& price);
    // Makes a machine that is already made the one in play.
    void SetMachine(std::unique_ptr<SlotMachine> machine, const Decimal& price);
    // The player leaves the machine for the lobby: the free spins and respins it queued end
    // with it, and so does what is stored of them for a crash.
    void LeaveMachine();
    void PlayerPressSpinButton();
    void Spin();
    void PlayerToggleAutospinButton(bool on);
    void CancelAutoAndPending();
    void ReelsStopped();
    void PostspinFinished();
    void AddOverlay();
    void RemoveOverlay();
    bool HasState(std::int32_t bits) const { return (bits & state) > 0; }

    void SetBetLevel(const Decimal& bet);
    // The machine's lines played, the bet labels refreshed; nothing while the bet is locked.
    void SetLineLevel(std::int32_t lines);
    void SetDefaultBet();
    void IncrementBet();
    void DecrementBet();
    void DoubleBetLevel();
    void SetMaxBetLevel();
    bool SetHighestAffordableBet();
    void ActivateBonusSpins(std::int32_t count, const Decimal& betLevel,
                            const Decimal& maxWinnings);
    // Plays `count` paid spins (and every spin they win) without reels, payment or
    // notifications, then logs the sampling report. Refused while a spin or tokens are pending.
    bool SampleSpins(std::int64_t count);

    // The stored paid spin read back: bet and lines, when both are present and sound.
    struct StoredSpin {
        Decimal betLevel;
        std::int32_t lineLevel = 0;
    };
    // Strict: an invariant decimal bet above 0 and within the ladder's balance cap, and whole
    // lines from 1 to `maxLines`.
    static std::optional<StoredSpin> ParseStoredSpin(const std::string& bet,
                                                     const std::string& lines,
                                                     std::int32_t maxLines);

    // The free spins and respins won and not played yet, stored with the paid spin so that a
    // run survives the app's end: runs of equal tokens "<kind> <bet> <lines> <count>" joined by
    // ';' ("FREESPIN 40 30 3;RESPIN 40 30 1"), "" for none. Other kinds are not stored.
    static constexpr std::int32_t kMaxStoredSpins = 1000;
    static std::string StoredQueueText(const std::vector<Token>& tokens);
    // Strict: the kinds FREESPIN and RESPIN, each bet and lines as for the paid spin, counts
    // from 1, at most kMaxStoredSpins tokens in all, single blanks, nothing else.
    static std::optional<std::vector<Token>> ParseStoredQueue(const std::string& text,
                                                              std::int32_t maxLines);
    // The machine's feature state (SlotMachine::FeatureStateText) is stored beside them, in
    // the same flush, under its own key: stores written before it was kept lack the key and
    // read as a machine with no feature state. Leaving the machine (for the lobby, or another
    // machine set) ends both, as it ends the tokens the machine object held; a crash keeps them.

    // --- what the machine reads (SpinContext) ---
    std::int32_t PlayerLevel() const override;
    Decimal PlayerCredits() const override;
    Decimal SelectedBet() const override { return betLevelSelection; }
    bool BetSelectionLocked() const override { return betSelectionLocked_; }
    void LockBetSelection() override { betSelectionLocked_ = true; }
    void UnlockBetSelection() override { betSelectionLocked_ = false; }
    bool HasPowerSpins() const override { return hasPowerSpins; }
    bool PowerUpActive() const override { return power_up_active; }
    Decimal PowerUpMultiplier() const override { return powerUpMultiplier; }
    Decimal BonusSpinWinnings() const override { return bonusSpinWinnings; }
    void AddBonusSpinWinnings(const Decimal& amount) override { bonusSpinWinnings += amount; }
    Decimal BonusSpinMaxWinnings() const override { return bonusSpinMaxWinnings; }
    float UnitValue() override;
    bool DebugForceFreespin() const override { return debugForceFreespin; }

protected:
    void Awake() override;

private:
    void ConnectToWindows();
    void init();
    bool PayForToken();
    void StoreToken();
    void RemoveStoredToken();
    void StoreQueuedSpins();
    void EndStoredFeature();
    void InitTokenStorageSystem();
    void RefundStoredSpin(const StoredSpin& stored);
    // The stored free spins and respins, with the machine's feature state read back into it;
    // none, both forgotten, when either is not sound.
    std::vector<Token> RestoreQueuedSpins();
    void DropQueuedSpins(const std::string& why);
    void RunOnSpinMiscellany();
    void RunPowerupSystem();
    void SetDebugOverrides();
    void RunDoubleUpSystem();
    void RunEndOfSpinMiscellany();
    void ChargeCredits(Player& player, const Decimal& price);
    void PayCredits(Player& player, const Decimal& win);
    void Post(NotificationName name);

    std::unique_ptr<SlotMachine> machine_;
    // The machine in play was entered by the player: the one the engine starts with was not,
    // and dropping it ends no feature of the player's.
    bool machineEntered_ = false;
    bool betSelectionLocked_ = false;
};

}  // namespace zentorra
