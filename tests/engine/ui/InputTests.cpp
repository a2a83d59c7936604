/*
 * Drives taps, drags, hover and the back key through static input calls and checks which objects
 * receive which messages. Fixture helpers build touch areas whose messages land in one shared log,
 * so a test can compare order as well as content. Pointer messages arrive within the call itself,
 * whereas the back key and the button's tint are checked only after the world has stepped. Later
 * tests cover objects that are copied, or destroyed while a press is under way.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Templates.h"
#include "engine/log/Log.h"
#include "engine/loop/Time.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIInput.h"

namespace {

using engine::GameObject;
using engine::ui::UIInput;
using engine::ui::UIPanel;
using engine::ui::Vec3;
using testing::ElementsAre;
using testing::IsEmpty;
using ui_testing::AddButtonSprite;
using ui_testing::Child;
using ui_testing::MessageLog;
using ui_testing::UiTest;

class InputTest : public UiTest {
protected:
    // The area is 100 by 100 around the position, so one placed at x = -200 reaches from -250 to
    // -150. Its MessageLog writes to the fixture's log under the object's name, which is why names
    // must differ within a test.
    GameObject& Touchable(GameObject& parent, std::string name, int depth, Vec3 position = {}) {
        auto& sprite = AddButtonSprite(parent, std::move(name), position, {100, 100}, depth);
        sprite.gameObject().AddComponent<MessageLog>(log);
        return sprite.gameObject();
    }
    GameObject& Panel(std::string name, int depth) {
        GameObject& object = Child(rootObject, std::move(name));
        object.AddComponent<UIPanel>().SetDepth(depth);
        return object;
    }
    // Keeps delivery order but drops the select, press and hover entries that surround a click.
    std::vector<std::string> Clicks() {
        std::vector<std::string> clicks;
        for (const auto& entry : log) {
            if (entry.ends_with(".OnClick")) clicks.push_back(entry);
        }
        return clicks;
    }
    // As a member of the derived fixture this is destroyed before the world in the base, so
    // components must not write to it during teardown.
    std::vector<std::string> log;
};

// Two overlapping touch areas: which one takes the tap.
struct RoutingCase {
    const char* name;
    // Lower is the area created first and Upper the second; the names do not say which one wins.
    int lowerPanelDepth;
    int lowerDepth;
    int upperPanelDepth;
    int upperDepth;
    const char* expected;
};

class RoutingTest : public InputTest, public testing::WithParamInterface<RoutingCase> {};

TEST_P(RoutingTest, TheTopmostColliderTakesTheTap) {
    const RoutingCase& c = GetParam();
    Touchable(Panel("P1", c.lowerPanelDepth), "Lower", c.lowerDepth);
    Touchable(Panel("P2", c.upperPanelDepth), "Upper", c.upperDepth);
    UIInput::Tap(Window(0, 0));
    ASSERT_EQ(Clicks().size(), 1U);
    EXPECT_EQ(Clicks()[0], std::string(c.expected) + ".OnClick");
}

// Panel depth is compared first, then widget depth, then creation order. In PanelDepthWins the
// panels are 3 and 2, so Lower takes the tap although its widget depth is only 1 against 99.
INSTANTIATE_TEST_SUITE_P(ByDepth, RoutingTest,
                         testing::Values(RoutingCase{"WidgetDepth", 0, 5, 0, 1, "Lower"},
                                         RoutingCase{"PanelDepthWins", 3, 1, 2, 99, "Lower"},
                                         RoutingCase{"HigherPanel", 1, 50, 2, 0, "Upper"},
                                         RoutingCase{"TieGoesToTheLaterOne", 0, 1, 0, 1, "Upper"}),
                         [](const testing::TestParamInfo<RoutingCase>& param) {
                             // GoogleTest builds the test's full name from this, so each case name
                             // must be unique and free of spaces and punctuation.
                             return std::string(param.param.name);
                         });

TEST_F(InputTest, ADimmedWindowsBlockerStopsTouchesBehindIt) {
    Touchable(rootObject, "LobbyButton", 1);
    GameObject& window = Panel("Window", 10);
    GameObject& blocker = Child(window, "Blocker");
    // The blocker has a collider but no message log, so it takes the tap without leaving an entry.
    auto& collider = blocker.AddComponent<engine::ui::BoxCollider>();
    // Covers the whole 1280 x 720 screen, so no touch can pass beside it.
    collider.SetSize({1280, 720, 0});
    UIInput::Tap(Window(0, 0));
    EXPECT_THAT(Clicks(), IsEmpty());

    window.SetActive(false);  // the window closes: touches pass again
    UIInput::Tap(Window(0, 0));
    EXPECT_THAT(Clicks(), ElementsAre("LobbyButton.OnClick"));
}

TEST_F(InputTest, DisabledCollidersAndClippedOutPartsLetTouchesThrough) {
    Touchable(rootObject, "Back", 0);
    GameObject& front = Touchable(rootObject, "Front", 5);
    // At depth 5 Front would beat Back; with its collider off it must not count as a hit at all.
    front.GetComponent<engine::ui::BoxCollider>()->SetEnabled(false);
    UIInput::Tap(Window(0, 0));
    EXPECT_THAT(Clicks(), ElementsAre("Back.OnClick"));

    // A list item scrolled out of its clipping panel takes no touch.
    log.clear();
    GameObject& list = Panel("List", 3);
    auto& panel = *list.GetComponent<UIPanel>();
    panel.SetClipping(engine::ui::Clipping::AlphaClip);
    // The item sits around x = 0 while the clip range lies far to the right, near 300. Panel depth
    // 3 would otherwise put the item above Back, so only the clipping can let the tap through.
    panel.SetClipRange({300, 0, 100, 100});
    Touchable(list, "Item", 0);
    UIInput::Tap(Window(0, 0));
    EXPECT_THAT(Clicks(), ElementsAre("Back.OnClick"));
}

TEST_F(InputTest, PressReleaseAndSelectionMessages) {
    Touchable(rootObject, "A", 0, {-200, 0, 0});
    Touchable(rootObject, "B", 0, {200, 0, 0});
    UIInput::Tap(Window(-200, 0));
    UIInput::Tap(Window(200, 0));
    // Selection changes before the press is reported, and the click follows the release. On the
    // second tap A loses the selection before B gains it.
    EXPECT_THAT(log, ElementsAre("A.OnSelect(true)", "A.OnPress(true)", "A.OnPress(false)",
                                 "A.OnClick", "A.OnSelect(false)", "B.OnSelect(true)",
                                 "B.OnPress(true)", "B.OnPress(false)", "B.OnClick"));
    EXPECT_EQ(UIInput::selectedObject()->Name(), "B");
}

TEST_F(InputTest, ReleasingElsewhereOrDraggingIsNoClick) {
    Touchable(rootObject, "A", 0, {-200, 0, 0});
    UIInput::PointerDown(Window(-200, 0));
    // A click needs press and release on the same object, so neither A nor B gets one.
    UIInput::PointerUp(Window(200, 0));
    EXPECT_THAT(Clicks(), IsEmpty());

    log.clear();
    UIInput::PointerDown(Window(-200, 0));
    UIInput::PointerMove(Window(-195, 0));  // within the threshold: no drag yet
    // The first drag message carries the whole way from the press, 30 and not 25, so the movement
    // held back by the threshold is not lost. Its y is positive for an upward move, although
    // window y falls from 360 to 350.
    UIInput::PointerMove(Window(-170, 10));
    UIInput::PointerMove(Window(-160, 10));
    // This point is still over A, so it is the drag and not the place of release that cancels the
    // click. No OnSelect is logged because A is still selected from the first press.
    UIInput::PointerUp(Window(-160, 10));
    EXPECT_THAT(log, ElementsAre("A.OnPress(true)", "A.OnDrag(30,10)", "A.OnDrag(10,0)",
                                 "A.OnPress(false)"));
}

TEST_F(InputTest, HoverFollowsAnUnpressedPointer) {
    Touchable(rootObject, "A", 0, {-200, 0, 0});
    UIInput::PointerMove(Window(-200, 0));
    // Still inside A, so nothing is sent: hover messages mark only entering and leaving.
    UIInput::PointerMove(Window(-190, 0));
    UIInput::PointerMove(Window(300, 0));
    EXPECT_THAT(log, ElementsAre("A.OnHover(true)", "A.OnHover(false)"));
}

TEST_F(InputTest, EventListenerCallbacksCanBeRemoved) {
    GameObject& button = Touchable(rootObject, "A", 0);
    int clicks = 0;
    auto& listener = engine::ui::UIEventListener::Get(button);
    // The id is the handle for removal; without it this one callback could not be taken off the
    // listener again.
    const auto id = listener.onClick.Add([&clicks](GameObject&) { ++clicks; });
    UIInput::Tap(Window(0, 0));
    listener.onClick.Remove(id);
    UIInput::Tap(Window(0, 0));
    EXPECT_EQ(clicks, 1);
}

TEST_F(InputTest, ATouchedObjectDestroyedMidPressIsForgotten) {
    GameObject& button = Touchable(rootObject, "A", 0);
    UIInput::PointerDown(Window(0, 0));
    // The pointer is still down on the button here, so the move and release that follow must cope
    // with a pressed object that no longer exists.
    engine::DestroyImmediate(button);
    UIInput::PointerMove(Window(50, 0));
    UIInput::PointerUp(Window(50, 0));
    EXPECT_EQ(UIInput::selectedObject(), nullptr);
}

TEST_F(InputTest, ButtonClicksOnlyWhileEnabledAndTints) {
    auto& sprite = AddButtonSprite(rootObject, "Spin", {}, {100, 100});
    auto& button = sprite.gameObject().AddComponent<engine::ui::UIButton>();
    int clicks = 0;
    button.onClick.Add([&clicks] { ++clicks; });
    UIInput::Tap(Window(0, 0));
    EXPECT_EQ(clicks, 1);

    button.SetIsEnabled(false);
    EXPECT_FALSE(button.isEnabled());
    EXPECT_FLOAT_EQ(sprite.color().r, 0.5F);  // the disabled colour at once
    UIInput::Tap(Window(0, 0));
    EXPECT_EQ(clicks, 1);

    button.SetIsEnabled(true);
    // A press alone is no click, so the count reaches 2 only with the release further down.
    UIInput::PointerDown(Window(0, 0));
    // The tint moves over time, so the world has to run before the colour is read; half a second
    // is enough to finish the blend.
    world.RunFor(0.5);
    EXPECT_NEAR(sprite.color().r, button.pressed.r, 1e-4F);
    UIInput::PointerUp(Window(0, 0));
    world.RunFor(0.5);
    EXPECT_NEAR(sprite.color().r, 1.0F, 1e-4F);
    EXPECT_EQ(clicks, 2);
}

// Polls the back key once per Update and records the number of each frame in which it reads as
// released.
class BackKeyWatcher : public engine::Behaviour {
public:
    explicit BackKeyWatcher(std::vector<std::int64_t>& frames) : frames_(&frames) {}

protected:
    void Update() override {
        if (UIInput::GetBackKeyUp()) frames_->push_back(engine::Time::frameCount());
    }

private:
    // Points at the test's own vector, which must stay alive while the component still updates.
    std::vector<std::int64_t>* frames_;
};

TEST_F(InputTest, BackKeyBetweenFramesBelongsToTheNextFrameOnly) {
    std::vector<std::int64_t> seen;
    GameObject::Create("Watcher").AddComponent<BackKeyWatcher>(seen);
    world.StepFrames(2);
    UIInput::BackKey();
    world.StepFrames(3);
    // Frames 1 and 2 ran before the key, so frame 3 is the first to see it; 4 and 5 must not see
    // it again.
    EXPECT_THAT(seen, ElementsAre(3));
}

// Presses the back key from its own frame hook in one frame, as a scripted player does.
class BackKeyPresser : public engine::Behaviour {
public:
    explicit BackKeyPresser(std::int64_t frame) : frame_(frame) {}

protected:
    void Update() override {
        if (engine::Time::frameCount() == frame_) UIInput::BackKey();
    }

private:
    std::int64_t frame_;
};

TEST_F(InputTest, BackKeyPressedWhileBehavioursRunReachesEveryOneNextFrame) {
    std::vector<std::int64_t> before;
    std::vector<std::int64_t> after;
    // With a watcher created on either side of the presser, the result must not depend on which
    // behaviour updates first. A press made in frame 2 must stay hidden from both for the rest of
    // that frame and reach both in frame 3.
    GameObject::Create("Before").AddComponent<BackKeyWatcher>(before);
    GameObject::Create("Presser").AddComponent<BackKeyPresser>(2);
    GameObject::Create("After").AddComponent<BackKeyWatcher>(after);
    world.StepFrames(4);
    EXPECT_THAT(before, ElementsAre(3));
    EXPECT_THAT(after, ElementsAre(3));
}

}  // namespace

namespace {

TEST_F(InputTest, ACopiedButtonIsAButtonOfItsOwn) {
    auto& sprite = AddButtonSprite(rootObject, "Spin", {-200, 0, 0}, {100, 100});
    sprite.gameObject().AddComponent<engine::ui::UIButton>();
    // Must exist before the copy is made, because it counts the messages logged from here on.
    engine::log::Capture capture;
    GameObject& copy = engine::Instantiate(sprite.gameObject(), &rootObject);
    engine::ui::Transform::Of(copy).SetLocalPosition({200, 0, 0});
    EXPECT_EQ(capture.Count(engine::log::Level::Error), 0U);  // every part could be copied
    int clicks = 0;
    // Only the copy gets a callback, so the later tap on the original would raise the count to 2
    // if the two shared their listeners.
    copy.GetComponent<engine::ui::UIButton>()->onClick.Add([&clicks] { ++clicks; });
    UIInput::Tap(Window(200, 0));
    UIInput::Tap(Window(-200, 0));
    EXPECT_EQ(clicks, 1);
}

}  // namespace

namespace {

// Closes (destroys) its own object as soon as the press ends.
class CloseOnRelease : public engine::Behaviour {
public:
    explicit CloseOnRelease(int& clicks) : clicks_(&clicks) {}

protected:
    void Awake() override {
        Answers("OnPress", &CloseOnRelease::OnPress);
        Answers("OnClick", &CloseOnRelease::OnClick);
    }

private:
    void OnPress(bool down) {
        // Destroys the component while its own handler runs, so nothing after this call may touch
        // the object.
        if (!down) engine::DestroyImmediate(gameObject());
    }
    void OnClick() { ++*clicks_; }
    // The counter belongs to the test and can still be read after the component is gone.
    int* clicks_;
};

TEST_F(InputTest, AnObjectDestroyedByItsOwnHandlerGetsNoMoreMessages) {
    int clicks = 0;
    auto& sprite = AddButtonSprite(rootObject, "Close", {}, {100, 100});
    sprite.gameObject().AddComponent<CloseOnRelease>(clicks);
    UIInput::Tap(Window(0, 0));
    // The release destroyed the object before the click was due, so the rest of the tap has to be
    // dropped, and the selection with it.
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(UIInput::selectedObject(), nullptr);
    UIInput::Tap(Window(0, 0));  // nothing there any more
    EXPECT_EQ(clicks, 0);
}

}  // namespace
