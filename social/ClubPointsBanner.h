#pragma once
// The club-points banner window: why the points came and how many, with a button that closes it.
// It is kept under the persistent root, where the award finds it in every scene.

namespace zentorra {

// Registers the banner's template under "ClubScoreNotificationManager".
void RegisterClubPointsBanner();
// Makes the banner, once per process, so an award in this scene can show it.
void PlaceClubPointsBanner();

}  // namespace zentorra
