#pragma once
// The Tessel3 machine's four tables of stop-combination weights: constant data, one copy for
// every machine. Tessel3StopWeights.cpp is written by brevanto-tessel3-weights from the rules in
// Tessel3WeightGenerator.h; do not edit it by hand.

#include <array>
#include <cstdint>

namespace zentorra::Tessel3StopWeights {

using Table = std::array<std::int16_t, 10'000>;

extern const Table kLow;
extern const Table kMid;
extern const Table kHigh;
extern const Table kBonus;

}  // namespace zentorra::Tessel3StopWeights
