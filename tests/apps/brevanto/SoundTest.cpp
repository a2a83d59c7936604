#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "apps/ProgramRun.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/StorageTestSupport.h"

namespace {

// What the built game played through SDL's disk audio driver, which writes every sample the
// mixer makes to a file: the run is headless and steps its frames as fast as it can, and it lets
// the last sounds finish before it closes the device.
struct HeardRun {
    zentorra::testing::ProgramRun run;
    std::vector<std::int16_t> samples;

    bool Silent() const {
        for (const std::int16_t sample : samples) {
            if (sample != 0) return false;
        }
        return true;
    }
};

HeardRun PlayHeard(const engine::test::TempDir& data, const std::string& journey,
                   const std::string& arguments) {
    const auto script = data / "sound.journey";
    std::ofstream(script) << journey;
    const auto heard = data / "heard.raw";
    HeardRun result;
    result.run = zentorra::testing::RunProgram(
        "SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE='" + heard.string() + "' BREVANTO_DATA_DIR='" +
        data.Path().string() + "' '" BREVANTO_GAME "' --headless --script '" + script.string() +
        "' " + arguments);
    // Signed 16-bit samples, the mixer's format on this machine.
    std::ifstream file(heard, std::ios::binary);
    std::int16_t sample = 0;
    while (file.read(reinterpret_cast<char*>(&sample), sizeof sample)) {
        result.samples.push_back(sample);
    }
    return result;
}

// Seed 7's first spin on Tessel1 wins 600 on a bet of 500, from a new player's 500 credits.
constexpr const char* kSeededWin =
    "expect-scene SlotsGame\n"
    "tap SPIN!\n"
    "idle\n"
    "credits\n";
constexpr const char* kWinArguments = "--machine Tessel1 --seed 7";

TEST(Sound, ASeededSpinWithAWinIsHeard) {
    engine::test::TempDir data;
    const HeardRun heard = PlayHeard(data, kSeededWin, kWinArguments);
    ASSERT_EQ(heard.run.status, 0) << heard.run.output;
    EXPECT_NE(heard.run.output.find("credits wallet 600"), std::string::npos) << heard.run.output;
    ASSERT_FALSE(heard.samples.empty()) << "the disk driver wrote nothing";
    EXPECT_FALSE(heard.Silent()) << "the reels and the win were not heard";
}

TEST(Sound, NothingIsHeardBeforeASpin) {
    engine::test::TempDir data;
    const HeardRun heard = PlayHeard(data, "expect-scene SlotsGame\nwait 3\nidle\n", kWinArguments);
    ASSERT_EQ(heard.run.status, 0) << heard.run.output;
    ASSERT_FALSE(heard.samples.empty());
    EXPECT_TRUE(heard.Silent());
}

TEST(Sound, TheSoundSwitchOffSilencesTheSameSpin) {
    engine::test::TempDir data;
    {
        auto prefs = engine::Prefs::Open(data / "preferences.db");
        ASSERT_TRUE(prefs);
        prefs->SetInt("AudioPlaybackEnabled", 0);
        ASSERT_TRUE(prefs->Flush());
    }
    const HeardRun heard = PlayHeard(data, kSeededWin, kWinArguments);
    ASSERT_EQ(heard.run.status, 0) << heard.run.output;
    EXPECT_NE(heard.run.output.find("credits wallet 600"), std::string::npos) << heard.run.output;
    ASSERT_FALSE(heard.samples.empty());
    EXPECT_TRUE(heard.Silent());
}

// A new player's lobby offers its login bonus, then a sale, a few seconds after it opens.
constexpr const char* kPastTheLobbysOffers =
    "idle\nwait 5\ntap Collect\nidle\nwait 2\nidle\ntap X\nidle\nwait 2\nidle\n";

// The settings window's switch in the lobby, then a spin in the machine the lobby opens: off
// silences it, off and on again leaves it heard.
TEST(Sound, TheSettingsSwitchMutesAndRestoresTheMachinesSounds) {
    struct Case {
        const char* taps;
        bool heard;
    };
    for (const Case& c :
         {Case{"tap SOUND ON\n", false}, Case{"tap SOUND ON\ntap SOUND OFF\n", true}}) {
        SCOPED_TRACE(c.taps);
        engine::test::TempDir data;
        const HeardRun heard =
            PlayHeard(data,
                      std::string(kPastTheLobbysOffers) + "tap SETTINGS\nidle\n" + c.taps +
                          "tap CLOSE\nidle\ntap TAP TO PLAY\nidle\n"
                          "expect-scene SlotsGame\ntap SPIN!\nidle\n",
                      "--seed 7");
        ASSERT_EQ(heard.run.status, 0) << heard.run.output;
        ASSERT_FALSE(heard.samples.empty());
        EXPECT_EQ(!heard.Silent(), c.heard);
    }
}

}  // namespace
