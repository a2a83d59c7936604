/*
 * Hands out references to a per-thread spin counter, starting at 0, and to SlotRandom's RngGod
 * generator.
 */
#include "slots/rules/SlotsRNGGod.h"

#include "engine/random/SlotRandom.h"

namespace zentorra {

std::int32_t& SlotsRNGGod::fierySevensFTUX() {
    thread_local std::int32_t counter = 0;
    return counter;
}

SubtractiveRandom& SlotsRNGGod::rand() {
    return SlotRandom::RngGod();
}

}  // namespace zentorra
