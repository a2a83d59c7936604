#pragma once
// The blackjack product's scenes, registered in build order: the first one carries the
// application object.

namespace zentorra::BlackjackScenes {

inline constexpr const char* kLobby = "GameLobby";
inline constexpr const char* kTable = "BlackjackTable";

// Registers the product's scenes with the current engine, the game lobby first.
void Register();
// What each of the product's scenes holds: the application object, the window system, the
// texts, the feature locker, the out-of-credits run and the advert objects.
void BuildProductObjects();

}  // namespace zentorra::BlackjackScenes
