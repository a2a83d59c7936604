#pragma once
// The blackjack product's scenes, registered in build order: the first one carries the
// application object.

namespace zentorra::BlackjackScenes {

inline constexpr const char* kLobby = "GameLobby";
// Opened first until the game lobby lands.
inline constexpr const char* kTable = "BlackjackTable";

// Registers the product's scenes with the current engine.
void Register();

}  // namespace zentorra::BlackjackScenes
