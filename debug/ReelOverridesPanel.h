#pragma once
// Puts the forced-results grid into a machine's scene, on a registered device only: a FORCE
// button in the left margin opens and closes a window with one symbol picker per reel and the
// boxes that force fixed results, free spins, the mini game, scatters, power-up charge, the
// jackpot and fast experience on the next spins, and the soak test that spins on by itself.

namespace zentorra::debug {

void PlaceReelOverrides();

}  // namespace zentorra::debug
