#include "slots/screen/GameControlUI.h"

#include "app/App.h"
#include "app/core/NotificationCenter.h"
#include "app/player/Player.h"

namespace zentorra {

void GameControlUI::InitMonoSingleton() {
    Answers("CloseLowCreditsPrompt", &GameControlUI::CloseLowCreditsPrompt);
    ObserveNotification(*this, notification::UpdatePlayerStats, &GameControlUI::UpdatePlayerStats);
}

void GameControlUI::UpdatePlayerStats(const Notification& /*notification*/) {
    const Player* player = App::Player();
    if (player != nullptr && player->credits() > lowCreditsThreshold) InvokeCloseCreditsPrompt(2);
}

void GameControlUI::InvokeCloseCreditsPrompt(double waitSeconds) {
    CancelInvoke("CloseLowCreditsPrompt");
    Invoke("CloseLowCreditsPrompt", waitSeconds);
}

void GameControlUI::CloseLowCreditsPrompt() {
    if (lowCreditsPrompt) lowCreditsPrompt->SetActive(false);
}

}  // namespace zentorra
