/*
 * Tests the scene's own simple window queue, the buttons that feed it or open a window class
 * directly, and a window with tabs. The queue shows one window at a time and changes only when a
 * frame runs, so the number of frames stepped between two checks is part of what is tested.
 * Closing a window from outside, removing it from the queue and destroying it each lead to the
 * next window, but not after the same number of frames.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "WindowTestSupport.h"
#include "engine/core/Lifetime.h"
#include "engine/ui/BoxCollider.h"
#include "ui/TabWindowManager.h"
#include "ui/WindowButtons.h"
#include "ui/WindowsManager.h"

namespace zentorra {
namespace {

using engine::GameObject;

class SimpleQueueTest : public testing::WindowFixture {
protected:
    // Takes the manager from the inherited world, which is constructed before this member. The
    // world owns it, so the reference is good only as long as the world is.
    SimpleQueueTest() : simple(world.Spawn<WindowsManager>("SceneQueue")) {}
    GameObject& SceneWindow(const std::string& name) {
        GameObject& window = GameObject::Create(name);
        window.SetActive(false);
        return window;
    }
    WindowsManager& simple;
};

TEST_F(SimpleQueueTest, TheScenesSimpleQueueIsTheOneCallersReach) {
    EXPECT_EQ(AbstractWindowsManager::Instance(), &simple);
}

// Priority orders only the windows that wait. With 5 the second window is more urgent than one
// added without a number, but it cannot push out a window already on screen.
TEST_F(SimpleQueueTest, ADisplayedWindowStaysWhenAMoreUrgentOneArrives) {
    GameObject& first = SceneWindow("First");
    GameObject& urgent = SceneWindow("Urgent");
    simple.AddToQueue(first);
    world.StepFrames(2);
    ASSERT_TRUE(first.ActiveSelf());
    simple.AddToQueue(urgent, 5);
    world.StepFrames(2);
    EXPECT_TRUE(first.ActiveSelf());
    EXPECT_FALSE(urgent.ActiveSelf());
    EXPECT_EQ(simple.DebugGetCurrentWindowName(), "First");

    first.SetActive(false);
    // Closing a window from outside takes two frames: in the first the queue notices and forgets
    // it, in the second it opens the next.
    world.StepFrames(1);
    EXPECT_FALSE(urgent.ActiveSelf()) << "the closed window is forgotten first";
    world.StepFrames(1);
    EXPECT_TRUE(urgent.ActiveSelf());
}

TEST_F(SimpleQueueTest, RemovingTheDisplayedWindowClosesItAndTheNextFollowsAFrameLater) {
    GameObject& first = SceneWindow("First");
    GameObject& second = SceneWindow("Second");
    simple.AddToQueue(first, 1);
    simple.AddToQueue(second, 2);
    world.StepFrames(1);
    ASSERT_TRUE(first.ActiveSelf());
    simple.RemoveFromQueue(first);
    // Removal closes the window within the call and leaves no current window, so a single frame is
    // enough for the next to open.
    EXPECT_FALSE(first.ActiveSelf());
    EXPECT_EQ(simple.DebugGetCurrentWindowName(), "None");
    world.StepFrames(1);
    EXPECT_TRUE(second.ActiveSelf());
    EXPECT_EQ(simple.DebugGetActiveWindowsCount(), 1);
}

TEST_F(SimpleQueueTest, ADestroyedWindowIsDroppedAndTheNextShown) {
    GameObject& gone = SceneWindow("Gone");
    GameObject& next = SceneWindow("Next");
    simple.AddToQueue(gone, 1);
    simple.AddToQueue(next, 2);
    world.StepFrames(1);
    engine::DestroyImmediate(gone);
    // One frame covers both dropping the destroyed entry and opening the next window, unlike a
    // window that was merely closed.
    world.StepFrames(1);
    EXPECT_TRUE(next.ActiveSelf());
    // The list puts a line break after each name, the last one included.
    EXPECT_EQ(simple.DebugGetQueuedWindowsList(), "Next\n");
}

TEST_F(SimpleQueueTest, ClearingEmptiesItAndClosesTheDisplayedWindow) {
    GameObject& first = SceneWindow("First");
    GameObject& second = SceneWindow("Second");
    simple.AddToQueue(first);
    simple.AddToQueue(second);
    world.StepFrames(1);
    simple.ClearQueueAndDisableCurrentWindow();
    // Leaves the queue time to open the second window if it had stayed in the list.
    world.StepFrames(2);
    EXPECT_FALSE(first.ActiveSelf());
    EXPECT_FALSE(second.ActiveSelf());
    EXPECT_EQ(simple.DebugGetQueuedWindowsCount(), 0);
}

TEST_F(SimpleQueueTest, TheShowButtonQueuesItsWindowOnTheScenesQueue) {
    GameObject& window = SceneWindow("Shop");
    GameObject& holder = GameObject::Create("ShopButton");
    auto& button = holder.AddComponent<WindowsManagerShowWindow>();
    button.OnClick();
    // A click without a window set must only log; the same button works once a window is assigned.
    EXPECT_TRUE(log.Contains("No window is provided"));
    button.window = window;
    holder.SendMessage("OnClick");
    world.StepFrames(1);
    EXPECT_TRUE(window.ActiveSelf());
}

TEST_F(SimpleQueueTest, TheEnableButtonOpensAWindowClassAtOnce) {
    GameObject& holder = GameObject::Create("ErrorButton");
    auto& button = holder.AddComponent<OnClickEnableWindow>();
    button.windowToEnable = "NoSuchWindow";
    button.OnClick();
    // An unknown class name is reported and nothing else happens, so a misspelt name shows up in
    // the log.
    EXPECT_TRUE(log.Contains("No window class named NoSuchWindow"));
    button.windowToEnable = "ErrorPopup";
    button.OnClick();
    GameObject* popup = ConnectionlessPopupManager::GetWindowByName("ErrorPopup");
    ASSERT_NE(popup, nullptr);
    // No frame has been stepped since the click, so the window was opened directly and not by a
    // queue.
    EXPECT_TRUE(popup->ActiveSelf());
}

class TabTest : public testing::WindowFixture {
protected:
    TabTest() {
        GameObject& window = GameObject::Create("Store");
        // Stays inactive until both lists are filled, so the tab manager starts with its pages and
        // buttons in place.
        window.SetActive(false);
        tabs = &window.AddComponent<TabWindowManager>();
        for (int i = 0; i < 3; ++i) {
            GameObject& page = windows::AddChild(window, "Page" + std::to_string(i));
            page.SetActive(false);
            GameObject& tab = windows::AddChild(window, "Tab" + std::to_string(i));
            tab.AddComponent<engine::ui::BoxCollider>();
            // The two lists run in parallel: entry i of one belongs to entry i of the other, so
            // both must grow together.
            tabs->tabWindows.emplace_back(page);
            tabs->tabButton.emplace_back(tab.AddComponent<engine::ui::UICheckbox>());
        }
        window.SetActive(true);
        world.StepFrames(1);
    }
    // A tab counts as selected only if its page is open, its button is checked and its collider is
    // off, so that it takes no further taps. The collider is dereferenced unchecked, so each tab
    // needs one.
    bool Selected(int i) const {
        const auto& button = *tabs->tabButton[static_cast<std::size_t>(i)];
        return tabs->tabWindows[static_cast<std::size_t>(i)]->ActiveSelf() && button.isChecked() &&
               !button.GetComponent<engine::ui::BoxCollider>()->Enabled();
    }
    TabWindowManager* tabs = nullptr;
};

TEST_F(TabTest, StartsOnTheFirstTabAndWrapsBothWays) {
    EXPECT_TRUE(Selected(0));
    tabs->TabSelected(2);
    EXPECT_TRUE(Selected(2));
    EXPECT_FALSE(Selected(0));
    EXPECT_TRUE(tabs->tabButton[0]->GetComponent<engine::ui::BoxCollider>()->Enabled());
    // With three tabs, the one after index 2 is 0, and the one before 0 is 2.
    tabs->NextTab();
    EXPECT_TRUE(Selected(0));
    tabs->PreviousTab();
    EXPECT_TRUE(Selected(2));
    // Selecting the current tab again must leave it selected and not toggle it off.
    tabs->TabSelected(2);
    EXPECT_TRUE(Selected(2));
    EXPECT_EQ(tabs->SelectedTab(), 2);
}

}  // namespace
}  // namespace zentorra
