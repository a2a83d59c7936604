/*
 * Supplies what the UI tests share: functions that build named children, sprites and touch areas,
 * a component that logs received messages, and a fixture that owns the world and the UI root. The
 * fixture fills a new draw list on each request, so what it reports matches the widgets at that
 * moment. Tests think in units around the screen's centre and convert points to window pixels
 * before passing them to the input calls.
 */
#pragma once
// A UI root on the default 1280 x 720 screen (pixel-perfect: one unit is one pixel, the origin
// at the screen's centre) and helpers to build widgets and read the frame they draw.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/loop/HeadlessWorld.h"
#include "engine/render/DrawList.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Transform.h"
#include "engine/ui/UIDraw.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"

namespace ui_testing {

using engine::GameObject;
using engine::ui::Vec2;
using engine::ui::Vec3;

inline GameObject& Child(GameObject& parent, std::string name, Vec3 position = {}) {
    GameObject& object = GameObject::Create(std::move(name));
    object.SetParent(&parent);
    // Set after the parent, so the position is relative to that parent.
    engine::ui::Transform::Of(object).SetLocalPosition(position);
    return object;
}

inline engine::ui::UISprite& AddSprite(GameObject& parent, std::string name, Vec3 position,
                                       Vec2 size, int depth = 0) {
    GameObject& object = Child(parent, std::move(name), position);
    auto& sprite = object.AddComponent<engine::ui::UISprite>();
    // The name parameter has been moved from by now, so it is read back from the object. Sharing
    // the name lets SpriteOrder identify objects by their sprites.
    sprite.SetSpriteName(object.Name());
    sprite.SetDimensions(size.x, size.y);
    sprite.SetDepth(depth);
    return sprite;
}

// A touchable sprite: a collider over the sprite.
inline engine::ui::UISprite& AddButtonSprite(GameObject& parent, std::string name, Vec3 position,
                                             Vec2 size, int depth = 0) {
    auto& sprite = AddSprite(parent, std::move(name), position, size, depth);
    engine::ui::AddWidgetCollider(sprite.gameObject());
    return sprite;
}

// Writes the UI messages its object receives as "<object>.<message>".
class MessageLog : public engine::Behaviour {
public:
    explicit MessageLog(std::vector<std::string>& log) : log_(&log) {}

protected:
    // Ties each message name to its handler; a message without an entry here is not logged.
    void Awake() override {
        Answers("OnClick", &MessageLog::OnClick);
        Answers("OnPress", &MessageLog::OnPress);
        Answers("OnHover", &MessageLog::OnHover);
        Answers("OnSelect", &MessageLog::OnSelect);
        Answers("OnDrag", &MessageLog::OnDrag);
    }

private:
    void Note(const std::string& what) { log_->push_back(gameObject().Name() + "." + what); }
    void OnClick() { Note("OnClick"); }
    void OnPress(bool down) { Note(down ? "OnPress(true)" : "OnPress(false)"); }
    void OnHover(bool over) { Note(over ? "OnHover(true)" : "OnHover(false)"); }
    void OnSelect(bool selected) { Note(selected ? "OnSelect(true)" : "OnSelect(false)"); }
    void OnDrag(Vec2 delta) {
        // The casts drop fractions towards zero, so a drag of 30 by 10 reads "OnDrag(30,10)"
        // without decimals.
        Note("OnDrag(" + std::to_string(static_cast<int>(delta.x)) + "," +
             std::to_string(static_cast<int>(delta.y)) + ")");
    }
    // Not owned: the list belongs to the test and must outlive the last message.
    std::vector<std::string>* log_;
};

class UiTest : public ::testing::Test {
protected:
    UiTest() : root(engine::ui::UIRoot::Create()), rootObject(root.gameObject()) {}

    engine::render::DrawList Frame() {
        engine::render::DrawList list;
        engine::ui::FillDrawList(list);
        return list;
    }
    std::vector<engine::render::Quad> Quads() {
        std::vector<engine::render::Quad> quads;
        for (const auto& command : Frame().commands) {
            // Skips other kinds of command, such as text, and keeps the quads in the order of the
            // list.
            if (const auto* quad = std::get_if<engine::render::Quad>(&command)) {
                quads.push_back(*quad);
            }
        }
        return quads;
    }
    // Gives sprite names in drawing order, so a name further back in the list is drawn later.
    std::vector<std::string> SpriteOrder() {
        std::vector<std::string> names;
        for (const auto& quad : Quads()) names.push_back(quad.sprite);
        return names;
    }
    // The window point of a world point under the root's camera.
    static Vec2 Window(float x, float y) { return {640 + x, 360 - y}; }

    // Members are set up in this order: the world has to exist before the root is created, and
    // rootObject is taken from the root.
    engine::HeadlessWorld world;
    engine::ui::UIRoot& root;
    GameObject& rootObject;
};

}  // namespace ui_testing
