#pragma once
// Playing one slot machine straight from the command line: the machine made current and its
// "SlotsGame" scene loaded, and an autoplay that presses spin through the reels view and logs
// every spin's money.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/decimal/Decimal.h"
#include "slots/engine/SlotTypes.h"

namespace zentorra {

// The machines of the lobby's catalogue, by their names.
std::vector<std::string> ListedMachineNames();
bool IsListedMachine(const std::string& name);

// Makes the listed machine current through the level manager and switches to "SlotsGame".
bool EnterMachine(const std::string& name);

// Presses spin `spins` times, each when the view and the engine are idle, and logs
// "spin i: bet B win W balance X" for every spin that ends, chained ones too, then the summary.
class AutoplayDriver : public engine::Behaviour {
public:
    static constexpr double kLongestSpin = 30;

    explicit AutoplayDriver(int spins) : spins_(spins) {}

    bool Done() const { return done_; }
    bool Failed() const { return failed_; }

protected:
    void Awake() override;
    void Update() override;

private:
    void OnSpinStarted();
    void OnSpinEnded();
    void OutOfCredits();
    void Finish(bool failed, const std::string& line);

    int spins_;
    int pressed_ = 0;
    int played_ = 0;
    bool inSpin_ = false;
    double spinStart_ = 0;
    engine::Decimal price_;
    engine::Decimal firstBalance_;
    bool done_ = false;
    bool failed_ = false;
};

}  // namespace zentorra
