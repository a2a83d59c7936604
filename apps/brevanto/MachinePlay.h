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

// The machines of the lobby's catalogue, by their names.
std::vector<std::string> ListedMachineNames();
bool IsListedMachine(const std::string& name);

// Seeds every draw source of the spins (the machine's rolls and the engine's uniform draws).
void SeedSpins(std::uint64_t seed);

// Makes the listed machine current through the level manager and switches to "SlotsGame".
bool EnterMachine(const std::string& name);

// A run the command line starts that plays by itself until it is done.
class ScriptedRun : public engine::Behaviour {
public:
    bool Done() const { return done_; }
    bool Failed() const { return failed_; }
    // The game asked to quit before the run was done: the run fails.
    virtual void GameQuit();

protected:
    // Ends the run with its summary line, logged as an error when it failed.
    void Finish(bool failed, const std::string& line);

private:
    bool done_ = false;
    bool failed_ = false;
};

// Taps the screen's spin button `spins` times, each once the button is enabled and nothing is
// queued (a free-spin run's start, the first chest of each stage of a prize pick, the first
// choice of choose-a-bonus and the results' continue are tapped as they show), and logs
// "spin i: bet B win W balance X" for every press, its win including the free spins and
// respins it won (logged when the last of them ends), then the summary.
class AutoplayDriver : public ScriptedRun {
public:
    // A press with the free spins it won; past it the run fails.
    static constexpr double kLongestPress = 600;

    explicit AutoplayDriver(int spins) : spins_(spins) {}

protected:
    void Awake() override;
    void Update() override;

private:
    bool TapFreeSpinButton();
    void OnSpinStarted();
    void OnSpinEnded();
    void OutOfCredits();

    int spins_;
    int pressed_ = 0;
    int played_ = 0;
    // The respins (tumbles, respin chains) of the press in play.
    int respins_ = 0;
    bool inPress_ = false;
    double pressStart_ = 0;
    engine::Decimal price_;
    engine::Decimal win_;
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
