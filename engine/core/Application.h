#pragma once
// Application-wide flags of the current engine (both false without an engine).

namespace engine::Application {

// True in the game and in tests; false stands for the authoring tool, where nothing is made
// on demand.
bool IsPlaying();
// From the moment quitting begins (and during the engine's teardown).
bool IsQuitting();

// Asks the game's loop to end after the current frame (a debug tool's restart, say); the loop
// reads the request, tests observe it. Without an engine nothing is asked.
void RequestQuit();
bool QuitRequested();

}  // namespace engine::Application
