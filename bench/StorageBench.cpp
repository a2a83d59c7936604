// A player save: about 45 writes to the preference store, then a flush. The game saves several
// times per slot spin, so this is what a spin pays for its durability. Each iteration is one
// save; the argument is how many of the 45 values changed since the last save.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/storage/Prefs.h"

namespace {

constexpr int kKeysPerSave = 45;

// Ints, floats and strings in about the mix of a player record and its properties.
bool Save(engine::Prefs& prefs, int save, int changed) {
    for (int i = 0; i < kKeysPerSave; ++i) {
        const int value = i < changed ? save : 0;
        const std::string key = "player_key_" + std::to_string(i);
        switch (i % 3) {
            case 0:
                prefs.SetInt(key, value);
                break;
            case 1:
                prefs.SetFloat(key, static_cast<float>(value) * 0.5f);
                break;
            default:
                prefs.SetString(key, R"({"credits":")" + std::to_string(value) + R"(.00"})");
                break;
        }
    }
    return prefs.Flush();
}

void Run(benchmark::State& state, engine::Prefs& prefs) {
    const int changed = static_cast<int>(state.range(0));
    int save = 0;
    for (auto _ : state) {
        if (!Save(prefs, ++save, changed)) {
            state.SkipWithError("the flush failed");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_PlayerSaveInMemory(benchmark::State& state) {
    auto prefs = engine::Prefs::InMemory();
    Run(state, *prefs);
}

void BM_PlayerSaveOnFile(benchmark::State& state, engine::Durability durability) {
    std::string folder =
        (std::filesystem::temp_directory_path() / "brevanto-bench-XXXXXX").string();
    if (::mkdtemp(folder.data()) == nullptr) {
        state.SkipWithError("no temporary folder");
        return;
    }
    {
        auto prefs = engine::Prefs::Open(std::filesystem::path(folder) / "prefs.db", durability);
        if (!prefs) {
            state.SkipWithError("the store did not open");
        } else {
            Run(state, *prefs);
        }
    }
    std::filesystem::remove_all(folder);
}

void BM_PlayerSaveOnFileNormal(benchmark::State& state) {
    BM_PlayerSaveOnFile(state, engine::Durability::Normal);
}

void BM_PlayerSaveOnFileFull(benchmark::State& state) {
    BM_PlayerSaveOnFile(state, engine::Durability::Full);
}

BENCHMARK(BM_PlayerSaveInMemory)->Arg(5)->Arg(kKeysPerSave);
BENCHMARK(BM_PlayerSaveOnFileNormal)->Arg(5)->Arg(kKeysPerSave);
BENCHMARK(BM_PlayerSaveOnFileFull)->Arg(5)->Arg(kKeysPerSave);

}  // namespace
