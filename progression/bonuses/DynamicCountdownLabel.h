#pragma once
// A label that counts down, second by second, to the next periodic bonus or the next more-games
// bonus, and shows its zero text once the time has run out.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/ui/UILabel.h"

namespace zentorra {

class DynamicCountdownLabel : public engine::Cloneable<DynamicCountdownLabel, engine::Behaviour> {
public:
    enum class BindToDateTime { BONUS_COLLECT = 0, MORE_GAMES_BONUS_COLLECT = 1 };
    static constexpr double kMoreGamesIntervalSeconds = 86400;

    engine::Ref<engine::ui::UILabel> timerLabel;
    bool convertToTimeSpan = true;
    BindToDateTime timeToLookUp = BindToDateTime::MORE_GAMES_BONUS_COLLECT;
    std::string timePrefix = "READY IN:\n";  // a localisation key
    std::string textWhenZero = "00:00:00";
    bool textIsLocalizationKey = false;
    double time = 0;
    bool isUpdating = false;

    // Seconds until the bound bonus is ready; negative once it is.
    double GetTimeRemainingInSeconds() const;
    // Starts the once-a-second tick from these seconds, replacing any tick running.
    void SetTimeAndStartInvoking(double seconds);
    void UpdateTimer();
    void OnDataReady();
    void BonusCollected();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void Restart();
};

}  // namespace zentorra
