#pragma once
// Hands the application core the progression subsystem's answers (VIP levels, happy hours);
// the game calls it at start, once its engine runs.

namespace zentorra {

void InstallProgressionHooks();

}  // namespace zentorra
