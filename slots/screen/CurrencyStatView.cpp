#include "slots/screen/CurrencyStatView.h"

#include "app/App.h"
#include "app/core/NotificationCenter.h"
#include "app/player/Player.h"
#include "slots/engine/BrevantoGame.h"

namespace zentorra {

void CurrencyStatView::Awake() {
    ObserveNotification(*this, notification::UpdatePlayerStats,
                        &CurrencyStatView::UpdatePlayerStats);
}

void CurrencyStatView::UpdatePlayerStats() {
    const Player* player = App::Player();
    if (holdDisplayValue || !label || player == nullptr) return;
    label->SetText(player->credits().Format(BrevantoGame::numberFormat));
}

}  // namespace zentorra
