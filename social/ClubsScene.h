#pragma once
// The clubs scene: the club screen with its plates and panels and the members board, built in
// code under a UI root of the persistent layout's size, and registered as "ClubsScene".

#include "engine/core/GameObject.h"

namespace zentorra {

class UIClub;

// Builds the club screen under `parent` (inactive until the scene shows it) and returns it.
UIClub& BuildClubScreen(engine::GameObject& parent);
void BuildClubsScene();
void RegisterClubsScene();

}  // namespace zentorra
