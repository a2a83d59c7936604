#pragma once
// The machine screen's heads-up display, as far as the player's score uses it: the low-credits
// threshold and prompt, and the experience widgets that the score fills (each optional: a screen
// without one skips it). It hears "UpdatePlayerStats": once the balance is above the threshold,
// the prompt closes 2 seconds later.

#include "app/core/MonoSingleton.h"
#include "app/core/Notification.h"
#include "app/player/ExperienceDisplay.h"
#include "engine/decimal/Decimal.h"

namespace zentorra {

class GameControlUI : public MonoSingleton<GameControlUI>, public ExperienceDisplay {
public:
    // The balance at or below which the player counts as low on credits.
    engine::Decimal lowCreditsThreshold;
    engine::Ref<engine::GameObject> lowCreditsPrompt;

    // Replaces a pending close of the low-credits prompt by one after waitSeconds.
    void InvokeCloseCreditsPrompt(double waitSeconds);
    void CloseLowCreditsPrompt();

protected:
    void InitMonoSingleton() override;

private:
    void UpdatePlayerStats(const Notification& notification);
};

}  // namespace zentorra
