#pragma once
// The lobby's level manager, as far as the UI framework reads it: the machine being played
// (Tessel1 until the lobby chooses another). Install() hands it to the UI framework, together
// with the slot game's scene kind.

#include "ui/CurrentLevel.h"

namespace zentorra {

class LevelManager {
public:
    static const CurrentLevelInfo* CurrentLevel();
    static void SetCurrentLevel(CurrentLevelInfo level);
    static CurrentLevelInfo DefaultLevel();
    static void Install();
};

}  // namespace zentorra
