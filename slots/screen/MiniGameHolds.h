#pragma once
// What holds the slot game while something else is on screen: the mini-game's wait window,
// objects that stop new spins while they are enabled or hide when the spin ends, the big-win
// marker window, and the mini-games' themed atlases.

#include <memory>
#include <string_view>

#include "engine/core/Behaviour.h"

namespace engine::ui {
class UIAtlas;
}

namespace zentorra {

// The wait window of the mini-game hand-off: shown by the window queue, it hands the machine
// screen over to the mini-game; it hides itself when the mini-game reports its end.
class WaitForMiniGameComplete : public engine::Behaviour {
public:
    void OnMiniGameComplete();
    // Despite its name it only hides the window.
    void SetActive();

protected:
    void OnEnable() override;
    void Start() override;
};

// While its object is enabled no new spin starts. It releases only the hold it took.
class HaltNextSpinWhileActive : public engine::Behaviour {
protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool holding_ = false;
};

// Hides its object when the current spin ends (or the next one, when shown while idle).
class WaitForSpinComplete : public engine::Behaviour {
public:
    void OnSpinEnded();

protected:
    void Start() override;
};

// A window type with no logic of its own: the big-win effect fetches it as a marker.
class WaitForBigWinComplete : public engine::Behaviour {};

// The themed atlas of each mini-game, looked up by the mini-game's name.
class MinigameHolder {
public:
    struct MinigameAttributes {
        std::shared_ptr<engine::ui::UIAtlas> themedAtlas;
    };

    MinigameAttributes Stairway, Catch, Hunt, Match, Scratch, Wheel, Tap, Luck;

    // The record of that exact name (case-sensitive), or none.
    const MinigameAttributes* GetAttributeFromName(std::string_view minigameName) const;
};

}  // namespace zentorra
