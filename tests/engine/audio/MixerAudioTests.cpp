/*
 * Writes a tiny silent sound file into a temporary folder and drives the mixer against it, with
 * SDL set to its dummy driver so that no sound hardware is needed. The fixture points the global
 * resource root at that folder and silences log echo, then undoes both. The test reads its results
 * from captured warnings, as nothing can be heard.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <fstream>
#include <vector>

#include "engine/audio/MixerAudio.h"
#include "engine/log/Log.h"
#include "engine/storage/Resources.h"
#include "engine/storage/StorageTestSupport.h"

namespace {

// A short silent 8-bit mono WAV file.
void WriteWav(const std::filesystem::path& file) {
    const std::uint32_t samples = 800;
    std::vector<char> bytes;
    // Appends the low size bytes of value, least significant first, as WAV requires: put(8000, 2)
    // would add 0x40, then 0x1F.
    const auto put = [&bytes](std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i)
            bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    };
    const auto tag = [&bytes](const char* text) { bytes.insert(bytes.end(), text, text + 4); };
    tag("RIFF");
    // The RIFF size leaves out its own 8 leading bytes, so a 44-byte header counts as 36: here 36
    // + 800 = 836.
    put(36 + samples, 4);
    tag("WAVE");
    tag("fmt ");
    put(16, 4);
    put(1, 2);     // PCM
    put(1, 2);     // mono
    put(8000, 4);  // sample rate
    put(8000, 4);  // byte rate
    put(1, 2);     // block align
    put(8, 2);     // bits
    tag("data");
    put(samples, 4);
    // 8-bit WAV samples are unsigned, so silence is the midpoint 128, not 0.
    bytes.insert(bytes.end(), samples, static_cast<char>(128));
    std::ofstream(file, std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

class MixerAudioTest : public ::testing::Test {
protected:
    MixerAudioTest() {
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        engine::log::SetEcho(false);
        std::filesystem::create_directories(folder.Path() / "sounds");
        engine::Resources::SetRoot(folder.Path());
    }
    ~MixerAudioTest() override {
        // This body runs before the folder member is destroyed, so the global root lets go of the
        // path first.
        engine::Resources::SetRoot({});
        engine::log::SetEcho(true);
    }
    engine::test::TempDir folder;
};

TEST_F(MixerAudioTest, AMissingClipIsLoggedOnceAndAPresentOnePlays) {
    auto mixer = engine::audio::MixerAudio::Open();
    if (!mixer) GTEST_SKIP() << "no audio driver here";
    WriteWav(folder.Path() / "sounds" / "beep.wav");
    engine::log::Capture log;
    mixer->PlayEffect("coinDrop", 0, 1);
    mixer->PlayEffect("coinDrop", 0, 1);
    mixer->PlayMusic("coinDrop", 1);
    // Three requests for one missing name, two as effects and one as music, share a single
    // warning.
    EXPECT_EQ(log.Count(engine::log::Level::Warning), 1U);
    EXPECT_TRUE(log.Contains("coinDrop"));
    log.Clear();
    mixer->PlayEffect("beep", 3, 0.5F);
    mixer->SetEffectVolume(0.2F);
    mixer->SetPaused(true);
    mixer->SetPaused(false);
    EXPECT_EQ(log.Count(engine::log::Level::Warning), 0U);
}

}  // namespace
