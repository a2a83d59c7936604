#pragma once
// Playing one slot machine straight from the command line: the machine made current and its
// "SlotsGame" scene loaded, and an autoplay that presses spin through the reels view and logs
// every spin's money.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/decimal/Decimal.h"
#include "slots/engine/SlotTypes.h"

namespace zentorra {

// The machines that have a machine class, by their names (as brevanto-sim takes them).
std::vector<std::string> PlayableMachineNames();
std::optional<MachineType> PlayableMachine(const std::string& name);

// Seeds every draw source of the spins (the machine's rolls and the engine's uniform draws).
void SeedSpins(std::uint64_t seed);

// Makes the machine current and loads "SlotsGame" in place of the first scene.
bool EnterMachine(MachineType type);

// Taps the screen's spin button `spins` times, each once the button is enabled and nothing is
// queued (the start and the continue of a free-spin run are tapped as they show), and logs "spin i: bet B win W balance X" for every press, its win including the free
// spins and respins it won (logged when the last of them ends), then the summary.
class AutoplayDriver : public engine::Behaviour {
public:
    // A press with the free spins it won; past it the run fails.
    static constexpr double kLongestPress = 600;

    explicit AutoplayDriver(int spins) : spins_(spins) {}

    bool Done() const { return done_; }
    bool Failed() const { return failed_; }

protected:
    void Awake() override;
    void Update() override;

private:
    bool TapFreeSpinButton();
    void OnSpinStarted();
    void OnSpinEnded();
    void OutOfCredits();
    void Finish(bool failed, const std::string& line);

    int spins_;
    int pressed_ = 0;
    int played_ = 0;
    bool inPress_ = false;
    double pressStart_ = 0;
    engine::Decimal price_;
    engine::Decimal win_;
    engine::Decimal firstBalance_;
    bool done_ = false;
    bool failed_ = false;
};

}  // namespace zentorra
