#pragma once
// What the machine screen's templates are built from: the window builder's steps under short
// names, and the pieces that recur among the templates.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/UILabel.h"
#include "ui/WindowBuilder.h"

namespace zentorra::template_parts {

using engine::GameObject;
using engine::ui::Color;
using engine::ui::Vec2;
using engine::ui::Vec3;
using windows::AddButton;
using windows::AddChild;
using windows::AddLabel;
using windows::AddSprite;

// A captioned tile: a sprite with a label over it, from `depth` up.
GameObject& Tile(GameObject& parent, std::string name, Vec3 position, Vec2 size, Color color,
                 const std::string& caption, float fontSize, int depth = 0);

// A label in a colour of its own (a figure that stands out from its captions).
engine::ui::UILabel& ColouredLabel(GameObject& parent, std::string name, Vec3 position,
                                   float fontSize, int depth, Color color);

}  // namespace zentorra::template_parts
