/*
 * Checks which point an anchor works out on a screen, a panel or an object, and how stepped frames
 * then place the element there. The fixture holds a headless world with a UI root and its camera,
 * and its helpers put anchors and boxes under that root. Some tests ask for the point directly,
 * without a frame; others step frames and read the transform. The last test follows children that
 * are handed to another parent with authored local positions.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/loop/HeadlessWorld.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Transform.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "ui/anchor/UIAnchor.h"
#include "ui/anchor/WorldAnchors.h"

namespace zentorra {
namespace {

using engine::GameObject;
using engine::ui::Transform;
using engine::ui::Vec2;
using engine::ui::Vec3;

class Anchoring : public ::testing::Test {
protected:
    Anchoring() {
        // The echo setting outlives the test, so the destructor turns it back on.
        engine::log::SetEcho(false);
        root = &engine::ui::UIRoot::Create();
        camera = root->gameObject().GetComponentInChildren<engine::ui::UICamera>();
    }
    ~Anchoring() override { engine::log::SetEcho(true); }

    UIAnchor& Anchor(const std::string& name = "Anchored") {
        GameObject& object = GameObject::Create(name);
        object.SetParent(&root->gameObject());
        return object.AddComponent<UIAnchor>();
    }
    // The size is applied as the local scale, and the anchor cases take the extent of the box from
    // it.
    GameObject& Box(Vec3 position, Vec3 size) {
        GameObject& box = GameObject::Create("Box");
        box.SetParent(&root->gameObject());
        Transform::Of(box).SetLocalPosition(position);
        Transform::Of(box).SetLocalScale(size);
        return box;
    }

    // A member, so it exists before the constructor body creates the UI root in it and is
    // destroyed only after the destructor body has run.
    engine::HeadlessWorld world;
    engine::ui::UIRoot* root = nullptr;
    engine::ui::UICamera* camera = nullptr;
};

TEST_F(Anchoring, AnchorPointsOfThePartsCases) {
    auto& panelObject = GameObject::Create("Clip");
    panelObject.SetParent(&root->gameObject());
    auto& clip = panelObject.AddComponent<engine::ui::UIPanel>();
    clip.SetClipping(engine::ui::Clipping::SoftClip);
    // Centre 0, 0 and size 400 by 300, so the bottom left corner lies at -200, -150.
    clip.SetClipRange({0, 0, 400, 300});
    GameObject& box = Box({0, 0, 0}, {400, 300, 1});

    struct Case {
        std::string name;
        UIAnchor::Side side;
        // Selects the container; with both false the anchor uses the box. No case sets both.
        bool screen, panel;
        Vec2 relativeOffset, pixelOffset;
        bool pixelPerfect;
        Vec2 expected;
    };
    // The box hangs down and to the right from its position: x runs from 0 to 400 and y from 0 to
    // -300. Left with a relative offset of 0.5 thus gives x = 0 + 0.5 * 400 = 200 and y = -150. In
    // the clipped panel the pixel offset counts twice, giving -180, -110. With pixelPerfect, 640.5
    // and 2.5 come out as 640 and 2.
    const std::vector<Case> cases = {
        {"screen top right", UIAnchor::Side::TopRight, true, false, {}, {}, false, {1280, 720}},
        {"screen centre", UIAnchor::Side::Center, true, false, {}, {}, false, {640, 360}},
        {"screen bottom, rounded",
         UIAnchor::Side::Bottom,
         true,
         false,
         {},
         {0.5F, 2.5F},
         true,
         {640, 2}},
        {"clipped panel, offset twice",
         UIAnchor::Side::BottomLeft,
         false,
         true,
         {},
         {10, 20},
         false,
         {-200 + 10 + 10, -150 + 20 + 20}},
        {"object, relative half",
         UIAnchor::Side::Left,
         false,
         false,
         {0.5F, 0},
         {},
         false,
         {200, -150}},
        {"object top right", UIAnchor::Side::TopRight, false, false, {}, {}, false, {400, 0}},
    };
    for (const Case& c : cases) {
        auto& anchor = Anchor(c.name);
        anchor.side = c.side;
        anchor.relativeOffset = c.relativeOffset;
        anchor.pixelOffset = c.pixelOffset;
        anchor.pixelPerfect = c.pixelPerfect;
        if (c.screen) anchor.uiCamera = camera;
        if (c.panel) anchor.panelContainer = &clip;
        if (!c.screen && !c.panel) anchor.transformObject = &box;
        const auto point = anchor.ComputeAnchorPoint();
        // Stops the test here, as the optional point is dereferenced next.
        ASSERT_TRUE(point) << c.name;
        EXPECT_EQ(point->screenMode, c.screen) << c.name;
        EXPECT_FLOAT_EQ(point->point.x, c.expected.x) << c.name;
        EXPECT_FLOAT_EQ(point->point.y, c.expected.y) << c.name;
    }
}

TEST_F(Anchoring, CornerAnchorsPlaceTheElementAtTheScreenCorner) {
    auto& anchor = Anchor();
    anchor.side = UIAnchor::Side::TopRight;
    world.StepFrames(2);
    const Vec3 screen = camera->WorldToScreenPoint(Transform::Of(anchor.gameObject()).position());
    EXPECT_NEAR(screen.x, 1280, 0.01);
    EXPECT_NEAR(screen.y, 720, 0.01);
    // Swaps width and height while the anchor is live; a single frame must be enough for it to
    // follow.
    engine::ui::Screen::SetSize(720, 1280);
    world.StepFrames(1);
    const Vec3 turned = camera->WorldToScreenPoint(Transform::Of(anchor.gameObject()).position());
    EXPECT_NEAR(turned.x, 720, 0.01);
    EXPECT_NEAR(turned.y, 1280, 0.01);
}

TEST_F(Anchoring, AnEmptyScreenLeavesUnclippedAnchorsWhereTheyAre) {
    auto& panelObject = GameObject::Create("Full");
    panelObject.SetParent(&root->gameObject());
    auto& anchor = Anchor();
    anchor.panelContainer = &panelObject.AddComponent<engine::ui::UIPanel>();
    anchor.side = UIAnchor::Side::TopLeft;
    Transform::Of(anchor.gameObject()).SetLocalPosition({7, 8, 0});
    engine::ui::Screen::SetSize(0, 0);
    // An unclipped panel has no range of its own to anchor to, so an empty screen yields no point
    // and the element keeps its position.
    EXPECT_FALSE(anchor.ComputeAnchorPoint());
    world.StepFrames(2);
    EXPECT_EQ(Transform::Of(anchor.gameObject()).localPosition(), (Vec3{7, 8, 0}));
}

TEST_F(Anchoring, LimitsClampAndLockedDepthIsKept) {
    // Lies at x = 2500, beyond the limit of 1920 that applies without further settings, so the
    // clamp shows in x while y = 0 passes unchanged.
    GameObject& box = Box({2500, 0, 0}, {0, 0, 1});
    auto& anchor = Anchor();
    anchor.transformObject = &box;
    anchor.side = UIAnchor::Side::BottomLeft;
    anchor.limits.enabled = true;
    Transform::Of(anchor.gameObject()).SetLocalPosition({0, 0, 5});
    int calls = 0;
    anchor.onAnchor.Add([&calls] { ++calls; });
    world.StepFrames(2);
    EXPECT_EQ(Transform::Of(anchor.gameObject()).localPosition(), (Vec3{1920, 0, 5}));
    // A lower bound, since the callback may run in more than one of the frames.
    EXPECT_GE(calls, 1);

    anchor.lockZ = true;  // switched on at run time: captured at the next anchoring
    world.StepFrames(1);
    EXPECT_FLOAT_EQ(anchor.lockedZPosition, 5);
    // Pushes the element off the locked depth; the direct call below must bring z back from 9 to 5
    // without a frame.
    Transform::Of(anchor.gameObject()).SetLocalPosition({0, 0, 9});
    anchor.Anchor();
    EXPECT_FLOAT_EQ(Transform::Of(anchor.gameObject()).localPosition().z, 5);
}

TEST_F(Anchoring, MovedChildrenKeepTheirOwnEntriesAndThePreservedParts) {
    GameObject& holder = GameObject::Create("Holder");
    GameObject& target = GameObject::Create("Elsewhere");
    std::vector<GameObject*> kids;
    for (int i = 0; i < 3; ++i) {
        GameObject& kid = GameObject::Create("Kid" + std::to_string(i));
        kid.SetParent(&holder);
        // Each coordinate differs from child to child, so a mix-up of children or axes would show
        // in the results.
        Transform::Of(kid).SetLocalPosition({float(i), float(10 + i), float(20 + i)});
        kids.push_back(&kid);
    }
    auto& mover = holder.AddComponent<OnAwakeMoveChildrenToElsewhere>();
    mover.elsewhereParent = &target;
    mover.preservePosY = true;
    // Authored for the first child only: it must not move to another child.
    mover.childTransforms.resize(1);
    mover.childTransforms[0].Position = {100, 100, 100};
    world.StepFrames(2);
    // Guards against reading positions that mean nothing unless the children have moved.
    ASSERT_EQ(target.ChildCount(), 3U);
    // x and z come from the authored entry and y = 10 is preserved. The other two children have no
    // entry, so their x and z become 0 while they keep 11 and 12.
    EXPECT_EQ(Transform::Of(*kids[0]).localPosition(), (Vec3{100, 10, 100}));
    EXPECT_EQ(Transform::Of(*kids[1]).localPosition(), (Vec3{0, 11, 0}));
    EXPECT_EQ(Transform::Of(*kids[2]).localPosition(), (Vec3{0, 12, 0}));
}

}  // namespace
}  // namespace zentorra
