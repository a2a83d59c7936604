#pragma once
// The table's heads-up display: the level and the experience bar (one fill, or two across a
// level-up), the bet and side-bet amounts, the double-bet state, the side-bet and insurance
// panels with their win effects, the chip score after a hand, the top-up prompt and the objects
// that give way while a hand is in play. It holds no rules: the table decides and calls it.

#include <array>
#include <cstdint>
#include <vector>

#include "blackjack/rules/ChipSplit.h"
#include "blackjack/tournaments/PersonalBestManager.h"
#include "blackjack/tournaments/RankUpEffect.h"
#include "blackjack/view/BetFlyoutItems.h"
#include "blackjack/view/ChipLayout.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/decimal/Decimal.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UITweener.h"

namespace zentorra::blackjack {

// One row of the chip colour table: scores up to Key show chips of Value.
struct ScoreValueChipColorPair {
    std::int64_t Key = 0;
    E_CHIP_COLOR Value = E_CHIP_COLOR::GREEN;
};

class ResourceManager : public engine::Behaviour {
public:
    static constexpr std::int64_t kChipScoreCap = 99'999'999;
    static constexpr int kItems = 7;

    // The scene's HUD, or null.
    static ResourceManager* Instance();
    // The player's level when the data was last ready; kept for the run of the app.
    static int firstLevelOnLoad();
    // The profile-update prompt is offered at most once per run of the app.
    static bool ShouldShowUpdateProfilePrompt();

    engine::Ref<engine::ui::UISlider> expBar;
    engine::Ref<engine::ui::UILabel> expLevel;
    engine::Ref<engine::ui::UILabel> expProgress;
    float progressMaxDelta = 1;
    std::array<engine::Ref<BetInfo>, kItems> betInfos{};
    engine::Ref<engine::ui::UILabel> betMainLabel;
    engine::Ref<engine::GameObject> doubleBetButton;
    engine::Ref<engine::ui::UILabel> doubleBetLabel;
    engine::Ref<BetAllInfo> betAllInfo;
    engine::Ref<engine::ui::UILabel> rankNextWin;
    std::array<engine::Ref<BetInfo>, kItems> sideBetInfos{};
    engine::Ref<engine::ui::UILabel> sideBetLabel;
    engine::Ref<engine::GameObject> sideBetPanel;
    engine::Ref<engine::GameObject> insurancePanel;
    engine::Ref<engine::GameObject> sideBetEffectPanel;
    engine::Ref<engine::ui::UILabel> sideBetEffectLabel;
    engine::Ref<engine::GameObject> insuranceWinEffectPanel;
    engine::Ref<engine::ui::UILabel> insuranceWinEffectLabel;
    engine::Ref<engine::GameObject> chipScoreEffect;
    engine::Ref<engine::ui::UILabel> chipScoreLabel;
    engine::Ref<ChipFace> chipScoreSprite;
    engine::Ref<engine::GameObject> topUpChipsSlideDown;
    engine::Ref<engine::GameObject> levelUpEffect;
    std::vector<ScoreValueChipColorPair> chipColorThreshold;
    // In order; an object that carries a feature creeper whose feature is still locked is hidden
    // and ends the walk, the objects after it keep their state.
    std::vector<engine::Ref<engine::GameObject>> disableWhilePlaying;
    // The balance the last count-up settled on.
    engine::Decimal previousAmount;
    engine::Ref<RankUpEffect> rankUpEffect;
    engine::Ref<PersonalBestManager> personalBestManager;

    bool hasLeveled = false;
    bool showLevelUpFrictionless = false;
    float sliderCurrentExp = 0;
    float sliderOldTarget = 0;
    float sliderNewTarget = 0;
    int currentLevel = 1;

    // The colour of the first row whose key reaches the amount (capped at kChipScoreCap);
    // green when no row does.
    E_CHIP_COLOR ChipScoreColor(std::int64_t total) const;

    void SetExpLevel(int level);
    void SetExpBar(float oldExp, float oldTargetExp, float newExp, float newTargetExp,
                   bool levelUp);
    void UpdateProgressBar(float value);
    void UpdateProgressLabel(float value);
    void PlayFrictionlessLevelUp();
    void SetRankDisplayInfo(std::int64_t nextGoal);
    void SetBetMainLabel(std::int32_t amount);
    void SetDoubleBetGreyOut(bool greyOut);
    void SetSideBetMainLabel(std::int32_t amount);
    void ShowSideBetPanel(bool show);
    void PlaySwitch(bool forward);
    void ShowInsurancePanel(bool show);
    void showSideBetEffect(std::int64_t amount);
    void closeSideBetEffect();
    void showInsuranceWinEffect(std::int64_t amount);
    void closeInsuranceWinEffect();
    void ShowChipScore(std::int64_t total);
    void ShowTopUpChipsPrompt(bool show, float delay);
    void CloseTopUpChipsPrompt();
    void HandleHand(bool isHandStart);
    // Counts from previousAmount up to the amount over progressMaxDelta seconds of real time; a
    // new count restarts it. It shows no figure of its own: at its end previousAmount is what
    // the player holds less what the displays hold back.
    void CountUp(const engine::Decimal& amount);
    bool IsCountingUp() const;
    // Asks the table to move the bar to the player's experience.
    void UpdateExpBar();
    void SetRankUpReward(const engine::Decimal& amount);
    // Outside tournament mode only.
    void OpenRankUpPopUp();
    void HideRankUpPopUp();
    void UpdateHighScores(std::int64_t score);
    // May offer the profile-update prompt to a player who kept the default name.
    void ShowLevelUp(int oldLevel, int newLevel, std::int64_t reward);
    void OnDataReady();
    void UpdatePlayerStats();

protected:
    void Awake() override;

private:
    void StartProgressTweens(float barFrom, float barTo, float labelFrom, float labelTo);
    engine::Routine ChipScoreRoutine(std::int64_t total);
    engine::Routine ActivateSideBetPanel();
    void ShowProgressLabel(float value);
    void FixChipAmount();

    std::vector<engine::ui::UITweener*> sideBetTweens_;
    bool sideBetTweensGathered_ = false;
    engine::tween::TweenId countUp_ = 0;
};

}  // namespace zentorra::blackjack
