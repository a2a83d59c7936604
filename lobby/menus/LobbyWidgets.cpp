/*
 * Makes the objects that code-built lobby screens are put together from. Child creates, parents
 * and places an object; labels, sprites and buttons start from it and add their components.
 * FollowOrientation works on an object already made and gives it a place for each screen
 * orientation.
 */
#include "lobby/menus/LobbyWidgets.h"

#include "engine/ui/BoxCollider.h"
#include "engine/ui/Transform.h"
#include "engine/ui/UIButton.h"
#include "ui/layout/UISavedLayouts.h"

namespace zentorra::lobby_widgets {

using engine::GameObject;

GameObject& Child(GameObject& parent, std::string name, engine::ui::Vec3 position) {
    GameObject& object = GameObject::Create(std::move(name));
    // The parent comes first, so that the position set next is measured in the parent's space.
    object.SetParent(&parent);
    engine::ui::Transform::Of(object).SetLocalPosition(position);
    return object;
}

engine::ui::UILabel& Label(GameObject& parent, std::string name, engine::ui::Vec3 position,
                           float fontSize, int depth) {
    GameObject& object = Child(parent, std::move(name), position);
    // The font size is applied as scale: a size of 26 scales the object by 26 both ways, and
    // anything hung under a label would be scaled too.
    engine::ui::Transform::Of(object).SetLocalScale({fontSize, fontSize, 1});
    auto& label = object.AddComponent<engine::ui::UILabel>();
    label.SetDepth(depth);
    return label;
}

// Unlike a label, a sprite gets its size from its dimensions and its scale is left alone, so
// children under it keep their own sizes.
engine::ui::UISprite& Sprite(GameObject& parent, std::string name, engine::ui::Vec3 position,
                             engine::ui::Vec2 size, engine::ui::Color color, int depth) {
    GameObject& object = Child(parent, std::move(name), position);
    auto& sprite = object.AddComponent<engine::ui::UISprite>();
    sprite.SetDimensions(size.x, size.y);
    sprite.SetColor(color);
    sprite.SetDepth(depth);
    return sprite;
}

GameObject& Button(GameObject& parent, std::string name, std::string caption,
                   engine::ui::Vec3 position, engine::ui::Vec2 size, engine::ui::Color color,
                   int depth) {
    GameObject& object = Child(parent, std::move(name), position);
    Sprite(object, "Background", {}, size, color, depth);
    Label(object, "Label", {}, 26, depth + 1).SetText(std::move(caption));
    // Comes after the background and caption, since the collider is fitted to the widgets already
    // there.
    engine::ui::AddWidgetCollider(object);
    return object;
}

void FollowOrientation(engine::GameObject& object, const Place& place) {
    // Gives the object a valid place at once; the layout component below holds both places for
    // later turns.
    engine::ui::Transform::Of(object).SetLocalPosition(place.landscape);
    auto& layout = object.AddComponent<UISavedLayoutTransform>();
    layout.landscapeLayout.position = place.landscape;
    layout.portraitLayout.position = place.portrait;
}

}  // namespace zentorra::lobby_widgets
