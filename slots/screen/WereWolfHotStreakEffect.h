#pragma once
// The hot-streak view of the Werewolf machine's scene: one decoration while the bet is locked
// and the streak warms up, another while the streak runs, none otherwise. It keeps no game
// state: after every spin ("OnSpinEnded") it reads the machine's streak flag and the engine's
// bet lock. On another machine, or once the engine plays another machine object, it stays
// hidden and idle.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace zentorra {

class HotStreakMachine;
class SlotMachine;

class WereWolfHotStreakEffect : public engine::Behaviour {
public:
    enum class HotStreakState { Off = 0, Warming = 1, HotStreak = 2 };

    HotStreakState state = HotStreakState::Off;
    engine::Ref<engine::GameObject> warmingRoot;
    engine::Ref<engine::GameObject> hotStreakRoot;

    // The engine's machine when it is the one the view started with and runs a hot streak;
    // none otherwise.
    const HotStreakMachine* werewolfMachine() const;

    void OnSpinEnded();
    void StartWarming();
    void StartHotStreak();
    void StopHotStreak();

protected:
    void Start() override;

private:
    void Show(const engine::Ref<engine::GameObject>& root, bool shown);

    // The machine object seen at start (not owned: only compared with the engine's).
    const SlotMachine* startMachine_ = nullptr;
};

}  // namespace zentorra
