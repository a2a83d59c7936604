#pragma once
// The slot product's scenes as the lobby makes them: the lobby "Brevanto_MainMenu" with its
// machine tiles, and the machine scene "SlotsGame" with its way back to the lobby.

#include <string>
#include <vector>

namespace zentorra::LobbyScenes {

inline constexpr const char* kMainMenu = "Brevanto_MainMenu";
inline constexpr const char* kMachineScene = "SlotsGame";

// The machine screen and its back button (to the lobby).
void BuildMachineScene();
// The lobby's own objects: the level manager, the tiles' carousel, the unlock dialog.
void BuildSlotLobby();
// The game lobby of the blackjack product: its picture items (each "<scene>-<feature>", or a
// store item) and the level bar.
void BuildGameLobby(const std::vector<std::string>& pictures);

}  // namespace zentorra::LobbyScenes
