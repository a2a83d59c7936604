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
// One item of the game lobby: its picture's name ("<scene>-<feature>", or a store item) and
// the text the player reads on it.
struct GameLobbyPicture {
    std::string name;
    std::string caption;
};
// The game lobby of the blackjack product: its picture items and the level bar.
void BuildGameLobby(const std::vector<GameLobbyPicture>& pictures);

}  // namespace zentorra::LobbyScenes
