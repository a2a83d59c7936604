#pragma once
// The exact figures of a machine worked out from its tables, apart from its code: how often each
// symbol shows in a row of a reel, the chance of the free-spin trigger, and the expected pay of a
// line or of the ways, from which the base-game return follows. The seeded simulations are
// checked against them.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "slots/rules/SlotMachine.h"
#include "slots/rules/SlotSimulator.h"

namespace zentorra::testing {

using Shares = std::map<std::string, double>;
using PayTable = std::map<std::string, std::vector<std::int32_t>, std::less<>>;

// How often each code shows in any one row of a reel: its share of the strip (a stop is uniform,
// so every row shows every position equally often).
inline Shares RowShares(const std::vector<std::string>& strip) {
    Shares shares;
    for (const std::string& code : strip) shares[code] += 1.0 / static_cast<double>(strip.size());
    return shares;
}

// The chance that a window of reels stopped uniformly on `strips` shows `code` at least `count`
// times (each reel's count from every stop, the reels independent).
inline double ChanceOfAtLeast(const std::vector<std::vector<std::string>>& strips, int rows,
                              const std::string& code, int count) {
    std::vector<double> total = {1.0};  // [k]: the chance of k so far
    for (const auto& strip : strips) {
        std::vector<double> reel(static_cast<std::size_t>(rows) + 1, 0.0);
        for (std::size_t stop = 0; stop < strip.size(); ++stop) {
            int shown = 0;
            for (int row = 0; row < rows; ++row) {
                shown += strip[(stop + static_cast<std::size_t>(row)) % strip.size()] == code;
            }
            reel[static_cast<std::size_t>(shown)] += 1.0 / static_cast<double>(strip.size());
        }
        std::vector<double> next(total.size() + reel.size() - 1, 0.0);
        for (std::size_t a = 0; a < total.size(); ++a) {
            for (std::size_t b = 0; b < reel.size(); ++b) next[a + b] += total[a] * reel[b];
        }
        total = next;
    }
    double chance = 0;
    for (std::size_t k = static_cast<std::size_t>(count); k < total.size(); ++k) chance += total[k];
    return chance;
}

// A line rule written out plainly: a run from reel 0, taken one cell at a time.
struct LineRun {
    std::string symbol;
    int wilds = 0;  // the rule's count of wilds
    int cells = 0;
};
struct LineRule {
    // Takes one more cell into the run; false when the cell ends it.
    std::function<bool(LineRun&, const std::string&)> step;
    // What a finished run pays, in line bets.
    std::function<double(const LineRun&)> pay;
};

inline bool IsNumber(const std::string& code) {
    return !code.empty() && code.find_first_not_of("0123456789") == std::string::npos;
}

// The expected pay of one line whose cells on each reel follow `reels` (independent reels).
inline double LineExpectation(const std::vector<Shares>& reels, const LineRule& rule) {
    double expected = 0;
    std::function<void(std::size_t, const LineRun&, double)> walk =
        [&](std::size_t reel, const LineRun& run, double chance) {
            if (reel == reels.size()) {
                expected += chance * rule.pay(run);
                return;
            }
            for (const auto& [code, share] : reels[reel]) {
                LineRun next = run;
                if (rule.step(next, code)) {
                    walk(reel + 1, next, chance * share);
                } else {
                    expected += chance * share * rule.pay(run);
                }
            }
        };
    for (const auto& [code, share] : reels[0]) {
        LineRun run;
        if (code == "wi") {
            run = {"wi", 1, 1};
        } else if (IsNumber(code)) {
            run = {code, 0, 1};
        } else {
            continue;  // a line that starts on anything else pays nothing
        }
        walk(1, run, share);
    }
    return expected;
}

// The expected ways pay of a spin, in bets: reel 0's stops one by one, each candidate's count on
// the later reels independent of the others'.
inline double WaysExpectation(const std::vector<std::vector<std::string>>& strips, int rows,
                              const PayTable& pays) {
    const auto matches = [rows](const std::vector<std::string>& strip, std::size_t stop,
                                const std::string& symbol) {
        int count = 0;
        for (int row = 0; row < rows; ++row) {
            const std::string& code = strip[(stop + static_cast<std::size_t>(row)) % strip.size()];
            count += code == symbol || code == "wi";
        }
        return count;
    };
    // For reels 1 on: the mean count of a symbol, and the chance it is 0.
    const auto meanAndMiss = [&](std::size_t reel, const std::string& symbol) {
        double mean = 0, miss = 0;
        const auto& strip = strips[reel];
        for (std::size_t stop = 0; stop < strip.size(); ++stop) {
            const int count = matches(strip, stop, symbol);
            mean += count;
            miss += count == 0;
        }
        return std::pair{mean / static_cast<double>(strip.size()),
                         miss / static_cast<double>(strip.size())};
    };
    std::map<std::string, std::vector<std::pair<double, double>>> later;
    double expected = 0;
    const auto& first = strips[0];
    for (std::size_t stop = 0; stop < first.size(); ++stop) {
        std::vector<std::string> seen;
        for (int row = 0; row < rows; ++row) {
            const std::string& symbol =
                first[(stop + static_cast<std::size_t>(row)) % first.size()];
            if (!IsNumber(symbol)) continue;
            if (std::find(seen.begin(), seen.end(), symbol) != seen.end()) continue;
            seen.push_back(symbol);
            auto& odds = later[symbol];
            if (odds.empty()) {
                for (std::size_t reel = 1; reel < strips.size(); ++reel)
                    odds.push_back(meanAndMiss(reel, symbol));
            }
            double ways = matches(first, stop, symbol);
            for (std::size_t reach = 1; reach < strips.size(); ++reach) {
                ways *= odds[reach - 1].first;  // reels 1 to reach all count
                const double ends = reach + 1 < strips.size() ? odds[reach].second : 1.0;
                expected +=
                    ways * ends * pays.at(symbol)[reach - 1] / static_cast<double>(first.size());
            }
        }
    }
    return expected;
}

// A seeded simulation's base-game return with its interval and its free-spin trigger rate.
struct SimulatedFigures {
    double baseReturn = 0, baseLow = 0, baseHigh = 0;  // fractions of the price
    double triggerRate = 0;
    double respinStartRate = 0;
    std::int64_t spins = 0;
};
inline SimulatedFigures Simulate(MachineType machine, std::int64_t spins, std::uint64_t seed) {
    SimulationOptions options;
    options.machine = machine;
    options.spins = spins;
    options.seed = seed;
    options.threads = 3;
    const SimulationResult result = RunSimulation(options);
    SimulatedFigures figures;
    figures.spins = spins;
    const std::string& report = result.report;
    const auto after = [&report](const char* label) {
        const std::size_t at = report.find(label);
        return at == std::string::npos ? std::string() : report.substr(at + std::strlen(label));
    };
    std::sscanf(after("\nbase-game return ").c_str(), "%lf%% (95%% CI %lf%% to %lf%%)",
                &figures.baseReturn, &figures.baseLow, &figures.baseHigh);
    std::sscanf(after("\nfree-spin trigger rate ").c_str(), "%lf%%", &figures.triggerRate);
    std::sscanf(after("\nrespin start rate ").c_str(), "%lf%%", &figures.respinStartRate);
    figures.baseReturn /= 100;
    figures.baseLow /= 100;
    figures.baseHigh /= 100;
    figures.triggerRate /= 100;
    figures.respinStartRate /= 100;
    return figures;
}

}  // namespace zentorra::testing
