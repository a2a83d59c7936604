#pragma once
// Runs a machine headless for many paid spins, with the free spins they win, and reports its
// sampling statistics, return with a 95% confidence interval, hit and trigger rates. A run is
// reproducible: the same options give the same report. Several threads split the spins, each
// with its own machine, context and derived seed, and their counts are merged.

#include <cstdint>
#include <string>

#include "engine/decimal/Decimal.h"
#include "slots/engine/SlotTypes.h"

namespace zentorra {

struct SimulationOptions {
    MachineType machine = MachineType::Tessel1;
    std::int64_t spins = 1'000'000;
    std::uint64_t seed = 1;
    // The player the outcome control sees; the balance stays as given (nothing is charged).
    std::int32_t level = 10;
    engine::Decimal balance = 100000;
    engine::Decimal bet = 1;
    std::int32_t lines = 0;  // 0: every line of the machine
    bool powerSpins = false;
    int threads = 1;
};

struct SimulationResult {
    bool ok = false;
    std::string error;
    // The report without the speed line, identical for identical options.
    std::string report;
    double spinsPerSecond = 0;
};

SimulationResult RunSimulation(const SimulationOptions& options);

}  // namespace zentorra
