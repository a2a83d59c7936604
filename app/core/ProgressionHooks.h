#pragma once
// What the application core asks of the progression subsystem (VIP levels, happy hours), which
// is built above it: the progression library installs its answers at start. Until it does, the
// core gets the answers of an absent service: VIP level 1, no special active. Installed per
// engine, so every test world starts without them.

#include <cstdint>
#include <functional>
#include <string_view>

namespace zentorra {

struct ProgressionHooks {
    // The player's VIP level for the given points (-1: the player's own), at least 1.
    std::function<std::int32_t(std::int32_t fromPoints)> vipLevel;
    // Whether the special (happy hour) of that name is active now.
    std::function<bool(std::string_view hhId)> isSpecialActive;
};

void SetProgressionHooks(ProgressionHooks hooks);

std::int32_t VipLevel(std::int32_t fromPoints = -1);
bool IsSpecialActive(std::string_view hhId);

}  // namespace zentorra
