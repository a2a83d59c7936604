#include <gtest/gtest.h>

#include "lobby/CrashChildSupport.h"

namespace zentorra {
namespace {

// Over the SQLite store on disk: the paid unlock and its charge survive a restart, and a
// process killed during the unlock leaves both or neither.
TEST(UnlockCrash, TheChargeAndTheUnlockAreKeptTogether) {
    testing::ExpectStepKeptWhole(LOBBY_UNLOCK_CHILD, "unlocked", "fund", "unlock", -2500);
}

}  // namespace
}  // namespace zentorra
