#pragma once
// A tap at a button's place on the screen, as a player's pointer makes it: the button must be
// shown and nothing may cover it.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/loop/HeadlessWorld.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Transform.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIInput.h"

namespace zentorra::testing {

// `holder` is a built button's holder (the object with its "Background"); `name` names it in
// failures.
inline void TapButton(engine::HeadlessWorld& world, engine::GameObject* holder,
                      const std::string& name) {
    world.StepFrames(1);
    ASSERT_NE(holder, nullptr) << name;
    ASSERT_TRUE(holder->ActiveInHierarchy()) << name << " is hidden";
    engine::GameObject* button = holder->FindChild("Background");
    ASSERT_NE(button, nullptr) << name;
    const auto* camera = engine::ui::UICamera::ForObject(*button);
    ASSERT_NE(camera, nullptr);
    const auto at = camera->WorldToScreenPoint(engine::ui::Transform::PositionOf(*button));
    const engine::ui::Vec2 window{at.x, static_cast<float>(engine::ui::Screen::height()) - at.y};
    ASSERT_EQ(engine::ui::UIInput::Raycast(window), button) << name << " is covered";
    engine::ui::UIInput::Tap(window);
    world.StepFrames(1);
}

}  // namespace zentorra::testing
