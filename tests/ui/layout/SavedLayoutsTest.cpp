#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/log/Log.h"
#include "engine/loop/HeadlessWorld.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Transform.h"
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
    const std::vector<Case> cases = {
        {1920, 1080, 1, UISavedLayoutType::Landscape},  // the first check always raises
        {1920, 1080, 1, UISavedLayoutType::Landscape},  // no change, no event
        {1080, 1920, 2, UISavedLayoutType::Portrait},   // rotate
        {1280, 720, 3, UISavedLayoutType::Landscape},   // resize
        {1280, 720 + 1, 4, UISavedLayoutType::Landscape},
        {1000, 1000, 5, UISavedLayoutType::Portrait},   // square counts as portrait
        {0, 0, 6, UISavedLayoutType::Portrait},         // minimised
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
    hidden.SetActive(true);
    EXPECT_EQ(Transform::Of(hidden).localPosition().y, 300);
}

TEST_F(SavedLayouts, ALayoutDestroyedDuringTheEventIsSkippedSafely) {
    auto& first = Element("First");
    auto& second = Element("Second");
    world.StepFrames(1);
    events->AddListener(&GameObject::Create("Destroyer"),
                        UISavedLayoutsManager::OnLayoutChangedEvent, &manager->gameObject(), engine::EventHandler::Plain([&second] {
                            engine::DestroyImmediate(second.gameObject());
                        }),
                        1);
    Screen::SetSize(1080, 1920);
    world.StepFrames(1);
    EXPECT_EQ(Transform::Of(first.gameObject()).localPosition().y, 200);
}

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
    EXPECT_EQ(early.landscapeInitialHeight, 480);
    early.gameObject().SetActive(true);
    EXPECT_EQ(early.landscapeBaseHeight, 552);
    EXPECT_EQ(Height(early), 552);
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
    layout.applyIfReelSet = tessel + 2;
    layout.Reposition(UISavedLayoutType::Landscape);
    EXPECT_EQ(Transform::Of(layout.gameObject()).localPosition().x, 9);
}

}  // namespace
}  // namespace zentorra
