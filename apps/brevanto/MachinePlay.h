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
#include "slots/rules/SlotTypes.h"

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

// Plays what the machine has queued when it opens (a paid spin, free spins or respins stored
// before the game last ended), then taps the screen's spin button `spins` times, each once the
// button is enabled and nothing is queued (a free-spin run's start, the first chest of each
// stage of a prize pick, the first choice of choose-a-bonus and the results' continue are
// tapped as they show). Logs "spin i: bet B win W balance X" for every press, B what it
// charged and W its win including the free spins and respins it won (logged when the last of
// them ends), "queued: bet 0 win W balance X" for spins it played that no press paid for, then
// the summary. A run in which nothing moves for kLongestStall game seconds (a window left
// open, a button that does not answer) fails with a line saying how far it got and what is
// open.
class AutoplayDriver : public ScriptedRun {
public:
    // A press with the free spins it won; past it the run fails.
    static constexpr double kLongestPress = 600;
    // Without a spin starting or ending or a new button to tap for this long, the run fails.
    static constexpr double kLongestStall = 30;
    // Queued spins the game has not started by itself once the machine has stood still this
    // long are started through the reels view, as a free-spin run's start button does. Longer
    // than the game's own wait before it announces free spins won.
    static constexpr double kQueuedStandstill = 5;

    explicit AutoplayDriver(int spins) : spins_(spins) {}

protected:
    void Awake() override;
    void Update() override;

private:
    bool TapFreeSpinButton();
    // Taps an object through the input; a tap of another object than the last one is progress.
    void TapObject(engine::GameObject& object);
    void NoteProgress();
    void GiveUp();
    void OnSpinStarted();
    void OnSpinEnded();
    void OutOfCredits();
    std::string PressName() const;

    int spins_;
    // The presses whose spins started.
    int pressed_ = 0;
    // Set while the spin button is tapped with nothing queued: the spin it starts is paid for.
    bool tapping_ = false;
    // The press in play, 0 for queued spins no press paid for.
    int press_ = 0;
    // The respins (tumbles, respin chains) of the press in play.
    int respins_ = 0;
    bool inPress_ = false;
    double pressStart_ = 0;
    double lastProgress_ = 0;
    engine::Ref<engine::GameObject> lastTapped_;
    engine::Decimal charged_;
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
