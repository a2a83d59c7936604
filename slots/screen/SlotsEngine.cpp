/*
 * Runs a spin in steps guarded by the bits in state. Spin plays a queued token or pays for one,
 * lets the machine make the result and announces it; ReelsStopped and then PostspinFinished carry
 * on to the payout, the save and the next chained spin. SetMachine comes before all of this, since
 * it binds the machine to this context, sets the bet and names the preference keys under which
 * unplayed spins are kept.
 */
#include "slots/screen/SlotsEngine.h"

#include <algorithm>
#include <cctype>
#include <exception>

#include "app/App.h"
#include "app/core/NotificationCenter.h"
#include "app/player/CurrencyMode.h"
#include "app/player/Player.h"
#include "app/player/PlayerScore.h"
#include "app/tracking/Events.h"
#include "app/tracking/TrackerManager.h"
#include "engine/core/Find.h"
#include "engine/core/Lifetime.h"
#include "engine/log/Log.h"
#include "engine/random/SlotRandom.h"
#include "engine/storage/Prefs.h"
#include "slots/rules/SlotsRNGGod.h"
#include "slots/screen/BrevantoConstants.h"
#include "slots/screen/BrevantoGame.h"
#include "slots/screen/GameControlUI.h"
#include "slots/screen/MachineScreenHooks.h"
#include "ui/BackKeyHooks.h"
#include "ui/SpinOverlay.h"

namespace zentorra {
namespace {

// The heads-up display shows the bet and the lines played; nothing shows them without it.
void RefreshBetLabels() {
    if (GameControlUI* hud = GameControlUI::Instance()) hud->UpdateBetInfoLabels();
}

void Track(const std::string& name, const char* property, engine::Json value) {
    TrackerManager::Instance().track(name, engine::JsonObject{{property, std::move(value)}});
}

std::string WithLevel(const char* event) {
    return std::string(event) + " " + BrevantoGame::levelName;
}

}  // namespace

// A second engine destroys its own object and returns before connecting anything, so the window
// hooks keep reaching the first one.
void SlotsEngine::Awake() {
    for (SlotsEngine* other : engine::FindObjectsOfType<SlotsEngine>()) {
        if (other != this) {
            engine::Destroy(gameObject());
            return;
        }
    }
    engine::DontDestroyOnLoad(gameObject());
    Answers("Spin", &SlotsEngine::Spin);
    ConnectToWindows();
    init();
}

// No spin may start under an open window, and the back key waits while free spins, bonus
// spins or respins are queued. The hooks hold a Ref, so a destroyed engine is never reached.
void SlotsEngine::ConnectToWindows() {
    const engine::Ref<SlotsEngine> self(this);
    SetSpinOverlayHook({
        [self] {
            if (self) self->AddOverlay();
        },
        [self] {
            if (self) self->RemoveOverlay();
        },
        [self] { return self ? self->overlayCount : 0; },
    });
    // The hooks in place are read, changed in one member and set back, so the other back key hooks
    // keep their values.
    BackKeyHooks hooks = GetBackKeyHooks();
    hooks.specialSpinQueued = [self] {
        if (!self || self->machine() == nullptr) return false;
        const SpinType next = self->machine()->NextToken();
        return next != SpinType::NONE && next != SpinType::NORMAL;
    };
    SetBackKeyHooks(std::move(hooks));
}

// SetMachine marks the starting machine as entered; the mark is taken back so that the next change
// of machine does not erase the free spins stored for it. A bet still zero, as with an empty
// ladder, becomes 1.
void SlotsEngine::init() {
    betSelectionLocked_ = false;
    if (machine_ == nullptr) {
        SetMachine(MachineType::ReelsOne, 1);
        machineEntered_ = false;
    }
    if (betLevelSelection.IsZero()) betLevelSelection = 1;
}

// --- the machine in play ---

bool SlotsEngine::SetMachine(MachineType type, const Decimal& price) {
    // The new machine is made before the old one is touched, so a refused type leaves bet and
    // stored spins alone.
    std::unique_ptr<SlotMachine> made = SlotMachine::CreateMachine(type);
    if (made == nullptr) {
        engine::log::Error("SlotsEngine - cannot set the machine " + MachineTypeName(type) +
                           "; the machine in play stays");
        return false;
    }
    SetMachine(std::move(made), price);
    return true;
}

// The order matters. LeaveMachine erases through the old machine's preference keys, so it runs
// before InitTokenStorageSystem renames them. CancelInvoke keeps a spin timed for the old machine
// from starting on the new one. The bet is unlocked before SetDefaultBet, which a lock would stop,
// and the ladder is recalculated before stored bets are checked against it.
void SlotsEngine::SetMachine(std::unique_ptr<SlotMachine> made, const Decimal& price) {
    const MachineType type = made->type;
    LeaveMachine();
    CancelInvoke();
    betSelectionLocked_ = false;
    machine_ = std::move(made);
    machine_->BindContext(*this);
    machinePrice = price;
    BrevantoConstants::recalcPercentageBets();
    SetDefaultBet();
    state = IDLE;
    power_up_charge = 0;
    isFreeSpining = false;
    if (activateBonusSpinsOnNextMachine) {
        BrevantoGame::InitBonusSpins();
        activateBonusSpinsOnNextMachine = false;
    }
    InitTokenStorageSystem();
    machineEntered_ = true;
    overlayCount = 0;
    state &= ~OVERLAY;
    engine::log::Info("SlotsEngine - Set Machine to " + MachineTypeName(type));
}

// The machine object and its tokens stay until SetMachine replaces them. A stored paid spin is
// kept, as its price was already taken.
void SlotsEngine::LeaveMachine() {
    if (machine_ != nullptr && machineEntered_) EndStoredFeature();
}

// --- the stored paid spin ---

namespace {

// Plain digits, at most nine (so it fits), from 1 to `max`.
std::optional<std::int32_t> StoredCount(std::string_view text, std::int32_t max) {
    const bool digitsOnly =
        !text.empty() && text.size() <= 9 && std::all_of(text.begin(), text.end(), [](char c) {
            return std::isdigit(static_cast<unsigned char>(c)) != 0;
        });
    // A sign, a blank or an empty text ends here, so stoi cannot throw. With max at 0 the range
    // check below refuses every count.
    if (!digitsOnly) return std::nullopt;
    const std::int32_t count = std::stoi(std::string(text));
    if (count < 1 || count > max) return std::nullopt;
    return count;
}

// Being on the ladder is a separate, later test because the outcomes differ: an unreadable paid
// spin is dropped, a readable one off the ladder is refunded.
std::optional<engine::Decimal> StoredBet(std::string_view text) {
    const std::optional<engine::Decimal> bet = engine::Decimal::Parse(text);
    if (!bet || *bet <= engine::Decimal() || *bet > BrevantoConstants::maxBetPercentageBalance) {
        return std::nullopt;
    }
    return bet;
}

bool IsStoredKind(SpinType kind) {
    return kind == SpinType::FREESPIN || kind == SpinType::RESPIN;
}

// Empty parts are kept, so a doubled blank or a trailing ';' gives a wrong field count in
// ParseStoredQueue and the text is refused. The parts are views into text, which must outlive
// them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

}  // namespace

std::optional<SlotsEngine::StoredSpin> SlotsEngine::ParseStoredSpin(const std::string& bet,
                                                                    const std::string& lines,
                                                                    std::int32_t maxLines) {
    const std::optional<std::int32_t> lineLevel = StoredCount(lines, maxLines);
    if (!lineLevel) return std::nullopt;
    const std::optional<Decimal> betLevel = StoredBet(bet);
    if (!betLevel) return std::nullopt;
    return StoredSpin{*betLevel, *lineLevel};
}

// Merges neighbours only, so the order of play survives: two free spins, a respin and a free spin
// at bet 40 on 30 lines give "FREESPIN 40 30 2;RESPIN 40 30 1;FREESPIN 40 30 1".
std::string SlotsEngine::StoredQueueText(const std::vector<Token>& tokens) {
    std::string text;
    for (std::size_t i = 0; i < tokens.size();) {
        const Token& run = tokens[i];
        std::size_t count = 1;
        while (i + count < tokens.size() && tokens[i + count].spinType == run.spinType &&
               tokens[i + count].betLevel.Identical(run.betLevel) &&
               tokens[i + count].lineLevel == run.lineLevel) {
            ++count;
        }
        if (!text.empty()) text += ';';
        text += std::string(SpinTypeName(run.spinType)) + ' ' + run.betLevel.ToString() + ' ' +
                std::to_string(run.lineLevel) + ' ' + std::to_string(count);
        i += count;
    }
    return text;
}

std::optional<std::vector<Token>> SlotsEngine::ParseStoredQueue(const std::string& text,
                                                                std::int32_t maxLines) {
    std::vector<Token> tokens;
    if (text.empty()) return tokens;
    for (const std::string_view run : Split(text, ';')) {
        const std::vector<std::string_view> fields = Split(run, ' ');
        if (fields.size() != 4) return std::nullopt;
        const auto kind = fields[0] == SpinTypeName(SpinType::FREESPIN) ? SpinType::FREESPIN
                          : fields[0] == SpinTypeName(SpinType::RESPIN) ? SpinType::RESPIN
                                                                        : SpinType::NONE;
        const std::optional<Decimal> bet = StoredBet(fields[1]);
        const std::optional<std::int32_t> lines = StoredCount(fields[2], maxLines);
        // The limit covers all runs together: after 990 tokens the room is 10, so a run of 11
        // refuses the whole text.
        const std::int32_t room = kMaxStoredSpins - static_cast<std::int32_t>(tokens.size());
        const std::optional<std::int32_t> count = StoredCount(fields[3], room);
        if (!IsStoredKind(kind) || !bet || !lines || !count) return std::nullopt;
        tokens.insert(tokens.end(), static_cast<std::size_t>(*count), Token{kind, *bet, *lines});
    }
    return tokens;
}

// Each machine type has its own keys, so an interrupted spin waits until that type is set again. A
// stored paid spin is queued again without a new charge, refunded when its bet is off the ladder,
// or dropped when it is not valid.
void SlotsEngine::InitTokenStorageSystem() {
    const std::string name = MachineTypeName(machine_->type);
    prefnameBetLevel = name + "_betLevel";
    prefnameLineLevel = name + "_lineLevel";
    prefnameQueuedSpins = name + "_queuedSpins";
    prefnameFeatureState = name + "_featureState";
    // Read back first, because a faulty feature state makes RestoreQueuedSpins replace machine_,
    // and lines or tokens set earlier would be lost with the old object.
    const std::vector<Token> queued = RestoreQueuedSpins();
    engine::Prefs& prefs = engine::Prefs::Current();
    const std::string bet = prefs.GetString(prefnameBetLevel, "");
    const std::string lines = prefs.GetString(prefnameLineLevel, "");
    if (!bet.empty() && !lines.empty()) {
        const std::optional<StoredSpin> stored =
            ParseStoredSpin(bet, lines, machine_->numberOfLines());
        if (stored && BrevantoConstants::IsLadderBet(stored->betLevel)) {
            // InsertToken gets a bet but no lines, so the stored lines are selected before it.
            SetLineLevel(stored->lineLevel);
            machine_->InsertToken(SpinType::NORMAL, stored->betLevel, 1);
            engine::log::Info("SlotsEngine - resuming the paid spin of " + name + " at bet " +
                              stored->betLevel.ToString());
        } else if (stored) {
            RefundStoredSpin(*stored);
        } else {
            engine::log::Error("SlotsEngine - the stored paid spin of " + name +
                               " is not valid (bet \"" + bet + "\", lines \"" + lines +
                               "\"); it is dropped");
            RemoveStoredToken();
            prefs.Flush();
        }
    }
    for (const Token& token : queued) machine_->QueueToken(token);
    if (!queued.empty()) {
        engine::log::Info("SlotsEngine - resuming " + std::to_string(queued.size()) +
                          " free spins and respins of " + name);
    }
}

// A paid spin stored at a bet no ladder offers is not played: the price it was charged goes
// back, in the flush that forgets it. Without a player to refund it stays stored.
void SlotsEngine::RefundStoredSpin(const StoredSpin& stored) {
    const std::string name = MachineTypeName(machine_->type);
    Player* player = App::Player();
    if (player == nullptr) {
        engine::log::Error("SlotsEngine - no player to refund the stored paid spin of " + name);
        return;
    }
    SetLineLevel(stored.lineLevel);
    const Decimal price = machine_->PlayPriceForBetLevel(stored.betLevel);
    engine::log::Error("SlotsEngine - the stored paid spin of " + name + " is at bet " +
                       stored.betLevel.ToString() + ", which no bet ladder offers; it is not " +
                       "played and its price " + price.ToString() + " is refunded");
    RemoveStoredToken();
    player->AddCredits(price, "");
    if (PlayerScore* score = PlayerScore::Instance()) score->ShowCreditsAdded(price, 0, true);
    player->SaveState();
}

// Stores written before these spins were kept have no such key: nothing is queued then. The
// spins were won at a bet of the ladder: one off it (a store edited or broken) is refused like
// the paid spin at such a bet, and as they cost nothing there is nothing to refund.
std::vector<Token> SlotsEngine::RestoreQueuedSpins() {
    // The feature state is tried last because restoring it changes the machine, while the checks
    // on the text and the ladder do not. A failure at any step forgets both stored values.
    engine::Prefs& prefs = engine::Prefs::Current();
    const std::string text = prefs.GetString(prefnameQueuedSpins, "");
    const std::string feature = prefs.GetString(prefnameFeatureState, "");
    if (text.empty()) {
        if (!feature.empty()) DropQueuedSpins("a feature state with no spins to play it");
        return {};
    }
    const auto queued = ParseStoredQueue(text, machine_->numberOfLines());
    if (!queued) {
        DropQueuedSpins("stored spins that are not valid (\"" + text + "\")");
        return {};
    }
    const auto offLadder = std::find_if(queued->begin(), queued->end(), [](const Token& token) {
        return !BrevantoConstants::IsLadderBet(token.betLevel);
    });
    if (offLadder != queued->end()) {
        DropQueuedSpins("spins at bet " + offLadder->betLevel.ToString() +
                        ", which no bet ladder offers");
        return {};
    }
    // Spins stored before their feature state was kept play on the new machine's, as they did.
    if (!feature.empty() && !machine_->RestoreFeatureState(feature)) {
        // What was read before the fault is not to be played on: a new machine starts clean,
        // and no bet lock it may have taken stays.
        betSelectionLocked_ = false;
        if (std::unique_ptr<SlotMachine> fresh = SlotMachine::CreateMachine(machine_->type)) {
            machine_ = std::move(fresh);
            machine_->BindContext(*this);
        }
        DropQueuedSpins("a feature state that is not valid (\"" + feature + "\")");
        return {};
    }
    return *queued;
}

void SlotsEngine::DropQueuedSpins(const std::string& why) {
    engine::log::Error("SlotsEngine - the stored free spins and respins of " +
                       MachineTypeName(machine_->type) + " are dropped: " + why);
    EndStoredFeature();
}

// Writes without a flush; PayForToken saves the player right after, so the charge and the spin it
// bought are kept together.
void SlotsEngine::StoreToken() {
    engine::Prefs& prefs = engine::Prefs::Current();
    prefs.SetString(prefnameBetLevel, betLevelSelection.ToString());
    prefs.SetString(prefnameLineLevel, std::to_string(machine_->lineLevelSelection));
}

void SlotsEngine::RemoveStoredToken() {
    engine::Prefs& prefs = engine::Prefs::Current();
    prefs.SetString(prefnameBetLevel, "");
    prefs.SetString(prefnameLineLevel, "");
}

// Copies from the queue and leaves it untouched. With no free spin or respin left the feature
// state is emptied too, since RestoreQueuedSpins treats one without spins as an error.
void SlotsEngine::StoreQueuedSpins() {
    std::vector<Token> stored;
    const TokenQueue& queue = machine_->Tokens();
    for (std::size_t i = 0; i < queue.Size(); ++i) {
        if (IsStoredKind(queue.At(i).spinType)) stored.push_back(queue.At(i));
    }
    engine::Prefs& prefs = engine::Prefs::Current();
    prefs.SetString(prefnameQueuedSpins, StoredQueueText(stored));
    prefs.SetString(prefnameFeatureState, stored.empty() ? "" : machine_->FeatureStateText());
}

// Flushes at once, unlike StoreQueuedSpins, because no player save is sure to follow and ended
// spins must not return after a crash.
void SlotsEngine::EndStoredFeature() {
    engine::Prefs& prefs = engine::Prefs::Current();
    prefs.SetString(prefnameQueuedSpins, "");
    prefs.SetString(prefnameFeatureState, "");
    prefs.Flush();
}

// --- spinning ---

void SlotsEngine::PlayerPressSpinButton() {
    // Compares the whole state, not single bits: with RESPIN set the press does nothing, although
    // Spin itself accepts that state.
    if (state == IDLE || state == AUTOSPIN) Spin();
}

// Switched on during a spin, this only sets the bit, as Spin returns at its state check;
// PostspinFinished then sees the bit and can start the chain.
void SlotsEngine::PlayerToggleAutospinButton(bool on) {
    if (on) {
        state |= AUTOSPIN;
        Spin();
    } else {
        state &= ~AUTOSPIN;
    }
}

void SlotsEngine::CancelAutoAndPending() {
    state &= ~AUTOSPIN;
    CancelInvoke();
}

// The button, the auto-spin switch and the timed chain all come through here, so the state is
// checked on every call. A price is taken only when no token is queued.
void SlotsEngine::Spin() {
    if (HasState(OVERLAY) && HasState(RESPIN | AUTOSPIN)) {
        // One chain waits for the window to close, however often a spin is asked for meanwhile.
        CancelInvoke("Spin");
        Invoke("Spin", &SlotsEngine::Spin, kOverlayRetry);
    }
    // RESPIN (32) and AUTOSPIN (64) are the only bits a spin may start with. Auto-spin under a
    // window gives 68, of which OVERLAY (4) remains, so the call stops here after timing its
    // retry.
    if ((state & ~(RESPIN | AUTOSPIN)) != 0) return;
    if (machine_ == nullptr) {
        engine::log::Error("SlotsEngine - no machine to spin");
        return;
    }
    if (machine_->NextToken() == SpinType::NONE) PayForToken();
    if (machine_->NextToken() == SpinType::NONE) return;
    state |= SPINNING;
    power_up_finished = false;
    // Runs before the machine does, while NextToken still names the spin about to start. The
    // power-up and debug steps alter the generated symbols, so listeners are told last and see the
    // final result.
    RunOnSpinMiscellany();
    machine_->RunMachineReelsSpinning();
    RunPowerupSystem();
    SetDebugOverrides();
    Post(notification::OnSlotsEngine_SpinStarted);
}

// A price above the credits first lowers the bet; only when that fails, as it also does while the
// bet is locked, is the out-of-credits notice posted.
bool SlotsEngine::PayForToken() {
    Player* player = App::Player();
    if (player == nullptr) {
        engine::log::Error("SlotsEngine - no player to charge for a spin");
        return false;
    }
    if (machine_->currentPlayPrice() > player->credits() && !SetHighestAffordableBet()) {
        Post(notification::ShowOutOfCredits);
        return false;
    }
    // Read again, since SetHighestAffordableBet may have just changed the bet.
    const Decimal price = machine_->currentPlayPrice();
    ChargeCredits(*player, price);
    machine_->InsertToken(SpinType::NORMAL, betLevelSelection, 1);
    CurrencyMode::makeCreditBet(price);
    StoreToken();
    player->SaveState();
    Track(WithLevel(Events::SPIN_SPEND), "Amount", engine::Json(price.ToString()));
    Track(WithLevel(Events::LOCATION_SPIN), "Amount", engine::Json(1));
    return true;
}

// The balance changes in the record alone, whatever the scene holds; a player score, when the
// scene has one, then shows the change.
void SlotsEngine::ChargeCredits(Player& player, const Decimal& price) {
    player.AddCredits(-price, "game_bet");
    if (PlayerScore* score = PlayerScore::Instance()) score->ShowCreditsRemoved(price);
}

void SlotsEngine::PayCredits(Player& player, const Decimal& win) {
    // The record has the win at once (only its display waits), so the save that ends the spin
    // keeps it whatever happens during the display delay.
    player.AddCredits(win, "game_win");
    if (PlayerScore* score = PlayerScore::Instance()) {
        // With coins to land, the first coin's arrival moves the displays.
        const GameControlUI* hud = GameControlUI::Instance();
        score->ShowCreditsAdded(win, 0.5, hud == nullptr || !hud->WaitForCoinsToUpdateStats());
    }
}

// A NORMAL spin gets no location event here because PayForToken sent it with the charge, so a
// resumed paid spin is not reported twice.
void SlotsEngine::RunOnSpinMiscellany() {
    Player* player = App::Player();
    if (player != nullptr) player->LifetimePlays(player->LifetimePlays() + 1);
    const SpinType starting = machine_->NextToken();
    if (starting == SpinType::FREESPIN) {
        Track(WithLevel(Events::LOCATION_FREE_SPIN), "Amount", engine::Json(1));
    } else if (starting == SpinType::BONUS) {
        Track(WithLevel(Events::LOCATION_BONUS_SPIN), "Amount", engine::Json(1));
    }
    // The desktop game has one layout, the landscape one.
    Track(Events::PLAY_LANDSCAPE, "Amount", engine::Json(1));
    try {
        if (player != nullptr && player->isNew && firstSpinEver) {
            Track(Events::GAME_INITIATED_FTUX, "First Time User", engine::Json("true"));
        }
    } catch (const std::exception& error) {
        engine::log::Error(std::string("Error while FTUX tracking in ReelsManager.Spin() ") +
                           error.what());
    }
    firstSpinEver = false;
}

// Only a paid spin on all lines can charge the meter. The hit flag is reset before the early
// returns, so it never carries over from the previous spin.
void SlotsEngine::RunPowerupSystem() {
    power_up_charge_hit = false;
    if (!hasPowerSpins || machine_->spinType != SpinType::NORMAL ||
        machine_->lineLevelSelection != machine_->numberOfLines()) {
        return;
    }
    // At a bet of 1 or less the meter rests while the player holds over 200 times the price: at a
    // price of 30, 6001 credits get no charge and 6000 may.
    if (betLevelSelection <= Decimal(1) &&
        Decimal(200) * machine_->currentPlayPrice() < PlayerCredits()) {
        return;
    }
    // The symbol is tried only after a winning roll, and the meter rises only if the machine
    // accepts it. In steps of 6, sixteen hits give 96 and the seventeenth stops at 100.
    if (SlotsRNGGod::rand().nextDouble() < powerUpChargeChance &&
        machine_->AddGameFeatureSymbol(SlotMachine::SYMBOL_POWER)) {
        power_up_charge_hit = true;
        power_up_charge = std::min(power_up_charge + powerUpChargeAmt, 100);
    }
}

// The symbols are changed after the result was made, so one Tally at the end works it out again.
// Fixed symbols are set last and replace whatever was forced in their places.
void SlotsEngine::SetDebugOverrides() {
    bool any = false;
    if (debugForceMinigame) {
        machine_->AddMinigameScatter();
        any = true;
    }
    if (debugForceFreespin) {
        machine_->AddFreespinScatter();
        any = true;
    }
    if (debugForceScatter) {
        machine_->AddScatter();
        any = true;
    }
    if (debugForceWildCount > 0) {
        machine_->SetWildCount(debugForceWildCount);
        any = true;
    }
    if (debugForceFixed && !machine_->lineStrings.empty()) {
        // There are five fixed results, so reels past the fifth keep their symbols. lineStrings[0]
        // gives the position to replace on each reel.
        const auto reels =
            std::min(static_cast<std::size_t>(machine_->numberOfReels), debugFixedResults.size());
        for (std::size_t reel = 0; reel < reels; ++reel) {
            machine_->SetSymbol(static_cast<int>(reel), machine_->lineStrings[0][reel],
                                debugFixedResults[reel]);
        }
        any = true;
    }
    if (any) machine_->Tally();
}

// SPINNING stays set, so no new spin can start before PostspinFinished, however long the post-spin
// work takes.
void SlotsEngine::ReelsStopped() {
    if (machine_ == nullptr) return;
    machine_->RunMachineReelsStopped();
    Post(notification::OnSlotsEngine_Postspin);
}

// The SPINNING check makes a second call for the same spin do nothing, so a win is paid once.
// REDEEMING then blocks Spin until the end, also for listeners of the notification below.
void SlotsEngine::PostspinFinished() {
    if (!HasState(SPINNING) || machine_ == nullptr) return;
    state &= ~SPINNING;
    state |= REDEEMING;
    machine_->RunMachinePayout();
    const Decimal win = machine_->finalCreditPayout;
    Player* player = App::Player();
    if (win > Decimal()) {
        if (player != nullptr) {
            PayCredits(*player, win);
        } else {
            engine::log::Error("SlotsEngine - no player to pay a win of " + win.ToString());
        }
    }
    // Forgotten only after the payout, so the save below holds both changes. Free spins and
    // respins leave a stored paid spin alone.
    if (machine_->spinType == SpinType::NORMAL) RemoveStoredToken();
    // What the spin won to play next goes into the flush that saves its win.
    StoreQueuedSpins();
    if (player != nullptr) {
        player->SaveState();
    } else {
        engine::Prefs::Current().Flush();
    }
    Post(notification::OnSlotsEngine_SpinEnded);
    RunDoubleUpSystem();
    RunEndOfSpinMiscellany();

    // Worked out anew after each spin. A respin is chained after any kind, a free spin only after
    // another free spin: NORMAL followed by FREESPIN leaves the bit clear, and so does an empty
    // queue.
    state &= ~RESPIN;
    const SpinType next = machine_->NextToken();
    if ((next == SpinType::FREESPIN && machine_->spinType == SpinType::FREESPIN) ||
        next == SpinType::RESPIN) {
        state |= RESPIN;
    }
    // With freespinFeatureTriggered set no timer starts, even in auto-spin; the next spin then has
    // to be asked for through Spin.
    if (HasState(RESPIN | AUTOSPIN) && !machine_->freespinFeatureTriggered) {
        Invoke("Spin", &SlotsEngine::Spin, kChainDelay);
    }
    state &= ~REDEEMING;
}

// Sums a paid spin and the spins that follow from it: a NORMAL win of 50, then free spins winning
// 20 and 30, give 100. The next NORMAL spin starts afresh, even with 0; other kinds such as BONUS
// clear the sum, and an overflow gives MaxValue.
void SlotsEngine::RunDoubleUpSystem() {
    Decimal& amount = BrevantoGame::DubZilch::last_awarded_amount;
    switch (machine_->spinType) {
        case SpinType::NORMAL:
            amount = machine_->finalCreditPayout;
            break;
        case SpinType::RESPIN:
        case SpinType::FREESPIN:
            amount =
                Decimal::TryAdd(amount, machine_->finalCreditPayout).value_or(Decimal::MaxValue);
            break;
        default:
            amount = Decimal();
            break;
    }
}

void SlotsEngine::RunEndOfSpinMiscellany() {
    if (BrevantoGame::levelName == PlayerScore::getGoalMachine()) {
        if (PlayerScore* score = PlayerScore::Instance()) score->increasePlayCount();
    }
    // Caps the reported number alone: a win of 3,000,000,000 is paid in full but tracked as
    // 2147483647. Spins without a win are reported as well.
    const Decimal tracked = std::min(machine_->finalCreditPayout, Decimal(2147483647));
    const std::string event = machine_->spinType == SpinType::FREESPIN
                                  ? std::string(Events::FREE_SPIN_WIN)
                                  : WithLevel(Events::SPIN_WIN);
    Track(event, "Amount", engine::Json(tracked.ToString()));
}

void SlotsEngine::Post(NotificationName name) {
    if (NotificationCenter* center = NotificationCenter::DefaultCenter()) {
        center->PostNotification(Self(), name);
    }
}

// --- overlays ---

void SlotsEngine::AddOverlay() {
    ++overlayCount;
    state |= OVERLAY;
}

// With two windows open, closing one leaves a count of 1 and OVERLAY set. SetMachine zeroes the
// count even if windows are open, so a later closing could take it below 0; it is held at 0 for
// the next window to count correctly.
void SlotsEngine::RemoveOverlay() {
    --overlayCount;
    if (overlayCount <= 0) {
        overlayCount = 0;
        state &= ~OVERLAY;
    }
}

// --- the bet ---

void SlotsEngine::SetBetLevel(const Decimal& bet) {
    if (betSelectionLocked_) return;
    betLevelSelection = bet;
    RefreshBetLabels();
}

void SlotsEngine::SetLineLevel(std::int32_t lines) {
    if (machine_ == nullptr || machine_->context().BetSelectionLocked()) return;
    machine_->SetLineLevel(lines);
    RefreshBetLabels();
}

void SlotsEngine::SetDefaultBet() {
    if (BrevantoConstants::getBetCount() == 0) {
        engine::log::Warning("SlotsEngine - the bet ladder is empty; the bet stays at " +
                             betLevelSelection.ToString());
        return;
    }
    SetBetLevel(BrevantoConstants::getBet(4));
}

// upper_bound needs rising rungs and copes with a bet between two of them: with 1, 2 and 5, both 2
// and 3 go to 5, and 5 wraps to 1.
void SlotsEngine::IncrementBet() {
    const auto& rungs = BrevantoConstants::percentageBets();
    if (rungs.empty()) return;
    const auto above = std::upper_bound(rungs.begin(), rungs.end(), betLevelSelection);
    SetBetLevel(above != rungs.end() ? *above : rungs.front());
}

// With rungs 1, 2 and 5, lower_bound finds 5 for both 3 and 5, and the rung before it, 2, is
// taken; 1 wraps to 5.
void SlotsEngine::DecrementBet() {
    const auto& rungs = BrevantoConstants::percentageBets();
    if (rungs.empty()) return;
    const auto below = std::lower_bound(rungs.begin(), rungs.end(), betLevelSelection);
    SetBetLevel(below != rungs.begin() ? *std::prev(below) : rungs.back());
}

void SlotsEngine::DoubleBetLevel() {
    const auto& rungs = BrevantoConstants::percentageBets();
    if (rungs.empty()) return;
    SetBetLevel(std::min(Decimal(2) * betLevelSelection, rungs.back()));
}

// Takes the top rung whatever the player holds; PayForToken looks for a lower one if the price is
// too high.
void SlotsEngine::SetMaxBetLevel() {
    const auto& rungs = BrevantoConstants::percentageBets();
    if (!rungs.empty()) SetBetLevel(rungs.back());
}

// Takes the first rung from the top whose price the credits cover: with rungs priced 50, 90 and
// 150 and 100 credits, the one at 90. If none fits, the bet stays as it was.
bool SlotsEngine::SetHighestAffordableBet() {
    if (betSelectionLocked_ || machine_ == nullptr) return false;
    BrevantoConstants::recalcPercentageBets();
    const Decimal credits = PlayerCredits();
    const auto& rungs = BrevantoConstants::percentageBets();
    for (auto rung = rungs.rbegin(); rung != rungs.rend(); ++rung) {
        if (machine_->PlayPriceForBetLevel(*rung) <= credits) {
            SetBetLevel(*rung);
            return true;
        }
    }
    return false;
}

// --- bonus spins and sampling ---

void SlotsEngine::ActivateBonusSpins(std::int32_t count, const Decimal& betLevel,
                                     const Decimal& maxWinnings) {
    // The total restarts before the new tokens are queued. Without a machine only the two amounts
    // are set.
    bonusSpinWinnings = Decimal();
    bonusSpinMaxWinnings = maxWinnings;
    if (machine_ != nullptr) machine_->InsertToken(SpinType::BONUS, betLevel, count);
}

bool SlotsEngine::SampleSpins(std::int64_t count) {
    // An empty queue is required because the tokens are cleared at the end, and a spin already
    // paid for would go with them.
    if (machine_ == nullptr || state != IDLE || machine_->NextToken() != SpinType::NONE) {
        engine::log::Warning("SlotsEngine - sampling needs an idle machine with no spin queued");
        return false;
    }
    state |= SPINNING;
    std::int64_t played = 0;
    // A paid token goes in only when the queue is empty, so won spins come first and do not use up
    // count: a count of 2 with three free spins won on the way plays 5. The limit ends a run whose
    // wins keep queuing more.
    while ((count > 0 || machine_->NextToken() != SpinType::NONE) && played < kMaxSampleSpins) {
        if (machine_->NextToken() == SpinType::NONE) {
            machine_->InsertToken(SpinType::NORMAL, betLevelSelection, 1);
            --count;
        }
        machine_->RunMachineReelsSpinning();
        machine_->RunMachineReelsStopped();
        machine_->RunMachinePayout();
        ++played;
    }
    // Spins the sampling won and did not get to play stay out of the game.
    machine_->ClearTokens();
    machine_->PrintSampling();
    state &= ~SPINNING;
    return true;
}

// --- what the machine reads ---

std::int32_t SlotsEngine::PlayerLevel() const {
    const Player* player = App::Player();
    return player != nullptr ? player->level : 0;
}

engine::Decimal SlotsEngine::PlayerCredits() const {
    // Without a player the credits read as 0, so no rung with a price above 0 counts as
    // affordable.
    const Player* player = App::Player();
    return player != nullptr ? player->credits() : Decimal();
}

float SlotsEngine::UnitValue() {
    return SlotRandom::UnitValue();
}

}  // namespace zentorra
