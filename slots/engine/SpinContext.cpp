/*
 * Gives each thread its own context, built on first use, and draws unit values through
 * engine::Random.
 */
#include "slots/engine/SpinContext.h"

#include "engine/random/Random.h"

namespace zentorra {

DetachedSpinContext& DetachedSpinContext::Instance() {
    thread_local DetachedSpinContext context;
    return context;
}

float DetachedSpinContext::UnitValue() {
    return engine::Random::value();
}

}  // namespace zentorra
