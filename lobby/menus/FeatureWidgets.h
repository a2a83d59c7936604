#pragma once
// The lobbies' pieces of the feature locker and the happy hours: the lock a feature's button
// wears until the player's level opens it, the list of the features still to come, and the
// happy-hour button that names today's special and opens the week's calendar.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Geometry.h"
#include "lobby/menus/LobbyWidgets.h"

namespace zentorra::feature_widgets {

using lobby_widgets::Place;

// Marks a lobby button as the feature's: while it is locked a lock covering `size` shows the
// level that opens it and takes the taps meant for the button.
void AddLockOverlay(engine::GameObject& button, const std::string& featureName,
                    engine::ui::Vec2 size);
// "COMING UP": the next features to unlock with their levels, refreshed at each level-up; the
// scene's feature locker keeps it.
void BuildFeatureTimeLine(engine::GameObject& parent, Place place);
// "HAPPY HOUR" with today's special under it; opens the happy-hour window. Locked with the
// happy-hour feature.
void BuildHappyHourButton(engine::GameObject& parent, Place place);

}  // namespace zentorra::feature_widgets
