#pragma once
// The top bar's WIN amount answers a paying spin: a coin pops on the spin's winning cell and
// flies to the amount, and a glow behind the amount shows from the end of the spin until the
// next one starts.

#include <optional>
#include <string>
#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/tween/Easing.h"

namespace zentorra {

class SlotMachine;

// Sends the coin of every paying spin ("OnPlayerWin") from its cell to its own object. A free
// spin's win is the run's counters' to show: no coin flies for it.
class WinAmountFlight : public engine::Behaviour {
public:
    // The coin's template, and so the name of every coin in flight.
    static constexpr const char* kCoinTemplate = "prefabs/MachineScreen/WinCoin";
    static constexpr const char* kCoinName = "WinCoin";

    // The template path of the coin; it carries a FlyToTarget.
    std::string flyerPrefab;
    float flyTime = 0.6F;
    engine::tween::Ease easeType = engine::tween::Ease::InQuad;

    // The cell (reel, row) the coin leaves from: the first cell of the best-paying line, else
    // the first winning cell of the window, of a scatter or of the first way; none without one.
    static std::optional<std::pair<int, int>> WinningCell(const SlotMachine& machine);

    void OnPlayerWin();

protected:
    void Awake() override;
};

void RegisterLastWinFlourishTemplates();
// screen is the machine screen's root, built but not yet woken, with its top bar.
void PlaceLastWinFlourish(engine::GameObject& screen);

}  // namespace zentorra
