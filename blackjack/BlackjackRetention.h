#pragma once
// The blackjack product's retention pieces: the login and periodic bonuses and the secret gift's
// indicator in the lobby, the time to the next bonus and the indicator at the table, and in every
// scene the VIP gifts and the banner of club points earned.

namespace zentorra::BlackjackRetention {

// Registers the bonus, VIP gift and club-points windows and lets the secret gift show and hide
// the indicator.
void Install();
// What every scene of the product holds: the VIP gift's scheduler and feedback prompt, and the
// club-points banner.
void PlaceInEveryScene();
// On the lobby's screen, once it is built: the login check, the periodic-bonus panel and the
// secret gift's indicator.
void PlaceInLobby();
// On the table's screen, once it is built: the time to the next bonus and the indicator.
void PlaceAtTable();

}  // namespace zentorra::BlackjackRetention
