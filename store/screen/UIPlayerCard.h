#pragma once
// The player's spend card: a bar filled up to what the player has spent in the store against a
// ladder of spend tiers, the dollars spent, the bonus of the tier reached, a tier colour on the
// bar and a column of tier labels.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/tween/Easing.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Geometry.h"

namespace engine::ui {
class UILabel;
class UISlider;
class UIWidget;
}  // namespace engine::ui

namespace zentorra {

class UIPlayerCard : public engine::Behaviour {
public:
    float sliderTime = 3;
    engine::tween::Ease easeType = engine::tween::Ease::InExpo;
    bool ignoreTimeScale = false;
    engine::Ref<engine::ui::UISlider> progressBar;
    engine::Ref<engine::ui::UISlider> progressBar2;
    engine::Ref<engine::ui::UILabel> totalSpentLabel;
    engine::Ref<engine::ui::UILabel> currentBonus;
    engine::Ref<engine::ui::UILabel> xAwayLabel;
    engine::Ref<engine::ui::UIWidget> barForegroundSprite;
    engine::Ref<engine::GameObject> background;
    std::array<engine::ui::Color, 6> tierColors{};
    std::vector<engine::Ref<engine::ui::UILabel>> amountLabels;
    std::vector<engine::Ref<engine::ui::UILabel>> percentLabels;
    std::vector<std::int32_t> bonusPercents{0, 10, 20, 30, 40, 75, 100, 125, 150, 175, 200};
    std::vector<std::int32_t> totalAmounts{0, 100, 200, 300, 400, 500, 600, 700, 800, 900, 1000};
    std::int32_t dollarsSpent = 0;
    bool isReady = false;
    bool isSmall = false;

    void SetTotalSpent(std::int32_t dollars) { dollarsSpent = dollars; }
    void Init();
    // Stops at the first missing label; labels past the values are hidden.
    static void UpdateLabels(const std::vector<engine::Ref<engine::ui::UILabel>>& labels,
                             const std::vector<std::int32_t>& values, bool isPercent);
    void SetSpendValues(const std::vector<std::int32_t>& values);
    void SetBonusValues(const std::vector<std::int32_t>& values);
    void SetMessage(const std::string& msg);
    void TweenSlider(std::int32_t totalSpent, std::int32_t previousOne);
    void UpdateTotalSpent(float val);
    void OnComplete();
    std::size_t GetIndexFromSliderValue(float val) const;
    static std::size_t ReflectColorFromValue(float val);
    void UpdateBarColor(const engine::ui::Color& c);
    void MatchForegroud();
    void ResetSlider();

protected:
    void Awake() override { Init(); }
    void OnDisable() override;

private:
    engine::tween::TweenId tween_ = 0;
    // The player's total to the cent, which the filled card's label shows.
    std::int64_t centsSpent_ = 0;
};

}  // namespace zentorra
