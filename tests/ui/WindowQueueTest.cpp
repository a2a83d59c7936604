/*
 * Drives the window queue through a headless world frame by frame and checks which windows open,
 * how their dimming fades and how many overlays are held. The tests share the fixture's queue and
 * monolith pointers, its overlay counters and its log capture. A typical test makes inactive
 * windows, queues them or activates them directly, steps frames so that the queue can act, then
 * reads active flags, alphas and counts. Queuing alone opens nothing, so a frame has to be stepped
 * before an open window can be expected. Show order and follow-up darkening run from tables of
 * cases, the other scenarios as single tests.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "WindowTestSupport.h"
#include "app/scenes/SceneSwitch.h"
#include "engine/core/Lifetime.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UIRoot.h"
#include "lobby/QMRWrapper.h"

namespace zentorra {
namespace {

using engine::GameObject;
using ::testing::ElementsAreArray;
using ::testing::FloatNear;

// One queuing call made before the first frame: a window by name, with a priority (none: the
// default) or queued twice.
struct Queued {
    // Also the key of the window: the same name in two entries means one object queued twice, not
    // two windows.
    std::string window;
    // Empty means ShowWindow is called without a priority; DebugReadOuts shows such an entry
    // listed with 128.
    std::optional<int> priority;
};

struct ShowOrderCase {
    // Becomes part of the generated test name, so it must be unique in the suite and hold only
    // letters, digits and underscores.
    const char* name;
    // The order of the entries is the order of arrival, which decides between equal priorities.
    std::vector<Queued> queued;
    // Windows destroyed after queuing, before the first frame.
    std::vector<std::string> destroyed;
    // Windows active before the first frame (shown outside the queue).
    std::vector<std::string> openDirectly;
    // Names in the order of opening. A window left out here must not open at all during the frames
    // the test steps.
    std::vector<std::string> expectedOrder;
};

// The parameter comes through WithParamInterface because the fixture already is a gtest fixture;
// TestWithParam would bring in a second Test base.
class ShowOrderTest : public testing::WindowFixture,
                      public ::testing::WithParamInterface<ShowOrderCase> {
protected:
    // Steps frames; each window that opens is noted with its frame and closed at once.
    struct Shown {
        std::string name;
        int frame;
    };
    // Takes Ref handles rather than plain pointers because a case may have destroyed some of the
    // windows. At most one window opens per frame, so the frame count must be at least the number
    // of windows expected.
    std::vector<Shown> RunQueue(const std::vector<engine::Ref<GameObject>>& windows, int frames) {
        std::vector<Shown> shown;
        for (int frame = 1; frame <= frames; ++frame) {
            world.StepFrames(1);
            int open = 0;
            for (const auto& window : windows) {
                // A handle to a destroyed window tests false here, which must be checked before
                // the window is asked for its state.
                if (!window || !window->ActiveSelf()) continue;
                ++open;
                shown.push_back({window->Name(), frame});
                // Closing it makes room for the next window in a later frame; left open, it would
                // hold back the rest of the queue.
                window->SetActive(false);
            }
            // No window at all is fine, as in the frames after the queue has run dry.
            EXPECT_LE(open, 1) << "more than one window opened at the end of frame " << frame;
        }
        return shown;
    }
};

// Everything up to RunQueue happens before the first frame, so the queue sees all entries,
// closings and destructions of a case together.
TEST_P(ShowOrderTest, ShowsOneWindowAtATimeLowestPriorityFirst) {
    const ShowOrderCase& c = GetParam();
    // Plain pointers, for the set-up only: those of destroyed windows dangle afterwards. The
    // destroyed and openDirectly lists may therefore not share a name, and both may only name
    // queued windows, since operator[] would add a null pointer for an unknown one.
    std::map<std::string, GameObject*> byName;
    std::vector<engine::Ref<GameObject>> windows;
    for (const Queued& q : c.queued) {
        // Makes one object per name, so the entries A, A, B give two windows and three queuing
        // calls.
        if (!byName.contains(q.window)) {
            byName[q.window] = &Window(q.window);
            windows.emplace_back(byName[q.window]);
        }
    }
    // Has to come before queuing, as the case is about ShowWindow being given a window that is
    // already open.
    for (const std::string& name : c.openDirectly) byName[name]->SetActive(true);
    for (const Queued& q : c.queued) {
        // Tests whether a priority is present, not its value: 0 is a priority of its own.
        if (q.priority) {
            queue->ShowWindow(*byName[q.window], *q.priority);
        } else {
            queue->ShowWindow(*byName[q.window]);
        }
    }
    // The entries are in the queue by now, so the queue is left with windows that no longer exist.
    for (const std::string& name : c.destroyed) engine::DestroyImmediate(*byName[name]);
    // Closed again before the first frame, so RunQueue can only record such a window if it had
    // been queued after all.
    for (const std::string& name : c.openDirectly) byName[name]->SetActive(false);

    std::vector<std::string> order;
    for (const auto& shown : RunQueue(windows, 12)) order.push_back(shown.name);
    EXPECT_THAT(order, ElementsAreArray(c.expectedOrder));
    // Entries of destroyed windows must be gone from the queue as well, not merely passed over.
    EXPECT_EQ(queue->DebugGetQueuedWindowsCount(), 0);
}

// Two cases turn on a tie or a repeat. Minus (-5) counts as 0, ties with Zero and opens second
// because it arrived later; taken as -5 it would open first. A is queued with 5 and again with 1,
// and keeps 5, so B with 3 opens before it; had the second call won, A would lead.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShowOrderTest,
    ::testing::Values(
        ShowOrderCase{"TenBeforeTheDefault",
                      {{"Later", std::nullopt}, {"Urgent", 10}},
                      {},
                      {},
                      {"Urgent", "Later"}},
        ShowOrderCase{"EqualPrioritiesInArrivalOrder",
                      {{"A", 50}, {"B", 50}, {"C", 50}},
                      {},
                      {},
                      {"A", "B", "C"}},
        ShowOrderCase{"NegativeCountsAsZero",
                      {{"Zero", 0}, {"Minus", -5}, {"One", 1}},
                      {},
                      {},
                      {"Zero", "Minus", "One"}},
        ShowOrderCase{
            "QueuedTwiceKeepsTheFirstEntry", {{"A", 5}, {"A", 1}, {"B", 3}}, {}, {}, {"B", "A"}},
        ShowOrderCase{"AlreadyOpenIsNotQueued", {{"Open", 1}, {"B", 2}}, {}, {"Open"}, {"B"}},
        ShowOrderCase{
            "DestroyedFirstIsSkipped", {{"Gone", 1}, {"B", 2}, {"C", 3}}, {"Gone"}, {}, {"B", "C"}},
        ShowOrderCase{"DestroyedLaterIsSkipped",
                      {{"A", 1}, {"Gone", 2}, {"C", 3}},
                      {"Gone"},
                      {},
                      {"A", "C"}}),
    [](const ::testing::TestParamInfo<ShowOrderCase>& param) {
        return std::string(param.param.name);
    });

class WindowQueueTest : public testing::WindowFixture {};

// The later window is queued first, so its place behind the urgent one comes from the default
// priority and not from arrival.
TEST_F(WindowQueueTest, TheUrgentWindowShowsAtTheEndOfTheFrameTheOtherAfterItCloses) {
    GameObject& later = Window("Later");
    GameObject& urgent = Window("Urgent");
    queue->ShowWindow(later);
    queue->ShowWindow(urgent, 10);
    EXPECT_FALSE(urgent.ActiveSelf()) << "queuing never shows at once";
    world.StepFrames(1);
    EXPECT_TRUE(urgent.ActiveSelf());
    EXPECT_FALSE(later.ActiveSelf());
    world.StepFrames(3);
    EXPECT_FALSE(later.ActiveSelf()) << "waits while a window is open";
    // Deactivating the window is the only signal the queue gets; it has to notice during the next
    // frame.
    urgent.SetActive(false);
    world.StepFrames(1);
    EXPECT_TRUE(later.ActiveSelf());
}

TEST_F(WindowQueueTest, AQueuedWindowIsStoredWithZeroForANegativePriority) {
    GameObject& window = Window("W");
    // No frame is stepped after this, so the entry is still in the queue when it is read.
    queue->AddToQueue(window, -5);
    ASSERT_EQ(queue->QueuedWindows().size(), 1U);
    EXPECT_EQ(queue->QueuedWindows()[0].priorityIndex, 0);
    EXPECT_EQ(queue->DebugGetQueuedWindowsList(), "W (0)\n");
}

TEST_F(WindowQueueTest, TheBackgroundDimsToThreeQuartersOverAFraction) {
    GameObject& window = Window("W");
    queue->ShowWindow(window);
    world.StepFrames(1);
    ASSERT_TRUE(window.ActiveSelf());
    EXPECT_TRUE(Full().ActiveSelf());
    EXPECT_FALSE(Banner().ActiveSelf());
    // Samples the fade midway. The bounds 0.2 and 0.55 rule out both a jump straight to 0.75 and a
    // fade that has not begun, without tying the test to an exact value.
    world.RunFor(0.075);
    EXPECT_GT(AlphaOf(Full()), 0.2F);
    EXPECT_LT(AlphaOf(Full()), 0.55F);
    // Now 0.175 seconds past the opening, by which time the fade must have reached its end value.
    world.RunFor(0.1);
    EXPECT_THAT(AlphaOf(Full()), FloatNear(0.75F, 1e-4F));
    EXPECT_TRUE(ClickStop().ActiveSelf());
    EXPECT_EQ(OverlaysHeld(), 1);
}

// The button lies behind both windows, and the same tap is made under each of them. The click
// counted under the second window also proves that the button can be hit, so the zero under the
// first is down to the blocking.
TEST_F(WindowQueueTest, ClicksBehindAnOpenWindowAreStoppedUnlessItLetsThemThrough) {
    auto& sceneRoot = engine::ui::UIRoot::Create("SceneUI");
    auto& sprite = windows::AddSprite(sceneRoot.gameObject(), "Spin", {}, {300, 300});
    engine::ui::AddWidgetCollider(sprite.gameObject());
    auto& button = sprite.gameObject().AddComponent<engine::ui::UIButton>();
    int clicks = 0;
    button.onClick.Add([&clicks] { ++clicks; });
    const engine::ui::Vec2 centre{640, 360};

    GameObject& blocking = Window("Blocking");
    GameObject& through = Window("Through", WindowDarkenType::None, true);
    queue->ShowWindow(blocking, 1);
    queue->ShowWindow(through, 2);
    world.StepFrames(2);
    engine::ui::UIInput::Tap(centre);
    EXPECT_EQ(clicks, 0);

    blocking.SetActive(false);
    world.StepFrames(2);
    ASSERT_TRUE(through.ActiveSelf());
    engine::ui::UIInput::Tap(centre);
    EXPECT_EQ(clicks, 1);
}

// The 0.2 seconds before the change let the banner reach its full 0.75, so that the cross-fade
// starts from a known value.
TEST_F(WindowQueueTest, BannerThenFullCrossFades) {
    GameObject& banner = Window("BannerWindow", WindowDarkenType::Banner);
    GameObject& full = Window("FullWindow", WindowDarkenType::Full);
    queue->ShowWindow(banner, 1);
    queue->ShowWindow(full, 2);
    world.StepFrames(1);
    world.RunFor(0.2);
    EXPECT_TRUE(Banner().ActiveSelf());
    EXPECT_FALSE(Full().ActiveSelf());
    EXPECT_THAT(AlphaOf(Banner()), FloatNear(0.75F, 1e-4F));

    banner.SetActive(false);
    world.StepFrames(1);
    ASSERT_TRUE(full.ActiveSelf());
    // Midway, one background falls while the other rises, so the same bounds hold for both.
    world.RunFor(0.075);
    EXPECT_GT(AlphaOf(Banner()), 0.2F);
    EXPECT_LT(AlphaOf(Banner()), 0.55F);
    EXPECT_GT(AlphaOf(Full()), 0.2F);
    EXPECT_LT(AlphaOf(Full()), 0.55F);
    world.RunFor(0.1);
    EXPECT_FALSE(Banner().ActiveSelf());
    EXPECT_EQ(AlphaOf(Banner()), 0.0F);
    EXPECT_THAT(AlphaOf(Full()), FloatNear(0.75F, 1e-4F));
    EXPECT_EQ(OverlaysHeld(), 1) << "the background stays up between two windows";
    // The held count would also be 1 if the overlay had been released and taken again between the
    // windows; a single addition rules that out.
    EXPECT_EQ(overlaysAdded, 1);
}

// A full-dimmed window, then one with the given darkening: what becomes of the dimming.
struct FollowCase {
    const char* name;
    // Darkening of the second window only; the first one is Full in each case.
    WindowDarkenType second;
    // Whether the full background is still active once the fades have ended; bannerDimmed is the
    // same for the banner.
    bool fullDimmed;
    bool bannerDimmed;
};

class FollowingWindowTest : public testing::WindowFixture,
                            public ::testing::WithParamInterface<FollowCase> {};

TEST_P(FollowingWindowTest, TheNextWindowsDarkeningDecides) {
    GameObject& first = Window("First", WindowDarkenType::Full);
    GameObject& second = Window("Second", GetParam().second);
    queue->ShowWindow(first, 1);
    queue->ShowWindow(second, 2);
    world.StepFrames(1);
    world.RunFor(0.2);
    first.SetActive(false);
    world.StepFrames(1);
    ASSERT_TRUE(second.ActiveSelf());
    // Long enough for a fade-out to finish. Sooner, a background on its way out would still be
    // active and the flags would say nothing.
    world.RunFor(0.3);
    EXPECT_EQ(Full().ActiveSelf(), GetParam().fullDimmed);
    EXPECT_EQ(Banner().ActiveSelf(), GetParam().bannerDimmed);
    // Holds for None too: the darkening does not decide whether clicks are stopped.
    EXPECT_TRUE(ClickStop().ActiveSelf());
}

// Game is expected to keep the full background, just like Full, while None leaves neither of the
// two active.
INSTANTIATE_TEST_SUITE_P(Darkening, FollowingWindowTest,
                         ::testing::Values(FollowCase{"Full", WindowDarkenType::Full, true, false},
                                           FollowCase{"Banner", WindowDarkenType::Banner, false,
                                                      true},
                                           FollowCase{"None", WindowDarkenType::None, false, false},
                                           FollowCase{"Game", WindowDarkenType::Game, true, false}),
                         [](const ::testing::TestParamInfo<FollowCase>& param) {
                             return std::string(param.param.name);
                         });

// The window never passes through ShowWindow; the queue has to find it active among its children
// while the frame runs.
TEST_F(WindowQueueTest, AWindowOpenedDirectlyIsCountedAndGetsItsBackground) {
    GameObject& window = Window("Direct", WindowDarkenType::Banner);
    window.SetActive(true);
    world.StepFrames(1);
    EXPECT_EQ(queue->DebugGetActiveWindowsCount(), 1);
    EXPECT_EQ(OverlaysHeld(), 1);
    EXPECT_TRUE(Banner().ActiveSelf());
    EXPECT_TRUE(ClickStop().ActiveSelf());
}

TEST_F(WindowQueueTest, AWindowWithoutSettingsGetsNoBackgroundAndBlocksNothing) {
    // With no darkening given, the helper adds no QueuedWindow component, so the queue finds no
    // settings to read.
    GameObject& window = Window("Plain", std::nullopt);
    queue->ShowWindow(window);
    world.StepFrames(1);
    ASSERT_TRUE(window.ActiveSelf());
    world.RunFor(0.2);
    EXPECT_FALSE(Full().ActiveSelf());
    EXPECT_FALSE(ClickStop().ActiveSelf());
    EXPECT_EQ(OverlaysHeld(), 1) << "no spin starts under any window";
}

TEST_F(WindowQueueTest, WhenTheLastWindowClosesEverythingIsReleasedOnce) {
    GameObject& window = Window("W");
    queue->ShowWindow(window);
    world.StepFrames(1);
    world.RunFor(0.2);
    window.SetActive(false);
    // Clicks and the overlay are released in the frame after closing, without waiting for the
    // background to fade out.
    world.StepFrames(1);
    EXPECT_FALSE(ClickStop().ActiveSelf());
    EXPECT_EQ(OverlaysHeld(), 0);
    EXPECT_TRUE(Full().ActiveSelf()) << "still fading out";
    world.RunFor(0.16);
    EXPECT_FALSE(Full().ActiveSelf());
    EXPECT_EQ(AlphaOf(Full()), 0.0F);
    // Idle frames must not release again: a second removal would make the counts differ.
    world.StepFrames(5);
    EXPECT_EQ(overlaysAdded, 1);
    EXPECT_EQ(overlaysRemoved, 1);
}

TEST_F(WindowQueueTest, AFadingBackgroundIsTakenBackByTheNextWindow) {
    GameObject& first = Window("First");
    GameObject& second = Window("Second");
    first.SetActive(true);
    world.StepFrames(1);
    world.RunFor(0.2);
    first.SetActive(false);
    // Far enough for the fade-out to begin, but not to end, which the assertion below confirms.
    world.StepFrames(2);
    ASSERT_TRUE(Full().ActiveSelf());
    queue->ShowWindow(second);
    world.StepFrames(1);
    ASSERT_TRUE(second.ActiveSelf());
    // Outlasts the interrupted fade-out; if that were still running, it would have switched the
    // background off by now.
    world.RunFor(0.3);
    EXPECT_TRUE(Full().ActiveSelf());
    EXPECT_THAT(AlphaOf(Full()), FloatNear(0.75F, 1e-4F));
}

TEST_F(WindowQueueTest, ClearingWithAnEmptyQueueLogsNothingAndClosesTheWindow) {
    GameObject& window = Window("W");
    window.SetActive(true);
    world.StepFrames(1);
    // Drops the messages of the set-up, so the error count covers the clearing alone.
    log.Clear();
    // No frame follows: the window must be closed by the time the call returns.
    queue->ClearQueueAndDisableCurrentWindow();
    EXPECT_FALSE(window.ActiveSelf());
    EXPECT_EQ(log.Count(engine::log::Level::Error), 0U);
}

// Two windows are open at once because they are activated directly. Both must close, though the
// message names only the first as the current one.
TEST_F(WindowQueueTest, ClearingClosesEveryOpenWindowAndNamesWhatWasQueued) {
    GameObject& error = Window("ErrorWindow");
    GameObject& occupier = Window("Occupier");
    GameObject& waiting = Window("Waiting");
    error.SetActive(true);
    occupier.SetActive(true);
    queue->ShowWindow(waiting, 7);
    world.StepFrames(1);
    queue->ClearQueueAndDisableCurrentWindow();
    EXPECT_FALSE(error.ActiveSelf());
    EXPECT_FALSE(occupier.ActiveSelf()) << "no window of this scene stays over the next";
    EXPECT_TRUE(log.Contains(
        "Attempted to change scene with queued windows:\nErrorWindow(CurrentActiveWindow)\n"
        "Waiting\n"));
    // Further frames show that the waiting window has left the queue; a remaining entry would open
    // now that nothing blocks it.
    world.StepFrames(3);
    EXPECT_FALSE(waiting.ActiveSelf());
    EXPECT_EQ(OverlaysHeld(), 0);
}

TEST_F(WindowQueueTest, ASceneSwitchLeavesNoWindowOpenOrQueued) {
    // The app's switches go through the lobby's wrapper, which clears the queue first.
    QMRWrapper::Install();
    engine::SceneManager::RegisterScene("Lobby", [] {});
    GameObject& open = Window("Open");
    GameObject& waiting = Window("Waiting");
    open.SetActive(true);
    queue->ShowWindow(waiting);
    world.StepFrames(1);
    // The windows sit under the persistent UI root, so they do not go away with the old scene;
    // something has to close them.
    SwitchScene("Lobby");
    world.StepFrames(3);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Lobby");
    EXPECT_FALSE(open.ActiveSelf());
    EXPECT_FALSE(waiting.ActiveSelf());
    EXPECT_EQ(OverlaysHeld(), 0);
}

// The clearing falls between the queue's pump and the end of the frame, when windows open. The
// pending show must look at the queue again then, not keep a window it picked earlier.
TEST_F(WindowQueueTest, AShowAlreadyWaitingForTheEndOfTheFrameFindsTheClearedQueue) {
    struct Clearer : engine::Behaviour {
        engine::Ref<OtherWindowsManager> target;
        bool armed = false;
        void LateUpdate() override {
            if (armed && target) target->ClearQueueAndDisableCurrentWindow();
        }
    };
    GameObject& window = Window("W");
    // Made after the queue, so its late update comes after the queue's pump.
    auto& clearer = world.Spawn<Clearer>("Clearer");
    clearer.target = queue;
    clearer.armed = true;
    queue->ShowWindow(window);
    world.StepFrames(2);
    EXPECT_FALSE(window.ActiveSelf());
}

TEST_F(WindowQueueTest, AnOverlayTheEngineDroppedIsTakenAgainWhileWindowsAreUp) {
    int engineOverlays = 0;
    // Replaces the fixture's hook, so overlaysAdded and overlaysRemoved stand still in this test.
    // Unlike the fixture's, this hook has a third function that reports the count, from which a
    // lost overlay can be noticed.
    SetSpinOverlayHook({[&engineOverlays] { ++engineOverlays; },
                        [&engineOverlays] { engineOverlays = std::max(0, engineOverlays - 1); },
                        [&engineOverlays] { return engineOverlays; }});
    GameObject& window = Window("W");
    window.SetActive(true);
    world.StepFrames(1);
    ASSERT_EQ(engineOverlays, 1);
    engineOverlays = 0;  // a machine change clears the engine's overlays
    world.StepFrames(1);
    EXPECT_EQ(engineOverlays, 1);
    // Closing also makes the queue let go of its overlay before the local counter, captured by
    // reference, goes out of scope.
    window.SetActive(false);
    world.StepFrames(1);
    EXPECT_EQ(engineOverlays, 0);
}

TEST_F(WindowQueueTest, TheOverlayIsOnlyReleasedWhenHeld) {
    ASSERT_EQ(OverlaysHeld(), 0);
    // The queue is destroyed along with the monolith, so neither of the fixture's two pointers may
    // be used after this.
    engine::DestroyImmediate(monolith->gameObject());
    EXPECT_EQ(overlaysRemoved, 0) << "an idle queue holds nothing to release";
}

TEST_F(WindowQueueTest, ABusyQueueReleasesItsOverlayWhenDestroyed) {
    Window("W").SetActive(true);
    world.StepFrames(1);
    ASSERT_EQ(OverlaysHeld(), 1);
    // No frame is stepped afterwards, so the release has to be part of the destruction itself.
    engine::DestroyImmediate(monolith->gameObject());
    EXPECT_EQ(OverlaysHeld(), 0);
    EXPECT_EQ(overlaysRemoved, 1);
}

TEST_F(WindowQueueTest, WindowsUnderATaggedRootCount) {
    GameObject& root = GameObject::Create("SceneWindows");
    root.SetTag("OtherWindows");
    engine::SceneManager::RegisterScene("Lobby", [] {});
    // Additive loading keeps the current scene and its root alive. The queue must know the tagged
    // root straight after the load, before a frame runs.
    engine::SceneManager::LoadScene("Lobby", engine::LoadSceneMode::Additive);
    EXPECT_EQ(queue->GetWindowRootNames(), "SceneWindows\n");
    // Stays active, unlike a window from the fixture's helper, and so counts in the next frame.
    windows::AddChild(root, "SceneWindow");
    world.StepFrames(1);
    EXPECT_EQ(queue->DebugGetActiveWindowsCount(), 1);
    EXPECT_EQ(queue->GetActiveWindowNames(), "SceneWindow\n");
    EXPECT_EQ(OverlaysHeld(), 1);
    engine::DestroyImmediate(root);
    world.StepFrames(1);
    EXPECT_EQ(queue->DebugGetActiveWindowsCount(), 0);
    EXPECT_EQ(OverlaysHeld(), 0);
}

TEST_F(WindowQueueTest, DebugReadOuts) {
    GameObject& a = Window("A");
    GameObject& b = Window("B");
    queue->ShowWindow(a, 3);
    queue->ShowWindow(b);
    // Nothing is open yet; the name is that of the window at the head of the queue, 3 before 128.
    EXPECT_EQ(queue->DebugGetCurrentWindowName(), "A");
    EXPECT_EQ(queue->DebugGetQueuedWindowsCount(), 2);
    // The entry stays in the queue without its window, and the list must report it instead of
    // reading the destroyed object.
    engine::DestroyImmediate(a);
    EXPECT_EQ(queue->DebugGetQueuedWindowsList(),
              "queuedWindows[0].windowObject is null!\nB (128)\n");
    EXPECT_TRUE(log.Contains("queuedWindows[0].windowObject is null!"));
    queue->RemoveFromQueue(b);
    // What is left is the entry of the destroyed window.
    EXPECT_EQ(queue->DebugGetQueuedWindowsCount(), 1);
}

TEST_F(WindowQueueTest, AMissingQueueIsLoggedOncePerScene) {
    engine::DestroyImmediate(monolith->gameObject());
    // Messages logged before this point must not count towards the single error expected below.
    log.Clear();
    EXPECT_EQ(OtherWindowsManager::Instance(), nullptr);
    EXPECT_EQ(OtherWindowsManager::Instance(), nullptr);
    EXPECT_EQ(log.Count(engine::log::Level::Error), 1U);
    EXPECT_TRUE(log.Contains("No OtherWindowsManager present in "));
}

}  // namespace
}  // namespace zentorra
