// The benchmarks' entry: the game's log goes to brevanto_bench.log beside the program rather
// than to standard error, so that the table of figures stands alone.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <mutex>

#include "engine/log/Log.h"

int main(int argc, char** argv) {
    // Beside the program, in its build folder: a run from the source tree leaves nothing there.
    std::error_code unknown;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", unknown);
    std::ofstream file(program.parent_path() / "brevanto_bench.log", std::ios::trunc);
    std::mutex writing;
    engine::log::SetEcho(false);
    const engine::log::SubscriptionId id =
        engine::log::Subscribe([&file, &writing](const engine::log::Message& message) {
            const std::lock_guard lock(writing);
            file << '[' << engine::log::LevelName(message.level) << "] " << message.text;
            if (!message.context.empty()) file << " @" << message.context;
            file << '\n';
        });
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    engine::log::Unsubscribe(id);
    return 0;
}
