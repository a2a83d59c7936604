/*
 * Drives the back key through UIInput::BackKey() and one world frame, then reads what was pressed
 * from counters that answer the "OnClick" message. The expected order is the open window first,
 * then the quit button, the leave-machine button and the scene button, with one press reaching a
 * single target. Hooks set through SetBackKeyHooks stand for the game state, and the window queue
 * of the fixture decides when the quit confirmation appears. The last tests call the quit buttons
 * directly and check the quit request and the events reported before it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "WindowTestSupport.h"
#include "app/App.h"
#include "app/player/Player.h"
#include "engine/core/Application.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIInput.h"
#include "ui/BackButtonController.h"
#include "ui/BackKeyHooks.h"
#include "ui/LoadSceneButton.h"
#include "ui/QuitConfirmPopup.h"

namespace zentorra {
namespace {

using engine::GameObject;

// Notes every "OnClick" its object receives.
class ClickCounter : public engine::Behaviour {
public:
    int clicks = 0;

protected:
    // The handler is registered by message name, so the counter sees the same "OnClick" as the
    // button component beside it on the object.
    void Awake() override { Answers("OnClick", &ClickCounter::Count); }

private:
    void Count() { ++clicks; }
};

class BackKeyTest : public testing::WindowFixture {
protected:
    // Obtaining the instance here means the controller exists before a test body steps a frame or
    // loads a scene.
    BackKeyTest() { BackButtonController::Instance(); }

    // T decides which kind of button the controller finds. The counter goes on the same object, so
    // a count tells that this object was pressed, whatever T itself does with the click.
    template <class T>
    ClickCounter& ButtonOf(const std::string& name) {
        GameObject& object = GameObject::Create(name);
        object.AddComponent<T>();
        return object.AddComponent<ClickCounter>();
    }
    // Creates a plain object without a button component. It can be found through the hook alone,
    // which makes the hook the thing under test.
    ClickCounter& LeaveMachineButton() {
        GameObject& object = GameObject::Create("ButtonBackToMenu");
        auto& counter = object.AddComponent<ClickCounter>();
        // The hook outlives this function, so it holds a Ref and tests it before use. A destroyed
        // or inactive button is reported as nullptr.
        const engine::Ref<GameObject> ref(object);
        // The current hooks are read, changed in one place and set again, so the other hooks keep
        // their values.
        BackKeyHooks hooks = GetBackKeyHooks();
        hooks.findLeaveMachineButton = [ref] {
            return ref && ref->ActiveInHierarchy() ? ref.Get() : nullptr;
        };
        SetBackKeyHooks(hooks);
        return counter;
    }
    void PressBack() {
        engine::ui::UIInput::BackKey();
        // The frame is part of the press: expectations are read after it has run.
        world.StepFrames(1);
    }
};

// Both buttons are present for a single press, so the two counts together show the order and that
// the key stops at the first match.
TEST_F(BackKeyTest, TheLeaveMachineButtonComesBeforeTheSceneButton) {
    world.StepFrames(1);
    auto& leave = LeaveMachineButton();
    auto& scene = ButtonOf<LoadSceneButton>("SceneButton");
    PressBack();
    EXPECT_EQ(leave.clicks, 1);
    EXPECT_EQ(scene.clicks, 0);
}

// The counters are not reset between the two presses. A quit count still at 1 after the second
// press means the disabled button got no click, and a scene count of 0 means the key did not fall
// through to the next button.
TEST_F(BackKeyTest, TheQuitButtonComesFirstAndADisabledOneBlocksTheRest) {
    world.StepFrames(1);
    auto& quit = ButtonOf<QuitConfirmButton>("QuitButton");
    auto& scene = ButtonOf<LoadSceneButton>("SceneButton");
    PressBack();
    EXPECT_EQ(quit.clicks, 1);
    EXPECT_EQ(scene.clicks, 0);
    // The click queued the confirmation, shown at the end of that frame.
    ASSERT_NE(QuitConfirmPopup::Instance(), nullptr);
    EXPECT_TRUE(QuitConfirmPopup::Instance()->gameObject().ActiveSelf());
    // The confirmation has to leave the screen first. Otherwise the second press would go to that
    // open window and say nothing about the disabled button.
    queue->ClearQueueAndDisableCurrentWindow();

    auto& button = quit.gameObject().AddComponent<engine::ui::UIButton>();
    quit.gameObject().AddComponent<engine::ui::BoxCollider>();
    button.SetIsEnabled(false);
    PressBack();
    EXPECT_EQ(quit.clicks, 1);
    EXPECT_EQ(scene.clicks, 0);
}

struct BlockCase {
    const char* name;
    bool windowOpen;
    bool handInPlay;
    bool specialSpin;
};

// Each case switches on exactly one of the three conditions, so a failing case names the condition
// that let the key through.
class BackKeyBlockTest : public BackKeyTest, public ::testing::WithParamInterface<BlockCase> {};

TEST_P(BackKeyBlockTest, TheKeyDoesNothing) {
    const BlockCase& c = GetParam();
    world.StepFrames(1);
    auto& scene = ButtonOf<LoadSceneButton>("SceneButton");
    // Starts from default hooks instead of the current ones, so only the two set below differ from
    // the defaults.
    BackKeyHooks hooks;
    // Capturing c copies the whole BlockCase, so the hook does not depend on the parameter's
    // lifetime.
    hooks.blackjackIsPlaying = [c] { return c.handInPlay; };
    hooks.specialSpinQueued = [c] { return c.specialSpin; };
    SetBackKeyHooks(hooks);
    if (c.windowOpen) Window("Open").SetActive(true);
    PressBack();
    EXPECT_EQ(scene.clicks, 0);
}

INSTANTIATE_TEST_SUITE_P(While, BackKeyBlockTest,
                         ::testing::Values(BlockCase{"AWindowIsOpen", true, false, false},
                                           BlockCase{"AHandIsPlayed", false, true, false},
                                           BlockCase{"FreeSpinsAreQueued", false, false, true}),
                         [](const ::testing::TestParamInfo<BlockCase>& param) {
                             // The name becomes part of the test's name, so it must be unique and
                             // made of letters, digits or underscores.
                             return std::string(param.param.name);
                         });

// The first press opens the confirmation and the second one answers it. The click count stays at 1
// and no quit is requested, so the second press neither reached the button underneath nor counted
// as a yes.
TEST_F(BackKeyTest, WithTheConfirmationOnScreenTheKeyAnswersNo) {
    world.StepFrames(1);
    auto& quit = ButtonOf<QuitConfirmButton>("QuitButton");
    PressBack();
    world.StepFrames(1);
    ASSERT_NE(QuitConfirmPopup::Instance(), nullptr);
    ASSERT_TRUE(QuitConfirmPopup::Instance()->gameObject().ActiveSelf());
    PressBack();
    // Closing is animated, so the popup is still active right after the press and needs this time
    // to go.
    world.RunFor(0.3);
    EXPECT_EQ(quit.clicks, 1) << "the key goes no further than the open window";
    EXPECT_FALSE(QuitConfirmPopup::Instance()->gameObject().ActiveSelf());
    EXPECT_FALSE(engine::Application::QuitRequested());
}

// An open window's close button is pressed, as a tap would press it, and the key goes no
// further; a window without one, or whose close button is disabled, stays open.
struct WindowCase {
    const char* name;
    // Name of the child object that carries the button; the cases differ in whether the key
    // accepts that name.
    const char* button;
    bool enabled;
    bool closes;
};

class BackKeyWindowTest : public BackKeyTest, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(BackKeyWindowTest, TheOpenWindowComesFirst) {
    const WindowCase& c = GetParam();
    world.StepFrames(1);
    auto& scene = ButtonOf<LoadSceneButton>("SceneButton");
    GameObject& window = Window("Offer");
    const engine::Ref<GameObject> self(window);
    auto& button = windows::AddButton(window, c.button, {}, {80, 80}, "X", [self] {
        // The callback may be kept longer than the window lives, hence the Ref and the test.
        if (self) self->SetActive(false);
    });
    button.SetIsEnabled(c.enabled);
    // Activated last, so the window opens with its button already in place and in its final
    // enabled state.
    window.SetActive(true);
    PressBack();
    EXPECT_EQ(window.ActiveSelf(), !c.closes);
    EXPECT_EQ(scene.clicks, 0);
    // A window that stayed open would take the second press as well, so only the closing cases go
    // on.
    if (!c.closes) return;
    PressBack();
    EXPECT_EQ(scene.clicks, 1) << "with the window closed the key reaches the screen";
}

INSTANTIATE_TEST_SUITE_P(
    Window, BackKeyWindowTest,
    ::testing::Values(WindowCase{"WithACloseButton", "CloseButton", true, true},
                      WindowCase{"WithANoButton", "NoButton", true, true},
                      WindowCase{"WithADisabledCloseButton", "CloseButton", false, false},
                      WindowCase{"WithOnlyACollectButton", "CollectButton", true, false}),
    [](const ::testing::TestParamInfo<WindowCase>& param) {
        return std::string(param.param.name);
    });

// The controller was obtained in the fixture's constructor, before this load. A counted click
// shows that it still answers after a scene change.
TEST_F(BackKeyTest, TheKeyWorksInTheScenesAfterTheFirst) {
    engine::SceneManager::RegisterScene("Lobby", [] {});
    engine::SceneManager::LoadScene("Lobby");
    world.StepFrames(1);
    auto& scene = ButtonOf<LoadSceneButton>("SceneButton");
    PressBack();
    EXPECT_EQ(scene.clicks, 1);
}

TEST_F(BackKeyTest, WithoutAnyButtonNothingHappens) {
    world.StepFrames(1);
    PressBack();
    // There is no counter to read here, so an empty queue is the evidence that the press did not
    // bring up a confirmation.
    EXPECT_EQ(queue->DebugGetQueuedWindowsCount(), 0);
}

// "Waiting" is queued before the confirmation, yet the confirmation must appear first once "Open"
// closes. "Waiting" then follows after the confirmation has gone.
TEST_F(BackKeyTest, TheOwnEnableQueuesTheConfirmationAheadOfEveryOtherWindow) {
    GameObject& open = Window("Open");
    open.SetActive(true);
    GameObject& waiting = Window("Waiting");
    queue->ShowWindow(waiting, 1);
    QuitConfirmPopup::Show(true);
    QuitConfirmPopup* popup = QuitConfirmPopup::Instance();
    ASSERT_NE(popup, nullptr);
    open.SetActive(false);
    world.StepFrames(1);
    EXPECT_TRUE(popup->gameObject().ActiveSelf());
    EXPECT_FALSE(waiting.ActiveSelf());

    QuitConfirmPopup::Show(false);
    world.RunFor(0.3);
    EXPECT_FALSE(popup->gameObject().ActiveSelf()) << "the reversed appearance closes it";
    // The next window is expected one frame after the closing has finished.
    world.StepFrames(1);
    EXPECT_TRUE(waiting.ActiveSelf());
}

TEST_F(BackKeyTest, TheConfirmationReopensWholeAfterANo) {
    GameObject& quit = GameObject::Create("QuitButton");
    quit.AddComponent<QuitConfirmButton>().OnClick();
    world.StepFrames(1);
    QuitConfirmPopup* popup = QuitConfirmPopup::Instance();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->gameObject().ActiveSelf());
    QuitConfirmPopup::Show(false);
    world.RunFor(0.3);
    ASSERT_FALSE(popup->gameObject().ActiveSelf());
    quit.GetComponent<QuitConfirmButton>()->OnClick();
    world.RunFor(0.3);
    ASSERT_TRUE(popup->gameObject().ActiveSelf());
    // Closing runs the appearance backwards, so a scale left over from it would show here as a
    // value other than 1.
    EXPECT_FLOAT_EQ(engine::ui::Transform::Of(popup->gameObject()).localScale().x, 1);
}

// No App object is created, and the request must be there straight after the click, without a
// frame in between.
TEST_F(BackKeyTest, QuittingWithoutTrackingEndsAtOnce) {
    GameObject& yes = GameObject::Create("Yes");
    yes.AddComponent<QuitGameButton>().OnClick();
    EXPECT_TRUE(engine::Application::QuitRequested());
}

TEST_F(BackKeyTest, QuittingReportsTheYesThenTheCloseBeforeEnding) {
    GameObject& appObject = GameObject::Create("App");
    auto& player = appObject.AddComponent<Player>();
    appObject.AddComponent<App>().playerData = &player;
    auto tracker = std::make_shared<testing::RecordingTracker>(
        std::vector<std::string>{Events::GAMEPLAY_QUIT});
    ASSERT_NE(App::Tracker(), nullptr);
    App::Tracker()->addTracker(tracker);
    GameObject& yes = GameObject::Create("Yes");
    yes.AddComponent<QuitGameButton>().OnClick();
    // Removed before the checks, so a failing expectation cannot leave it registered.
    App::Tracker()->removeTracker(tracker);
    // ElementsAre fixes both the order and the number of events: the yes first, then the close,
    // and nothing else.
    EXPECT_THAT(tracker->events,
                ::testing::ElementsAre("Quit pop up open {\"YesButtonPressed\":null}",
                                       "Quit pop up open {\"AppClosed\":null}"));
    EXPECT_TRUE(engine::Application::QuitRequested());
}

}  // namespace
}  // namespace zentorra
