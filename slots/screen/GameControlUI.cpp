#include "slots/screen/GameControlUI.h"

namespace zentorra {

void GameControlUI::InitMonoSingleton() {
    Answers("CloseLowCreditsPrompt", &GameControlUI::CloseLowCreditsPrompt);
}

void GameControlUI::InvokeCloseCreditsPrompt(double waitSeconds) {
    CancelInvoke("CloseLowCreditsPrompt");
    Invoke("CloseLowCreditsPrompt", waitSeconds);
}

void GameControlUI::CloseLowCreditsPrompt() {
    if (lowCreditsPrompt) lowCreditsPrompt->SetActive(false);
}

}  // namespace zentorra
