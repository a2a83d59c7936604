// The heads-up display's side of a win's presentation: what the reels view asks of the win boxes,
// the coin stacks, the big-win window and the last-win label.

#include "engine/log/Log.h"
#include "slots/screen/BigWinEffect.h"
#include "slots/screen/GameControlUI.h"
#include "slots/screen/MachineScreenHooks.h"
#include "slots/screen/WinBoxes.h"
#include "ui/ConnectionlessPopupManager.h"
#include "ui/coins/CoinStacks.h"

namespace zentorra {

bool GameControlUI::WaitForCoinsToUpdateStats() const {
    return coinStacks && showCoinStacks == InGameCoinStacksOption::AllWins;
}

void GameControlUI::AddWinHooks(MachineScreenHooks& hooks) {
    // The hooks hold a Ref, so a destroyed HUD is never reached.
    const engine::Ref<GameControlUI> self(this);
    hooks.addWinBox = [](int reel, int row, int line, bool fullEffect) {
        if (WinBoxes* boxes = WinBoxes::Instance()) boxes->AddWinBox(reel, row, line, fullEffect);
    };
    hooks.openBigWin = [] {
        BigWinEffect* window =
            ConnectionlessPopupManager::EnableWindow<BigWinEffect>(BigWinEffect::kPriority);
        if (window == nullptr) {
            engine::log::Error("Did not find Big Win Effect under connectionless popup maanager");
            return false;
        }
        return window->showCoinStack;
    };
    hooks.playCoinStacks = [self](const Decimal& amount, bool bigWin) {
        if (!self || !self->coinStacks) return;
        if (bigWin || self->showCoinStacks == InGameCoinStacksOption::AllWins) {
            self->coinStacks->PlayStackAnimation(amount);
        }
    };
    hooks.updateLastWin = [self](const Decimal& amount) {
        if (self) self->UpdateLastWin(amount);
    };
}

}  // namespace zentorra
