/*
 * Runs an award of free spins from its announcement to its results, using coroutines and delayed
 * calls over windows found among the loaded prefabs. ShowFreeSpinWindow waits and queues the start
 * window; StartFreeSpin holds the credit counter, slides the bar in and starts the first spin; the
 * update methods refresh the bar; EndFreeSpin pauses the engine and leads to the results, by way
 * of an extra screen on two machines. A prize pick may come before the announcement. The flags
 * announced_, holdsEngine_ and holdsCounter_ keep repeated calls from announcing or holding twice,
 * and isChoosingPrize marks a pick that is still open.
 */
#include "slots/screen/FreeSpinUI.h"

#include <fmt/format.h>

#include "app/core/NotificationCenter.h"
#include "app/core/TextFormat.h"
#include "engine/core/Find.h"
#include "engine/core/Lifetime.h"
#include "engine/log/Log.h"
#include "slots/rules/FreeSpinMachineValues.h"
#include "slots/rules/ReelFeatureMachines.h"
#include "slots/rules/SlotMachine.h"
#include "slots/screen/BirthdayPartyChoiceSelection.h"
#include "slots/screen/BrevantoGame.h"
#include "slots/screen/ChooseABonus.h"
#include "slots/screen/CountUpLabels.h"
#include "slots/screen/CurrencyStatView.h"
#include "slots/screen/FiveStarFillBar.h"
#include "slots/screen/GameControlUI.h"
#include "slots/screen/SlotsEngine.h"
#include "slots/screen/UIBattleArena.h"
#include "slots/screen/WinMessages.h"
#include "slots/screen/ZarovoduCityResults.h"
#include "ui/CurrentLevel.h"
#include "ui/OtherWindowsManager.h"
#include "ui/PrefabsFromFolder.h"
#include "ui/SlotsSounds.h"
#include "ui/coins/CoinStacks.h"
#include "ui/text/Localization.h"

namespace zentorra {

namespace {

// Looked up at each use and never stored, since the coroutines here continue frames later, when
// the engine or its machine may be gone. Callers must handle null.
SlotMachine* Machine() {
    SlotsEngine* slots = SlotsEngine::Instance();
    return slots != nullptr ? slots->machine() : nullptr;
}

MachineType CurrentType() {
    const SlotMachine* machine = Machine();
    // Without a machine the type falls back to ReelsOne, which none of the feature checks here
    // match, so no special screen opens.
    return machine != nullptr ? machine->type : MachineType::ReelsOne;
}

void PostFreeSpins(NotificationName name) {
    if (NotificationCenter* center = NotificationCenter::DefaultCenter()) {
        center->PostNotification(nullptr, name);
    }
}

// The localised text used as a format of one argument.
std::string LocalisedWithAmount(const std::string& key, const std::string& amount) {
    return FormatIndexed(Localization::Localize(key, ""), {amount});
}

// Until no window is queued or shown.
engine::Routine WaitForEmptyWindowQueue() {
    // The queue is fetched again every frame, so the wait also ends when there is no manager.
    // Queued and active windows both count: a window still waiting its turn blocks as much as one
    // on screen.
    while (AbstractWindowsManager* queue = AbstractWindowsManager::Instance()) {
        if (queue->DebugGetQueuedWindowsCount() == 0 && queue->DebugGetActiveWindowsCount() == 0) {
            break;
        }
        co_await engine::WaitForFrames{1};
    }
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

// These machines choose a prize before their free spins are announced. The answer also picks the
// announcement's delay and decides what PrizeChosen does next.
bool FreeSpinUI::hasPrizeSelection() const {
    const MachineType type = CurrentType();
    return type == MachineType::Knight || type == MachineType::Pyramid ||
           type == MachineType::ZarovoduCity;
}

// --- set-up ---

void FreeSpinUI::InitMonoSingleton() {
    ObserveNotification(*this, notification::OnSpinStarted, &FreeSpinUI::OnSpinStarted);
    ObserveNotification(*this, notification::OnSpinEnded, &FreeSpinUI::OnSpinEnded);
}

// Looked up at Start, not on waking: the folder's load instantiates one window after another,
// and a window's wake can wake this controller (a scene waking inside another object's wake)
// while the rest of the folder is still to come.
void FreeSpinUI::SetupFreeSpinWindows() {
    if (auto* loader = GetComponent<PrefabsFromFolder>();
        loader != nullptr && !loader->initalized) {
        // The folder must be loaded before the lookups below, because they search for the windows
        // it creates.
        loader->Init();
    }
    // Only empty fields are looked up, so references already set are kept. A window that is not
    // found leaves its field empty, and the code that uses it skips that step.
    if (!freeSpinStartBar) freeSpinStartBar = GetFreeSpinWindow<FreeSpinStartBar>();
    if (!freeSpinStatusBar) freeSpinStatusBar = GetFreeSpinWindow<FreeSpinStatusBar>();
    if (!freeSpinResults) freeSpinResults = GetFreeSpinWindow<FreeSpinResults>();
    if (!chooseABonus) chooseABonus = GetFreeSpinWindow<ChooseABonus>();
    if (!additionalSpinsMessage) additionalSpinsMessage = GetFreeSpinWindow<WinMessage>();
    if (!bonusStarsBar) bonusStarsBar = GetFreeSpinWindow<BonusStarsBar>();
    if (!flyingStarParent) flyingStarParent = GetFreeSpinWindow<FreeSpinFlyingStarsPanel>();
    if (!respinStreakMessage) respinStreakMessage = GetFreeSpinWindow<RespinStreakMessage>();
    if (!respinLockedSymbolsIndicator) {
        respinLockedSymbolsIndicator = GetFreeSpinWindow<FreeSpinLockedSymbolsIndicator>();
    }
    if (!battleArena) battleArena = GetFreeSpinWindow<UIBattleArena>();
    if (!fiveStarsFillBar) fiveStarsFillBar = GetFreeSpinWindow<FiveStarFillBar>();
    if (!birthdayPartyChoice)
        birthdayPartyChoice = GetFreeSpinWindow<BirthdayPartyChoiceSelection>();
    if (!zarovoduResults) zarovoduResults = GetFreeSpinWindow<ZarovoduCityResults>();
}

void FreeSpinUI::ReportMissing(const std::string& typeName) {
    engine::log::Error(
        fmt::format("GetFreeSpinWindow<{0}>() could not find it's window. (found "
                    ":0 '{0}' when searching).",
                    typeName));
}

void FreeSpinUI::Start() {
    SetupFreeSpinWindows();
    // Hidden until StartFreeSpin brings it in, whatever state the template left it in.
    if (freeSpinStatusBar) freeSpinStatusBar->gameObject().SetActive(false);
    if (NotificationCenter* center = NotificationCenter::DefaultCenter()) {
        if (freeSpinStatusBar && freeSpinStatusBar->freeSpinLockedSymbols) {
            center->AddObserver(*freeSpinStatusBar->freeSpinLockedSymbols,
                                notification::OnSpinEnded);
        }
        if (respinLockedSymbolsIndicator) {
            center->AddObserver(*respinLockedSymbolsIndicator, notification::OnSpinEnded);
            center->AddObserver(*respinLockedSymbolsIndicator, notification::OnSpinStarted);
        }
    }
    if (engine::GameObject* counter = engine::FindWithTag(GameControlUI::kCreditsViewTag)) {
        // Without this view HoldCreditCounter does nothing, and the player's counter follows the
        // wins during the run.
        playerCurrencyStatView = counter->GetComponent<CurrencyStatView>();
    }
    if (!playerCurrencyStatView) {
        engine::log::Error(
            "Didn't find object with tag 'PlayerCreditsStatView', please tag the main player's "
            "currency stat view with this tag. Have a nice day.");
    }
    StartCoroutine(ShowUIElementsBaseOnMachineType());
}

engine::Routine FreeSpinUI::ShowUIElementsBaseOnMachineType() {
    // The type is read a frame after Start; with no machine by then, the elements would be
    // switched as for ReelsOne.
    co_await engine::WaitForFrames{1};
    freeSpinUIElements.clear();
    const MachineType type = CurrentType();
    for (FreeSpinUIElement* element :
         gameObject().GetComponentsInChildren<FreeSpinUIElement>(true)) {
        // The search includes inactive children. Otherwise an element switched off for one machine
        // type could not be found again and switched on for another.
        freeSpinUIElements.emplace_back(element);
        element->gameObject().SetActive(element->Listed(type));
    }
    // Free spins a crash cut short are resumed with the machine: the spin button leaves free
    // spins to the run, so the run is announced as when they were won.
    const SlotMachine* machine = Machine();
    if (machine != nullptr && machine->NextToken() == SpinType::FREESPIN) ShowFreeSpinWindow();
}

void FreeSpinUI::OnDisable() {
    // Drops the delayed start sound, payout update and multiplier screen, which would otherwise
    // act on a disabled controller.
    CancelInvoke();
    // EndFreeSpinDelayed may have been stopped between its hold and its release. Without this the
    // overlay would stay and keep the engine blocked.
    HoldEngine(false);
    // The routine that would show the pick has stopped: the spin must not wait for it.
    if (!battleArena || !battleArena->gameObject().ActiveSelf()) isChoosingPrize = false;
}

void FreeSpinUI::OnDestroy() {
    HoldCreditCounter(false);
    // These windows were moved under the window queue, so they do not go with this object and are
    // destroyed by hand. The check skips those already gone.
    for (const auto& window : movedWindows_) {
        if (window) engine::Destroy(*window);
    }
}

// --- the announcement ---

void FreeSpinUI::ShowFreeSpinWindow() {
    // The award can be announced from several places, such as a finished pick or a resumed run.
    // The flag lets only the first through until StartFreeSpin clears it.
    if (announced_) return;
    const SlotMachine* machine = Machine();
    if (machine == nullptr) return;
    // Set after the machine check, so a call made without a machine does not block a later one.
    announced_ = true;
    if (GameControlUI* hud = GameControlUI::Instance()) hud->HideSpinControls();
    double delay = kWindowDelay;
    if (hasPrizeSelection()) {
        // After a pick the wait depends on whether the spin also paid, which leaves time for that
        // payout to be shown.
        delay = machine->finalCreditPayout > Decimal() ? kPrizeWindowDelayPaid : kPrizeWindowDelay;
    }
    StartCoroutine(yieldFreeSpinWindow(delay));
    RefreshStarsInBar(*machine);
    if (GameControlUI* hud = GameControlUI::Instance()) hud->TweenReelFrames(false);
}

engine::Routine FreeSpinUI::yieldFreeSpinWindow(double delay) {
    // The delay comes before the queue check, so windows queued during the delay are waited for
    // too.
    co_await engine::WaitForSeconds{delay};
    co_await WaitForEmptyWindowQueue();
    AnnounceSpins();
}

void FreeSpinUI::AnnounceSpins() {
    const SlotMachine* machine = Machine();
    // Counted now and not when the award was won, so the text gives the tokens queued at the
    // moment of the announcement.
    const int spins = machine != nullptr ? machine->GetTokenCount(SpinType::FREESPIN) : 0;
    engine::log::Info(fmt::format("free spins: {} won", spins));
    if (!freeSpinStartBar) {
        // Nothing to press: the run starts at once.
        PostFreeSpins(notification::OnFreeSpinsStart);
        if (SlotsEngine* slots = SlotsEngine::Instance()) slots->isFreeSpining = true;
        StartFreeSpin();
        return;
    }
    if (freeSpinStartBar->spinsStartLabel) {
        // The text is written before the window is queued, so the window cannot appear with the
        // count of an earlier run.
        freeSpinStartBar->spinsStartLabel->SetText(
            LocalisedWithAmount("you_earned_x_bonus_spins", std::to_string(spins)));
    }
    QueueWindow(freeSpinStartBar->gameObject(), AbstractWindowsManager::DefaultPriorityIndex);
    PostFreeSpins(notification::OnFreeSpinsStart);
    // Invoked by name, so CancelInvoke in OnDisable can still stop it.
    Invoke("PlayFreeSpinSoundDelayed", &FreeSpinUI::PlayFreeSpinSoundDelayed, kStartSoundDelay);
}

void FreeSpinUI::QueueWindow(engine::GameObject& window, int priority) {
    AbstractWindowsManager* queue = AbstractWindowsManager::Instance();
    if (queue == nullptr) {
        engine::log::Error("FreeSpinUI - no window queue for " + window.Name());
        return;
    }
    // Moves the window under the queue the first time only. On the next run its parent already
    // matches, so it is not recorded in movedWindows_ a second time.
    if (dynamic_cast<OtherWindowsManager*>(queue) != nullptr &&
        window.Parent() != &queue->gameObject()) {
        window.SetParent(&queue->gameObject());
        window.SetLayer(queue->gameObject().Layer());
        movedWindows_.emplace_back(&window);
    }
    queue->AddToQueue(window, priority);
}

void FreeSpinUI::PlayFreeSpinSoundDelayed() {
    if (const SlotsSounds* sounds = SlotsSounds::Instance()) {
        SlotsSounds::PlaySound(sounds->rewards.freeSpinsStartSound, "UI");
    }
}

void FreeSpinUI::RefreshStarsInBar(const SlotMachine& machine) {
    Spin2xLabelSetActive(machine.creditWinningsMult >= Decimal(2));
    Spin3xLabelSetActive(machine.creditWinningsMult >= Decimal(3));
}

// --- the prize pick ---

bool FreeSpinUI::WonPrizePick() const {
    const SlotMachine* machine = Machine();
    if (machine == nullptr) return false;
    // Two sources tell of a won pick: the feature trigger on the machines with a prize selection,
    // and the bonus prize on Chicken, read through its interface.
    if (hasPrizeSelection()) return machine->freespinFeatureTriggered;
    const auto* bonus = MachineValues<BonusPrizeMachine>(machine);
    return machine->type == MachineType::Chicken && bonus != nullptr &&
           bonus->bonusPrizeTriggered();
}

void FreeSpinUI::ShowChoosePrize() {
    if (!battleArena) {
        engine::log::Warning("BattleArena is null for a " + MachineTypeName(CurrentType()) +
                             " reel set");
        return;
    }
    // Raised at once and not when the arena opens, because the spin must already wait during the
    // delay. The early return above leaves it down, so a missing arena does not hold the spin up.
    isChoosingPrize = true;
    if (GameControlUI* hud = GameControlUI::Instance()) hud->HideSpinControls();
    StartCoroutine(yieldBattleArena());
}

engine::Routine FreeSpinUI::yieldBattleArena() {
    co_await engine::WaitForSeconds{kChoosePrizeDelay};
    co_await WaitForEmptyWindowQueue();
    if (battleArena) {
        battleArena->gameObject().SetActive(true);
    } else {
        // The arena may have gone during the waits. With nothing left to press, the flag is
        // cleared or the spin would wait for ever.
        isChoosingPrize = false;
    }
}

bool FreeSpinUI::OpenPrizePick() {
    if (!WonPrizePick()) return false;
    ShowChoosePrize();
    // Tells that a prize was won, even if no arena could be shown. Whether the spin must wait is
    // told by isChoosingPrize alone.
    return true;
}

void FreeSpinUI::PrizeChosen() {
    const SlotMachine* machine = Machine();
    if (machine == nullptr) return;
    // Where the pick belongs to the free spins, the announcement follows it. Elsewhere the
    // controls hidden for the pick come back, but only after a paid spin: during free spins or
    // respins they stay hidden.
    if (hasPrizeSelection()) {
        ShowFreeSpinWindow();
    } else if (machine->spinType == SpinType::NORMAL) {
        if (GameControlUI* hud = GameControlUI::Instance()) hud->ShowSpinControls();
    }
}

// --- the run ---

void FreeSpinUI::StartFreeSpin() {
    // From here on a further award can be announced again.
    announced_ = false;
    // The credit display stands still during the run while the bar shows the winnings. It is
    // released by ReleaseCreditCounter, by the next paid spin or when this object is destroyed.
    HoldCreditCounter(true);
    GameControlUI* hud = GameControlUI::Instance();
    // Coins now fly to the total in the bar and not to their usual target.
    if (hud != nullptr && hud->coinStacks && freeSpinStatusBar) {
        hud->coinStacks->ChangeCashOutTarget(freeSpinStatusBar->freeSpinCoinDestination.Get(),
                                             true);
    }
    StartCoroutine(yieldSpinUISetActive(true));
    SlotsEngine* slots = SlotsEngine::Instance();
    if (slots == nullptr) return;
    // The power-up's multiplier is hidden for the run; EndFreeSpinDelayed refreshes it if the
    // power-up is still active.
    if (slots->power_up_active && hud != nullptr) hud->HideMultiplier();
    if (const CurrentLevelInfo* level = CurrentLevel(); level != nullptr && level->soundSet) {
        if (const SlotsSounds* sounds = SlotsSounds::Instance()) {
            sounds->PlayByName(level->soundSet->freeSpinsMusic);
        }
    }
    // The start window's queue may still hold the engine this frame: a plain press would be
    // ignored and leave the run unplayed, so the first spin retries until the engine is free.
    slots->state |= SlotsEngine::RESPIN;
    slots->Spin();
}

void FreeSpinUI::UpdateFreeSpinsRemaining() {
    const SlotMachine* machine = Machine();
    if (!freeSpinStatusBar || !freeSpinStatusBar->spinsRemainingLabel || machine == nullptr) return;
    freeSpinStatusBar->spinsRemainingLabel->SetText(
        std::to_string(machine->GetTokenCount(SpinType::FREESPIN)));
}

void FreeSpinUI::UpdateFreeSpinsText() {
    const GameControlUI* hud = GameControlUI::Instance();
    if (hud != nullptr && hud->showCoinStacks == GameControlUI::InGameCoinStacksOption::AllWins) {
        // The total moves when the coins have landed; a later win moves it once, later.
        CancelInvoke("UpdateFreeSpinsPayout");
        Invoke("UpdateFreeSpinsPayout", &FreeSpinUI::UpdateFreeSpinsPayout, kPayoutDelay);
    } else {
        UpdateFreeSpinsPayout();
    }
    // The number of spins left changes at once, even when the total waits for the coins.
    UpdateFreeSpinsRemaining();
}

void FreeSpinUI::UpdateFreeSpinsPayout() {
    const SlotMachine* machine = Machine();
    if (!freeSpinStatusBar || !freeSpinStatusBar->spinsTotalWonLabel || machine == nullptr) return;
    // Passes the total of the whole run and not the last win, so calling this twice adds nothing.
    freeSpinStatusBar->spinsTotalWonLabel->SetText(machine->totalFreespinPayout);
}

engine::Routine FreeSpinUI::yieldSpinUISetActive(bool isActive) {
    if (!freeSpinStatusBar) co_return;
    if (isActive) {
        // The bar must be active before the tween plays, or the slide in would not be seen.
        freeSpinStatusBar->gameObject().SetActive(true);
        if (bonusStarsBar) bonusStarsBar->ResetVisibleStars();
    }
    if (const auto& tween = freeSpinStatusBar->spinHUDTween) {
        // Forward leads to the hidden place, hence the negated flag: showing plays backward. The
        // wait then covers the full slide, 0.4 seconds plus any delay with the template's values.
        tween->Play(!isActive);
        co_await engine::WaitForSeconds{static_cast<double>(tween->duration + tween->delay)};
    }
    // Switched off only after the slide out has ended. The bar is tested again because it may have
    // been destroyed during the wait.
    if (!isActive && freeSpinStatusBar) freeSpinStatusBar->gameObject().SetActive(false);
}

// --- the end and the results ---

void FreeSpinUI::EndFreeSpin() {
    StartCoroutine(EndFreeSpinDelayed());
}

engine::Routine FreeSpinUI::EndFreeSpinDelayed() {
    // The overlay keeps the engine from starting a spin during the pause before the results.
    // OnDisable releases it if this coroutine is stopped halfway.
    HoldEngine(true);
    const SlotMachine* machine = Machine();
    // Read before the wait, while the payout is still that of the last free spin. A paying spin
    // gets its own, separate delay.
    const bool paid = machine != nullptr && machine->finalCreditPayout > Decimal();
    co_await engine::WaitForSeconds{paid ? kEndDelayPaid : kEndDelay};
    HoldEngine(false);
    SlotsEngine* slots = SlotsEngine::Instance();
    if (GameControlUI* hud = GameControlUI::Instance()) {
        if (slots != nullptr && slots->power_up_active) {
            hud->UpdatePowerUp();
        } else {
            hud->HideMultiplier();
        }
    }
    if (const CurrentLevelInfo* level = CurrentLevel(); level != nullptr && level->soundSet) {
        if (const SlotsSounds* sounds = SlotsSounds::Instance()) sounds->music.Stop();
    }
    PostFreeSpins(notification::OnFreeSpinsEnd);
    // This path returns without calling SpinResults. The top bar hidden here comes back when
    // SpinResults is called later.
    if (CurrentType() == MachineType::FiveStar && chooseABonus) {
        // The run's multiplier is revealed first; that screen hands on to the results.
        Invoke("StartChooseABonus", &FreeSpinUI::StartChooseABonus, kChooseABonusDelay);
        UpdateFreeSpinsPayout();
        if (GameControlUI* hud = GameControlUI::Instance()) hud->HideTopBar();
        co_return;
    }
    // The coroutine ends here only if the city panel did open; otherwise the usual results follow,
    // so the run still gets its closing window.
    if (CurrentType() == MachineType::ZarovoduCity && ShowZarovoduResults()) co_return;
    SpinResults();
}

bool FreeSpinUI::ShowBirthdayPartyChoice() {
    // False when the panel is missing or declines to show. The controls are then left alone, since
    // no choice would bring them back.
    if (!birthdayPartyChoice || !birthdayPartyChoice->Show()) return false;
    // Nothing but the panel can be pressed until the player has chosen.
    if (GameControlUI* hud = GameControlUI::Instance()) hud->HideSpinControls();
    return true;
}

bool FreeSpinUI::FeatureChoicePending() const {
    return birthdayPartyChoice && birthdayPartyChoice->Pending();
}

bool FreeSpinUI::ShowZarovoduResults() {
    return zarovoduResults && zarovoduResults->Open();
}

void FreeSpinUI::StartChooseABonus() {
    if (chooseABonus) QueueWindow(chooseABonus->gameObject(), kChooseABonusPriority);
}

void FreeSpinUI::SpinResults(const Decimal& winnings) {
    Decimal amount = winnings;
    // Zero stands for "no amount given" and is replaced by the run's total; any other amount is
    // shown as it is.
    if (amount == Decimal()) {
        if (const SlotMachine* machine = Machine()) amount = machine->totalFreespinPayout;
    }
    GameControlUI* hud = GameControlUI::Instance();
    if (hud != nullptr) hud->ShowTopBar();
    if (freeSpinResults) {
        if (freeSpinResults->spinsResultsLabel) {
            freeSpinResults->spinsResultsLabel->SetText(LocalisedWithAmount(
                "you_won_XXX_credits", amount.Format(BrevantoGame::numberFormat)));
        }
        // Switched on after its text is set, so an amount from an earlier run is never seen.
        ResultsUISetActive(true);
    }
    StartCoroutine(yieldSpinUISetActive(false));
    if (hud != nullptr) {
        // Gives back what ShowFreeSpinWindow took away: the spin controls and the reel frames'
        // position.
        hud->ShowSpinControls();
        hud->TweenReelFrames(true);
    }
}

void FreeSpinUI::ReleaseCreditCounter() {
    // Does nothing when the counter is not held, so it may be called more than once.
    HoldCreditCounter(false);
}

void FreeSpinUI::HoldEngine(bool hold) {
    // Pairs each AddOverlay with one RemoveOverlay. OnDisable releases without knowing whether
    // anything is held, and without this check it could remove an overlay added by someone else.
    if (hold == holdsEngine_) return;
    SlotsEngine* slots = SlotsEngine::Instance();
    if (slots == nullptr) return;
    // Changed only once an engine is found, so the flag never records an overlay that was not
    // added.
    holdsEngine_ = hold;
    if (hold) {
        slots->AddOverlay();
    } else {
        slots->RemoveOverlay();
    }
}

void FreeSpinUI::HoldCreditCounter(bool hold) {
    // An unchanged state is ignored, so the view gets one call per real change.
    if (!playerCurrencyStatView || hold == holdsCounter_) return;
    holdsCounter_ = hold;
    playerCurrencyStatView->HoldDisplayValue(hold);
}

// --- small switches ---

void FreeSpinUI::Spin2xLabelSetActive(bool active) {
    if (freeSpinStatusBar) SetActive(freeSpinStatusBar->freeSpin2XLabel, active);
}

void FreeSpinUI::Spin3xLabelSetActive(bool active) {
    if (freeSpinStatusBar) SetActive(freeSpinStatusBar->freeSpin3XLabel, active);
}

void FreeSpinUI::SpinHUDSetActive(bool isActive) {
    StartCoroutine(yieldSpinUISetActive(isActive));
}

void FreeSpinUI::ResultsUISetActive(bool isActive) {
    if (!freeSpinResults) return;
    freeSpinResults->gameObject().SetActive(isActive);
    // Enabled again on every call, so a button disabled by a press in an earlier run works when
    // the window next opens.
    if (freeSpinResults->continueButton) freeSpinResults->continueButton->SetIsEnabled(true);
}

void FreeSpinUI::freeSpinReachedBonusStar(int num) {
    // With num 5 the message reads "+5".
    if (additionalSpinsMessage) additionalSpinsMessage->ShowMessage(fmt::format("+{}", num));
}

// --- the spin cycle ---

void FreeSpinUI::OnSpinStarted() {
    // A counter still held when a paid spin starts was never released by a continue.
    const SlotMachine* machine = Machine();
    if (machine != nullptr && machine->spinType == SpinType::NORMAL) HoldCreditCounter(false);
}

void FreeSpinUI::OnSpinEnded() {
    const SlotMachine* machine = Machine();
    if (machine == nullptr) return;
    GameControlUI* hud = GameControlUI::Instance();
    if (const auto* streak = MachineValues<StreakWildReels>(machine);
        streak != nullptr && respinStreakMessage) {
        respinStreakMessage->PlayParticles();
        engine::ui::UIPanel* panel =
            freeSpinStatusBar ? freeSpinStatusBar->GetComponent<engine::ui::UIPanel>() : nullptr;
        // A streak of 1 has just started and brings up the banner. At 2 or more the banner stays
        // as it is and only the particles above play; back at 0 it is hidden.
        if (streak->winningStreak() == 1) {
            if (hud != nullptr) hud->HideSpinControls();
            // The bar is made transparent and not switched off, so its object stays active and its
            // counting can go on behind the banner.
            if (panel != nullptr) panel->SetAlpha(0);
            respinStreakMessage->Show();
            respinStreakMessage->PlayIntialLockedParticle();
        } else if (streak->winningStreak() == 0 && respinStreakMessage->gameObject().ActiveSelf()) {
            respinStreakMessage->Hide();
            if (panel != nullptr) panel->SetAlpha(1);
            // The controls return only if no token is queued. A streak that ends in the middle of
            // free spins leaves them hidden for the spins to come.
            if (hud != nullptr && machine->NextToken() == SpinType::NONE) hud->ShowSpinControls();
        }
    }
    if (machine->type == MachineType::Quorin && respinLockedSymbolsIndicator) {
        // The spin just ended is compared with the next token, so the indicator changes only at
        // the edges of a run of respins. Normal then respin shows it, respin then respin changes
        // nothing, and respin then anything else hides it.
        const bool wasRespin = machine->spinType == SpinType::RESPIN;
        const bool nextRespin = machine->NextToken() == SpinType::RESPIN;
        if (nextRespin && !wasRespin) {
            if (hud != nullptr) hud->HideSpinControls();
            respinLockedSymbolsIndicator->Show();
            respinLockedSymbolsIndicator->RefreshLocked();
        } else if (wasRespin && !nextRespin) {
            if (hud != nullptr) hud->ShowSpinControls();
            respinLockedSymbolsIndicator->Hide();
        }
    }
}

}  // namespace zentorra
