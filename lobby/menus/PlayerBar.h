#pragma once
// The player's standing as the lobbies show it, each piece built where a lobby's screen places it
// in each orientation (its scene's saved-layouts manager moves it): the level bar, the credits
// counter with the store's button, the rewarded-video button and the daily-goals button.

#include "engine/core/GameObject.h"
#include "lobby/menus/LobbyWidgets.h"

namespace zentorra::player_bar {

using lobby_widgets::Place;

// "LEVEL", the level, the progress bar (filling from its left) and the percentage; 440 wide.
void BuildLevelBar(engine::GameObject& parent, Place place);
// "CREDITS", the wallet's counter on its trough and the store's "BUY" button at its right end;
// 470 wide.
void BuildBalance(engine::GameObject& parent, Place place);
// "FREE CREDITS": a rewarded video's offer, shown only while the advert settings allow videos.
void BuildRewardedVideoButton(engine::GameObject& parent, Place place);
// "GOALS": the day's daily goals, locked until the player's level opens them.
void BuildDailyGoalsButton(engine::GameObject& parent, Place place);

}  // namespace zentorra::player_bar
