#include <gtest/gtest.h>

#include "lobby/CrashChildSupport.h"

namespace zentorra {
namespace {

// Over the SQLite store on disk: a process killed during the install-bonus collect leaves the
// credits and the collect's stamp both or neither, so the bonus is neither lost nor paid twice.
TEST(MoreGamesCrash, TheBonusAndItsStampAreKeptTogether) {
    testing::ExpectStepKeptWhole(MORE_GAMES_COLLECT_CHILD, "stamped", "check", "collect", 50);
}

}  // namespace
}  // namespace zentorra
