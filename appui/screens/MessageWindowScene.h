#pragma once
// A scene that shows the error window over the persistent UI root, dimming a plain lobby-like
// backdrop: what the message-window screenshot captures. The title and message are fixed so
// the picture stays the same from run to run.

namespace zentorra {

inline constexpr const char* kMessageWindowSceneName = "MessageWindow";
inline constexpr const char* kMessageWindowTitle = "Connection Problem";
inline constexpr const char* kMessageWindowText =
    "We could not reach the game server. Your credits are safe; please try again in a moment.";

// The scene's builder: registers the window templates, builds the backdrop and opens the error
// window (at once; the dimming fades in over the next 0.15 s).
void BuildMessageWindowScene();
// Adds the scene to the build list under kMessageWindowSceneName.
void RegisterMessageWindowScene();

}  // namespace zentorra
