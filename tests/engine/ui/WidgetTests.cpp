/*
 * Builds small widget trees under the fixture's root object, feeds them pointer events or stepped
 * frames, and checks the positions, sizes and callbacks that result. Callbacks append to local
 * vectors, so both the number and the order of notifications can be compared. Layout code is run
 * either directly, through a call such as Reposition, or by stepping the world, which is how the
 * frame-driven behaviour is reached. Expected positions are mostly written as sums, such as
 * padding plus half a width, so that a failing number can be traced to its parts.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/core/Templates.h"
#include "engine/ui/ObjectPool.h"
#include "engine/ui/UICheckbox.h"
#include "engine/ui/UIChildren.h"
#include "engine/ui/UIDraggablePanel.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPopupList.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UIStretch.h"
#include "engine/ui/UITable.h"

namespace {

using engine::GameObject;
using engine::ui::Transform;
using engine::ui::UICheckbox;
using engine::ui::UIInput;
using engine::ui::Vec2;
using engine::ui::Vec3;
using testing::ElementsAre;
using ui_testing::AddButtonSprite;
using ui_testing::AddSprite;
using ui_testing::Child;
using ui_testing::UiTest;

using WidgetTest = UiTest;

// The position is relative to the parent, so the expected numbers do not depend on where the
// holder itself stands.
Vec3 PositionOf(GameObject& object) {
    return Transform::Of(object).localPosition();
}

// The tabs stand 200 apart and are 100 wide, so a tap at x 0 hits Tab0 and a tap at x 400 hits
// Tab2.
TEST_F(WidgetTest, RadioGroupKeepsOneChecked) {
    std::vector<UICheckbox*> tabs;
    std::vector<std::string> changes;
    for (int i = 0; i < 3; ++i) {
        auto& sprite =
            AddButtonSprite(rootObject, "Tab" + std::to_string(i), {i * 200.0F, 0, 0}, {100, 100});
        auto& check = AddSprite(sprite.gameObject(), "Mark", {}, {0.5F, 0.5F});
        auto& box = sprite.gameObject().AddComponent<UICheckbox>();
        box.group = 7;
        box.checkSprite = &check;
        // The index is captured by value because the loop variable is gone when the taps run the
        // callback; the list is captured by reference and outlives them.
        box.onStateChange.Add(
            [&changes, i](bool on) { changes.push_back(std::to_string(i) + (on ? "+" : "-")); });
        tabs.push_back(&box);
    }
    UIInput::Tap(Window(0, 0));
    UIInput::Tap(Window(400, 0));
    EXPECT_THAT(changes, ElementsAre("0+", "0-", "2+"));  // the old one goes first
    UIInput::Tap(Window(400, 0));                         // a radio member does not uncheck itself
    EXPECT_TRUE(tabs[2]->isChecked());
    EXPECT_FALSE(tabs[0]->isChecked());
    // No frame is stepped after the taps, so the mark must follow the state at once.
    EXPECT_FLOAT_EQ(tabs[0]->checkSprite->alpha(), 0);
    EXPECT_FLOAT_EQ(tabs[2]->checkSprite->alpha(), 1);
}

// The back sprite is 200 wide and centred 100 right of the bar, so the track runs from the bar's
// own x to 200 beyond it, which is -100 to 100 under the root.
TEST_F(WidgetTest, SliderShowsItsValueAndFollowsThePointer) {
    GameObject& bar = Child(rootObject, "Bar", {-100, 0, 0});
    AddSprite(bar, "Back", {100, 0, 0}, {200, 20});
    engine::ui::AddWidgetCollider(bar);
    auto& front = AddSprite(bar, "Front", {0, 0, 0}, {200, 20});
    // A left pivot keeps the bar's start fixed, so a change of width shows as growth to the right.
    front.SetPivot(engine::ui::Pivot::Left);
    auto& slider = bar.AddComponent<engine::ui::UISlider>();
    slider.foreground = &front.gameObject();
    slider.fullSize = {200, 20};
    std::vector<float> heard;
    slider.onValueChange.Add([&heard](float v) { heard.push_back(v); });
    slider.SetValue(0.25F);
    // The sprite's width is read from its local scale: 0.25 of the full 200 is 50.
    EXPECT_FLOAT_EQ(Transform::Of(front.gameObject()).localScale().x, 50);

    // The offsets 150 and 180 along the 200 wide track give 0.75 and 0.9.
    UIInput::PointerDown(Window(-100 + 150, 0));
    EXPECT_NEAR(slider.value(), 0.75F, 1e-4F);
    UIInput::PointerMove(Window(-100 + 180, 0));
    UIInput::PointerUp(Window(-100 + 180, 0));
    EXPECT_NEAR(slider.value(), 0.9F, 1e-4F);
    // Three steps leave the stops 0, 0.5 and 1, and 0.3 is nearer to 0.5 than to 0.
    slider.numberOfSteps = 3;
    slider.SetValue(0.3F);
    EXPECT_FLOAT_EQ(slider.value(), 0.5F);
    // One notification each for 0.25, 0.75, 0.9 and the snapped 0.5. The release at the last
    // move's point adds none, nor does setting the number of steps.
    EXPECT_EQ(heard.size(), 4U);
}

// One layout and the local x and y expected for the five items, in child order. A maxPerLine of 0
// puts no limit on the line.
struct GridCase {
    engine::ui::UIGrid::Arrangement arrangement;
    int maxPerLine;
    std::vector<std::pair<float, float>> positions;
};

class GridTest : public UiTest, public testing::WithParamInterface<GridCase> {};

TEST_P(GridTest, ChildrenTakeTheirCells) {
    GameObject& holder = Child(rootObject, "Grid");
    for (int i = 0; i < 5; ++i) Child(holder, "Item" + std::to_string(i));
    Child(holder, "Hidden").SetActive(false);
    auto& grid = holder.AddComponent<engine::ui::UIGrid>();
    grid.arrangement = GetParam().arrangement;
    grid.maxPerLine = GetParam().maxPerLine;
    grid.cellWidth = 100;
    grid.cellHeight = 50;
    grid.Reposition();
    std::vector<std::pair<float, float>> positions;
    for (int i = 0; i < 5; ++i) {
        const Vec3 p = PositionOf(*holder.Child(static_cast<std::size_t>(i)));
        // The pairs are compared exactly, which works because the cells are whole multiples of 100
        // and 50 and floats hold these without error.
        positions.emplace_back(p.x, p.y);
    }
    EXPECT_EQ(positions, GetParam().positions);
}

// Rows go downwards, so y falls. With two per line, item 3 of the horizontal case is column 1 of
// row 1, at (100, -50). The vertical case fills columns first, so item 4 opens column 2 at (200,
// 0).
INSTANTIATE_TEST_SUITE_P(
    Layouts, GridTest,
    testing::Values(GridCase{engine::ui::UIGrid::Arrangement::Horizontal,
                             0,
                             {{0, 0}, {100, 0}, {200, 0}, {300, 0}, {400, 0}}},
                    GridCase{engine::ui::UIGrid::Arrangement::Horizontal,
                             2,
                             {{0, 0}, {100, 0}, {0, -50}, {100, -50}, {0, -100}}},
                    GridCase{engine::ui::UIGrid::Arrangement::Vertical,
                             2,
                             {{0, 0}, {0, -50}, {100, 0}, {100, -50}, {200, 0}}}));

// The first frame lays the grid out unasked. The cell width is left at its default, so B in the
// second cell shows that default, 200.
TEST_F(WidgetTest, GridRepositionsOnTheFrameAfterItIsAsked) {
    GameObject& holder = Child(rootObject, "Grid");
    GameObject& a = Child(holder, "A");
    GameObject& b = Child(holder, "B");
    auto& grid = holder.AddComponent<engine::ui::UIGrid>();
    world.StepFrames(1);
    EXPECT_FLOAT_EQ(PositionOf(b).x, 200);
    a.SetActive(false);
    // The flag is a request that the next frame carries out and clears. The inactive A takes no
    // cell, so B moves up to x 0.
    grid.repositionNow = true;
    world.StepFrames(1);
    EXPECT_FLOAT_EQ(PositionOf(b).x, 0);
    EXPECT_FALSE(grid.repositionNow);
}

TEST_F(WidgetTest, TablePlacesChildrenByTheirBounds) {
    GameObject& holder = Child(rootObject, "Table");
    GameObject& wide = Child(holder, "Wide");
    AddSprite(wide, "W", {}, {100, 40});
    GameObject& tall = Child(holder, "Tall");
    AddSprite(tall, "T", {}, {20, 80});
    GameObject& third = Child(holder, "Third");
    AddSprite(third, "3", {}, {10, 10});
    auto& table = holder.AddComponent<engine::ui::UITable>();
    table.columns = 2;
    table.padding = {5, 5};
    table.Reposition();
    // Centre-pivot sprites: a child's top-left corner goes to its cell's padded corner.
    EXPECT_FLOAT_EQ(PositionOf(wide).x, 5 + 50);
    EXPECT_FLOAT_EQ(PositionOf(wide).y, -5 - 20);
    // The first column is as wide as its widest child plus padding on both sides, 100 + 5 + 5 =
    // 110, and Tall's centre lies 5 + 10 further.
    EXPECT_FLOAT_EQ(PositionOf(tall).x, 110 + 5 + 10);
    EXPECT_FLOAT_EQ(PositionOf(tall).y, -5 - 40);
    EXPECT_FLOAT_EQ(PositionOf(third).x, 5 + 5);
    // The first row is as high as Tall with its padding, 80 + 10 = 90, though Third stands below
    // the lower Wide.
    EXPECT_FLOAT_EQ(PositionOf(third).y, -90 - 5 - 5);
}

// A 300 wide clip centred on the view spans -150 to 150. The six items have centres from -100 to
// 400 in the view, so the content spans -150 to 450 and starts flush with the clip's left edge.
class ScrollTest : public UiTest {
protected:
    ScrollTest() : view(Child(rootObject, "View")) {
        auto& panel = view.AddComponent<engine::ui::UIPanel>();
        panel.SetClipping(engine::ui::Clipping::AlphaClip);
        panel.SetClipRange({0, 0, 300, 100});
        scroll = &view.AddComponent<engine::ui::UIDraggablePanel>();
        grid = &Child(view, "Grid", {-100, 0, 0});
        for (int i = 0; i < 6; ++i) {
            auto& item = AddButtonSprite(*grid, "Item" + std::to_string(i),
                                         {static_cast<float>(i) * 100, 0, 0}, {100, 100});
            // The items pass their drags on to the panel: a press at the window point (0, 0) lands
            // on Item1, whose centre is at -100 + 100.
            item.gameObject().AddComponent<engine::ui::UIDragPanelContents>();
        }
    }
    float ViewX() { return PositionOf(view).x; }

    GameObject& view;
    engine::ui::UIDraggablePanel* scroll = nullptr;
    GameObject* grid = nullptr;
};

TEST_F(ScrollTest, DraggingMovesTheContentUnderAStillClip) {
    UIInput::PointerDown(Window(0, 0));
    UIInput::PointerMove(Window(-20, 0));
    UIInput::PointerMove(Window(-120, 30));  // sideways only
    EXPECT_FLOAT_EQ(ViewX(), -120);
    EXPECT_FLOAT_EQ(PositionOf(view).y, 0);
    // The clip offset is equal and opposite to the view's movement, which keeps the clipped area
    // still on screen.
    EXPECT_FLOAT_EQ(view.GetComponent<engine::ui::UIPanel>()->clipOffset().x, 120);
    UIInput::PointerUp(Window(-120, 30));
    EXPECT_FALSE(scroll->isDragging());
}

TEST_F(ScrollTest, AfterAReleaseItGlidesThenSpringsBackInside) {
    UIInput::PointerDown(Window(0, 0));
    UIInput::PointerMove(Window(200, 0));  // pulled right, past the content's start
    UIInput::PointerUp(Window(200, 0));
    const float released = ViewX();
    // The frames give the glide and the spring time to settle; the position saved before them
    // proves that the drag had moved the view.
    world.StepFrames(120);
    EXPECT_GT(released, 0);
    // The content's left edge (-150 from the clip) back at the clip's left edge.
    EXPECT_NEAR(ViewX(), 0, 0.05F);
}

TEST_F(ScrollTest, ResetPositionAndCentreOnAChild) {
    scroll->MoveRelative({-170, 0, 0});
    scroll->ResetPosition();
    EXPECT_NEAR(ViewX(), 0, 1e-3F);

    auto& center = grid->AddComponent<engine::ui::UICenterOnChild>();
    world.StepFrames(60);  // it starts by centring the nearest child
    EXPECT_EQ(center.centeredObject(), grid->Child(1));
    bool finished = false;
    // The callback is added after the first centring has had its 60 frames, so the flag is about
    // the CenterOn call below.
    center.onFinished.Add([&finished] { finished = true; });
    center.CenterOn(*grid->Child(4));
    world.StepFrames(120);
    EXPECT_TRUE(finished);
    EXPECT_EQ(center.centeredObject(), grid->Child(4));
    EXPECT_NEAR(ViewX(), -300, 0.05F);  // item 4 (at 300 in the view) at the clip's centre
}

TEST_F(WidgetTest, PopupListOpensSelectsAndCloses) {
    auto& face = AddButtonSprite(rootObject, "Language", {}, {200, 40});
    GameObject& caption = Child(face.gameObject(), "Caption");
    auto& label = caption.AddComponent<engine::ui::UILabel>();
    auto& popup = face.gameObject().AddComponent<engine::ui::UIPopupList>();
    popup.items = {"English", "Deutsch", "Español"};
    popup.textLabel = &label;
    // The gradient options are set on the list before it opens, and the labels built for its items
    // must carry them.
    popup.canGradient = engine::ui::E_Check::Yes;
    popup.dir = engine::ui::E_Direction::Horizontal;
    std::vector<std::string> heard;
    popup.onSelectionChange.Add([&heard](const std::string& s) { heard.push_back(s); });

    UIInput::Tap(Window(0, 0));
    ASSERT_TRUE(popup.isOpen());
    const auto labels = popup.ItemLabels();
    ASSERT_EQ(labels.size(), 3U);
    EXPECT_EQ(labels[0]->BeGradient(), engine::ui::E_Check::Yes);
    EXPECT_EQ(labels[0]->GradientDir(), engine::ui::E_Direction::Horizontal);

    // The second item: 20 pixels tall rows from the popup's bottom edge (y -20), after padding.
    UIInput::Tap(Window(10, -20 - 4 - 30));
    // The rows span y -24 to -44 and -44 to -64, so the tap at -54 hits the middle of the second.
    EXPECT_FALSE(popup.isOpen());
    EXPECT_THAT(heard, ElementsAre("Deutsch"));
    EXPECT_EQ(label.text(), "Deutsch");

    UIInput::Tap(Window(0, 0));
    ASSERT_TRUE(popup.isOpen());
    UIInput::Tap(Window(500, 300));  // elsewhere
    EXPECT_FALSE(popup.isOpen());
    // Closing by a tap elsewhere selects nothing, so the list of changes has not grown.
    EXPECT_THAT(heard, ElementsAre("Deutsch"));
}

TEST_F(WidgetTest, StretchFillsTheScreenInRootUnits) {
    // The manual height fixes the screen at 1080 units whatever its pixels, and the width follows
    // the window's aspect ratio: 1920 is 1080 * 16 / 9.
    root.SetScalingStyle(engine::ui::UIRoot::Scaling::FixedSize);
    root.SetManualHeight(1080);
    auto& dim = AddSprite(rootObject, "Dim", {}, {1, 1});
    auto& stretch = dim.gameObject().AddComponent<engine::ui::UIStretch>();
    stretch.style = engine::ui::UIStretch::Style::Both;
    stretch.Stretch();
    EXPECT_FLOAT_EQ(dim.localSize().x, 1920);
    EXPECT_FLOAT_EQ(dim.localSize().y, 1080);
}

TEST_F(WidgetTest, AddChildFromATemplateGoesThroughTheUiPool) {
    engine::RegisterTemplate("Prefabs/Row", [](GameObject& row) { Transform::Of(row); });
    rootObject.SetLayer(5);
    GameObject* row = engine::ui::AddTemplateChild(rootObject, "Prefabs/Row");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->Layer(), 5);
    EXPECT_EQ(row->Parent(), &rootObject);
    // The row goes back to the pool, so the next request for the same template must return the
    // very same object, not a new one.
    engine::ObjectPool::DefaultUIPool().Despawn(*row);
    EXPECT_EQ(engine::ui::AddTemplateChild(rootObject, "Prefabs/Row"), row);
}

}  // namespace

namespace {

// Moving an object under another parent keeps where, how turned and how large it shows.
TEST_F(WidgetTest, ReparentingKeepsThePlaceOnScreen) {
    GameObject& from = Child(rootObject, "From", {100, 50, 0});
    Transform::Of(from).SetLocalScale({2, 2, 1});
    Transform::Of(from).SetLocalEulerAngles({0, 0, 90});
    GameObject& to = Child(rootObject, "To", {-40, 10, 0});
    Transform::Of(to).SetLocalScale({0.5F, 0.5F, 1});
    GameObject& moved = Child(from, "Moved", {10, 0, 0});
    Transform& transform = Transform::Of(moved);
    transform.SetLocalScale({3, 4, 1});
    // The world values are read before the move because the local ones are rewritten to preserve
    // them. From doubles the scale, so (3, 4) shows as (6, 8), and under To, which halves, the
    // local scale has to become (12, 16).
    const Vec3 placed = transform.position();
    const Vec3 scale = transform.lossyScale();
    const Vec3 corner = transform.TransformPoint({1, 1, 0});

    ASSERT_TRUE(transform.SetParentKeepingPlace(&to));
    EXPECT_EQ(moved.Parent(), &to);
    EXPECT_NEAR(transform.position().x, placed.x, 1e-3);
    EXPECT_NEAR(transform.position().y, placed.y, 1e-3);
    EXPECT_NEAR(transform.lossyScale().x, scale.x, 1e-4);
    EXPECT_NEAR(transform.lossyScale().y, scale.y, 1e-4);
    // To is not turned, so the 90 degrees that came from the old parent must now be in the
    // object's own angles.
    EXPECT_NEAR(transform.localEulerAngles().z, 90, 1e-4) << "the turn it had from its parent";
    EXPECT_NEAR(transform.TransformPoint({1, 1, 0}).x, corner.x, 1e-3);
    EXPECT_NEAR(transform.TransformPoint({1, 1, 0}).y, corner.y, 1e-3);

    // Under an object without a transform of its own, its ancestors' still count.
    GameObject& bare = GameObject::Create("Bare");
    bare.SetParent(&from);
    ASSERT_TRUE(transform.SetParentKeepingPlace(&bare));
    EXPECT_NEAR(transform.TransformPoint({1, 1, 0}).x, corner.x, 1e-3);
    EXPECT_NEAR(transform.TransformPoint({1, 1, 0}).y, corner.y, 1e-3);

    ASSERT_TRUE(transform.SetParentKeepingPlace(nullptr));
    EXPECT_NEAR(transform.localPosition().x, placed.x, 1e-3) << "at the top, local is world";
    EXPECT_NEAR(transform.localPosition().y, placed.y, 1e-3);
    EXPECT_FALSE(Transform::Of(to).SetParentKeepingPlace(&to)) << "never under itself";
}

}  // namespace
