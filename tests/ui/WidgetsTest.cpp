// Smooth bars, the centred grid and the scroll helpers.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "app/AppTestSupport.h"
#include "engine/log/Log.h"
#include "engine/loop/Time.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Transform.h"
#include "engine/ui/UIDraggablePanel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UITable.h"
#include "ui/widgets/ListLayout.h"
#include "ui/widgets/SmoothUISlider.h"

namespace zentorra {
namespace {

using engine::GameObject;
using engine::ui::Transform;

// Notes the bar's callbacks with their times.
class BarReceiver : public engine::Behaviour {
public:
    // Kept in order of arrival, so tests can check the sequence of callbacks as well as their
    // times.
    std::vector<std::pair<std::string, double>> heard;

protected:
    // Binds the message names the bar sends to its receiver object; a name spelled differently
    // here would go unheard and look like a missing callback.
    void Awake() override {
        Answers("OnMaxUpReached", &BarReceiver::MaxUp);
        Answers("OnProgressTweenComplete", &BarReceiver::Complete);
    }

private:
    void MaxUp() { heard.emplace_back("OnMaxUpReached", engine::Time::time()); }
    void Complete() { heard.emplace_back("OnProgressTweenComplete", engine::Time::time()); }
};

class Widgets : public testing::AppFixture {
protected:
    // The frame at the end lets the bar get through its start-up before a test sets values. The
    // receiver is a separate object, since the bar is told whom to notify with each call.
    Widgets() {
        engine::log::SetEcho(false);
        auto& object = GameObject::Create("Bar");
        slider = &object.AddComponent<engine::ui::UISlider>();
        bar = &object.AddComponent<SmoothUISlider>();
        receiver = &GameObject::Create("Receiver").AddComponent<BarReceiver>();
        world.StepFrames(1);
    }
    ~Widgets() override { engine::log::SetEcho(true); }
    void Run(double seconds) { world.RunFor(seconds, 0.05); }

    engine::ui::UISlider* slider = nullptr;
    SmoothUISlider* bar = nullptr;
    BarReceiver* receiver = nullptr;
};

TEST_F(Widgets, ABarGoingDownJumpsWithoutCallbacks) {
    bar->SetSlider(0.5F);
    // The second argument is the number of full bars to pass on the way. With none and a lower
    // target, the value is set on the spot; the two seconds run afterwards would reveal a late
    // callback.
    bar->SetSliderValue(0.3F, 0, &receiver->gameObject());
    EXPECT_FLOAT_EQ(slider->value(), 0.3F);
    EXPECT_FALSE(bar->IsRunning());
    Run(2);
    EXPECT_TRUE(receiver->heard.empty());
}

TEST_F(Widgets, ABarGoingUpTakesAtLeastTheShortestTimeThenReports) {
    bar->SetSlider(0.1F);
    const double start = engine::Time::time();
    // A full bar takes 2 s, so a rise of 0.2 would need 0.4 s; the shortest time of 1 s applies
    // instead. That is why the value is still between the two ends after half a second.
    bar->SetSliderValue(0.3F, 0, &receiver->gameObject());
    Run(0.5);
    EXPECT_GT(slider->value(), 0.1F);
    EXPECT_LT(slider->value(), 0.3F);
    Run(0.6);
    ASSERT_EQ(receiver->heard.size(), 1U);
    EXPECT_EQ(receiver->heard[0].first, "OnProgressTweenComplete");
    EXPECT_NEAR(receiver->heard[0].second - start, 1.0, 0.051);
    EXPECT_FLOAT_EQ(slider->value(), 0.3F);
    EXPECT_FLOAT_EQ(bar->previousSliderValue, 0.3F);
}

TEST_F(Widgets, TwoWrapsReportEachFullBarAndStartAgainFromEmpty) {
    bar->SetSlider(0);
    const double start = engine::Time::time();
    // Three legs follow: two up to the full bar, each reported, and one from empty to 0.25. The
    // first leg's time comes from the target, not from where the bar stands, hence 1.5 s. The last
    // would take 0.5 s and is raised to 1 s.
    bar->SetSliderValue(0.25F, 2, &receiver->gameObject());
    Run(5);
    ASSERT_EQ(receiver->heard.size(), 3U);
    EXPECT_EQ(receiver->heard[0].first, "OnMaxUpReached");
    EXPECT_NEAR(receiver->heard[0].second - start, 1.5, 0.051);  // |1 - 0.25| x 2
    EXPECT_EQ(receiver->heard[1].first, "OnMaxUpReached");
    EXPECT_NEAR(receiver->heard[1].second - start, 3.5, 0.051);  // a full bar: 2 s
    EXPECT_EQ(receiver->heard[2].first, "OnProgressTweenComplete");
    EXPECT_NEAR(receiver->heard[2].second - start, 4.5, 0.051);  // at least 1 s
    EXPECT_FLOAT_EQ(slider->value(), 0.25F);
    // Counts the wraps still to come, so it must be back at zero or the next rise would begin with
    // leftover ones.
    EXPECT_EQ(bar->maxUpTimes, 0);
}

TEST_F(Widgets, ABarNeverShowsQuiteEmptyAndAnInactiveBarJumps) {
    bar->SetSlider(0);
    // Zero is raised to 0.01, the smallest value the bar shows.
    EXPECT_FLOAT_EQ(slider->value(), 0.01F);
    bar->gameObject().SetActive(false);
    // An inactive bar cannot animate, so the target is applied at once, even with a wrap asked
    // for.
    bar->SetSliderValue(0.8F, 1, &receiver->gameObject());
    EXPECT_FLOAT_EQ(slider->value(), 0.8F);
}

// The expected places are listed in child order, as x and y. A maxPerLine of 0 puts the children
// on a single line.
struct GridCase {
    int children;
    int maxPerLine;
    std::vector<std::pair<float, float>> places;
};

class CentredGrid : public Widgets, public ::testing::WithParamInterface<GridCase> {};

TEST_P(CentredGrid, PlacesItsChildren) {
    auto& object = GameObject::Create("Grid");
    auto& grid = object.AddComponent<UICenterableGrid>();
    grid.maxPerLine = GetParam().maxPerLine;
    for (int i = 0; i < GetParam().children; ++i) {
        auto& child = GameObject::Create("Cell" + std::to_string(i));
        child.SetParent(&object);
        // The depth of 7 is there to show that the grid changes x and y and leaves z alone.
        Transform::Of(child).SetLocalPosition({0, 0, 7});
    }
    // Before the grid's first frame the call merely raises repositionNow; the children are placed
    // in the step that follows, so reading them earlier would give their old positions.
    grid.Reposition();
    EXPECT_TRUE(grid.repositionNow);  // before its first frame: next frame
    world.StepFrames(1);
    ASSERT_EQ(object.ChildCount(), GetParam().places.size());
    for (std::size_t i = 0; i < GetParam().places.size(); ++i) {
        const auto at = Transform::Of(*object.Child(i)).localPosition();
        EXPECT_FLOAT_EQ(at.x, GetParam().places[i].first) << i;
        EXPECT_FLOAT_EQ(at.y, GetParam().places[i].second) << i;
        EXPECT_FLOAT_EQ(at.z, 7);
    }
}

// Cells are 200 apart. An odd line has its first child at 0 and the others alternate around it; an
// even line starts at 100 and -100, leaving the centre between two cells. With two per line, the
// columns are 0 and -200 and each new row is 200 lower.
INSTANTIATE_TEST_SUITE_P(
    Table, CentredGrid,
    ::testing::Values(GridCase{4, 0, {{100, 0}, {-100, 0}, {300, 0}, {-300, 0}}},
                      GridCase{3, 0, {{0, 0}, {-200, 0}, {200, 0}}}, GridCase{1, 0, {{0, 0}}},
                      GridCase{5, 2, {{0, 0}, {-200, 0}, {0, -200}, {-200, -200}, {0, -400}}}));

struct ScrollCase {
    float from;
    bool right;
    float page;
    float to;  // NaN: no move
};

TEST_F(Widgets, ScrollArrowsSnapTheStripToWholePages) {
    // The strip goes to a page boundary, not a full page from where it stands: with pages of 500,
    // going right from -1234 ends at -1500, a move of 266. From 200 it ends at 0.
    for (const ScrollCase& c :
         {ScrollCase{-1234, true, 500, -1500}, ScrollCase{-1500, false, 500, -1000},
          ScrollCase{-1000, false, 500, -500}, ScrollCase{200, true, 500, 0},
          ScrollCase{-1234, true, 0, std::nanf("")}}) {
        auto& strip = GameObject::Create("Strip");
        strip.AddComponent<engine::ui::UIDraggablePanel>();
        Transform::Of(strip).SetLocalPosition({c.from, 3, 0});
        auto& arrows = GameObject::Create("Arrows").AddComponent<DragPanelScrollArrows>();
        arrows.draggablePanel = strip.GetComponent<engine::ui::UIDraggablePanel>();
        arrows.scrollAmount = c.page;
        if (c.right) {
            arrows.ScrollRight();
        } else {
            arrows.ScrollLeft();
        }
        // The spring is attached when a move begins, so its absence means no move. Each case has
        // its own strip, which rules out a spring left from an earlier one.
        const auto* spring = strip.GetComponent<engine::ui::SpringPanel>();
        if (std::isnan(c.to)) {
            EXPECT_EQ(spring, nullptr) << "a page of 0 moves nothing";
            continue;
        }
        ASSERT_NE(spring, nullptr);
        EXPECT_FLOAT_EQ(spring->target.x, c.to) << c.from;
        // The strip's height of 3 is carried into the target, so scrolling sideways does not shift
        // it vertically.
        EXPECT_FLOAT_EQ(spring->target.y, 3);
        EXPECT_FLOAT_EQ(spring->strength, 64);
    }
}

TEST_F(Widgets, WithoutEndItemsOnlyTheLeftArrowShows) {
    auto& arrows = GameObject::Create("Arrows").AddComponent<DragPanelScrollArrows>();
    // Set to false first, so that finding it true proves the component looked and changed it.
    arrows.showingLeft = false;
    world.StepFrames(3);  // past the first look, 0.01 s after the start
    EXPECT_TRUE(arrows.showingLeft);
    EXPECT_FALSE(arrows.showingRight);
}

TEST_F(Widgets, CentringWithoutADraggableParentWarnsAndStops) {
    auto& centre = GameObject::Create("Centre").AddComponent<UICenterOnTarget>();
    auto& target = GameObject::Create("Target");
    // Captures what is logged from here on. Either wording of the warning is accepted, with or
    // without the ui prefix.
    engine::log::Capture log;
    centre.RecenterOnGameObject(&target);
    EXPECT_TRUE(
        log.Contains(
            "UICenterOnTarget requires ui.UIDraggablePanel on a parent object in order to work") ||
        log.Contains(
            "UICenterOnTarget requires UIDraggablePanel on a parent object in order to work"));
    // The component switches itself off after the warning and keeps no target.
    EXPECT_FALSE(centre.Enabled());
    EXPECT_EQ(centre.centeredObject(), nullptr);
}

TEST_F(Widgets, CentringSpringsTheListToBringTheTargetToTheClipCentre) {
    auto& list = GameObject::Create("List");
    auto& panel = list.AddComponent<engine::ui::UIPanel>();
    panel.SetClipRange({0, 0, 600, 400});
    // The scale says along which axes the list may scroll; with x at 0 the item's sideways offset
    // of 50 is disregarded.
    list.AddComponent<engine::ui::UIDraggablePanel>().scale = {0, 1, 0};
    auto& item = GameObject::Create("Item");
    item.SetParent(&list);
    Transform::Of(item).SetLocalPosition({50, -300, 0});
    auto& centre = item.AddComponent<UICenterOnTarget>();
    centre.halfOffset = false;
    centre.RecenterOnGameObject(&item);
    const auto* spring = list.GetComponent<engine::ui::SpringPanel>();
    ASSERT_NE(spring, nullptr);
    EXPECT_FLOAT_EQ(spring->target.x, 0);  // the list does not scroll sideways
    // The clip's centre is at 0 and the item at -300, so the list has to move up by 300 to bring
    // the item there.
    EXPECT_FLOAT_EQ(spring->target.y, 300);
    EXPECT_EQ(centre.centeredObject(), &item);
}

TEST_F(Widgets, TheDropDownFitsItsBackgroundEvenUnderASquashedRoot) {
    // A root scale of 0 would make the height calculation divide by zero; it is treated as 1, so
    // the result must stay finite.
    for (const float rootScale : {2.0F, 0.0F}) {
        auto& root = GameObject::Create("Root");
        root.AddComponent<engine::ui::UIRoot>();
        auto& list = GameObject::Create("DropDown");
        list.SetParent(&root);
        list.SetActive(false);
        auto& tableObject = GameObject::Create("Table");
        tableObject.SetParent(&list);
        auto& table = tableObject.AddComponent<engine::ui::UITable>();
        // The buttons are created in reverse order of name, so finding B last at the end shows
        // that the list follows names and not creation.
        for (const char* name : {"B", "A"}) {
            auto& button = GameObject::Create(name);
            button.SetParent(&tableObject);
            button.AddComponent<engine::ui::BoxCollider>().SetSize({100, 40, 1});
        }
        auto& outer = GameObject::Create("Outer");
        auto& inner = GameObject::Create("Inner");
        auto& node = GameObject::Create("Node");
        node.SetParent(&list);
        auto& dropDown = list.AddComponent<DropDownButtonList>();
        dropDown.table = &table;
        dropDown.backgroundOuter = &outer;
        dropDown.backgroundInner = &inner;
        dropDown.scaleNode = &node;
        list.SetActive(true);
        world.StepFrames(2);
        // The root is rescaled between two openings, so the sizes checked below have to come from
        // measuring again when the list reopens.
        Transform::Of(root).SetLocalScale({rootScale, rootScale, 1});
        list.SetActive(false);
        list.SetActive(true);
        world.StepFrames(1);
        const float outerY = Transform::Of(outer).localScale().y;
        EXPECT_TRUE(std::isfinite(outerY)) << rootScale;
        // The height is 20 plus the button's 40 divided by the root scale, plus the node's
        // distance from zero: 40 for a scale of 2, 60 for a scale of 0, before the node's share.
        // The inner background is 10 shorter.
        const float expected = 20 + 40 / (rootScale == 0 ? 1 : rootScale) +
                               std::fabs(Transform::Of(node).localPosition().y);
        EXPECT_FLOAT_EQ(outerY, expected) << rootScale;
        EXPECT_FLOAT_EQ(Transform::Of(inner).localScale().y, expected - 10);
        ASSERT_FALSE(dropDown.activeButtons.empty());
        EXPECT_EQ(dropDown.activeButtons.back()->Name(), "B");
    }
}

TEST_F(Widgets, ABarSpriteTakesItsLengthFromTheLimits) {
    auto& object = GameObject::Create("Bar2");
    auto& bar2 = object.AddComponent<engine::ui::UISlider>();
    auto& sprite = GameObject::Create("Fill");
    auto& limits = object.AddComponent<SliderSpriteLimits>();
    limits.sprite = &sprite;
    // The sprite's length runs between the two limits in step with the bar's value: at 0.5,
    // halfway from 10 to 30 is 20.
    limits.limits = {10, 30};
    limits.applyOnlyOnSpecificGames = true;
    limits.specificSettings = {{{100, 200}}};
    // The number is an index into specificSettings, which has one entry here, so 3 is out of
    // range.
    limits.gameSpecific = 3;  // no such setting: the general limits hold
    bar2.SetValue(0.5F);
    EXPECT_FLOAT_EQ(Transform::Of(sprite).localScale().x, 20);
    limits.gameSpecific = 0;
    bar2.SetValue(0.5F);
    // The bar already stood at 0.5, so the move to 0.25 is the one that is checked: 100 + 0.25 x
    // 100 = 125, now taken from the specific limits.
    bar2.SetValue(0.25F);
    EXPECT_FLOAT_EQ(Transform::Of(sprite).localScale().x, 125);
}

}  // namespace
}  // namespace zentorra
