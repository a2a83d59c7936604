#pragma once
// Small helpers for the code that builds window templates: a window root, sprites, labels and
// buttons under it, all in the persistent root's 1080-unit-high layout.

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "ui/QueuedWindow.h"

namespace zentorra::windows {

// Window panels draw above the backgrounds and the click blocker of the persistent root.
inline constexpr int kWindowPanelDepth = 300;

// Turns a template's root into a window: inactive, with its own panel and a QueuedWindow.
QueuedWindow& MakeWindowRoot(engine::GameObject& root,
                             WindowDarkenType darken = WindowDarkenType::Full,
                             bool allowClickThrough = false);

engine::GameObject& AddChild(engine::GameObject& parent, std::string name,
                             engine::ui::Vec3 position = {});
// A flat-coloured sprite (no atlas art).
engine::ui::UISprite& AddSprite(engine::GameObject& parent, std::string name,
                                engine::ui::Vec3 position, engine::ui::Vec2 size,
                                engine::ui::Color color = {1, 1, 1, 1}, int depth = 0);
engine::ui::UILabel& AddLabel(engine::GameObject& parent, std::string name,
                              engine::ui::Vec3 position, float fontSize, int lineWidth = 0,
                              int depth = 1);
// A sprite button with a caption; the action runs on its click.
engine::ui::UIButton& AddButton(engine::GameObject& parent, std::string name,
                                engine::ui::Vec3 position, engine::ui::Vec2 size,
                                const std::string& caption, std::function<void()> action,
                                int depth = 2);

}  // namespace zentorra::windows
