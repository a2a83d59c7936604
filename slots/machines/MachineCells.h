#pragma once
// Small window steps several machines share: what a reel shows, marking a symbol's cells as
// winning, the near hit from the "bo" on the first reels, and the debug tools' forced feature
// that writes one symbol into each reel of a range.

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "slots/rules/SlotMachine.h"

namespace zentorra::MachineCells {

// The rows of reel `reel` that show `code`.
int CountOnReel(const SlotMachine& machine, int reel, std::string_view code);
bool ReelShows(const SlotMachine& machine, int reel, std::string_view code);

// Marks every cell showing `code` as winning, on the line and the scatter grids.
void MarkWinning(SlotMachine& machine, std::string_view code);

// No near hit, unless the "bo" counted over reels 0 to reels - 1, reel by reel, reach one short
// of the trigger (and above 0) after some reel: the near hit starts after that reel.
void NearHitOnFirstReels(SlotMachine& machine, int reels);

// Walks `reels` in turn: stops once `count` (the machine's own count of `code`, which SetSymbol
// keeps right) reaches `target`, and writes `code` into a uniformly drawn row of each reel that
// shows none. A negative target never stops the walk.
void PlaceOnReels(SlotMachine& machine, std::string_view code, const std::int32_t& count,
                  std::int32_t target, std::initializer_list<int> reels);

}  // namespace zentorra::MachineCells
