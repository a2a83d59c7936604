#pragma once
// The lobby's machine tile template, made in code: a coloured card with the machine's name and
// price, its lock badge with the level it needs, the coming-soon, new and jackpot badges and the
// total-winnings plate.

namespace zentorra {

inline constexpr const char* kLobbyTileTemplate = "Prefabs/LobbyMachineTile";

// Registers the template (once per engine; a second call replaces it).
void RegisterLobbyTileTemplate();

// The game lobby's picture item: a card with the picture's name and its play button.
inline constexpr const char* kGameLobbyItemTemplate = "Prefabs/GameLobbyItem";
void RegisterGameLobbyItemTemplate();

}  // namespace zentorra
