#include "slots/machines/Tessel2SlotMachine.h"

#include <array>

#include "slots/machines/Paylines.h"

namespace zentorra {
namespace {

// reel 0 of sets 0, 1, 2 (60 stops)
constexpr const char* kReel0 =
    "08 06 04 02 10 01 05 03 07 06 04 02 09 03 01 02 08 04 06 01 03 07 02 09 05 01 04 07 03 02 08 "
    "05 10 02 06 04 07 09 03 02 07 05 06 04 01 08 10 03 02 05 07 01 06 09 04 01 03 08 05 01";
// reel 1 of sets 0, 1, 2 (60 stops)
constexpr const char* kReel1 =
    "10 02 05 01 03 02 08 06 09 bo 07 04 01 05 02 wi 03 01 06 04 07 05 08 04 10 02 08 01 09 03 06 "
    "03 bo 07 01 08 03 09 04 02 10 03 01 bo 05 07 06 wi 04 08 05 xp 04 09 03 02 bo 07 06 04";
// reel 2 of sets 0, 1, 2 (60 stops)
constexpr const char* kReel2 =
    "01 bo 06 10 05 08 03 xp 04 07 02 01 09 04 bo 01 06 04 05 07 wi 03 02 04 08 01 09 06 bo 05 03 "
    "02 01 04 07 02 01 bo 08 06 03 05 xp 04 02 03 10 01 03 08 06 wi 05 07 04 02 09 bo 03 02";
// reel 3 of sets 0, 1, 2 (60 stops)
constexpr const char* kReel3 =
    "05 09 03 08 02 07 04 bo 01 06 05 10 09 xp 08 03 07 04 bo 01 02 05 01 wi 02 06 04 03 bo 10 07 "
    "04 03 06 01 bo 02 05 08 03 02 04 07 09 bo 10 06 08 01 05 02 09 08 05 07 04 06 10 03 01";

// Four reel sets of five strips, stop 0 first: set 0 plays every spin but free spins, set 3 the
// free spins; sets 1 and 2 are kept with the machine and never selected.
constexpr std::array<const char*, 20> kStrips = {
    kReel0,  // set 0, reel 0
    kReel1,  // set 0, reel 1
    kReel2,  // set 0, reel 2
    kReel3,  // set 0, reel 3
    // set 0, reel 4 (55 stops)
    "01 04 07 03 08 02 04 05 10 03 06 09 01 04 08 02 10 03 09 02 wi 01 10 06 08 01 07 05 09 03 07 "
    "02 10 04 07 05 04 01 06 09 05 02 03 06 08 05 07 01 09 04 02 10 06 03 08",
    kReel0,  // set 1, reel 0
    kReel1,  // set 1, reel 1
    kReel2,  // set 1, reel 2
    kReel3,  // set 1, reel 3
    // set 1, reel 4 (56 stops)
    "01 04 07 03 08 02 04 05 10 03 06 09 01 04 08 02 10 03 09 02 wi 01 10 06 08 01 07 05 09 03 07 "
    "02 10 04 07 05 04 01 06 09 05 02 wi 03 06 08 05 07 01 09 04 02 10 06 03 08",
    kReel0,  // set 2, reel 0
    kReel1,  // set 2, reel 1
    kReel2,  // set 2, reel 2
    kReel3,  // set 2, reel 3
    // set 2, reel 4 (57 stops)
    "01 04 07 wi 03 08 02 04 05 10 03 06 09 01 04 08 02 10 03 09 02 wi 01 10 06 08 01 07 05 09 03 "
    "07 02 10 04 07 05 04 01 06 09 05 02 wi 03 06 08 05 07 01 09 04 02 10 06 03 08",
    // set 3, reel 0 (60 stops)
    "08 06 04 02 10 01 05 03 07 06 04 02 09 03 01 05 08 04 06 10 03 07 02 09 05 01 04 06 03 02 08 "
    "05 10 02 06 04 07 09 03 02 07 05 06 04 01 08 10 03 02 05 07 01 06 09 04 01 03 08 05 01",
    // set 3, reel 1 (60 stops)
    "10 02 05 01 03 wi 08 06 09 bo 07 04 01 05 02 wi 03 01 06 bo 07 05 08 04 10 02 wi 01 09 03 06 "
    "03 bo 07 05 08 06 09 04 02 10 03 01 bo 05 07 06 wi 04 08 05 xp 04 09 03 02 bo 07 06 04",
    // set 3, reel 2 (60 stops)
    "01 bo 06 10 05 08 03 wi 04 07 02 01 09 04 bo 01 06 10 05 07 wi 03 02 04 08 01 09 06 bo 05 03 "
    "10 wi 04 07 02 01 bo 08 06 09 05 xp 04 02 03 10 01 03 08 06 wi 05 07 04 02 09 bo 03 02",
    // set 3, reel 3 (60 stops)
    "05 09 03 08 02 07 04 bo 01 06 05 10 09 xp 08 03 07 04 bo 01 02 05 01 wi 02 06 08 09 bo 10 07 "
    "04 03 06 01 bo 05 02 08 03 wi 04 07 09 bo 10 06 08 01 05 02 09 08 bo 07 04 06 10 03 wi",
    // set 3, reel 4 (60 stops)
    "07 wi 03 08 02 04 05 10 03 07 06 09 01 04 08 02 05 10 03 09 02 wi 01 10 06 08 01 07 05 09 03 "
    "07 02 10 04 06 07 05 04 01 06 wi 05 02 09 06 03 08 05 07 01 09 04 02 10 06 03 08 01 04",
};

}  // namespace

void Tessel2SlotMachine::InitMachineData() {
    InitTesselData({
        .type = MachineType::Tessel2,
        .rows = 3,
        .ways = true,
        .minigameSymbolsToTrigger = 1,
        .lines = Paylines::StraightRows(5, 3),
        .strips = kStrips,
        .pays =
            {
                {"01", {0, 5, 25, 150}},
                {"02", {0, 5, 25, 150}},
                {"03", {0, 10, 50, 300}},
                {"04", {0, 10, 50, 300}},
                {"05", {0, 15, 75, 450}},
                {"06", {0, 15, 75, 450}},
                {"07", {0, 30, 150, 900}},
                {"08", {0, 40, 200, 1200}},
                {"09", {0, 50, 250, 1500}},
                {"10", {0, 75, 400, 2500}},
                {"wi", {0, 0, 0, 0}},
                {"bo", {0, 0, 0, 0}},
            },
    });
}

}  // namespace zentorra
