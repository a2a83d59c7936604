#pragma once
// Application-wide flags of the current engine (both false without an engine).

namespace engine::Application {

// True in the game and in tests; false stands for the authoring tool, where nothing is made
// on demand.
bool IsPlaying();
// From the moment quitting begins (and during the engine's teardown).
bool IsQuitting();

}  // namespace engine::Application
