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

void CurrencyStatView::OnEnable() {
    if (!holdDisplayValue) RefreshLabel(TickOptions::Instant);
}

void CurrencyStatView::HoldDisplayValue(bool hold) {
    holdDisplayValue = hold;
    if (!hold) RefreshLabel(TickOptions::TickUpOnly);
}

void CurrencyStatView::UpdatePlayerStats() {
    if (!holdDisplayValue) RefreshLabel(TickOptions::TickUpOnly);
}

void CurrencyStatView::RefreshLabel(TickOptions options) {
    const Player* player = App::Player();
    if (player == nullptr) return;
    if (tickLabel) {
        tickLabel->TickTo(player->credits(), BrevantoGame::numberFormat, options);
    } else if (label) {
        label->SetText(player->credits().Format(BrevantoGame::numberFormat));
    }
}

}  // namespace zentorra
