/*
 * Plays one kind of slot machine twice from the same seed, once through the simulator and once as
 * the engine's own machine, and demands equal windows, wins and payouts spin by spin. Both paths
 * draw from the same random sources, so a saved state of them is kept for each path and swapped in
 * before that path plays. One path records a batch, then the other, and then the two lists are
 * compared. At the end the machines' statistics must agree as well.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/AppTestSupport.h"
#include "app/player/Player.h"
#include "engine/random/SlotRandom.h"
#include "engine/scene/SceneManager.h"
#include "slots/rules/SlotMachine.h"
#include "slots/rules/SlotSimulator.h"
#include "slots/screen/SlotsEngine.h"

namespace zentorra {
namespace {

using engine::Decimal;

// The simulator plays the game's spins: a Tessel1 bound to the slots engine of a game, played
// as the engine plays its machine, and the simulator's own play, from one seed, spin by spin.
class SimulatorAgainstTheGame : public testing::AppFixture {
protected:
    SimulatorAgainstTheGame() {
        engine::SceneManager::RegisterScene("Machine", [] { testing::BuildScoredApp(); });
        engine::SceneManager::LoadScene("Machine");
        world.StepFrames(1);
    }

    // What a spin showed and paid.
    struct Spin {
        SpinType kind;
        std::string window;
        std::string lineWins;
        std::int32_t freespinsGained;
        std::string payout;
        // Amounts are held as text, so the comparison also covers the decimals written: 5 and 5.0
        // would differ.
        bool operator==(const Spin&) const = default;
    };
    static Spin Record(const SlotMachine& machine) {
        Spin spin{machine.spinType, "", "", machine.freespinsGained,
                  machine.finalCreditPayout.ToString()};
        for (int reel = 0; reel < machine.numberOfReels; ++reel) {
            for (int row = 0; row < machine.numberOfRows; ++row) {
                spin.window += machine.slotResults(reel, row) + " ";
            }
        }
        for (std::size_t line = 0; line < machine.lineCreditValues.size(); ++line) {
            const Decimal& credit = machine.lineCreditValues[line];
            if (!credit.IsZero())
                spin.lineWins += std::to_string(line) + ":" + credit.ToString() + " ";
        }
        spin.lineWins += "scatter " + machine.scatterCreditValue.ToString();
        return spin;
    }

    // The draw sources of this thread, kept aside while the other path plays.
    struct Sources {
        // The initialisers copy the present state, so creating a Sources takes a snapshot at that
        // moment, and Restore writes it back through the references.
        SubtractiveRandom shared = SlotRandom::Shared();
        SubtractiveRandom machine = SlotRandom::Machine();
        SubtractiveRandom rngGod = SlotRandom::RngGod();
        void Restore() const {
            SlotRandom::Shared() = shared;
            SlotRandom::Machine() = machine;
            SlotRandom::RngGod() = rngGod;
        }
    };
};

TEST_F(SimulatorAgainstTheGame, EverySpinIsTheSame) {
#ifdef BREVANTO_SANITIZED
    constexpr int kSpins = 20'000;
#else
    constexpr int kSpins = 1'000'000;
#endif
    // Divides both spin counts evenly. It keeps the records in memory to 1000 per path and lets
    // the sources be swapped once per path and batch instead of at every spin.
    constexpr int kBatch = 1000;
    SimulationOptions options;
    options.machine = MachineType::Tessel1;
    options.spins = 2000;
    options.seed = 3;
    options.threads = 1;

    // Level, balance and bet come from the simulator's options, so both paths start under equal
    // conditions.
    App::Player()->level = options.level;
    App::Player()->SetCredits(options.balance);
    SlotsEngine& game = *SlotsEngine::Instance();
    ASSERT_TRUE(game.SetMachine(MachineType::Tessel1, 1));
    game.betLevelSelection = options.bet;
    SlotMachine& gameMachine = *game.machine();

    auto simulatedMachine = SlotMachine::CreateMachine(MachineType::Tessel1);
    // Seeded after both machines exist, so nothing drawn while they were set up can shift the
    // streams.
    SlotRandom::SeedAll(options.seed, 0);
    // Taken before the SimulatedPlay is built, so whatever its constructor does to the sources
    // stays out of the game's side. The simulator's own snapshot follows once it is built.
    Sources gameSources;
    SimulatedPlay play(options, 0, *simulatedMachine);
    Sources simulatedSources;

    std::vector<Spin> simulated;
    std::vector<Spin> played;
    for (int done = 0; done < kSpins; done += kBatch) {
        simulated.clear();
        played.clear();
        simulatedSources.Restore();
        for (int i = 0; i < kBatch; ++i) {
            play.PlaySpin();
            simulated.push_back(Record(*simulatedMachine));
        }
        // Saves where the simulator stopped before the game's state replaces it; otherwise its
        // next batch would not continue its own stream.
        simulatedSources = Sources();
        gameSources.Restore();
        for (int i = 0; i < kBatch; ++i) {
            // The engine's own loop of headless spins: a paid spin when none is waiting.
            if (gameMachine.NextToken() == SpinType::NONE) {
                gameMachine.InsertToken(SpinType::NORMAL, game.betLevelSelection, 1);
            }
            // The payout phase comes last and before Record, which reads the amounts won.
            gameMachine.RunMachineReelsSpinning();
            gameMachine.RunMachineReelsStopped();
            gameMachine.RunMachinePayout();
            played.push_back(Record(gameMachine));
        }
        gameSources = Sources();
        for (int i = 0; i < kBatch; ++i) {
            // The window is compared first, since differing symbols point to the draws rather than
            // to the pay rules. The first mismatch ends the test, which spares a flood of failures
            // once the streams have parted.
            ASSERT_EQ(simulated[static_cast<std::size_t>(i)].window,
                      played[static_cast<std::size_t>(i)].window)
                << "spin " << done + i;
            ASSERT_TRUE(simulated[static_cast<std::size_t>(i)] ==
                        played[static_cast<std::size_t>(i)])
                << "spin " << done + i << ": " << simulated[static_cast<std::size_t>(i)].lineWins
                << " / " << played[static_cast<std::size_t>(i)].lineWins;
        }
    }
    EXPECT_EQ(gameMachine.sampleMG_Spins, simulatedMachine->sampleMG_Spins);
    EXPECT_EQ(gameMachine.SamplingReport(), simulatedMachine->SamplingReport());
    // Without free spins the equalities above could hold and yet say nothing about that part of
    // the play.
    EXPECT_GT(gameMachine.sampleFG_Spins, 0) << "free spins were played too";
}

}  // namespace
}  // namespace zentorra
