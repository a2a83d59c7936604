#pragma once
// The player's sound switch in the preference store: "AudioPlaybackEnabled", 1 on, 0 off.

#include <optional>

namespace zentorra::SoundPreference {

inline constexpr const char* kKey = "AudioPlaybackEnabled";

// The stored switch, or nothing when the player never set it.
std::optional<bool> Stored();
// Absent counts as on.
bool IsOn();
// Writes and flushes at once, so the switch survives a crash right after it.
void Store(bool on);

}  // namespace zentorra::SoundPreference
