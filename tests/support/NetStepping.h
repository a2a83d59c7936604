#pragma once
// Drives a headless world while real transfers run: one frame at a time, waiting between
// frames only for network activity (never a fixed sleep), until a condition holds.

#include <functional>

#include "engine/loop/HeadlessWorld.h"

namespace testsupport {

// Whether `done` held within `maxFrames` frames (checked before each frame).
bool StepUntil(engine::HeadlessWorld& world, const std::function<bool()>& done,
               int maxFrames = 3000);

// Steps frames until no transfer is left in libcurl, so a test leaves nothing running behind.
void DrainTransfers(engine::HeadlessWorld& world, int maxFrames = 3000);

}  // namespace testsupport
