/*
 * Builds the debug panel's controls from the layout rows and carries out what they do when
 * pressed. generate walks the rows once, creates each element, stores the buttons and labels that
 * are needed later and binds the handlers. The handlers then act on the player, the goals, the
 * clock, the slot engine or a HUD, looking up their target at each press and mostly doing nothing
 * when it is absent. Changes to the player are saved first and announced after, and the
 * announcement brings the labels up to date through UpdatePlayerStats. Coroutines run on the panel
 * where there is one.
 */
#include "debug/scripted/ScriptedDebugPanelContent.h"

#include <fmt/format.h>

#include "ads/ApplovinMaxPlugin.h"
#include "ads/ScheduleNotificationManager.h"
#include "app/App.h"
#include "app/CompanyDevices.h"
#include "app/DateTimeCheat.h"
#include "app/core/NotificationCenter.h"
#include "app/core/NotificationNames.h"
#include "app/player/Economy.h"
#include "app/player/Player.h"
#include "app/player/PlayerScore.h"
#include "app/server/ServerHandler.h"
#include "blackjack/table/Blackjack.h"
#include "debug/AuditTracker.h"
#include "debug/DebugBackend.h"
#include "debug/DebugInfoPanel.h"
#include "debug/WindowCheats.h"
#include "debug/scripted/ScriptedDebugLayout.h"
#include "debug/scripted/ScriptedDebugPanel.h"
#include "engine/core/Application.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/log/Log.h"
#include "engine/loop/Time.h"
#include "engine/storage/Prefs.h"
#include "engine/time/Clock.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UITable.h"
#include "platform/NativeBridge.h"
#include "progression/goals/DailyGoalsManager.h"
#include "progression/goals/DailyGoalsWindow.h"
#include "progression/vip/ScratchCardHandler.h"
#include "progression/vip/VipHandler.h"
#include "progression/vip/VipRecognition.h"
#include "slots/rules/SlotMachine.h"
#include "slots/screen/SlotsEngine.h"
#include "ui/AbstractWindowsManager.h"
#include "ui/ConnectionlessPopupManager.h"

namespace zentorra::debug {
namespace {

using Row = ScriptedDebugLayoutRow;
using engine::GameObject;

constexpr const char* kActivityHelper = "com.zentorra.helpers.ActivityHelper";
constexpr const char* kResetMarkerKey = "GLOWDAUB";

// Posts with an empty sender, and does nothing when there is no notification center.
void Announce(NotificationName name) {
    if (NotificationCenter* center = NotificationCenter::DefaultCenter()) {
        center->PostNotification({}, name);
    }
}

// The second notification is the one this class observes, so it also refreshes the panel's own VIP
// level label.
void AnnounceVip() {
    Announce(notification::UpdatePlayerVIPBar);
    Announce(notification::UpdatePlayerStats);
}

// Looked up at each press and not kept, because the slot engine can come and go while the panel
// lives. Returns nullptr when none is found.
SlotsEngine* RunningSlots() {
    return engine::FindObjectOfType<SlotsEngine>();
}

// Flips the object's own flag, whatever its parents' state; an unset reference is ignored.
void Toggle(const engine::Ref<GameObject>& object) {
    if (object) object->SetActive(!object->ActiveSelf());
}

// Doubles each line break, so "a\nb" becomes "a\n\nb" and the lines of a log stand apart.
std::string Doubled(const std::string& text) {
    std::string doubled;
    for (const char c : text) {
        doubled += c;
        if (c == '\n') doubled += '\n';
    }
    return doubled;
}

}  // namespace

// The flag keeps a second call from registering the observer twice, which would refresh the labels
// twice per notification.
void ScriptedDebugPanelContent::AwakeOnRegisteredDevice() {
    if (!observing_) {
        observing_ = true;
        ObserveNotification(*this, notification::UpdatePlayerStats,
                            &ScriptedDebugPanelContent::OnUpdatePlayerStats);
    }
}

// Undoes the registration made on waking, so the center does not keep an observer that is gone.
void ScriptedDebugPanelContent::OnDestroy() {
    if (NotificationCenter* center = NotificationCenter::DefaultCenter()) {
        center->RemoveObserver(Self(), notification::UpdatePlayerStats);
    }
}

void ScriptedDebugPanelContent::OnUpdatePlayerStats(const Notification& /*notification*/) {
    UpdatePlayerStats();
}

// Creates the panel in one pass over the rows. `section`, `table` and `container` carry over from
// row to row, which is why the order of the rows matters. The method adds controls without
// removing earlier ones, so a second call would add a second set.
void ScriptedDebugPanelContent::generate() {
    // Decided once, when the panel is built: a table made later gets no section.
    hasBlackjackSection = engine::FindObjectOfType<Blackjack>() != nullptr;
    ScriptedCollapsibleSection* section = nullptr;
    ScriptedUI* table = nullptr;  // the last table or grid made
    ScriptedUI* container = nullptr;
    // The callbacks hold this reference and test it before use, so a click that arrives after the
    // content is gone does nothing.
    const engine::Ref<ScriptedDebugPanelContent> self(this);
    for (const Row& row : ScriptedDebugLayout()) {
        // The flag is tested on each row, not just on the one that names the section; otherwise
        // the remaining rows would land in the section before.
        if (row.blackjackOnly && !hasBlackjackSection) continue;
        if (row.section != nullptr) section = GenerateCollapsibleSection(row.banner, row.section);
        // Rows are skipped while there is no section to hold them, as when making one returned
        // null.
        if (section == nullptr) continue;
        switch (row.place) {
            case Row::Place::Section:
                container = section;
                break;
            case Row::Place::NewTable:
                // Recorded in both variables: `container` takes this row's element, and `table`
                // lets later rows return here after elements placed straight in the section.
                table = container =
                    section->GenerateTable(row.columns, row.cellWidth, row.cellHeight, false, true);
                break;
            case Row::Place::NewGrid:
                table = container =
                    section->GenerateGrid(engine::ui::UIGrid::Arrangement::Horizontal, row.columns,
                                          row.cellWidth, row.cellHeight, false, true);
                break;
            case Row::Place::SameTable:
            case Row::Place::SameGrid:
                container = table;
                break;
        }
        // Reached when a table or grid could not be made, or when a row asks for the last one
        // before any exists. The row is dropped and the walk goes on.
        if (container == nullptr) continue;
        switch (row.kind) {
            case Row::Kind::Button: {
                GameObject* button =
                    container->GenerateButton(row.text, row.color, row.width, row.height);
                if (button == nullptr) break;
                // Stored through the row's member pointer; the +21 row, for example, fills
                // plus21days, which AddDays later compares with the sender.
                if (row.storeButton != nullptr) this->*row.storeButton = button;
                if (row.onClick != nullptr) {
                    const auto handler = row.onClick;
                    // The handler is a member pointer and so needs an object; the lambda supplies
                    // the content through `self`.
                    engine::ui::UIEventListener::Get(*button).onClick.Add(
                        [self, handler](GameObject& sender) {
                            if (self) (self.Get()->*handler)(sender);
                        });
                }
                break;
            }
            case Row::Kind::Label: {
                ScriptedLabel* label =
                    container->GenerateLabel(row.text, static_cast<int>(row.width), 0);
                // Keeps the inner UILabel and not its wrapper, as later updates only set its text.
                if (label != nullptr && row.storeLabel != nullptr)
                    this->*row.storeLabel = label->Label();
                break;
            }
            case Row::Kind::Checkbox: {
                ScriptedCheckbox* checkbox = container->GenerateCheckbox(false, true);
                engine::ui::UICheckbox* toggle =
                    checkbox != nullptr ? checkbox->Checkbox() : nullptr;
                // A row without a handler leaves a box that can be ticked but calls nothing here.
                if (toggle != nullptr && row.onCheck != nullptr) {
                    const auto handler = row.onCheck;
                    toggle->onStateChange.Add([self, handler](bool value) {
                        if (self) (self.Get()->*handler)(value);
                    });
                }
                break;
            }
            case Row::Kind::Space:
                container->GenerateSpace(row.width, row.height);
                break;
            case Row::Kind::FloatingHuds:
                MakeFloatingHuds();
                break;
            case Row::Kind::Nothing:
                break;
        }
    }
    // The tables grew to their widest cells as they filled: the sections, then the list of
    // sections, are laid out once more around them.
    for (GameObject* child : gameObject().Children()) {
        if (auto* made = child->GetComponent<ScriptedCollapsibleSection>()) made->OnUIAdded();
    }
    // Comes after the sections have been laid out, since the list places them by the size they
    // have then.
    OnUIAdded();
    // Replaces the texts from the layout with the real values, without waiting for the first
    // notification.
    UpdatePlayerStats();
}

void ScriptedDebugPanelContent::OnUIAdded() {
    if (auto* table = GetComponent<engine::ui::UITable>()) table->Reposition();
}

// Makes the three HUDs under OtherDebugsParent and gives the player HUD its rows. The tracker HUD
// gets its rows later, from ShowTrackerHud.
void ScriptedDebugPanelContent::MakeFloatingHuds() {
    GameObject* parent = OtherDebugsParent.Get();
    trackersInfoDynamicHUD = GenerateScriptedFloatingHud("Tracker HUD", parent);
    playerInfoDynamicHUD = GenerateScriptedFloatingHud("Random HUD", parent);
    vipFridayDynamicHUD = GenerateScriptedFloatingHud("VIP HUD", parent);
    if (!playerInfoDynamicHUD) return;
    // `newline` marks the rows that carry a line break as their text; the others start with an
    // empty one.
    const struct {
        const char* name;
        bool newline;
    } rows[] = {
        {"PLAYER INFO", false},
        {"last load", true},
        {"in FTUX", false},
        {"RNG boosted spins", false},
        {"early session spins", false},
        {"next bonus wheel boosted", true},
        {"engagement spins", false},
        {"engagement incentive day", false},
        {" force big win", false},
        {" force wheel jackpot", false},
        {" force 10x freespin", false},
        {" give 60 RNG spins", true},
        {"lucky day", false},
        {"lucky day chances", false},
        {"lucky day purchase made", true},
        {"device id", false},
        {"last/curr app ver", false},
    };
    for (const auto& row : rows)
        playerInfoDynamicHUD->AddInfo(row.name, row.newline ? "\n" : "", true);
}

// Copies the current values into whichever labels were stored. Credits, level and VIP level need a
// player; the simulated date does not and is refreshed either way.
void ScriptedDebugPanelContent::UpdatePlayerStats() {
    const Player* player = App::Player();
    if (player != nullptr) {
        if (playerCredits) playerCredits->SetText(player->credits().ToString());
        if (playerLevel) playerLevel->SetText(std::to_string(player->level));
        if (playerVipLevel) playerVipLevel->SetText(std::to_string(VipHandler::GetVIPLevel()));
    }
    if (currentDate) currentDate->SetText(DateTimeCheat::GetSimulatedDate());
}

// Destroys the parent object, and this one with it as its child. Without a parent nothing happens.
void ScriptedDebugPanelContent::DestroyPanel() {
    if (GameObject* parent = gameObject().Parent()) engine::Destroy(*parent);
}

// Picks the object that runs the coroutines. Parking soon switches off the panel's draggable
// contents, whereas the panel component's own object is not touched by it. This content is the
// fallback when there is no panel.
engine::Behaviour& ScriptedDebugPanelContent::Runner() {
    ScriptedDebugPanel* panel = ScriptedDebugPanel::Instance();
    return panel != nullptr ? static_cast<engine::Behaviour&>(*panel) : *this;
}

// Does nothing when there is no panel; otherwise the window returns to its resting place and its
// contents are hidden shortly after.
void ScriptedDebugPanelContent::ParkPanel() {
    if (ScriptedDebugPanel* panel = ScriptedDebugPanel::Instance())
        panel->ShowDebugTweakPanel(false);
}

// Saving comes first, so observers are told of a state that is already saved. The announcement
// goes out even without a player.
void ScriptedDebugPanelContent::SaveAndAnnounce() {
    if (Player* player = App::Player()) player->Save();
    Announce(notification::UpdatePlayerStats);
}

// --- player and economy ---

void ScriptedDebugPanelContent::OnResetPlayerButtonClicked(GameObject& /*sender*/) {
    Player* player = App::Player();
    if (player == nullptr) return;
    // Level is kept in two places, so the economy is told as well.
    player->level = 1;
    Economy::setLevel(1);
    player->experience(engine::Decimal(0));
    // Credits change by a difference: with an initial balance of 1000 and 250 held, 750 is added;
    // with 4000 held, the sum is -3000.
    player->AddCredits(engine::Decimal(Economy::initialCredits) - player->credits(), "");
    PlayerProperties& properties = player->Properties();
    properties.keys = Economy::initialKeys;
    properties.coins = Economy::initialCoins;
    // Dated back by kDailyCreditsSecondsBack, so the last daily credits appear to have been
    // collected that long ago.
    player->last_daily_credits =
        engine::Clock::Current().UtcNow().AddSeconds(-kDailyCreditsSecondsBack);
    player->no_ads = 1;
    properties.profile_name("Player");
    properties.profile_avatar_id = 0;
    player->TotalPurchase(0);
    player->isNew = true;
    // The wipe and the reset record commit in one flush: a stop in between cannot leave an empty
    // store. The device id lives beside the store, so the device stays registered.
    engine::Prefs& prefs = engine::Prefs::Current();
    prefs.DeleteAll();
    prefs.SetInt(kResetMarkerKey, 0);
    player->SaveState();
    Announce(notification::UpdatePlayerStats);
    // Asks for the flush only on a company device, and only when there is a server handler.
    if (CompanyDevices* devices = CompanyDevices::Instance();
        devices != nullptr && devices->CompanyDevice()) {
        if (ServerHandler* server = ServerHandler::Instance()) server->RequestDataFlush();
    }
    // Goes to this object's own components, with no answer required; ParkPanel below reaches the
    // panel through its instance.
    gameObject().SendMessage("ResetWindowPosition",
                             engine::SendMessageOptions::DontRequireReceiver);
    ParkPanel();
    // The reset ends the run: the countdown closes the app once the new record is stored.
    Runner().StartCoroutine(ExitApp());
}

void ScriptedDebugPanelContent::OnLevelDownButtonClicked(GameObject& /*sender*/) {
    Player* player = App::Player();
    // Level 1 is the floor; at 1 or below nothing is changed, saved or announced.
    if (player == nullptr || player->level <= 1) return;
    --player->level;
    SaveAndAnnounce();
    // Refreshes the labels directly, which also works when no notification center exists to
    // deliver the announcement.
    UpdatePlayerStats();
}

void ScriptedDebugPanelContent::OnLevelUpButtonClicked(GameObject& /*sender*/) {
    Player* player = App::Player();
    if (player == nullptr) return;
    ++player->level;
    Economy::setLevel(player->level);
    SaveAndAnnounce();
    UpdatePlayerStats();
}

void ScriptedDebugPanelContent::ResetCreditsButtonClicked(GameObject& /*sender*/) {
    Player* player = App::Player();
    if (player == nullptr) return;
    // Adds the negative of the balance, so 750 held becomes 750 - 750 = 0.
    player->AddCredits(-player->credits(), "");
    SaveAndAnnounce();
}

void ScriptedDebugPanelContent::DoubleCreditsButtonClicked(GameObject& /*sender*/) {
    Player* player = App::Player();
    if (player == nullptr) return;
    const engine::Decimal credits = player->credits();
    // Adding the balance to itself doubles it: 500 becomes 1000. Zero or less would not grow that
    // way, so a fixed kDoubleFromNothing is added instead.
    player->AddCredits(credits > engine::Decimal(0) ? credits : engine::Decimal(kDoubleFromNothing),
                       "");
    SaveAndAnnounce();
}

void ScriptedDebugPanelContent::ResetBonusCollect(GameObject& /*sender*/) {
    engine::log::Info("Reseting bonus collect (last_daily_credits)");
    Player* player = App::Player();
    if (player == nullptr) {
        engine::log::Error("App.Player is null");
        return;
    }
    // Puts the last collection kBonusCollectPeriodsBack whole intervals into the past. With 2
    // periods of 3600 seconds, for instance, it would lie 7200 seconds back.
    player->last_daily_credits = engine::Clock::Current().UtcNow().AddSeconds(
        -kBonusCollectPeriodsBack * Economy::periodicIntervalSeconds());
    player->Save();
}

void ScriptedDebugPanelContent::ResetMoreGamesClick(GameObject& /*sender*/) {
    engine::log::Warning("RESET MORE GAMES");
    if (Player* player = App::Player()) player->Properties().ResetLastMoreGames();
}

void ScriptedDebugPanelContent::ResetPurchasesButtonClicked(GameObject& /*sender*/) {
    Player* player = App::Player();
    if (player == nullptr) return;
    player->TotalPurchase(0);
    player->no_ads = 0;
    player->Save();
}

// --- progression ---

void ScriptedDebugPanelContent::RefreshDailyGoals(void (*hack)()) {
    // The hack runs first, so the goals window asked for below opens on goals that have already
    // changed. In between, the queue and the current window are cleared to make way for it. `hack`
    // is a plain function pointer, so the lambdas passed in must not capture anything and look up
    // the goals manager themselves.
    hack();
    if (AbstractWindowsManager* windows = AbstractWindowsManager::Instance()) {
        windows->ClearQueueAndDisableCurrentWindow();
    }
    ConnectionlessPopupManager::EnableWindow<DailyGoalsWindow>(kDailyGoalsPriority, true);
}

void ScriptedDebugPanelContent::OnResetDailyGoalButtonClicked(GameObject& /*sender*/) {
    RefreshDailyGoals([] {
        if (DailyGoalsManager* goals = DailyGoalsManager::Instance())
            goals->QAHACKResetDailyGoals();
    });
}

void ScriptedDebugPanelContent::OnRandomDailyGoalButtonClicked(GameObject& /*sender*/) {
    RefreshDailyGoals([] {
        if (DailyGoalsManager* goals = DailyGoalsManager::Instance()) {
            goals->QAHACKResetRandomDailyGoals();
        }
    });
}

void ScriptedDebugPanelContent::OnFinishDailyGoalButtonClicked(GameObject& /*sender*/) {
    RefreshDailyGoals([] {
        if (DailyGoalsManager* goals = DailyGoalsManager::Instance())
            goals->QAHACKCompleteAllGoals();
    });
}

void ScriptedDebugPanelContent::DeductVipLevel(GameObject& /*sender*/) {
    Player* player = App::Player();
    const std::int32_t level = VipHandler::GetVIPLevel();
    // Level 0 has nothing below it, so nothing is saved or announced.
    if (player == nullptr || level <= 0) return;
    // Sets the points outright, dropping any progress within the level. Level 5 takes the entry at
    // index 3; level 1 has no entry to step down to and takes 0.
    player->VipPonts(level >= 2 ? VipHandler::GetRequiredPointsByIndex(level - 2) : 0);
    player->Save();
    AnnounceVip();
}

void ScriptedDebugPanelContent::OnResetVipLevelButtonClicked(GameObject& /*sender*/) {
    Player* player = App::Player();
    if (player == nullptr) return;
    player->TotalPurchase(0);
    player->Save();
    AnnounceVip();
}

void ScriptedDebugPanelContent::AddVipLevel(GameObject& /*sender*/) {
    Player* player = App::Player();
    const std::int32_t level = VipHandler::GetVIPLevel();
    // At the top level the press is ignored, so no points are added beyond it.
    if (player == nullptr || level >= VipHandler::GetMaxVIPLevel()) return;
    // Keeps the points already held and adds the level's total, so progress carries over: 350 held
    // and 200 for the level give 550.
    player->VipPonts(player->VipPonts() + VipHandler::GetTotalPointsToEarnThisLevel(level));
    player->Save();
    AnnounceVip();
}

// Grants the award only while a VipRecognitionFriday object exists, although the grant itself is a
// static call.
void ScriptedDebugPanelContent::ShowVIPRecognitionFriday(GameObject& /*sender*/) {
    if (engine::FindObjectOfType<VipRecognitionFriday>() != nullptr) {
        VipRecognitionFriday::GrantFridayAward();
    }
}

// Both stored keys must be gone before the gift logic runs at the end, so that it starts from a
// cleared record. The flush writes the removal out first.
void ScriptedDebugPanelContent::ResetVIPRecognitionFriday(GameObject& /*sender*/) {
    engine::Prefs& prefs = engine::Prefs::Current();
    prefs.DeleteKey(VipRecognitionFriday::lastRewardKey);
    prefs.DeleteKey(VipRecognitionFriday::futureGiftKey);
    prefs.Flush();
    VipRecognitionFriday::FridayGiftLogic();
}

void ScriptedDebugPanelContent::ToggleScratcherIteration(bool value) {
    ScratchCardHandler::toggleIter(value);
}

// --- clock and pace ---

void ScriptedDebugPanelContent::AddDays(GameObject& sender) {
    const struct {
        const engine::Ref<GameObject>& button;
        int days;
        bool notify;
    } shifts[] = {
        {plus21days, 21, true},     {minus21days, -21, true},     {plus14days, 14, true},
        {minus14days, -14, true},   {plus1days, 1, true},         {minus1days, -1, true},
        {plus1daysQuiet, 1, false}, {minus1daysQuiet, -1, false},
    };
    // Finds the shift by comparing the sender with each stored button. A reference that is unset
    // never matches, and at most one shift is applied.
    for (const auto& shift : shifts) {
        if (shift.button.Get() != &sender) continue;
        DateTimeCheat::AddDays(shift.days, shift.notify);
        break;
    }
    // Runs whether or not a button matched, so the label shows the date as it now stands.
    if (currentDate) currentDate->SetText(DateTimeCheat::GetSimulatedDate());
}

void ScriptedDebugPanelContent::OnResetDays(GameObject& /*sender*/) {
    DateTimeCheat::ResetDays();
    if (currentDate) currentDate->SetText(DateTimeCheat::GetSimulatedDate());
}

void ScriptedDebugPanelContent::doExitApp(GameObject& /*sender*/) {
    Runner().StartCoroutine(ExitApp());
}

// Shows the countdown and then asks the app to quit. With a kQuitCount of 3, for example, the
// label reads 3, 2, 1, each for kQuitStep seconds, then 0. The window and label are optional;
// without them the wait and the quit still happen.
engine::Routine ScriptedDebugPanelContent::ExitApp() {
    if (exitingAppWindow) exitingAppWindow->SetActive(true);
    for (int left = kQuitCount; left > 0; --left) {
        if (exitingAppLabel) exitingAppLabel->SetText(fmt::format("Exiting App in... {}", left));
        co_await engine::WaitForSeconds{kQuitStep};
    }
    if (exitingAppLabel) exitingAppLabel->SetText("Exiting App in... 0");
    engine::Application::RequestQuit();
}

void ScriptedDebugPanelContent::TimeScaleSliderChange(GameObject& sender) {
    const struct {
        const engine::Ref<GameObject>& button;
        double scale;
        const char* shown;
    } scales[] = {
        {timePlusQuarter, 0.25, ".25"},       {timePlusHalf, 0.5, ".5"},
        {timePluseThreeQuarter, 0.75, ".75"}, {timeOne, 1, "1"},
        {timePlusOneAndHalf, 1.5, "1.5"},     {timePlusTwo, 2, "2"},
    };
    // Works like AddDays: the sender picks the entry, which holds both the scale and the text to
    // show. An unknown sender changes neither.
    for (const auto& scale : scales) {
        if (scale.button.Get() != &sender) continue;
        engine::Time::SetTimeScale(scale.scale);
        if (timeScaleValue) timeScaleValue->SetText(scale.shown);
        return;
    }
}

// --- slot engine ---

void ScriptedDebugPanelContent::OnIncrementBet(GameObject& /*sender*/) {
    if (SlotsEngine* slots = RunningSlots()) slots->IncrementBet();
}

void ScriptedDebugPanelContent::OnDecrementBet(GameObject& /*sender*/) {
    if (SlotsEngine* slots = RunningSlots()) slots->DecrementBet();
}

void ScriptedDebugPanelContent::OnResetSamplingClick(GameObject& /*sender*/) {
    SlotsEngine* slots = RunningSlots();
    // An engine may exist before it has a machine, so both are checked.
    if (slots != nullptr && slots->machine() != nullptr) slots->machine()->ResetSampling();
}

// Reads the number of spins from the button's name: "Sample 10k Plays" contains "10k" and gives
// 10,000. A name with none of the three marks, such as "Sample 1k Plays", gives 1,000.
std::int64_t ScriptedDebugPanelContent::SampleCount(const std::string& buttonName) {
    if (buttonName.find("1M") != std::string::npos) return 1'000'000;
    if (buttonName.find("100k") != std::string::npos) return 100'000;
    if (buttonName.find("10k") != std::string::npos) return 10'000;
    return 1'000;
}

// Parks the panel before the spins start, and takes the count now because the coroutine outlasts
// the click.
void ScriptedDebugPanelContent::OnSamplerButtonClick(GameObject& sender) {
    ParkPanel();
    const std::int64_t count = SampleCount(sender.Name());
    // Drops the calls still pending on this content; coroutines started on the panel belong to
    // another object.
    CancelInvoke();
    Runner().StartCoroutine(RunSamples(count));
}

// The wait comes before the sampling, and the slot engine is looked up after it, so one that went
// away in the meantime is not touched.
engine::Routine ScriptedDebugPanelContent::RunSamples(std::int64_t count) {
    co_await engine::WaitForSeconds{kSampleDelay};
    if (SlotsEngine* slots = RunningSlots()) slots->SampleSpins(count);
}

// --- blackjack table ---

void ScriptedDebugPanelContent::TriggerIncentiveAdClicked(GameObject& /*sender*/) {
    // The result is not needed: without a table the call returns false and opens nothing.
    OpenIncentiveVideoForBlackjack();
}

// Allows forced wins first and then flips the setting, so each press switches it to the other
// state.
void ScriptedDebugPanelContent::ForceBlackjackClicked(GameObject& /*sender*/) {
    if (Blackjack* table = engine::FindObjectOfType<Blackjack>()) {
        table->allowForceWin();
        table->toggleDebugAllowWins();
    }
}

// --- adverts and notifications ---

void ScriptedDebugPanelContent::ShowAdMediationSuite(GameObject& /*sender*/) {
    if (ApplovinMaxPlugin* mediation = ApplovinMaxPlugin::Instance())
        mediation->ShowAdMediationSuite();
}

void ScriptedDebugPanelContent::ForceNotifications(GameObject& /*sender*/) {
    ScheduleNotificationManager::QueueAllNotifications();
}

void ScriptedDebugPanelContent::OnCycleLTOs(GameObject& /*sender*/) {
    ShowNextLimitedTimeOffer();
}

// --- inspection and overlays ---

void ScriptedDebugPanelContent::ShowLevelSelector(GameObject& /*sender*/) {
    // The camera follows the selector's state from before, the selector then reads it again.
    const bool open = levelSelector && !levelSelector->ActiveInHierarchy();
    // With no selector `open` is false, so the camera is switched off and the panel still parks.
    if (levelCamera) levelCamera->SetActive(open);
    if (levelSelector) levelSelector->SetActive(!levelSelector->ActiveInHierarchy());
    ParkPanel();
}

// Unlike the machine selector this one has no camera of its own to switch, so a plain toggle is
// enough.
void ScriptedDebugPanelContent::ShowLanguageSelector(GameObject& /*sender*/) {
    Toggle(languageSelector);
    ParkPanel();
}

// The tracker buttons share this one HUD, so it is cleared before the new row goes in and shown
// last. Nothing happens unless both debugInfoPanel and the HUD are set.
void ScriptedDebugPanelContent::ShowTrackerHud(const std::string& row, const std::string& text) {
    if (!debugInfoPanel || !trackersInfoDynamicHUD) return;
    trackersInfoDynamicHUD->Clear();
    trackersInfoDynamicHUD->AddInfo(row, text, true);
    trackersInfoDynamicHUD->gameObject().SetActive(true);
}

void ScriptedDebugPanelContent::OnClickGithubInfoPanel(GameObject& /*sender*/) {
    platform::NativePlugin* helper = platform::NativeBridge::Instance(kActivityHelper);
    // Without the native helper the log is empty, and the HUD opens with the title and the leading
    // line breaks.
    const std::string log = helper != nullptr ? helper->Call("getGitHubLog", {}) : std::string();
    ShowTrackerHud("Github Log", "\n\n" + Doubled(log));
}

void ScriptedDebugPanelContent::OnClickTrackersInfoPanel(GameObject& /*sender*/) {
    ShowTrackerHud("Trackers Status", "\n");
}

void ScriptedDebugPanelContent::OnClickAdNetworksInfoPanel(GameObject& /*sender*/) {
    ShowTrackerHud("Ad Networks Status", "\n");
}

void ScriptedDebugPanelContent::OnClickPurchaseBridgeInfoPanel(GameObject& /*sender*/) {
    ShowTrackerHud("Purchase Bridge Status", "\n\n");
}

void ScriptedDebugPanelContent::OnEarnFastExperienceClicked(bool value) {
    if (PlayerScore* score = PlayerScore::Instance()) score->forceFastExp = value;
}

void ScriptedDebugPanelContent::TrackAsWhiteListedClicked(bool value) {
    // The setting is static, so it applies beyond this panel and outlives it.
    CompanyDevices::TrackingAllowed = value;
    engine::log::Info(fmt::format("CompanyDevices.TrackingAllowed: {}", value ? "True" : "False"));
}

// Clears and refills the panel before showing it, so a repeated press starts from fresh contents.
// The debug panel itself stays open.
void ScriptedDebugPanelContent::OnClickDebugInfoPanel(GameObject& /*sender*/) {
    if (!debugInfoPanel) {
        engine::log::Error("Couldn't find debugInfoPanel. No cheats for you!");
        return;
    }
    debugInfoPanel->Clear();
    debugInfoPanel->DebugInfoPanelInitialRefresh();
    debugInfoPanel->gameObject().SetActive(true);
}

// Shows the HUD that MakeFloatingHuds prepared, without adding rows, so repeated presses do not
// duplicate them.
void ScriptedDebugPanelContent::OnClickRandomHud(GameObject& /*sender*/) {
    if (!playerInfoDynamicHUD) {
        engine::log::Error("Couldnt find randomHud. Haha, no window info for you!");
        return;
    }
    playerInfoDynamicHUD->gameObject().SetActive(true);
}

void ScriptedDebugPanelContent::ShowVipDebug(GameObject& /*sender*/) {
    if (vipFridayDynamicHUD) vipFridayDynamicHUD->gameObject().SetActive(true);
}

// Shows an overlay and parks the panel to leave the view free. When the overlay is missing,
// `missing` is logged and the panel stays where it is.
void ScriptedDebugPanelContent::ShowOverlay(const engine::Ref<DebugInfoPanel>& overlay,
                                            const char* missing) {
    if (!overlay) {
        engine::log::Error(missing);
        return;
    }
    overlay->gameObject().SetActive(true);
    ParkPanel();
}

void ScriptedDebugPanelContent::OnClickDebugQueuedWindows(GameObject& /*sender*/) {
    ShowOverlay(debugQueuedWindowsPanel,
                "Couldnt find debugQueuedWindowsPanel. Haha, no window info for you!");
}

void ScriptedDebugPanelContent::OnClickDebugSlotsEngine(GameObject& /*sender*/) {
    ShowOverlay(debugSlotsEngine, "Couldnt find debugSlotsEngine. Haha, no engine info for you!");
}

void ScriptedDebugPanelContent::OnClickDebugLastHit(GameObject& /*sender*/) {
    ShowOverlay(debugLastHit, "Couldnt find debugLastHit. Haha, no window info for you!");
}

// Uses an existing DebugBackend if one is found and adds one to this object if not, so repeated
// presses do not pile them up. The type is written with its namespace because inside this class
// the bare name means this method.
void ScriptedDebugPanelContent::DebugBackend(GameObject& /*sender*/) {
    engine::log::Info("Debug Backend (SlotsApp)");
    auto* backend = engine::FindObjectOfType<debug::DebugBackend>(true);
    if (backend == nullptr) backend = &gameObject().AddComponent<debug::DebugBackend>();
    backend->activate = true;
}

// Follows the same find-or-create pattern, but the tracker gets an object of its own, so it does
// not depend on the panel's object staying alive.
void ScriptedDebugPanelContent::DebugEvents(GameObject& /*sender*/) {
    engine::log::Info("Debug Events");
    auto* audit = engine::FindObjectOfType<AuditTracker>(true);
    if (audit == nullptr) audit = &GameObject::Create("AuditTracker").AddComponent<AuditTracker>();
    audit->activate = true;
}

// Flips the panel's visibility only; the button's caption is left as the layout wrote it.
void ScriptedDebugPanelContent::OnToggleFPS(GameObject& /*sender*/) {
    Toggle(debugFPSPanel);
}

void ScriptedDebugPanelContent::OnToggleMemoryUse(GameObject& /*sender*/) {
    Toggle(debugMemoryPanel);
}

}  // namespace zentorra::debug
