#pragma once
// The volume of the UI's own sounds (button clicks and the like), 0 to 1; the sound settings
// turn it off and on. Held per engine; 1 to begin with.

namespace engine::ui {

float soundVolume();
void SetSoundVolume(float volume);

}  // namespace engine::ui
