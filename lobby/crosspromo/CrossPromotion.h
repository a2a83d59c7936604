#pragma once
// Installs the cross-promotion and the high-roller switch into the running engine: the windows
// (partner popup, game of the week, cross-promotion grid), the partner list's start with the
// social components, the install bonus for the login bonus, and the price label's reading of
// the high-roller switch.

namespace zentorra {

void InstallCrossPromotion();

}  // namespace zentorra
