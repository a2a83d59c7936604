/*
 * Checks how saved layouts place UI elements when the screen changes shape. A test sets the screen
 * size and steps a frame, the manager notices the change and raises its layout event, and the
 * layouts apply their landscape or portrait record. Screen size, log echo and current layout type
 * are static state, so the fixture sets size and echo before a test body runs. Further tests cover
 * the opposite path, capturing an element's state into a record, and the root height computed from
 * the screen shape.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/log/Log.h"
#include "engine/loop/HeadlessWorld.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Transform.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "ui/CurrentLevel.h"
#include "ui/layout/UISavedLayoutTransformBasedOnReelSet.h"
#include "ui/layout/UISavedLayoutUIRoot.h"
#include "ui/layout/UISavedLayouts.h"
#include "ui/layout/UISavedLayoutsManager.h"

namespace zentorra {
namespace {

using engine::GameObject;
using engine::ui::Screen;
using engine::ui::Transform;

// Starts from a landscape screen with a manager already spawned, since layouts without one remove
// themselves. Members are built before the constructor body, so the world exists when the first
// objects are created.
class SavedLayouts : public ::testing::Test {
protected:
    SavedLayouts() {
        engine::log::SetEcho(false);
        Screen::SetSize(1920, 1080);
        manager = &world.Spawn<UISavedLayoutsManager>("Layouts");
        events = engine::Events();
        events->AddListener(&GameObject::Create("Listener"),
                            UISavedLayoutsManager::OnLayoutChangedEvent, &manager->gameObject(),
                            engine::EventHandler::Plain([this] { ++eventCount; }));
    }
    ~SavedLayouts() override { engine::log::SetEcho(true); }

    // The two records differ on both axes, so one coordinate tells which was applied: x is 100
    // after landscape, y is 200 after portrait.
    UISavedLayoutTransform& Element(const std::string& name = "Element") {
        auto& layout = world.Spawn<UISavedLayoutTransform>(name);
        layout.landscapeLayout.position = {100, 0, 0};
        layout.portraitLayout.position = {0, 200, 0};
        return layout;
    }

    engine::HeadlessWorld world;
    UISavedLayoutsManager* manager = nullptr;
    engine::EventDispatcher* events = nullptr;
    int eventCount = 0;
};

TEST_F(SavedLayouts, ScreenSizesRaiseOneEventPerChangeAndSetTheType) {
    struct Case {
        int width, height;
        int events;  // after this step
        UISavedLayoutType type;
    };
    // An event follows a change of size, not of type: 1280x720 to 1280x721 stays landscape yet
    // raises the fourth. Landscape needs a width greater than the height, which makes 1000x1000
    // and 0x0 portrait.
    const std::vector<Case> cases = {
        {1920, 1080, 1, UISavedLayoutType::Landscape},  // the first check always raises
        {1920, 1080, 1, UISavedLayoutType::Landscape},  // no change, no event
        {1080, 1920, 2, UISavedLayoutType::Portrait},   // rotate
        {1280, 720, 3, UISavedLayoutType::Landscape},   // resize
        {1280, 720 + 1, 4, UISavedLayoutType::Landscape},
        {1000, 1000, 5, UISavedLayoutType::Portrait},  // square counts as portrait
        {0, 0, 6, UISavedLayoutType::Portrait},        // minimised
        {1, 500, 7, UISavedLayoutType::Portrait},
        {1280, 720, 8, UISavedLayoutType::Landscape},
    };
    for (const Case& c : cases) {
        Screen::SetSize(c.width, c.height);
        world.StepFrames(1);
        EXPECT_EQ(eventCount, c.events) << c.width << "x" << c.height;
        EXPECT_EQ(UISavedLayoutsManager::currentLayoutType(), c.type) << c.width << "x" << c.height;
    }
    // Fast alternation: every frame's change is one event.
    for (int i = 0; i < 10; ++i) {
        // The table ends at 1280x720, so starting with 720x1280 makes even the first pass a
        // change, and the count goes from 8 to 18.
        Screen::SetSize(i % 2 == 0 ? 720 : 1280, i % 2 == 0 ? 1280 : 720);
        world.StepFrames(1);
    }
    EXPECT_EQ(eventCount, 18);
}

TEST_F(SavedLayouts, RotationAppliesEachRecordAndHiddenElementsCatchUpWhenEnabled) {
    auto& shown = Element("Shown");
    GameObject& hidden = GameObject::Create("Hidden");
    hidden.SetActive(false);
    auto& late = hidden.AddComponent<UISavedLayoutTransform>();
    late.portraitLayout.position = {0, 300, 0};
    world.StepFrames(1);
    EXPECT_EQ(Transform::Of(shown.gameObject()).localPosition().x, 100);

    Screen::SetSize(1080, 1920);
    world.StepFrames(1);
    EXPECT_EQ(Transform::Of(shown.gameObject()).localPosition().y, 200);
    EXPECT_EQ(Transform::Of(hidden).localPosition().y, 0);
    // No frame is stepped between enabling and the check, so the catch-up has to happen inside
    // SetActive itself.
    hidden.SetActive(true);
    EXPECT_EQ(Transform::Of(hidden).localPosition().y, 300);
}

// The handler runs while the layout event is being delivered and destroys one of the layouts; the
// remaining one must still get its portrait position.
TEST_F(SavedLayouts, ALayoutDestroyedDuringTheEventIsSkippedSafely) {
    auto& first = Element("First");
    auto& second = Element("Second");
    world.StepFrames(1);
    events->AddListener(
        &GameObject::Create("Destroyer"), UISavedLayoutsManager::OnLayoutChangedEvent,
        &manager->gameObject(),
        engine::EventHandler::Plain([&second] { engine::DestroyImmediate(second.gameObject()); }),
        1);
    Screen::SetSize(1080, 1920);
    world.StepFrames(1);
    EXPECT_EQ(Transform::Of(first.gameObject()).localPosition().y, 200);
}

// Authoring: the element arranged for portrait is captured into the portrait record, which
// then brings it back after a rotation; the other record and its flag stay as they were.
TEST_F(SavedLayouts, ACaptureFillsOnlyTheGivenRecordAndClearsItsFlag) {
    UISavedLayoutTransform& layout = Element();
    world.StepFrames(1);
    auto& transform = Transform::Of(layout.gameObject());
    transform.SetLocalPosition({7, 8, 0});
    transform.SetLocalEulerAngles({0, 0, 90});
    transform.SetLocalScale({2, 2, 1});
    // Both flags are raised so that the capture can be seen to clear just the one in the record it
    // was given.
    layout.portraitLayout.saveNow = true;
    layout.landscapeLayout.saveNow = true;
    layout.saveNow(layout.portraitLayout);
    EXPECT_FALSE(layout.portraitLayout.saveNow);
    EXPECT_TRUE(layout.landscapeLayout.saveNow);
    EXPECT_FLOAT_EQ(layout.landscapeLayout.position.x, 100);

    Screen::SetSize(1080, 1920);
    world.StepFrames(1);
    // The portrait record held y = 200 from Element; getting 8 back shows that the rotation
    // applied the captured value.
    EXPECT_FLOAT_EQ(transform.localPosition().y, 8);
    EXPECT_FLOAT_EQ(transform.localEulerAngles().z, 90);
    EXPECT_FLOAT_EQ(transform.localScale().x, 2);
}

// The element is arranged after its layouts applied their records, as an author would.
TEST_F(SavedLayouts, EachCaptureCopiesWhatItsRepositionSets) {
    GameObject& object = GameObject::Create("Element");
    auto& collider = object.AddComponent<engine::ui::BoxCollider>();
    auto& panel = object.AddComponent<engine::ui::UIPanel>();
    auto& grid = object.AddComponent<engine::ui::UIGrid>();
    auto& particles = object.AddComponent<engine::ui::ParticleSystem>();
    GameObject& target = GameObject::Create("Target");
    auto& boxLayout = object.AddComponent<UISavedLayoutBoxCollider>();
    auto& clipLayout = object.AddComponent<UISavedLayoutPanel>();
    auto& fade = object.AddComponent<UISavedLayoutSetAlpha>();
    fade.panel = &panel;
    auto& active = object.AddComponent<UISavedLayoutSetActive>();
    active.target = &target;
    auto& cellsLayout = object.AddComponent<UISavedLayoutUIGrid>();
    auto& effectLayout = object.AddComponent<UISavedLayoutParticle>();
    world.StepFrames(1);

    collider.SetCenter({1, 2, 0});
    collider.SetSize({30, 40, 1});
    // The clip range holds centre x, centre y, width and height in that order: the 5 is read back
    // as center.x and the 200 as size.y.
    panel.SetClipRange({5, 6, 300, 200});
    panel.SetClipSoftness({4, 4});
    panel.SetAlpha(0.25F);
    grid.maxPerLine = 3;
    grid.cellWidth = 90;
    particles.minVelocity = {-5, 10};
    particles.maxVelocity = {5, 60};
    target.SetActive(false);

    UISavedLayoutDataBoxCollider box;
    boxLayout.saveNow(box);
    EXPECT_FLOAT_EQ(box.center.y, 2);
    EXPECT_FLOAT_EQ(box.size.x, 30);
    UISavedLayoutPanelData clip;
    clipLayout.saveNow(clip);
    EXPECT_FLOAT_EQ(clip.center.x, 5);
    EXPECT_FLOAT_EQ(clip.size.y, 200);
    EXPECT_FLOAT_EQ(clip.softness.x, 4);
    UISavedLayoutAlphaData alpha;
    fade.saveNow(alpha);
    EXPECT_FLOAT_EQ(alpha.alpha, 0.25F);
    // Both fields start true, so a false activeState can only come from the inactive target and a
    // false saveNow from the capture clearing the flag.
    UISavedLayoutActiveData shown{true, true};
    active.saveNow(shown);
    EXPECT_FALSE(shown.activeState);
    EXPECT_FALSE(shown.saveNow);
    UISavedLayoutUIGridData cells;
    cellsLayout.saveNow(cells);
    EXPECT_EQ(cells.maxPerLine, 3);
    EXPECT_FLOAT_EQ(cells.cellWidth, 90);
    UISavedLayoutParticleData effect;
    effectLayout.saveNow(effect);
    EXPECT_FLOAT_EQ(effect.velocityOverLifetimeRandomMin.y, 10);
    EXPECT_FLOAT_EQ(effect.velocityOverLifetimeRandomMax.y, 60);
    EXPECT_FLOAT_EQ(effect.scale.x, 1);
}

// With no manager spawned, a layout removes itself within two frames. Two layouts are made to show
// that the warning is logged once for both rather than once per element.
TEST(SavedLayoutsWithoutManager, LayoutsRemoveThemselvesAndWarnOnce) {
    engine::HeadlessWorld world;
    engine::log::Capture log;
    auto& layout = world.Spawn<UISavedLayoutTransform>("Element");
    engine::Ref<UISavedLayoutTransform> ref(layout);
    world.Spawn<UISavedLayoutTransform>("Other");
    world.StepFrames(2);
    EXPECT_FALSE(ref);
    EXPECT_EQ(log.Count(engine::log::Level::Warning), 1U);
}

TEST(UIRootFitting, HeightsForScreenShapes) {
    struct Case {
        int width, height, expected;
    };
    for (const Case& c : std::vector<Case>{{1024, 768, 540},
                                           {2048, 1536, 540},
                                           {2400, 1080, 480},
                                           {1920, 1080, 480},
                                           {1080, 1920, 568},  // narrower than 2 : 3
                                           {768, 1024, 480},
                                           {1000, 1000, 480}}) {
        EXPECT_EQ(UISavedLayoutUIRoot::FittedHeight(c.width, c.height, {3, 2}, 480, 480),
                  c.expected)
            << c.width << "x" << c.height;
    }
    // A zero side leaves no ratio to work with, so no height is returned and a caller must handle
    // that case.
    EXPECT_FALSE(UISavedLayoutUIRoot::FittedHeight(0, 0, {3, 2}, 480, 480));
    EXPECT_FALSE(UISavedLayoutUIRoot::FittedHeight(1280, 0, {3, 2}, 480, 480));
    EXPECT_FALSE(UISavedLayoutUIRoot::FittedHeight(0, 720, {3, 2}, 480, 480));
}

class UIRootLayout : public SavedLayouts {
protected:
    UISavedLayoutUIRoot& MakeRoot(bool active = true) {
        GameObject& object = GameObject::Create("UI Root");
        object.SetActive(active);
        object.AddComponent<engine::ui::UIRoot>().SetScalingStyle(
            engine::ui::UIRoot::Scaling::FixedSize);
        return object.AddComponent<UISavedLayoutUIRoot>();
    }
    static int Height(const UISavedLayoutUIRoot& layout) { return layout.uiRoot->manualHeight(); }
};

TEST_F(UIRootLayout, AdjustSizeGrowsTheLandscapeHeightEvenBeforeTheFirstEnabling) {
    Screen::SetSize(1920, 1080);
    auto& early = MakeRoot(false);
    // The banner reaction can run before the root's first enabling.
    early.AdjustSize(0.15F);
    // AdjustSize remembers the starting height even though the object is still inactive; enabling
    // must keep it rather than take the grown value as the start. The grown height is 480 x 1.15 =
    // 552.
    EXPECT_EQ(early.landscapeInitialHeight, 480);
    early.gameObject().SetActive(true);
    EXPECT_EQ(early.landscapeBaseHeight, 552);
    EXPECT_EQ(Height(early), 552);
    // The adjustment is computed from the initial height, not the current one, so 0 returns to
    // exactly 480.
    early.AdjustSize(0);
    EXPECT_EQ(Height(early), 480);

    auto& root = MakeRoot();
    root.AdjustSize(0.15F);
    EXPECT_EQ(Height(root), 552);
}

TEST_F(UIRootLayout, AnEmptyScreenKeepsTheLastHeight) {
    Screen::SetSize(1024, 768);
    auto& root = MakeRoot();
    world.StepFrames(1);
    EXPECT_EQ(Height(root), 540);
    Screen::SetSize(0, 0);
    world.StepFrames(1);
    EXPECT_EQ(Height(root), 540);
}

TEST_F(SavedLayouts, PerMachineLayoutsApplyOnlyInTheMachineScene) {
    CurrentLevelInfo level;
    level.machineType = 18;
    // The lambda keeps its own copy of level and returns a pointer into that copy, so later
    // changes to the local level would not be seen.
    const auto current = [level] { return &level; };
    SetCurrentLevelSource({current, [] { return false; }, {}});
    auto& layout = world.Spawn<UISavedLayoutTransformBasedOnReelSet>("Reels");
    const std::int32_t tessel = level.machineType;
    layout.applyIfReelSet = tessel;
    layout.landscapeLayout.position = {5, 0, 0};
    layout.additionalLayouts.push_back({tessel + 1, {}, {}});
    layout.defaultLayout.position = {9, 0, 0};
    layout.Reposition(UISavedLayoutType::Landscape);  // not the machine scene
    EXPECT_EQ(Transform::Of(layout.gameObject()).localPosition().x, 0);

    SetCurrentLevelSource({current, [] { return true; }, {}});
    layout.Reposition(UISavedLayoutType::Landscape);
    EXPECT_EQ(Transform::Of(layout.gameObject()).localPosition().x, 5);
    // With 20 as the main value and 19 in the extra entry, nothing matches 18 and the default
    // record applies, giving 9. Before, 18 matched the main value and its landscape record gave 5.
    layout.applyIfReelSet = tessel + 2;
    layout.Reposition(UISavedLayoutType::Landscape);
    EXPECT_EQ(Transform::Of(layout.gameObject()).localPosition().x, 9);
}

}  // namespace
}  // namespace zentorra
