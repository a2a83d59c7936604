#pragma once
// The announcement of a newly unlocked machine: its logo, its translated name outside English,
// and a play-now button that selects the machine at once. Nothing in the game opens it yet; an
// opener shows the window and calls SetGame with the machine's name.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"

namespace zentorra {

class NewMachineUnlockedWindow : public engine::Behaviour {
public:
    engine::Ref<engine::ui::UILabel> subtitleLabel;
    engine::Ref<engine::ui::UITexture> gameTexture;
    std::string unlockedGame;
    // The game folder of the logo's path: this build's game.
    std::string gameName = "Brevanto";
    engine::Ref<engine::GameObject> playNowButton;

    void SetGame(const std::string& name);
    void PlayNow();
    void Cancel();
};

}  // namespace zentorra
