#pragma once
// The slot product's scenes as the lobby makes them: the lobby "Brevanto_MainMenu" with its
// machine tiles, and the machine scene "SlotsGame" with its way back to the lobby.

namespace zentorra::LobbyScenes {

inline constexpr const char* kMainMenu = "Brevanto_MainMenu";
inline constexpr const char* kMachineScene = "SlotsGame";

// The machine screen and its back button (to the lobby).
void BuildMachineScene();
// The lobby's own objects: the level manager, the tiles' carousel, the unlock dialog.
void BuildSlotLobby();

}  // namespace zentorra::LobbyScenes
