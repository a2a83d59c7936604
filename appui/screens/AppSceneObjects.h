#pragma once
// What every scene of both products holds of the app's own screens: the cover that hides a
// scene switch and fades out once the next scene is in, and the player's orientation
// preference applied to the screen.

namespace zentorra {

void PlaceAppSceneObjects();

}  // namespace zentorra
