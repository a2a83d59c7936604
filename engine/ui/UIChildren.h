#pragma once
// Adding children to UI objects: they take their parent's layer (the layer picks the camera
// that draws them) and sit at the parent's origin unless the template places them.

#include <string>
#include <string_view>

#include "engine/core/GameObject.h"

namespace engine::ui {

// A new empty child with a transform.
GameObject& AddChild(GameObject& parent, std::string name);
// A child from a registered template, through the default UI pool (so a despawned copy is
// reused); nullptr, with a log line, when there is no such template.
GameObject* AddTemplateChild(GameObject& parent, std::string_view templatePath);

}  // namespace engine::ui
