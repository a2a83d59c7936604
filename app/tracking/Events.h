#pragma once
// Names of the tracked events and properties.

namespace zentorra::Events {

inline constexpr const char* REWARD_COLLECTED = "reward collected";
inline constexpr const char* CURRENT_CREDITS = "Current Credits";
inline constexpr const char* CREDITS_VALUE = "credits_value";
inline constexpr const char* GAMEPLAY_QUIT = "Quit pop up open";

}  // namespace zentorra::Events
