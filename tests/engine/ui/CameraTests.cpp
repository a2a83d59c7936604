/*
 * Checks how UI cameras map between world and screen, limit drawing and touches to their
 * rectangle, and order what they draw, along with the root scale, transform change flags and a
 * click action. The tests build on the UiTest fixture, whose root brings its own camera, and work
 * on a 1280 x 720 screen unless they resize it. Results are read from the drawn quads, from
 * raycasts or from the components themselves.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UIButtonActivate.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UIViewport.h"

namespace {

using engine::GameObject;
using engine::ui::Transform;
using engine::ui::UICamera;
using engine::ui::Vec3;
using ui_testing::AddButtonSprite;
using ui_testing::Child;
using ui_testing::UiTest;

using CameraTest = UiTest;

// Dereferences the search result without a check, so the root passed in must have a camera on
// itself or below it.
UICamera& RootCamera(GameObject& root) {
    return *root.GetComponentInChildren<UICamera>();
}

TEST_F(CameraTest, WorldAndScreenPointsRoundTrip) {
    UICamera& camera = RootCamera(rootObject);
    // The root scales 720 units into the camera's 2: one unit per pixel; screen y is up.
    const Vec3 screen = camera.WorldToScreenPoint({100.0F / 360, -50.0F / 360, 0});
    EXPECT_NEAR(screen.x, 740, 1e-3F);
    EXPECT_NEAR(screen.y, 310, 1e-3F);
    const Vec3 back = camera.ScreenToWorldPoint(screen);
    EXPECT_NEAR(back.x, 100.0F / 360, 1e-5F);
    EXPECT_NEAR(back.y, -50.0F / 360, 1e-5F);
}

TEST_F(CameraTest, ViewportLimitsDrawingAndTouches) {
    UICamera& camera = RootCamera(rootObject);
    camera.SetRect({0.5F, 0, 0.5F, 1});  // the right half of the screen
    auto& sprite = AddButtonSprite(rootObject, "Item", {}, {100, 100});
    const auto quads = Quads();
    ASSERT_EQ(quads.size(), 1U);
    ASSERT_TRUE(quads[0].clip.has_value());
    // Half of 1280 pixels: the clip starts at 640 and is 640 wide, which puts its centre at 640 +
    // 320 = 960, the point where the raycast must also find the sprite.
    EXPECT_FLOAT_EQ(quads[0].clip->x, 640);
    EXPECT_FLOAT_EQ(quads[0].clip->width, 640);
    // The origin is now at the centre of the right half.
    EXPECT_NEAR((quads[0].corners[0].x + quads[0].corners[1].x) / 2, 960, 1e-3F);
    EXPECT_EQ(engine::ui::UIInput::Raycast({960, 360}), &sprite.gameObject());
}

TEST_F(CameraTest, TwoRootsWithTheirOwnCamerasDrawOnceEachInCameraOrder) {
    auto& second = engine::ui::UIRoot::Create("Overlay");
    RootCamera(second.gameObject()).SetDepth(5);
    ui_testing::AddSprite(second.gameObject(), "Top", {}, {10, 10});
    // The widget depth of 100 must not lift this sprite over the other root's: camera depth
    // decides first. As the match is on the whole list, a sprite drawn by both cameras would fail
    // it too.
    ui_testing::AddSprite(rootObject, "Bottom", {}, {10, 10}, 100);
    EXPECT_THAT(SpriteOrder(), testing::ElementsAre("Bottom", "Top"));
}

TEST_F(CameraTest, ViewportBehaviourFitsItsCameraBetweenMarkers) {
    GameObject& topLeft = Child(rootObject, "TL", {-320, 180, 0});
    GameObject& bottomRight = Child(rootObject, "BR", {320, -180, 0});
    GameObject& object = GameObject::Create("Inset");
    auto& camera = object.AddComponent<UICamera>();
    auto& viewport = object.AddComponent<engine::ui::UIViewport>();
    viewport.sourceCamera = &RootCamera(rootObject);
    viewport.topLeft = &topLeft;
    viewport.bottomRight = &bottomRight;
    viewport.fullSize = 2;
    viewport.Apply();
    // The markers lie at 640 - 320 = 320 and 640 + 320 = 960 pixels across, so x is 320 / 1280 =
    // 0.25 and the width 640 / 1280 = 0.5. Vertically they span 180 to 540 of 720, which gives the
    // same fractions.
    EXPECT_NEAR(camera.rect().x, 0.25F, 1e-5F);
    EXPECT_NEAR(camera.rect().y, 0.25F, 1e-5F);
    EXPECT_NEAR(camera.rect().width, 0.5F, 1e-5F);
    EXPECT_NEAR(camera.rect().height, 0.5F, 1e-5F);
    EXPECT_NEAR(camera.orthographicSize(), 4, 1e-4F);
}

TEST_F(CameraTest, MainCameraIsTheTaggedOne) {
    // Having a camera in the scene is not enough: main() stays null until one carries the tag.
    EXPECT_EQ(UICamera::main(), nullptr);
    RootCamera(rootObject).gameObject().SetTag("MainCamera");
    EXPECT_EQ(UICamera::main(), &RootCamera(rootObject));
}

TEST_F(CameraTest, RootScaleFollowsTheScreenAndTellsItsListeners) {
    int changes = 0;
    root.onScaleChanged().Add([&changes] { ++changes; });
    engine::ui::Screen::SetSize(1920, 1080);
    // The root picks up the new screen size during a frame, so the step has to come before the
    // checks.
    world.StepFrames(1);
    EXPECT_EQ(root.activeHeight(), 1080);
    EXPECT_FLOAT_EQ(Transform::Of(rootObject).localScale().y, 2.0F / 1080);
    EXPECT_EQ(changes, 1);
    engine::ui::Screen::SetSize(400, 200);  // below the minimum height
    world.StepFrames(1);
    // The height stops at the minimum of 320 rather than following the screen down to 200.
    EXPECT_EQ(root.activeHeight(), 320);
}

TEST_F(CameraTest, TransformChangesShowThroughTheHierarchy) {
    GameObject& parent = Child(rootObject, "Parent", {10, 0, 0});
    GameObject& child = Child(parent, "Child", {5, 0, 0});
    Transform& transform = Transform::Of(child);
    // The flag stays set until someone clears it, so it is cleared before each change under test.
    // Moving the parent has to set it on the child, although the child's own local position stays
    // at 5.
    transform.SetHasChanged(false);
    EXPECT_FALSE(transform.hasChanged());
    Transform::Of(parent).SetLocalPosition({20, 0, 0});
    EXPECT_TRUE(transform.hasChanged());
    transform.SetHasChanged(false);
    EXPECT_FALSE(transform.hasChanged());
    transform.SetPosition(Transform::Of(parent).position());
    // Taking the parent's world position means no offset from the parent, so the local x goes from
    // 5 to 0.
    EXPECT_NEAR(transform.localPosition().x, 0, 1e-4F);
}

TEST_F(CameraTest, ActivateOnClickSwitchesItsTarget) {
    auto& sprite = AddButtonSprite(rootObject, "Open", {}, {100, 100});
    GameObject& window = Child(rootObject, "Window");
    // The window was switched off before the tap, so being active here can come only from the
    // click.
    window.SetActive(false);
    auto& activate = sprite.gameObject().AddComponent<engine::ui::UIButtonActivate>();
    activate.target = &window;
    engine::ui::UIInput::Tap(Window(0, 0));
    EXPECT_TRUE(window.ActiveSelf());
}

}  // namespace
