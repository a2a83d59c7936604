#pragma once
// The settings window reached from the lobby: the sound switch, the notification switches, the
// player's avatar and the social-network connect, the support and e-mail buttons, and the
// advert removal as the no-ads state stands. Also the lobby's button that opens it, and the
// objects of every scene that apply the stored sound switch when the scene starts.

#include "engine/core/GameObject.h"

namespace zentorra {

// The window's template "prefabs/MonolithWindows/SettingsWindow" and the templates it makes its
// lists from; registered once per engine, before the window is first asked for.
void RegisterSettingsWindow();

// The lobby's SETTINGS button, under the more-games button of a screen `height` layout units
// high.
void PlaceSettingsButton(engine::GameObject& top, float height);

// A scene object that mutes or unmutes every sound by the stored switch when its scene starts,
// and keeps the master listener in step with the switch while the scene runs.
void PlaceSoundSettings();

}  // namespace zentorra
