/*
 * Builds window templates as trees of game objects. MakeWindowRoot prepares the top object, and
 * the Add functions hang children under it: AddSprite and AddLabel go through AddChild, and
 * AddButton combines all three. Each returns a reference to what it made, so the caller can go on
 * setting it up.
 */
#include "ui/WindowBuilder.h"

#include "engine/ui/BoxCollider.h"
#include "engine/ui/Transform.h"
#include "engine/ui/UIPanel.h"

namespace zentorra::windows {

namespace {
constexpr engine::ui::Color kButtonColour{0.96F, 0.78F, 0.3F, 1};
}  // namespace

QueuedWindow& MakeWindowRoot(engine::GameObject& root, WindowDarkenType darken,
                             bool allowClickThrough) {
    // The root goes inactive before its panel and QueuedWindow are added, and it is left inactive
    // for whoever shows the window.
    root.SetActive(false);
    engine::ui::Transform::Of(root);
    root.GetOrAddComponent<engine::ui::UIPanel>().SetDepth(kWindowPanelDepth);
    auto& settings = root.GetOrAddComponent<QueuedWindow>();
    settings.DarkenBackgroundType = darken;
    settings.AllowClickThrough = allowClickThrough;
    return settings;
}

engine::GameObject& AddChild(engine::GameObject& parent, std::string name,
                             engine::ui::Vec3 position) {
    engine::GameObject& object = engine::GameObject::Create(std::move(name));
    object.SetParent(&parent);
    // The layer is copied once, at creation; this function does not pass on a later change of the
    // parent's layer.
    object.SetLayer(parent.Layer());
    engine::ui::Transform::Of(object).SetLocalPosition(position);
    return object;
}

engine::ui::UISprite& AddSprite(engine::GameObject& parent, std::string name,
                                engine::ui::Vec3 position, engine::ui::Vec2 size,
                                engine::ui::Color color, int depth) {
    engine::GameObject& object = AddChild(parent, std::move(name), position);
    auto& sprite = object.AddComponent<engine::ui::UISprite>();
    sprite.SetDimensions(size.x, size.y);
    sprite.SetColor(color);
    sprite.SetDepth(depth);
    return sprite;
}

engine::ui::UILabel& AddLabel(engine::GameObject& parent, std::string name,
                              engine::ui::Vec3 position, float fontSize, int lineWidth, int depth) {
    engine::GameObject& object = AddChild(parent, std::move(name), position);
    // The font size is applied as scale: 36 gives a local scale of 36, 36, 1.
    engine::ui::Transform::Of(object).SetLocalScale({fontSize, fontSize, 1});
    auto& label = object.AddComponent<engine::ui::UILabel>();
    label.SetLineWidth(lineWidth);
    label.SetDepth(depth);
    return label;
}

engine::ui::UIButton& AddButton(engine::GameObject& parent, std::string name,
                                engine::ui::Vec3 position, engine::ui::Vec2 size,
                                const std::string& caption, std::function<void()> action,
                                int depth) {
    // The caption is the sprite's sibling, so the sprite's size (its scale) does not scale it.
    engine::GameObject& holder = AddChild(parent, std::move(name), position);
    auto& sprite = AddSprite(holder, "Background", {}, size, kButtonColour, depth);
    engine::ui::AddWidgetCollider(sprite.gameObject());
    // The button shares the Background object with the sprite and collider. To move the caption
    // along with it, move that object's parent, the holder.
    auto& button = sprite.gameObject().AddComponent<engine::ui::UIButton>();
    button.onClick.Add(std::move(action));
    // One depth above the background, so the caption draws over it: the default depth 2 puts the
    // caption at 3.
    auto& label = AddLabel(holder, "Caption", {}, 36, 0, depth + 1);
    label.SetText(caption);
    label.SetColor({0.1F, 0.1F, 0.1F, 1});
    return button;
}

}  // namespace zentorra::windows
