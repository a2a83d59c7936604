#pragma once
// The machine screen's heads-up display, as far as the player's score uses it: the low-credits
// threshold and prompt, and the experience widgets (each optional: a screen without one skips
// it).

#include <optional>
#include <string>

#include "app/core/MonoSingleton.h"
#include "engine/decimal/Decimal.h"

namespace zentorra {

class GameControlUI : public MonoSingleton<GameControlUI> {
public:
    // The balance at or below which the player counts as low on credits.
    engine::Decimal lowCreditsThreshold;
    engine::Ref<engine::GameObject> lowCreditsPrompt;
    std::optional<std::string> expLabel;
    std::optional<std::string> levelLabel;
    std::optional<float> expSlider;

    // Replaces a pending close of the low-credits prompt by one after waitSeconds.
    void InvokeCloseCreditsPrompt(double waitSeconds);
    void CloseLowCreditsPrompt();

protected:
    void InitMonoSingleton() override;
};

}  // namespace zentorra
