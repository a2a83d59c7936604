#pragma once
// The machine screen's controller of a free-spin run: it announces the spins won, starts the
// run on the start window's press, keeps the status bar's counts during the run, holds the
// engine while the run ends and shows the results. It owns no money: the engine queues, plays
// and pays the free spins and keeps the run's total; the controller shows them, holds the
// credit counter (tag "PlayerCreditsStatView") from the start to the results' continue, and
// sends the win coins to the status bar meanwhile.
//
// Its windows are the templates of the packed folder "prefabs/FreeSpinWindows", loaded as its
// children by the PrefabsFromFolder on its object. A window the queue shows is moved under the
// queue's root when first queued (the queue counts its roots' children only) and goes with
// the controller.
//
// Posts "OnFreeSpinsStart" when the start window is queued and "OnFreeSpinsEnd" when the end
// of the run has waited.

#include <string>
#include <vector>

#include "app/core/MonoSingleton.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeName.h"
#include "engine/decimal/Decimal.h"
#include "slots/screen/FreeSpinWindows.h"

namespace zentorra {

class BirthdayPartyChoiceSelection;
class ChooseABonus;
class CurrencyStatView;
class FiveStarFillBar;
class RespinStreakMessage;
class SlotMachine;
class UIBattleArena;
class WinMessage;
class ZarovoduCityResults;

class FreeSpinUI : public MonoSingleton<FreeSpinUI> {
public:
    using Decimal = engine::Decimal;

    static constexpr const char* kFolder = "prefabs/FreeSpinWindows";
    static constexpr double kWindowDelay = 0.2;
    static constexpr double kPrizeWindowDelayPaid = 2.5;
    static constexpr double kPrizeWindowDelay = 1.5;
    static constexpr double kStartSoundDelay = 0.2;
    static constexpr double kPayoutDelay = 1.75;
    static constexpr double kEndDelayPaid = 3.2;
    static constexpr double kEndDelay = 0.2;
    static constexpr double kChooseABonusDelay = 0.1;
    static constexpr int kChooseABonusPriority = 63;
    static constexpr double kChoosePrizeDelay = 0.5;

    engine::Ref<FreeSpinStartBar> freeSpinStartBar;
    engine::Ref<FreeSpinStatusBar> freeSpinStatusBar;
    engine::Ref<FreeSpinResults> freeSpinResults;
    engine::Ref<FreeSpinFlyingStarsPanel> flyingStarParent;
    engine::Ref<ChooseABonus> chooseABonus;
    engine::Ref<WinMessage> additionalSpinsMessage;
    engine::Ref<BonusStarsBar> bonusStarsBar;
    engine::Ref<RespinStreakMessage> respinStreakMessage;
    engine::Ref<FreeSpinLockedSymbolsIndicator> respinLockedSymbolsIndicator;
    // The star bar of the machine that collects stars; shown on that machine only.
    engine::Ref<FiveStarFillBar> fiveStarsFillBar;
    std::vector<engine::Ref<FreeSpinUIElement>> freeSpinUIElements;
    engine::Ref<CurrencyStatView> playerCurrencyStatView;
    engine::Ref<UIBattleArena> battleArena;
    // From the pick screen's opening to its close: the spin waits to be paid meanwhile.
    bool isChoosingPrize = false;
    engine::Ref<BirthdayPartyChoiceSelection> birthdayPartyChoice;
    engine::Ref<ZarovoduCityResults> zarovoduResults;

    // The machines whose free spins start with a pick of prizes (Knight, Pyramid, ZarovoduCity).
    bool hasPrizeSelection() const;

    // --- called by the reels view, in spin order ---
    void UpdateFreeSpinsRemaining();
    void UpdateFreeSpinsText();
    void UpdateFreeSpinsPayout();
    void EndFreeSpin();
    // Once per trigger: a second call before the run starts announces nothing more.
    void ShowFreeSpinWindow();
    // The pick of the prize the spin won, once the window queue is empty; without a pick
    // screen nothing waits.
    void ShowChoosePrize();

    // The Birthday feature's choice panel; whether it is up with a button to press.
    bool ShowBirthdayPartyChoice();
    // The Zarovodu free game's results panel in place of the plain results; whether it opened.
    bool ShowZarovoduResults();

    // --- called by the windows ---
    void SubmitBattleArena() { isChoosingPrize = false; }

    void StartFreeSpin();
    void OnStartFreeSpinPressed() { StartFreeSpin(); }
    // Zero shows the run's total.
    void SpinResults() { SpinResults(Decimal()); }
    void SpinResults(const Decimal& winnings);
    // The results' continue: the counter held since the start counts up again.
    void ReleaseCreditCounter();

    void Spin2xLabelSetActive(bool active);
    void Spin3xLabelSetActive(bool active);
    void SpinHUDSetActive(bool isActive);
    void ResultsUISetActive(bool isActive);
    void freeSpinReachedBonusStar(int num);

    // The last T among the controller's object and its children, inactive ones included;
    // none, with an error, when there is none.
    template <class T>
    T* GetFreeSpinWindow();

protected:
    void InitMonoSingleton() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void SetupFreeSpinWindows();
    void InstallHooks();
    void ReportMissing(const std::string& typeName);
    void OnSpinStarted();
    void OnSpinEnded();
    void PlayFreeSpinSoundDelayed();
    void StartChooseABonus();
    // Before the spin is paid: the spin won a prize to pick.
    bool WonPrizePick() const;
    // After the pick: the announcement on the free-game machines, the controls back after
    // Chicken's bonus prize.
    void PrizeChosen();
    engine::Routine yieldBattleArena();
    void RefreshStarsInBar(const SlotMachine& machine);
    void QueueWindow(engine::GameObject& window, int priority);
    void AnnounceSpins();
    void HoldEngine(bool hold);
    void HoldCreditCounter(bool hold);
    engine::Routine ShowUIElementsBaseOnMachineType();
    engine::Routine yieldFreeSpinWindow(double delay);
    engine::Routine yieldSpinUISetActive(bool isActive);
    engine::Routine EndFreeSpinDelayed();

    // From the trigger to the run's start: the announcement is under way.
    bool announced_ = false;
    bool holdsEngine_ = false;
    bool holdsCounter_ = false;
    // Windows moved under the queue's root, which outlives the machine scene.
    std::vector<engine::Ref<engine::GameObject>> movedWindows_;
};

template <class T>
T* FreeSpinUI::GetFreeSpinWindow() {
    const std::vector<T*> found = gameObject().GetComponentsInChildren<T>(true);
    if (found.empty()) {
        ReportMissing(engine::TypeName<T>());
        return nullptr;
    }
    return found.back();
}

}  // namespace zentorra
