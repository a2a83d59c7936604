/*
 * Remembers the setting in one process-wide flag, false until set.
 */
#include "platform/Screen.h"

namespace platform::Screen {
namespace {
bool neverSleep = false;
}  // namespace

void SetNeverSleep(bool value) {
    neverSleep = value;
}
bool NeverSleep() {
    return neverSleep;
}

}  // namespace platform::Screen
