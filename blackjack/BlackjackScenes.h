#pragma once
// The blackjack product's scenes, registered in build order: the first one carries the
// application object.

namespace zentorra::BlackjackScenes {

inline constexpr const char* kLobby = "GameLobby";

// Registers the product's scenes with the current engine.
void Register();

}  // namespace zentorra::BlackjackScenes
