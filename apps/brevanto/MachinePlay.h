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

// A run the command line starts that plays by itself until it is done.
class ScriptedRun : public engine::Behaviour {
public:
    bool Done() const { return done_; }
    bool Failed() const { return failed_; }

protected:
    // Ends the run with its summary line, logged as an error when it failed.
    void Finish(bool failed, const std::string& line);

private:
    bool done_ = false;
    bool failed_ = false;
};

// Presses spin `spins` times, each when the view and the engine are idle, and logs
// "spin i: bet B win W balance X" for every spin that ends, chained ones too, then the summary.
class AutoplayDriver : public ScriptedRun {
public:
    static constexpr double kLongestSpin = 30;

    explicit AutoplayDriver(int spins) : spins_(spins) {}

protected:
    void Awake() override;
    void Update() override;

private:
    void OnSpinStarted();
    void OnSpinEnded();
    void OutOfCredits();

    int spins_;
    int pressed_ = 0;
    int played_ = 0;
    bool inSpin_ = false;
    double spinStart_ = 0;
    engine::Decimal price_;
    engine::Decimal firstBalance_;
};

// From the slot lobby: taps the front tile through the input, plays `spins` spins on the
// machine it opens, presses the machine screen's back button and waits for the lobby again.
class LobbyRoundTrip : public ScriptedRun {
public:
    // Each step (the machine opening, the lobby coming back) must happen within this time.
    static constexpr double kLongestStep = 10;

    explicit LobbyRoundTrip(int spins) : spins_(spins) {}

protected:
    void Update() override;

private:
    enum class Step { TapTile, WaitMachine, Play, WaitLobby };
    void Fail(const std::string& why);

    int spins_;
    Step step_ = Step::TapTile;
    double stepStart_ = 0;
    engine::Ref<AutoplayDriver> autoplay_;
};

}  // namespace zentorra
