#pragma once
// Small builders for the lobby's code-made screens: child objects, labels, sprites and buttons.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

namespace zentorra::lobby_widgets {

engine::GameObject& Child(engine::GameObject& parent, std::string name, engine::ui::Vec3 position);
engine::ui::UILabel& Label(engine::GameObject& parent, std::string name, engine::ui::Vec3 position,
                           float fontSize, int depth);
engine::ui::UISprite& Sprite(engine::GameObject& parent, std::string name,
                             engine::ui::Vec3 position, engine::ui::Vec2 size,
                             engine::ui::Color color, int depth);
// A button object: a background sprite at `depth`, a caption above it and a collider fitted to
// them. A button on a dialog needs a depth above the dialog's own sprites.
engine::GameObject& Button(engine::GameObject& parent, std::string name, std::string caption,
                           engine::ui::Vec3 position, engine::ui::Vec2 size,
                           engine::ui::Color color, int depth = 20);

// An object's centre on a landscape screen and on a portrait one.
struct Place {
    engine::ui::Vec3 landscape;
    engine::ui::Vec3 portrait;
};
// Moves the object to its place for the screen's orientation, now and whenever it turns (its
// scene's saved-layouts manager moves it).
void FollowOrientation(engine::GameObject& object, const Place& place);

}  // namespace zentorra::lobby_widgets
