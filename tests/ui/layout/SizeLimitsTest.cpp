/*
 * Exercises UI helpers that adapt a size, viewport, grid shape or layout to their content and the
 * screen. Tests build objects by hand and fill in fields, then step frames, activate the object or
 * call the component directly. The grid and forced-layout tests also spawn a layouts manager,
 * because the layout type comes from it. Screen size and log echo are static, so they are not tied
 * to one test's world.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/loop/HeadlessWorld.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Transform.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "ui/layout/OrientationLists.h"
#include "ui/layout/SizeLimits.h"

namespace zentorra {
namespace {

using engine::GameObject;
using engine::ui::Transform;
using engine::ui::Vec3;

// The measured size comes from the widget's own scale, and the limit is 200 on both axes. For
// 300x250 the factor is 200 / 300, applied to x and y alike so the shape is kept; for 250x400 it
// is 200 / 400, turning 2 into 1. Sizes up to and including 200 leave the scale alone.
TEST(LimitWidgetSize, ScalesByTheWorstAxisAndKeepsItsDepthScale) {
    struct Case {
        Vec3 widget;
        Vec3 expected;
    };
    const std::vector<Case> cases = {
        {{300, 250, 1}, {2 * 200.0F / 300, 2 * 200.0F / 300, 3}},
        {{250, 400, 1}, {2 * 0.5F, 2 * 0.5F, 3}},
        {{150, 180, 1}, {2, 2, 3}},
        {{200, 200, 1}, {2, 2, 3}},
    };
    for (const Case& c : cases) {
        engine::HeadlessWorld world;
        GameObject& object = GameObject::Create("Limited");
        Transform::Of(object).SetLocalScale({2, 2, 3});
        GameObject& measured = GameObject::Create("Widget");
        measured.SetParent(&object);
        Transform::Of(measured).SetLocalScale(c.widget);
        auto& limit = object.AddComponent<LimitWidgetSize>();
        limit._widget = &measured.AddComponent<engine::ui::UISprite>();
        world.StepFrames(1);
        const Vec3 scale = Transform::Of(object).localScale();
        EXPECT_FLOAT_EQ(scale.x, c.expected.x) << c.widget.x << "x" << c.widget.y;
        EXPECT_FLOAT_EQ(scale.y, c.expected.y);
        EXPECT_FLOAT_EQ(scale.z, 3);
    }
}

TEST(LimitIntLabelTextSize, CountsDigitsOutsideColourTagsWithoutParsingANumber) {
    struct Case {
        std::string text;
        int digits;
    };
    // Counting starts at the first digit other than zero, so 007 has one digit and 0 has none,
    // while the zeros in 1,250 and 50 count. Colour tags in square brackets are skipped.
    const std::vector<Case> cases = {
        {"1,250", 4},
        {"999", 3},
        {"50[ffcc77] B[-]", 2},  // the tag's hex digits are no digits of the amount
        {"[99bbff]12[-]", 2},
        {"007", 1},
        {"0", 0},
        {"", 0},
        {"no digits", 0},
        {std::string(400, '9'), 400},  // far past any integer type
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LimitIntLabelTextSize::DigitCount(c.text), c.digits) << c.text;
    }

    engine::HeadlessWorld world;
    GameObject& object = GameObject::Create("Bet");
    auto& label = object.AddComponent<engine::ui::UILabel>();
    auto& limit = object.AddComponent<LimitIntLabelTextSize>();
    limit.label = &label;
    label.SetText("1,250");
    // Four digits switch to shrinking within a width of 60, three digits undo it. The second call
    // must reset both settings, since the same label is reused as its amount changes.
    limit.checkLabelDigits();
    EXPECT_TRUE(label.shrinkToFit());
    EXPECT_EQ(label.lineWidth(), 60);
    label.SetText("999");
    limit.checkLabelDigits();
    EXPECT_FALSE(label.shrinkToFit());
    EXPECT_EQ(label.lineWidth(), 0);
    EXPECT_FLOAT_EQ(Transform::Of(object).localScale().x, 33.1F);
}

// The corners span 500 of the 1000 units across and 250 of the 500 down, so the viewport is half
// the screen each way. Its left edge is 250 units in, which gives x = 0.25.
TEST(UIViewportByWidth, TheWidthScalesTheViewAndAnEmptyScreenChangesNothing) {
    engine::HeadlessWorld world;
    engine::ui::Screen::SetSize(1000, 500);
    auto& source = world.Spawn<engine::ui::UICamera>("Source");
    source.SetOrthographicSize(250);  // one unit per pixel
    GameObject& topLeft = GameObject::Create("TopLeft");
    Transform::Of(topLeft).SetLocalPosition({-250, 125, 0});
    GameObject& bottomRight = GameObject::Create("BottomRight");
    Transform::Of(bottomRight).SetLocalPosition({250, -125, 0});
    GameObject& object = GameObject::Create("Viewport camera");
    auto& camera = object.AddComponent<engine::ui::UICamera>();
    auto& viewport = object.AddComponent<UIViewportByWidth>();
    viewport.sourceCamera = &source;
    viewport.topLeft = &topLeft;
    viewport.bottomRight = &bottomRight;
    viewport.fullSize = 2;
    world.StepFrames(2);
    EXPECT_FLOAT_EQ(camera.rect().x, 0.25F);
    EXPECT_FLOAT_EQ(camera.rect().width, 0.5F);
    EXPECT_FLOAT_EQ(camera.rect().height, 0.5F);
    EXPECT_FLOAT_EQ(camera.orthographicSize(), 1);  // fullSize x the width
    engine::ui::Screen::SetSize(0, 0);
    world.StepFrames(1);
    EXPECT_FLOAT_EQ(camera.rect().width, 0.5F);
    EXPECT_FLOAT_EQ(camera.orthographicSize(), 1);
}

TEST(GridOrientation, PortraitScrollsVerticallyWithThePortraitShape) {
    engine::log::SetEcho(false);
    engine::HeadlessWorld world;
    engine::ui::Screen::SetSize(720, 1280);
    world.Spawn<UISavedLayoutsManager>("Layouts");
    GameObject& list = GameObject::Create("List");
    auto& grid = list.AddComponent<engine::ui::UIGrid>();
    auto& orientation = list.AddComponent<UIGridOrientation>();
    orientation.grid = &grid;
    orientation.portraitMaxPerLine = 2;
    orientation.widthPortrait = 300;
    orientation.heightPortrait = 320;
    orientation.panelClipPosPortait = {0, 0, 700, 1200};
    world.StepFrames(2);
    EXPECT_EQ(grid.maxPerLine, 2);
    EXPECT_EQ(grid.arrangement, engine::ui::UIGrid::Arrangement::Vertical);
    EXPECT_EQ(grid.cellWidth, 300);
    engine::ui::Screen::SetSize(1280, 720);
    world.StepFrames(1);
    EXPECT_EQ(grid.arrangement, engine::ui::UIGrid::Arrangement::Horizontal);
    // No landscape count is set here, so 3 comes from defaults; it shows that the portrait value 2
    // was replaced.
    EXPECT_EQ(grid.maxPerLine, 3);
    engine::log::SetEcho(true);
}

TEST(ForceLayoutForScene, SameLayoutRaisesNoEventButSetsTheOrientation) {
    engine::log::SetEcho(false);
    engine::HeadlessWorld world;
    auto& manager = world.Spawn<UISavedLayoutsManager>("Layouts");
    // The manager's first check raises an event, so it is let through before the listener is
    // registered and the count starts at 0.
    world.StepFrames(1);
    int events = 0;
    LayoutListener listener;
    listener.Register(manager, [&events] { ++events; });
    GameObject& scene = GameObject::Create("Scene");
    // Inactive while its fields are filled in, because the component acts at the moment it is
    // enabled.
    scene.SetActive(false);
    auto& force = scene.AddComponent<ForceLayoutForScene>();
    force.forceLayout = UISavedLayoutType::Landscape;
    force.forceOrientation = engine::ui::ScreenOrientation::LandscapeRight;
    scene.SetActive(true);
    EXPECT_EQ(events, 0);
    EXPECT_EQ(engine::ui::Screen::orientation(), engine::ui::ScreenOrientation::LandscapeRight);

    GameObject& portraitScene = GameObject::Create("Portrait scene");
    portraitScene.SetActive(false);
    portraitScene.AddComponent<ForceLayoutForScene>().forceLayout = UISavedLayoutType::Portrait;
    // The event arrives during SetActive, with no frame stepped and no change of screen size.
    portraitScene.SetActive(true);
    EXPECT_EQ(events, 1);
    EXPECT_EQ(UISavedLayoutsManager::currentLayoutType(), UISavedLayoutType::Portrait);
    engine::log::SetEcho(true);
}

}  // namespace
}  // namespace zentorra
