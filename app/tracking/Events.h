#pragma once
// Names of the tracked events and properties.

namespace zentorra::Events {

inline constexpr const char* REWARD_COLLECTED = "reward collected";
inline constexpr const char* CURRENT_CREDITS = "Current Credits";
inline constexpr const char* CREDITS_VALUE = "credits_value";
inline constexpr const char* PLAY_PORTRAIT = "Play Portrait";
inline constexpr const char* PLAY_LANDSCAPE = "Play Landscape";
inline constexpr const char* GAME_INITIATED_FTUX = "Game Initiated";
inline constexpr const char* SPIN_SPEND = "Spin Spend";
inline constexpr const char* SPIN_WIN = "Spin Win";
inline constexpr const char* FREE_SPIN_WIN = "Free Spin Win";
inline constexpr const char* LOCATION_SPIN = "Location Spin";
inline constexpr const char* LOCATION_BONUS_SPIN = "Location Bonus Spin";
inline constexpr const char* LOCATION_FREE_SPIN = "Location Free Spin";

}  // namespace zentorra::Events
