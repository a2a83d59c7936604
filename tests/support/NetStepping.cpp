/*
 * Alternates single frames with waits of up to 20 milliseconds for network activity; draining is
 * the same loop with "no active transfers" as its condition.
 */
#include "support/NetStepping.h"

#include <chrono>

#include "engine/net/WebRequest.h"

namespace testsupport {

bool StepUntil(engine::HeadlessWorld& world, const std::function<bool()>& done, int maxFrames) {
    for (int frame = 0; frame < maxFrames; ++frame) {
        if (done()) return true;
        world.StepFrames(1);
        engine::net::WebRequests::WaitForActivity(std::chrono::milliseconds(20));
    }
    // The last frame may have met the condition, so it is checked once more.
    return done();
}

void DrainTransfers(engine::HeadlessWorld& world, int maxFrames) {
    StepUntil(
        world, [] { return engine::net::WebRequests::Active() == 0; }, maxFrames);
}

}  // namespace testsupport
