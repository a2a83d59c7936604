// Won free spins and respins across a crash and across a leave: a crash keeps the queued spins
// with the feature state they play on, so they pay what they would have paid; leaving the machine
// ends both.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/AppTestSupport.h"
#include "app/player/Player.h"
#include "engine/log/Log.h"
#include "engine/random/SlotRandom.h"
#include "engine/scene/SceneManager.h"
#include "slots/screen/SlotsEngine.h"

namespace zentorra {
namespace {

using engine::Decimal;

constexpr int kMostSpinsToFeature = 20000;
// The seed every run draws from once the feature runs, with or without a crash.
constexpr std::uint64_t kFeatureSeed = 777;

class StoredFeatureTest : public testing::AppFixture {
protected:
    SlotsEngine& slots() { return *SlotsEngine::Instance(); }
    SlotMachine& machine() { return *slots().machine(); }

    // One life of the app on the store in `file`; it ends without any leave path, as a kill.
    void Life(const std::filesystem::path& file, const std::function<void()>& during) {
        engine::Prefs::Scoped store(engine::Prefs::Open(file));
        engine::HeadlessWorld life;
        engine::SceneManager::RegisterScene("Machine", [] { testing::BuildScoredApp(); });
        engine::SceneManager::LoadScene("Machine");
        during();
    }
    bool FeatureQueued() {
        const SpinType next = machine().NextToken();
        return next == SpinType::FREESPIN || next == SpinType::RESPIN;
    }
    Decimal PlayOne() {
        slots().Spin();
        slots().ReelsStopped();
        slots().PostspinFinished();
        return machine().finalCreditPayout;
    }
    // From a first entry at a fixed seed, paid spins until the machine queues a feature's spins,
    // then a few of those spins (while more are left): the same in every run of a seed.
    void PlayIntoFeature(MachineType type, std::uint64_t seed) {
        App::Player()->SetCredits(Decimal(1'000'000'000));
        ASSERT_TRUE(slots().SetMachine(type, 1));
        SlotRandom::SeedAll(seed);
        for (int spin = 0; spin < kMostSpinsToFeature && !FeatureQueued(); ++spin) PlayOne();
        ASSERT_TRUE(FeatureQueued()) << "no feature in " << kMostSpinsToFeature << " spins";
        for (int played = 0; played < 2 && machine().Tokens().Size() > 1; ++played) PlayOne();
    }
    // What the queued spins pay, one by one from the feature seed on, each with the feature
    // state it leaves (a spin that pays nothing either way still shows a lost multiplier).
    std::vector<std::string> PlayOut() {
        SlotRandom::SeedAll(kFeatureSeed);
        std::vector<std::string> spins;
        while (FeatureQueued()) {
            const Decimal pay = PlayOne();
            spins.push_back(pay.ToString() + " | " + machine().FeatureStateText());
        }
        return spins;
    }
    std::string Stored(MachineType type, const char* suffix) {
        return prefs().GetString(MachineTypeName(type) + suffix, "");
    }
};

TEST_F(StoredFeatureTest, AFeatureResumesAfterACrashAndEndsWhenTheMachineIsLeft) {
    const struct {
        MachineType type;
        std::uint64_t seed;
    } machines[] = {
        {MachineType::Pyramid, 11},       {MachineType::Casino, 12},
        {MachineType::Quorin, 13},        {MachineType::Werewolf, 14},
        {MachineType::FiveStar, 15},      {MachineType::Tumble, 16},
        {MachineType::BirthdayParty, 17}, {MachineType::WealthGod, 18},
        {MachineType::GoldenDragon, 19},  {MachineType::Chicken, 20},
        {MachineType::ReelsOne, 21},      {MachineType::Knight, 22},
        {MachineType::ZarovoduCity, 23},  {MachineType::Starlume, 24},
    };
    for (const auto& c : machines) {
        SCOPED_TRACE(MachineTypeName(c.type));
        const std::string name = MachineTypeName(c.type);
        std::vector<std::string> uninterrupted;
        Life(dataDir.Path() / (name + "-whole.db"), [&] {
            PlayIntoFeature(c.type, c.seed);
            uninterrupted = PlayOut();
        });
        ASSERT_FALSE(uninterrupted.empty());

        const auto crashed = dataDir.Path() / (name + "-crashed.db");
        std::string feature;
        Life(crashed, [&] {
            PlayIntoFeature(c.type, c.seed);
            feature = Stored(c.type, "_featureState");
        });
        std::vector<std::string> resumed;
        Life(crashed, [&] {
            ASSERT_TRUE(slots().SetMachine(c.type, 1));
            resumed = PlayOut();
        });
        EXPECT_EQ(resumed, uninterrupted) << "stored feature state: " << feature;

        const auto left = dataDir.Path() / (name + "-left.db");
        Life(left, [&] {
            PlayIntoFeature(c.type, c.seed);
            ASSERT_TRUE(slots().SetMachine(MachineType::Tessel1, 1));
            EXPECT_EQ(Stored(c.type, "_queuedSpins"), "");
            EXPECT_EQ(Stored(c.type, "_featureState"), "");
            ASSERT_TRUE(slots().SetMachine(c.type, 1));
            EXPECT_EQ(machine().NextToken(), SpinType::NONE) << "no spin waits after a leave";
        });
        Life(left, [&] {
            ASSERT_TRUE(slots().SetMachine(c.type, 1));
            EXPECT_EQ(machine().NextToken(), SpinType::NONE) << "nor after a restart";
        });
        // Left for the lobby, then killed there before any machine is entered again.
        const auto lobby = dataDir.Path() / (name + "-lobby.db");
        Life(lobby, [&] {
            PlayIntoFeature(c.type, c.seed);
            slots().LeaveMachine();
        });
        Life(lobby, [&] {
            ASSERT_TRUE(slots().SetMachine(c.type, 1));
            EXPECT_EQ(machine().NextToken(), SpinType::NONE) << "the lobby ended the feature";
        });
    }
}

// What a store holds is read strictly: the spins and the feature state are both resumed, or
// neither is (an error line says why, and the keys are cleared), and a state read in part is
// not played on.
TEST_F(StoredFeatureTest, StoredSpinsAndFeatureStateAreReadStrictly) {
    engine::SceneManager::RegisterScene("Machine", [] { testing::BuildScoredApp(); });
    engine::SceneManager::LoadScene("Machine");
    std::string casino = SlotMachine::CreateMachine(MachineType::Casino)->FeatureStateText();
    const auto with = [&casino](const std::string& from, const std::string& to) {
        std::string text = casino;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    const std::string firstCell = casino.substr(casino.find("cells=") + 6, 2);
    const struct {
        MachineType type;
        const char* bet;
        std::string feature;
        bool resumed;
    } cases[] = {
        {MachineType::Pyramid, "40", "mult=2 spins=8 prize=40", true},
        // A store written before the feature state was kept: the spins still resume.
        {MachineType::Pyramid, "40", "", true},
        {MachineType::Pyramid, "40", "mult=6 spins=8 prize=40", false},
        {MachineType::Pyramid, "40", "mult=0 spins=8 prize=40", false},
        {MachineType::Pyramid, "40", "mult=2 spins=8", false},
        {MachineType::Pyramid, "40", "mult=2 spins=8 prize=40 ", false},
        {MachineType::Pyramid, "40", "mult=2 spins=8 prize=40 more=1", false},
        {MachineType::Pyramid, "40", "mult=2  spins=8 prize=40", false},
        {MachineType::Pyramid, "40", "spins=8 mult=2 prize=40", false},
        {MachineType::Pyramid, "40", "mult=+2 spins=8 prize=40", false},
        {MachineType::Pyramid, "40", "mult=2 spins=8 prize=-1", false},
        {MachineType::Pyramid, "40", "mult=2 spins=8 prize=1e3", false},
        {MachineType::Pyramid, "40", "mult=2 spins=99999999999 prize=40", false},
        // Spins won at a bet no ladder offers are refused like such a paid spin.
        {MachineType::Pyramid, "0.5", "mult=2 spins=8 prize=40", false},
        {MachineType::Tessel1, "0.5", "", false},
        {MachineType::Tessel1, "40.5", "", false},
        {MachineType::Tessel1, "40", "", true},
        {MachineType::Tessel1, "40", "mult=2", false},
        {MachineType::Casino, "40", with("streak=0", "streak=2"), true},
        {MachineType::Casino, "40", with("streak=0", "streak=5"), false},
        {MachineType::Casino, "40", with("cells=" + firstCell, "cells=zz"), false},
        {MachineType::Casino, "40", with("cells=" + firstCell, "cells=" + firstCell + ",01"),
         false},
        {MachineType::Casino, "40", with("lockedReels=00000", "lockedReels=20000"), false},
        {MachineType::Casino, "40", with("lockedReels=00000", "lockedReels=0000"), false},
        {MachineType::Casino, "40", with("stops=", "stops=-1"), false},
        // A streak read in full takes the bet lock; one refused after it leaves none.
        {MachineType::Werewolf, "40", "hotStreak=1 streakPayout=80", true},
        {MachineType::Werewolf, "40", "hotStreak=1 streakPayout=80 more=1", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(MachineTypeName(c.type) + " " + c.bet + " \"" + c.feature + "\"");
        const std::string name = MachineTypeName(c.type);
        const std::string lines =
            std::to_string(SlotMachine::CreateMachine(c.type)->numberOfLines());
        prefs().SetString(name + "_queuedSpins",
                          fmt::format("FREESPIN {0} {1} 2;RESPIN {0} {1} 1", c.bet, lines));
        prefs().SetString(name + "_featureState", c.feature);
        App::Player()->SetCredits(Decimal(100000));
        engine::log::Capture log;
        ASSERT_TRUE(slots().SetMachine(c.type, 1));
        EXPECT_EQ(machine().Tokens().Size(), c.resumed ? 3U : 0U);
        EXPECT_EQ(log.Contains("are dropped"), !c.resumed);
        if (c.resumed && !c.feature.empty()) {
            EXPECT_EQ(machine().FeatureStateText(), c.feature);
        }
        if (!c.resumed) {
            EXPECT_EQ(Stored(c.type, "_queuedSpins"), "");
            EXPECT_EQ(Stored(c.type, "_featureState"), "");
            EXPECT_FALSE(prefs().HasPendingWrites()) << "forgotten in one flush";
            // The window of a new machine is a roll of its own: the fields before it tell.
            const auto beforeWindow = [](const std::string& text) {
                return text.substr(0, text.find(" cells="));
            };
            EXPECT_EQ(beforeWindow(machine().FeatureStateText()),
                      beforeWindow(SlotMachine::CreateMachine(c.type)->FeatureStateText()))
                << "nothing of a refused state is played on";
        }
        EXPECT_EQ(slots().betSelectionLocked(), c.resumed && c.type == MachineType::Werewolf);
        // Leaving ends what was resumed.
        ASSERT_TRUE(slots().SetMachine(MachineType::ReelsOne, 1));
    }
}

}  // namespace
}  // namespace zentorra
