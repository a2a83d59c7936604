/*
 * Keeps one detached context per thread, built on first use, whose uniform draw comes from
 * SlotRandom.
 */
#include "slots/rules/SpinContext.h"

#include "engine/random/SlotRandom.h"

namespace zentorra {

DetachedSpinContext& DetachedSpinContext::Instance() {
    thread_local DetachedSpinContext context;
    return context;
}

float DetachedSpinContext::UnitValue() {
    return SlotRandom::UnitValue();
}

}  // namespace zentorra
