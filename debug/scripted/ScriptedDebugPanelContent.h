#pragma once
// The scripted debug panel's content: its sections, tables, buttons, labels and checkboxes,
// generated from the layout table (ScriptedDebugLayout) with the scripted UI kit, and the handlers
// they are wired to. Handlers change the player record, the clock, the slot engine, the
// blackjack table, goals, VIP state and windows directly and save what they change themselves.

#include <cstdint>
#include <string>
#include <vector>

#include "debug/scripted/ScriptedUI.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace zentorra {
struct Notification;
}

namespace zentorra::debug {

class DebugInfoPanel;

class ScriptedDebugPanelContent : public ScriptedUI {
public:
    static constexpr double kQuitStep = 1;
    static constexpr int kQuitCount = 3;
    static constexpr double kSampleDelay = 0.2;
    static constexpr std::int32_t kDoubleFromNothing = 100;
    static constexpr std::int32_t kDailyGoalsPriority = 131;
    static constexpr double kBonusCollectPeriodsBack = 10;
    static constexpr double kDailyCreditsSecondsBack = 86400;

    // Value labels and buttons the handlers write or tell apart, stored as the layout is made.
    engine::Ref<engine::ui::UILabel> playerLevel, playerCredits, playerVipLevel, currentDate,
        timeScaleValue;
    engine::Ref<engine::GameObject> minus21days, plus21days, minus14days, plus14days, minus1days,
        plus1days, minus1daysQuiet, plus1daysQuiet;
    engine::Ref<engine::GameObject> timePlusQuarter, timePlusHalf, timePluseThreeQuarter, timeOne,
        timePlusOneAndHalf, timePlusTwo;
    engine::Ref<ScriptedFloatingHud> playerInfoDynamicHUD, trackersInfoDynamicHUD,
        vipFridayDynamicHUD;

    // References the panel's template sets.
    engine::Ref<engine::GameObject> levelCamera, levelSelector, languageSelector;
    engine::Ref<engine::GameObject> OtherDebugsParent, debugFPSPanel, debugMemoryPanel;
    engine::Ref<DebugInfoPanel> debugInfoPanel, debugSlotsEngine, debugLastHit,
        debugQueuedWindowsPanel;
    engine::Ref<engine::GameObject> exitingAppWindow;
    engine::Ref<engine::ui::UILabel> exitingAppLabel;

    // Whether the layout had a blackjack table to make its section for.
    bool hasBlackjackSection = false;

    void generate();
    // Lays the sections out again, one under the other.
    void OnUIAdded() override;
    void UpdatePlayerStats();
    void OnUpdatePlayerStats(const Notification& notification);
    void DestroyPanel();

    // --- player and economy ---
    void OnResetPlayerButtonClicked(engine::GameObject& sender);
    void OnLevelDownButtonClicked(engine::GameObject& sender);
    void OnLevelUpButtonClicked(engine::GameObject& sender);
    void ResetCreditsButtonClicked(engine::GameObject& sender);
    void DoubleCreditsButtonClicked(engine::GameObject& sender);
    void ResetBonusCollect(engine::GameObject& sender);
    void ResetMoreGamesClick(engine::GameObject& sender);
    void ResetPurchasesButtonClicked(engine::GameObject& sender);
    void OnEarnFastExperienceClicked(bool value);
    // --- progression ---
    void OnResetDailyGoalButtonClicked(engine::GameObject& sender);
    void OnRandomDailyGoalButtonClicked(engine::GameObject& sender);
    void OnFinishDailyGoalButtonClicked(engine::GameObject& sender);
    void DeductVipLevel(engine::GameObject& sender);
    void OnResetVipLevelButtonClicked(engine::GameObject& sender);
    void AddVipLevel(engine::GameObject& sender);
    void ShowVIPRecognitionFriday(engine::GameObject& sender);
    void ResetVIPRecognitionFriday(engine::GameObject& sender);
    void ToggleScratcherIteration(bool value);
    // --- clock and pace ---
    void AddDays(engine::GameObject& sender);
    void OnResetDays(engine::GameObject& sender);
    void doExitApp(engine::GameObject& sender);
    void TimeScaleSliderChange(engine::GameObject& sender);
    // --- slot engine ---
    void OnIncrementBet(engine::GameObject& sender);
    void OnDecrementBet(engine::GameObject& sender);
    void OnResetSamplingClick(engine::GameObject& sender);
    void OnSamplerButtonClick(engine::GameObject& sender);
    // --- blackjack table ---
    void TriggerIncentiveAdClicked(engine::GameObject& sender);
    void ForceBlackjackClicked(engine::GameObject& sender);
    // --- adverts and notifications ---
    void ShowAdMediationSuite(engine::GameObject& sender);
    void ForceNotifications(engine::GameObject& sender);
    void OnCycleLTOs(engine::GameObject& sender);
    // --- inspection and overlays ---
    void OnClickGithubInfoPanel(engine::GameObject& sender);
    void OnClickTrackersInfoPanel(engine::GameObject& sender);
    void OnClickAdNetworksInfoPanel(engine::GameObject& sender);
    void OnClickPurchaseBridgeInfoPanel(engine::GameObject& sender);
    void ShowLevelSelector(engine::GameObject& sender);
    void ShowLanguageSelector(engine::GameObject& sender);
    void TrackAsWhiteListedClicked(bool value);
    void OnClickDebugInfoPanel(engine::GameObject& sender);
    void OnClickRandomHud(engine::GameObject& sender);
    void ShowVipDebug(engine::GameObject& sender);
    void OnClickDebugQueuedWindows(engine::GameObject& sender);
    void OnClickDebugSlotsEngine(engine::GameObject& sender);
    void OnClickDebugLastHit(engine::GameObject& sender);
    void DebugBackend(engine::GameObject& sender);
    void DebugEvents(engine::GameObject& sender);
    void OnToggleFPS(engine::GameObject& sender);
    void OnToggleMemoryUse(engine::GameObject& sender);

    // The sample count a sampler button's object name asks for.
    static std::int64_t SampleCount(const std::string& buttonName);

protected:
    void AwakeOnRegisteredDevice() override;
    void OnDestroy() override;

private:
    void MakeFloatingHuds();
    // What runs the countdown and the sampler: the panel, which stays active while the parked
    // window hides these contents.
    engine::Behaviour& Runner();
    void ParkPanel();
    void SaveAndAnnounce();
    void RefreshDailyGoals(void (*hack)());
    void ShowTrackerHud(const std::string& row, const std::string& text);
    void ShowOverlay(const engine::Ref<DebugInfoPanel>& overlay, const char* missing);
    engine::Routine ExitApp();
    engine::Routine RunSamples(std::int64_t count);
    bool observing_ = false;
};

}  // namespace zentorra::debug
