#pragma once
// The machine screen's parts that show a win, built in code: the win boxes and top symbols over
// the reels, the coin-stack row that flies to the credits counter, the win-message column and
// the big-win window's template.

#include "engine/core/GameObject.h"
#include "engine/ui/Geometry.h"

namespace zentorra {

class GameControlUI;

void RegisterWinPresentationTemplates();
// A flyer of the win: a glowing dot with a trail, gone when it lands.
void BuildFlyer(engine::GameObject& root, float size, engine::ui::Color color);
// reelArea holds the reels; credits is the counter the coins fly to.
void BuildWinPresentation(engine::GameObject& screen, engine::GameObject& reelArea,
                          engine::GameObject& credits, GameControlUI& hud);

}  // namespace zentorra
