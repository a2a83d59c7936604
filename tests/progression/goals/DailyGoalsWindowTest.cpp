/*
 * Opens the daily goals window over a manager with known goals and reads back what a player would
 * see: the collect button, the reward counting down with its coins, the timer and the goal rows. A
 * test feeds events to the manager first, then opens the window, which takes its state from the
 * manager. Closing deactivates the window and opening brings the same object back, so state left
 * from the last showing matters. Animations move by stepped frames, and the tests give their
 * limits as frame counts. Further tests draw pictures and enter through the pop-up button and the
 * goal hooks.
 */
#include <gtest/gtest.h>

#include "appui/progress/ProgressHooks.h"
#include "appui/screens/LocalizedText.h"
#include "appui/screens/WindowTemplates.h"
#include "blackjack/goals/BlackjackGoals.h"
#include "engine/log/Log.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/UIDraw.h"
#include "progression/features/FeaturePopUp.h"
#include "progression/goals/DailyGoalsWindow.h"
#include "progression/goals/GoalsTestSupport.h"
#include "ui/ConnectionlessPopupButton.h"
#include "ui/ConnectionlessPopupManager.h"

namespace zentorra::testing {
namespace {

using engine::Decimal;

class DailyGoalsWindowTest : public GoalsFixture {
protected:
    // Both registrations have to come before Open, which asks for the window by its type.
    DailyGoalsWindowTest() {
        RegisterWindowTemplates();
        RegisterDailyGoalsWindow();
    }

    // Opens the window at once, as the queue would show it.
    DailyGoalsWindow& Open() {
        DailyGoalsWindow* window = ConnectionlessPopupManager::EnableWindow<DailyGoalsWindow>(
            DailyGoalsWindow::kPriority, false);
        EXPECT_NE(window, nullptr);
        // One frame passes so that callers read the labels after the window has had a chance to
        // fill them.
        world.StepFrames(1);
        return *window;
    }

    static std::string ButtonText(DailyGoalsWindow& window) {
        return window.collectButtonLabel->text();
    }

    static std::vector<GoalInfo::Definition> WithButtons() {
        auto rows = ThreeGoals();
        // Puts an action goal in the place of tier 2. Its row shows a button, and it is completed
        // by name, so hands and scores leave it open.
        rows[1] = Row("goal_facebook_action", GoalType::Action, 2, 0, "1", 100);
        rows[1].uiType = GoalUIType::FacebookButton;
        return rows;
    }
};

TEST_F(DailyGoalsWindowTest, ButtonFollowsTheSetsState) {
    DailyGoalsManager& manager = Start(ThreeGoals());
    Hand();
    Hand();
    Hand();
    Score(3);
    DailyGoalsWindow& window = Open();
    EXPECT_EQ(ButtonText(window), "Continue");
    EXPECT_EQ(window.collectButtonLabelAmount->text(), "350");
    EXPECT_TRUE(window.collectButton->isEnabled());
    const Decimal before = player().credits();
    // With a goal still open, the call behind the button pays nothing and closes the window.
    window.collectReward();
    EXPECT_FALSE(window.gameObject().ActiveSelf());
    EXPECT_EQ(player().credits(), before);

    Purchase("1");
    // The window is the same object as before, so the first reference stays good. Its button text
    // follows the purchase made while it was closed.
    Open();
    EXPECT_EQ(ButtonText(window), "Collect");
    // The payment, the new label and the disabled button all happen inside this call. The count
    // that follows is for show and moves no credits.
    window.collectReward();
    EXPECT_EQ(player().credits(), before + Decimal(350));
    EXPECT_EQ(ButtonText(window), "Collected");
    EXPECT_FALSE(window.collectButton->isEnabled());

    window.Close();
    Open();
    EXPECT_EQ(ButtonText(window), "Collected");
    EXPECT_EQ(window.collectButtonLabelAmount->text(), "0");
    // Calls past the disabled button on purpose: the paid set itself refuses, so the credits stay
    // at one reward.
    window.collectReward();
    EXPECT_EQ(player().credits(), before + Decimal(350));
    EXPECT_TRUE(manager.RewardCollected());
}

TEST_F(DailyGoalsWindowTest, CollectCountsTheAmountDownThenCloses) {
    Start(ThreeGoals());
    CompleteThreeGoals();
    DailyGoalsWindow& window = Open();
    window.collectReward();
    // The stepped frames are sixtieths of a second and the count lasts about one second. After 30
    // frames the 350 should be near 175, hence the wide limits, and after 61 it is 0. The window
    // then rests a while and is closed by frame 182.
    world.StepFrames(30);
    const int half = std::stoi(window.collectButtonLabelAmount->text());
    EXPECT_GT(half, 100);
    EXPECT_LT(half, 250);
    world.StepFrames(31);
    EXPECT_EQ(window.collectButtonLabelAmount->text(), "0");
    EXPECT_TRUE(window.gameObject().ActiveSelf());
    world.StepFrames(121);
    EXPECT_FALSE(window.gameObject().ActiveSelf());
}

TEST_F(DailyGoalsWindowTest, ACoinFliesAtEachStepOfTheCount) {
    Start(ThreeGoals());
    CompleteThreeGoals();
    DailyGoalsWindow& window = Open();
    ASSERT_TRUE(window.coinSystem);
    EXPECT_EQ(window.coinSystem->particleCount(), 0);
    window.collectReward();
    world.StepFrames(30);
    const auto halfway = window.coinSystem->particleCount();
    // More than 20 coins have to appear in each half of the count, so they are spread over it and
    // not released in one burst. Once the amount is at 0, another 60 frames add none.
    EXPECT_GT(halfway, 20);
    EXPECT_FALSE(window.coinSystem->particles().empty());
    world.StepFrames(31);
    const auto atTheEnd = window.coinSystem->particleCount();
    EXPECT_GT(atTheEnd, halfway + 20);
    EXPECT_EQ(window.creditAnimValue(), 0);
    world.StepFrames(60);
    EXPECT_EQ(window.coinSystem->particleCount(), atTheEnd);
}

// The credit display copy over the window: hidden while goals are left, shown while the reward
// waits and through the count, hidden 2.3 s after the collect and when reopened afterwards.
TEST_F(DailyGoalsWindowTest, CreditDisplayCopyFollowsTheCollect) {
    auto& display = engine::GameObject::Create("Credits");
    // The copy is made of the object with this tag, so the object has to be in the scene before
    // the window opens.
    display.SetTag(StatViewReplicator::kDisplayTag);
    Start(ThreeGoals());
    DailyGoalsWindow& window = Open();
    ASSERT_TRUE(window.statView);
    // The copy may not exist yet, which counts as hidden, so the reference is tested before its
    // state is read.
    const auto shown = [&window] {
        return window.statView->StatViewDuplicateObject &&
               window.statView->StatViewDuplicateObject->ActiveSelf();
    };
    EXPECT_FALSE(shown());
    window.Close();
    CompleteThreeGoals();
    Open();
    EXPECT_TRUE(shown());
    window.collectReward();
    // 132 frames are 2.2 s at 60 a second. Seven more make 139, just past the 138 frames of 2.3 s,
    // so the two checks enclose the moment of hiding.
    world.StepFrames(132);
    EXPECT_TRUE(shown());
    world.StepFrames(7);
    EXPECT_FALSE(shown());
    window.Close();
    Open();
    EXPECT_FALSE(shown());
}

// Closed in the middle of the count: reopened, it shows the collected state and stays open.
TEST_F(DailyGoalsWindowTest, ClosedDuringTheCountReopensAtRest) {
    Start(ThreeGoals());
    CompleteThreeGoals();
    DailyGoalsWindow& window = Open();
    window.collectReward();
    // Ten frames are well inside the count of about sixty, so the window closes with part of the
    // amount still showing.
    world.StepFrames(10);
    window.Close();
    world.StepFrames(10);
    Open();
    EXPECT_EQ(window.collectButtonLabelAmount->text(), "0");
    const auto coins = window.coinSystem->particleCount();
    // 200 frames are more than the 182 by which a normal collect has closed the window. A count, a
    // coin or a delayed close left over from the interrupted showing would have appeared by now.
    world.StepFrames(200);
    EXPECT_EQ(window.collectButtonLabelAmount->text(), "0");
    EXPECT_EQ(window.coinSystem->particleCount(), coins);
    EXPECT_TRUE(window.gameObject().ActiveSelf());
}

TEST_F(DailyGoalsWindowTest, TimerCountsDownTheSet) {
    Start(ThreeGoals());
    DailyGoalsWindow& window = Open();
    EXPECT_EQ(window.timerLabel->text(), "24:00:00");
    // 24:00:00 less 16:54:51 leaves 7:05:09, which also shows that minutes and seconds are padded
    // and hours are not. The label changes with the next frame, not with the clock.
    clock().Advance(std::chrono::hours{16} + std::chrono::minutes{54} + std::chrono::seconds{51});
    world.StepFrames(1);
    EXPECT_EQ(window.timerLabel->text(), "7:05:09");
}

TEST_F(DailyGoalsWindowTest, WindowClosesWhileGoalsAreUnavailable) {
    script.available = false;
    Start(ThreeGoals());
    // The window does get opened, but has closed itself by the time Open returns. The object still
    // exists, so the reference can be read.
    DailyGoalsWindow& window = Open();
    EXPECT_FALSE(window.gameObject().ActiveSelf());
}

TEST_F(DailyGoalsWindowTest, RowsShowTextButtonOrDone) {
    DailyGoalsManager& manager = Start(WithButtons());
    Hand();
    Hand();
    Hand();
    DailyGoalsWindow& window = Open();
    // The rows come in tier order, so index 1 is the goal with the button. A finished row shows
    // its check mark and text, an open button row shows the button in place of the text, and a
    // plain open row has no check mark.
    const auto rows = window.gameObject().GetComponentsInChildren<UIGoal>();
    ASSERT_EQ(rows.size(), 3U);
    EXPECT_TRUE(rows[0]->checkbox->ActiveSelf());
    EXPECT_TRUE(rows[0]->description->gameObject().ActiveSelf());
    EXPECT_FALSE(rows[0]->goalButton->ActiveSelf());
    EXPECT_TRUE(rows[1]->goalButton->ActiveSelf());
    EXPECT_FALSE(rows[1]->description->gameObject().ActiveSelf());
    EXPECT_FALSE(rows[1]->checkbox->ActiveSelf());
    EXPECT_FALSE(rows[2]->checkbox->ActiveSelf());
    // The click closes the window and leaves the goal in its place in the set.
    rows[1]->goalButtonClick();
    EXPECT_FALSE(window.gameObject().ActiveSelf());
    EXPECT_EQ(manager.getCurrentGoalInfo(1)->identifier, "goal_facebook_action");
}

// Pictures of the window and of an unlock pop-up, drawn off-screen as the game draws them.
TEST_F(DailyGoalsWindowTest, Screenshots) {
    // The source is shared by the whole process, so the test clears it at the end. Goal texts are
    // looked up by identifier; a key not named here gives its fallback, or the key itself if there
    // is none.
    SetLocalizedTextSource([](const std::string& key, const std::string& fallback) {
        if (key == "win_hands") return std::string("Win 3 hands");
        if (key == "big_score") return std::string("Score 3 in one hand");
        if (key == "goal_facebook_action") return std::string("Connect to Facebook");
        return fallback.empty() ? key : fallback;
    });
    Start(WithButtons());
    Hand();
    Hand();
    Hand();
    Open();
    const engine::render::FrameSource screens = [](engine::render::DrawList& frame) {
        engine::ui::FillDrawList(frame);
    };
    const auto folder = std::filesystem::path(BREVANTO_SCREENSHOT_DIR);
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(engine::render::TakeScreenshot(world.GetEngine(), screens,
                                               {folder / "daily-goals-window.png", 10, 1280, 720}));
    ConnectionlessPopupManager::GetWindow<DailyGoalsWindow>()->Close();

    // Completes the two open goals while the window is closed, so that it opens ready to collect.
    DailyGoalsManager::sendEvent(GoalType::Action, 0, 0, "goal_facebook_action", true);
    Purchase("1");
    Open().collectReward();
    // Twenty frames fall inside the one-second count, so the picture catches a partly reduced
    // amount.
    world.StepFrames(20);
    ASSERT_TRUE(engine::render::TakeScreenshot(world.GetEngine(), screens,
                                               {folder / "daily-goals-collect.png", 1, 1280, 720}));
    ConnectionlessPopupManager::GetWindow<DailyGoalsWindow>()->Close();

    // The pop-up goes under the same parent as the window, which was closed above and so is not in
    // the picture.
    FeaturePopUp& popUp = FeaturePopUp::Create(
        ConnectionlessPopupManager::GetWindow<DailyGoalsWindow>()->gameObject().Parent());
    popUp.SetUp("CLUBS", "Clubs", "icon_clubs", "", true, true, "Join a club and win together.");
    popUp.gameObject().SetActive(true);
    // Moves the pop-up on to its warning, the state the picture is meant to show.
    popUp.LaunchFeature();
    ASSERT_TRUE(engine::render::TakeScreenshot(
        world.GetEngine(), screens, {folder / "feature-popup-warning.png", 10, 1280, 720}));
    SetLocalizedTextSource(nullptr);
}

}  // namespace
}  // namespace zentorra::testing

namespace zentorra::testing {
namespace {

TEST_F(DailyGoalsWindowTest, ThePopupButtonAndTheEmailWindowReachTheGoals) {
    Start({Row("t1", GoalType::Collect, 1, GoalItem::Hand, "1"),
           Row("goal_subscribe_by_email", GoalType::Action, 2, 0, "1"),
           Row("t3", GoalType::Use, 3, 4, "1")});
    // Points the shared hooks at the goals. The event sent next has to complete the goal of that
    // name by the time the call returns.
    ConnectBlackjackGoalEvents();
    ProgressHooks::Current().sendGoalEvent("goal_subscribe_by_email");
    EXPECT_TRUE(DailyGoalsManager::Existing()->getCurrentGoalInfo(1)->completed);
    auto& button =
        engine::GameObject::Create("GoalsButton").AddComponent<ConnectionlessPopupButton>();
    button.windowType = ConnectionlessWindowType::DailyGoals;
    // Without queueing, OnClick opens the window within the call, so it can be checked with no
    // frame stepped.
    button.queueTheWindow = false;
    button.OnClick();
    DailyGoalsWindow* window = ConnectionlessPopupManager::GetWindow<DailyGoalsWindow>();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->gameObject().ActiveSelf());
    // The hooks outlive the test, so the logging ones are put back; otherwise later tests would
    // still send their events to the goals.
    ProgressHooks::Current() = ProgressHooks::Logging();
}

}  // namespace
}  // namespace zentorra::testing
