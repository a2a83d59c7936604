#pragma once
// What the back key asks of the subsystems that are built beside the UI framework. Each is
// installed by its owner when it is made (the blackjack table, the slot engine, the lobby's
// leave-machine button); until then the back key treats it as absent: no hand in play, no
// special spin queued, no leave-machine button.

#include <functional>
#include <string>

#include "engine/core/GameObject.h"

namespace zentorra {

struct BackKeyHooks {
    // True while a blackjack hand is being played.
    std::function<bool()> blackjackIsPlaying;
    // True while the slot engine's next queued token is neither NONE nor NORMAL (free spins,
    // bonus spins, respins, tournament spins). Must not create the engine to answer.
    std::function<bool()> specialSpinQueued;
    // The first active leave-machine button (ButtonBackToMenu), or nullptr.
    std::function<engine::GameObject*()> findLeaveMachineButton;
};

void SetBackKeyHooks(BackKeyHooks hooks);
const BackKeyHooks& GetBackKeyHooks();

}  // namespace zentorra
