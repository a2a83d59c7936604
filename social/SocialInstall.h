#pragma once
// Installs the social features into the app: their components, the clubs scene, the club
// points of the purchase chain and of the timed bonus, and the club counts of the UI bindings.

namespace zentorra {

void InstallSocial();

}  // namespace zentorra
