/*
 * Drives the tutorial manager, its pointer animations, the store's focus and two small helpers
 * through a simulated world, stepping frames by hand and checking state at known times. The
 * fixture builds a small HUD, a panel and one pointer group per tutorial, then hands them to the
 * manager through its public fields. A typical test queues a tutorial, steps a few frames so the
 * window queue can open it, taps the panel, and runs the clock through the close. Static flags,
 * the price source and stored preferences outlive a single object, so tests set them before
 * relying on them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/loop/Time.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/Transform.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UITweens.h"
#include "ui/WindowTestSupport.h"
#include "ui/tutorial/StoreTutorialFocus.h"
#include "ui/tutorial/TutorialHelpers.h"
#include "ui/tutorial/UITutorialManager.h"

namespace zentorra {
namespace {

using engine::GameObject;
using engine::ui::Transform;
using E_TYPE = UITutorialManager::E_TYPE;

// Records when the tutorial's notifications and delayed steps arrive.
class TutorialLog : public engine::Behaviour {
public:
    // Holds one entry per completion notification, so its size counts completions and each value
    // is the game time at which one arrived.
    std::vector<double> completedAt;

protected:
    // Subscribing happens on waking, so a completion posted before this object exists is not
    // recorded; the fixture therefore creates the log before any tutorial is shown.
    void Awake() override {
        ObserveNotification(*this, notification::OnTutorialComplete,
                            &TutorialLog::OnTutorialComplete);
    }

private:
    void OnTutorialComplete() { completedAt.push_back(engine::Time::time()); }
};

class Tutorial : public testing::WindowFixture {
protected:
    Tutorial() {
        // The flag is static and would carry over from an earlier test in the same process, where
        // a store close could then queue a tutorial nobody asked for.
        UITutorialManager::canShowStoreCloseTutorial = false;
        auto& hud = GameObject::Create("HUD");
        // The HUD is moved off the origin so that local and screen positions differ: MaxBet at
        // local (400, 20) stands at (400, -280). A lift that merely copied local coordinates would
        // be noticed.
        Transform::Of(hud).SetLocalPosition({0, -300, 0});
        maxBet = &GameObject::Create("MaxBet");
        maxBet->SetParent(&hud);
        Transform::Of(*maxBet).SetLocalPosition({400, 20, 0});
        store = &GameObject::Create("Store");
        store->SetParent(&hud);
        changeBet = &GameObject::Create("ChangeBet");
        changeBet->SetParent(&hud);

        auto& managerObject = GameObject::Create("Tutorials");
        // The object stays inactive while the component is added and its fields are filled, and is
        // switched on once they are set, so code that runs on activation finds the references in
        // place.
        managerObject.SetActive(false);
        panel = &GameObject::Create("TutorialPanel");
        panel->SetParent(&managerObject);
        panel->SetActive(false);
        tapBox = &panel->AddComponent<engine::ui::BoxCollider>();
        // The tap box starts disabled, which lets a test tell that focusing a control is what
        // enables it and closing is what disables it again.
        tapBox->SetEnabled(false);
        lightPhaser = &GameObject::Create("Light").AddComponent<engine::ui::ParticleSystem>();
        manager = &managerObject.AddComponent<UITutorialManager>();
        manager->panel = panel;
        manager->windowBoxCollider = tapBox;
        manager->maxBetButton = maxBet;
        manager->storeButton = store;
        manager->changeBetButton = changeBet;
        manager->lightPhaser = lightPhaser;
        manager->maxBetTutorial = &Group(managerObject, "MaxBetGroup");
        manager->storeButtonTutorial = &Group(managerObject, "StoreGroup");
        manager->changeBetTutorial = &Group(managerObject, "ChangeBetGroup");
        managerObject.SetActive(true);
        log = &GameObject::Create("Log").AddComponent<TutorialLog>();
    }

    // A pointer group: a star flying 0.6 s after 0.1 s, a speech window scaling in after 0.35 s.
    static TutorialAnimationHandle& Group(GameObject& parent, const std::string& name) {
        auto& group = GameObject::Create(name);
        group.SetParent(&parent);
        // An inactive group keeps its tweens from running until the manager shows it. The delays
        // and durations set here are the inputs to the closing times worked out in the tap test,
        // so changing them shifts those expectations.
        group.SetActive(false);
        auto& star = GameObject::Create(name + "Star");
        star.SetParent(&group);
        auto& starTween = star.AddComponent<engine::ui::TweenPosition>();
        starTween.delay = 0.1F;
        starTween.duration = 0.6F;
        auto& window = GameObject::Create(name + "Window");
        window.SetParent(&group);
        auto& scale = window.AddComponent<engine::ui::TweenScale>();
        scale.delay = 0.35F;
        scale.duration = 0.3F;
        auto& tail = GameObject::Create(name + "Tail");
        tail.SetParent(&window);
        auto& pointA = GameObject::Create(name + "PointA");
        pointA.SetParent(&group);
        auto& handle = group.AddComponent<TutorialAnimationHandle>();
        handle.starPosition = &starTween;
        handle.windowScale = &scale;
        handle.windowTail = &tail;
        handle.windowCenterNode = &window;
        handle.pointA = &pointA;
        return handle;
    }

    // The message goes straight to the panel rather than through a hit test, so whether a tap is
    // accepted is decided by the receiving code and not by the state of the tap box.
    void Tap() { panel->SendMessage("OnClick"); }
    // Time advances in steps of 0.05 s, so an event can be seen up to one step late; time
    // comparisons allow 0.051 for that reason.
    void Run(double seconds) { world.RunFor(seconds, 0.05); }
    // Gives null when the popup manager has no tutorial window. A closed window is still returned,
    // merely inactive, which is what lets tests check that it was hidden.
    GameObject* TutorialWindow() {
        auto* window = ConnectionlessPopupManager::GetWindow<TutorialWindowHandle>();
        return window != nullptr ? &window->gameObject() : nullptr;
    }

    UITutorialManager* manager = nullptr;
    GameObject* panel = nullptr;
    engine::ui::BoxCollider* tapBox = nullptr;
    engine::ui::ParticleSystem* lightPhaser = nullptr;
    GameObject* maxBet = nullptr;
    GameObject* store = nullptr;
    GameObject* changeBet = nullptr;
    // Hides the fixture base's own log of messages, so tests that look for logged text have to
    // write WindowFixture::log.
    TutorialLog* log = nullptr;
};

TEST_F(Tutorial, AQueuedTutorialComesNextBeforeOtherQueuedWindows) {
    GameObject& showing = Window("Showing");
    GameObject& waiting = Window("Waiting");
    queue->ShowWindow(showing);
    world.StepFrames(3);
    ASSERT_TRUE(showing.ActiveSelf());
    // Waiting is queued first and with a 5, yet the tutorial queued after it must still be the
    // next to open.
    queue->ShowWindow(waiting, 5);
    manager->QueWindow(E_TYPE::MAXBET);
    world.StepFrames(3);
    EXPECT_FALSE(manager->isFocused());  // waits its turn
    showing.SetActive(false);
    world.StepFrames(3);
    ASSERT_NE(TutorialWindow(), nullptr);
    EXPECT_TRUE(TutorialWindow()->ActiveSelf());
    EXPECT_FALSE(waiting.ActiveSelf());
    EXPECT_TRUE(manager->isFocused());
    // Focusing lifts the real button out of the HUD and makes it a child of the panel; no copy is
    // made.
    EXPECT_EQ(maxBet->Parent(), panel);
    EXPECT_TRUE(panel->ActiveSelf());
    EXPECT_TRUE(manager->maxBetTutorial->gameObject().ActiveSelf());
    EXPECT_TRUE(tapBox->Enabled());
    // The tap box's depth depends on the tutorial: 15 for this one, -200 for the store tutorial
    // checked further down.
    EXPECT_EQ(tapBox->center().z, 15);
}

// Calls the focus directly, without the queue, to look at the lift alone. Changing the parent must
// keep x and y in world space at (400, -280), while the local depth becomes -15 relative to the
// panel.
TEST_F(Tutorial, TheLiftedControlKeepsItsPlaceOnScreenInFrontOfThePanel) {
    const auto before = Transform::Of(*maxBet).position();
    ASSERT_TRUE(manager->FocusMaxBet());
    const auto after = Transform::Of(*maxBet).position();
    EXPECT_FLOAT_EQ(after.x, before.x);
    EXPECT_FLOAT_EQ(after.y, before.y);
    EXPECT_FLOAT_EQ(Transform::Of(*maxBet).localPosition().z, -15);
}

TEST_F(Tutorial, TapsIgnoredForTwoSecondsThenTheCloseRunsOnItsTimes) {
    manager->QueWindow(E_TYPE::MAXBET);
    world.StepFrames(3);
    ASSERT_TRUE(manager->isFocused());
    EXPECT_EQ(OverlaysHeld(), 1);
    // Tapping at 1.9 s falls inside the two-second guard and is dropped; another 0.2 s brings the
    // clock to 2.1 s, where the same tap closes the tutorial.
    Run(1.9);
    Tap();
    EXPECT_TRUE(manager->isFocused());
    Run(0.2);
    Tap();
    // Read before the clock moves again, so it is the moment of the accepted tap. Focus, parent
    // and tap box have already changed back by then, while the animation, the light and the
    // notification follow later.
    const double closedAt = engine::Time::time();
    EXPECT_FALSE(manager->isFocused());
    EXPECT_EQ(maxBet->Parent()->Name(), "HUD");
    EXPECT_FLOAT_EQ(Transform::Of(*maxBet).localPosition().x, 400);
    EXPECT_FALSE(tapBox->Enabled());
    // T: the star's reverse play, 0.6 s after a delay of the window's 0.35 s / 1.4.
    const double t = 0.6 + 0.35 / 1.4;
    // With t = 0.6 + 0.25 = 0.85 s, the light is due at t + 0.2 = 1.05 s. Running 1.0 s stops one
    // step short of it, and the next single step must trigger it.
    world.RunFor(t + 0.2 - 0.05, 0.05);
    EXPECT_EQ(lightPhaser->playCount(), 0);
    world.RunFor(0.05, 0.05);
    EXPECT_EQ(lightPhaser->playCount(), 1);
    EXPECT_TRUE(log->completedAt.empty());
    world.RunFor(0.2, 0.05);
    ASSERT_EQ(log->completedAt.size(), 1U);
    // Completion is due at t + 0.4 = 1.25 s, which the three runs since the tap add up to: 1.0 +
    // 0.05 + 0.2.
    EXPECT_NEAR(log->completedAt[0] - closedAt, t + 0.4, 0.051);
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_FALSE(manager->maxBetTutorial->gameObject().ActiveSelf());
    EXPECT_FALSE(TutorialWindow()->ActiveSelf());
    // The window is already inactive here, but the overlay count is checked a few frames later,
    // giving the queue time to notice the closed window and let go.
    world.StepFrames(3);
    EXPECT_EQ(OverlaysHeld(), 0);
}

TEST_F(Tutorial, TheChangeBetTutorialClosesOnlyThroughTheBetChoice) {
    manager->QueWindow(E_TYPE::CHANGEBET);
    world.StepFrames(3);
    ASSERT_TRUE(manager->isFocused());
    // Waiting 2.5 s goes past the two-second guard, so the ignored tap below is due to the kind of
    // tutorial and not to its age.
    Run(2.5);
    Tap();
    EXPECT_TRUE(manager->isFocused());
    // Closing takes two calls in this order: the button click hides the pointer group, then the
    // selection change ends the focus and shows the group again. The completion still arrives
    // once, within the following 1.5 s.
    manager->BetButtonClick(*changeBet);
    EXPECT_FALSE(manager->changeBetTutorial->gameObject().ActiveSelf());
    manager->OnBetSelectionChange();
    EXPECT_FALSE(manager->isFocused());
    EXPECT_TRUE(manager->changeBetTutorial->gameObject().ActiveSelf());
    Run(1.5);
    EXPECT_EQ(log->completedAt.size(), 1U);
}

TEST_F(Tutorial, ARefusedFocusClosesItsWindowAtOnce) {
    // Focusing directly lifts the store button without opening a window, so the queue is free to
    // open the next tutorial, whose own focus then finds a control already lifted.
    ASSERT_TRUE(manager->FocusStoreButton());  // something is lifted already
    GameObject& behind = Window("Behind");
    manager->QueWindow(E_TYPE::MAXBET);
    queue->ShowWindow(behind);
    world.StepFrames(3);
    EXPECT_TRUE(WindowFixture::log.Contains("A tutorial object is already in focus"));
    // The refused tutorial's window must close itself; left open, it would hold up Behind, which
    // is queued after it.
    EXPECT_FALSE(TutorialWindow()->ActiveSelf());
    world.StepFrames(3);
    EXPECT_TRUE(behind.ActiveSelf());  // the queue went on
    behind.SetActive(false);
    world.StepFrames(3);
    EXPECT_EQ(OverlaysHeld(), 0);
    EXPECT_EQ(store->Parent(), panel);  // the first lift stays
}

// The selection change can arrive when no tutorial is up. It then logs a message and must start
// none of the closing steps, neither the light nor the completion, even after more than the usual
// 1.25 s.
TEST_F(Tutorial, ABetChoiceWithoutATutorialUpClosesNothing) {
    manager->OnBetSelectionChange();
    Run(1.5);
    EXPECT_TRUE(WindowFixture::log.Contains("Tutorial object is already out of focus"));
    EXPECT_TRUE(log->completedAt.empty());
    EXPECT_EQ(lightPhaser->playCount(), 0);
}

TEST_F(Tutorial, WithoutAPointerGroupNothingIsQueued) {
    // A missing pointer group is a supported setup: the request is logged and dropped before it
    // reaches the queue, so no overlay is left held for a window that would never show.
    manager->maxBetTutorial = nullptr;
    manager->QueWindow(E_TYPE::MAXBET);
    world.StepFrames(3);
    EXPECT_TRUE(WindowFixture::log.Contains(
        "[Tutorial Manager] No Tutorial listed. Continuing without tutorial"));
    EXPECT_EQ(queue->DebugGetQueuedWindowsCount(), 0);
    EXPECT_EQ(OverlaysHeld(), 0);
}

TEST_F(Tutorial, TheTailIsClampedUnderTheSpeechWindow) {
    auto& group = *manager->maxBetTutorial;
    // The tail is placed frame by frame while the group is active, so each new point needs one
    // step before it is read.
    group.gameObject().SetActive(true);
    auto& tail = Transform::Of(*group.windowTail);
    // The tail follows the pointed-at x within 41 to 325: -500 is raised to 41, 100 passes
    // unchanged, 900 is cut to 325. The point's height of 50 does not affect it.
    for (const auto& [pointX, tailX] :
         std::vector<std::pair<float, float>>{{-500, 41}, {100, 100}, {900, 325}}) {
        Transform::Of(*group.pointA).SetLocalPosition({pointX, 50, 0});
        world.StepFrames(1);
        EXPECT_FLOAT_EQ(tail.localPosition().x, tailX) << pointX;
        EXPECT_FLOAT_EQ(tail.localPosition().y, 0);
    }
}

TEST_F(Tutorial, TheStarFliesFromPointAToTheBaseLine) {
    auto& group = *manager->maxBetTutorial;
    auto& top = GameObject::Create("Top");
    top.SetParent(&group.gameObject());
    Transform::Of(top).SetLocalPosition({0, 120, 0});
    group.baseLineTop = &top;
    // Positions are divided by the group's scale before they go into the tween. With a scale of 2
    // the start (60, 40) becomes (30, 20), and the base line's height of 120 becomes an end height
    // of 60.
    Transform::Of(group.gameObject()).SetLocalScale({2, 2, 1});
    Transform::Of(*group.pointA).SetLocalPosition({60, 40, 0});
    group.HandleOnLayoutChanged();
    EXPECT_FLOAT_EQ(group.starPosition->from.x, 30);
    EXPECT_FLOAT_EQ(group.starPosition->from.y, 20);
    EXPECT_FLOAT_EQ(group.starPosition->to.x, 20);  // (60 - 20) / 2
    EXPECT_FLOAT_EQ(group.starPosition->to.y, 60);
}

TEST_F(Tutorial, TheStoreCloseTutorialIsQueuedOncePerStoreFocus) {
    auto& storeWindow = GameObject::Create("StoreWindow");
    auto& focusPanel = GameObject::Create("FocusPanel");
    auto& shelf = GameObject::Create("Shelf");
    auto& item = GameObject::Create("BestValue");
    item.SetParent(&shelf);
    auto& focus = storeWindow.AddComponent<StoreTutorialFocus>();
    focus.panel = &focusPanel;
    focus.affectedObject = &item;
    // Moves the item from its shelf to the focus panel, the state that the redeem call below has
    // to undo.
    focus.FocusPreferredItem(true);
    EXPECT_EQ(item.Parent(), &focusPanel);
    StoreTutorialFocus::AlreadyDisplayed(true);
    EXPECT_EQ(prefs().GetInt(StoreTutorialFocus::kDisplayedKey, 0), 1);
    // Putting the lifted item back is what arms the static flag; the manager reads it at the next
    // store close and clears it when it queues the tutorial.
    focus.BackupFreeRedeemed();
    EXPECT_EQ(item.Parent(), &shelf);
    EXPECT_TRUE(UITutorialManager::canShowStoreCloseTutorial);

    NotificationCenter::DefaultCenter()->PostNotification(nullptr, notification::OnStoreClose);
    world.StepFrames(3);
    EXPECT_TRUE(manager->isFocused());
    EXPECT_EQ(manager->QueuedTutorial(), E_TYPE::STORE);
    EXPECT_EQ(tapBox->center().z, -200);
    EXPECT_FALSE(UITutorialManager::canShowStoreCloseTutorial);
    // Passes the two-second guard, taps, then leaves 1.5 s for the 1.25 s close, so the second
    // store close meets an idle manager. Nothing opens because the flag is already cleared.
    Run(2.1);
    Tap();
    Run(1.5);
    NotificationCenter::DefaultCenter()->PostNotification(nullptr, notification::OnStoreClose);
    world.StepFrames(3);
    EXPECT_FALSE(manager->isFocused());
    EXPECT_EQ(log->completedAt.size(), 1U);
}

TEST_F(Tutorial, TheStoreFocusAsksThePriceOnlyOfARunningMachine) {
    EXPECT_FALSE(StoreTutorialFocus::isPlayerOutOfCredits());  // no machine: never made for it
    auto& app = testing::BuildScoredApp();
    // The player counts as out of credits when the balance is below the price: 100 against 250. An
    // empty price means there is nothing to compare with, and the answer is no.
    app.playerData->SetCredits(engine::Decimal(100));
    StoreTutorialFocus::SetPlayPriceSource(
        [] { return std::optional<engine::Decimal>(engine::Decimal(250)); });
    EXPECT_TRUE(StoreTutorialFocus::isPlayerOutOfCredits());
    StoreTutorialFocus::SetPlayPriceSource([] { return std::optional<engine::Decimal>(); });
    EXPECT_FALSE(StoreTutorialFocus::isPlayerOutOfCredits());
}

// Opening the store lifts its preferred item only for a player short of the spin's price who
// has not had it; closing the store with the item lifted puts it back, arming the tip once.
TEST_F(Tutorial, TheStoreLiftsItsPreferredItemOnceWhenItOpensForAPlayerShort) {
    // Each row changes one condition: a price of 250 or 50 against 100 credits, and whether the
    // item was shown before. The item is lifted just when the price is out of reach and it has not
    // been shown.
    const struct {
        const char* name;
        int price;
        bool displayedBefore;
        bool lifted;
    } cases[] = {
        {"short of the price", 250, false, true},
        {"able to pay", 50, false, false},
        {"already shown it", 250, true, false},
    };
    auto& app = testing::BuildScoredApp();
    app.playerData->SetCredits(engine::Decimal(100));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UITutorialManager::canShowStoreCloseTutorial = false;
        StoreTutorialFocus::AlreadyDisplayed(c.displayedBefore);
        StoreTutorialFocus::SetPlayPriceSource(
            [price = c.price] { return std::optional<engine::Decimal>(engine::Decimal(price)); });
        auto& storeWindow = GameObject::Create("StoreWindow");
        storeWindow.SetActive(false);
        auto& focusPanel = GameObject::Create("FocusPanel");
        auto& shelf = GameObject::Create("Shelf");
        auto& item = GameObject::Create("Preferred");
        item.SetParent(&shelf);
        Transform::Of(item).SetLocalPosition({0, 18, 0});
        auto& focus = storeWindow.AddComponent<StoreTutorialFocus>();
        focus.panel = &focusPanel;
        // The store lays out its items a frame after it opens.
        int asked = 0;
        // The first question gets an empty answer, so the focus has to ask again on a later frame.
        // Both captures are references to this pass's locals, and the store is inactive again
        // before the pass ends.
        focus.findPreferredItem = [&asked, &item] {
            return ++asked < 2 ? StoreTutorialFocus::PreferredItem{}
                               : StoreTutorialFocus::PreferredItem{&item, &item};
        };
        storeWindow.SetActive(true);
        world.StepFrames(4);
        EXPECT_EQ(item.Parent(), c.lifted ? &focusPanel : &shelf);
        EXPECT_EQ(StoreTutorialFocus::AlreadyDisplayed(), c.lifted || c.displayedBefore);

        // Closing restores the old parent as well as the local height of 18, whether or not the
        // item had been lifted.
        storeWindow.SetActive(false);
        EXPECT_EQ(item.Parent(), &shelf);
        EXPECT_FLOAT_EQ(Transform::Of(item).localPosition().y, 18);
        EXPECT_EQ(UITutorialManager::canShowStoreCloseTutorial, c.lifted);
        UITutorialManager::canShowStoreCloseTutorial = false;
        // With the flag cleared by hand, a second put-back finds nothing lifted and must not arm
        // it again, or one lift could lead to two tips.
        focus.UnFocus(item);
        EXPECT_FALSE(UITutorialManager::canShowStoreCloseTutorial) << "put back once";
        // The price source is static, so it is emptied to keep this case's price from reaching
        // later code.
        StoreTutorialFocus::SetPlayPriceSource([] { return std::optional<engine::Decimal>(); });
    }
}

TEST_F(Tutorial, TheChangeBetFlagIsStoredAndReadBackAtWake) {
    manager->HasShownChangeBetMessage(true);
    EXPECT_EQ(prefs().GetInt(UITutorialManager::kChangeBetKey, 0), 1);
    // The setter saves as part of the call, so the flag does not depend on a later save to be
    // kept.
    EXPECT_FALSE(prefs().HasPendingWrites());
}

TEST_F(Tutorial, ABeaconAdoptsOnlyASingleTaggedObject) {
    auto& one = GameObject::Create("One");
    one.SetTag("Pointer");
    auto& beacon = GameObject::Create("Beacon").AddComponent<Beacon>();
    // The tag is assigned after the component is added, which works because the search waits for
    // the first frame. The adopted object then takes childPosition as its local position.
    beacon.ObjectTag = "Pointer";
    beacon.childPosition = {5, 6, 0};
    world.StepFrames(1);
    EXPECT_EQ(one.Parent(), &beacon.gameObject());
    EXPECT_FLOAT_EQ(Transform::Of(one).localPosition().x, 5);

    auto& a = GameObject::Create("A");
    auto& b = GameObject::Create("B");
    // Two objects share the tag, so the beacon cannot tell which is meant; it logs a warning and
    // leaves them where they are.
    a.SetTag("Twin");
    b.SetTag("Twin");
    auto& twin = GameObject::Create("TwinBeacon").AddComponent<Beacon>();
    twin.ObjectTag = "Twin";
    world.StepFrames(1);
    EXPECT_EQ(a.Parent(), nullptr);
    EXPECT_TRUE(WindowFixture::log.Contains("More than one object has Twin cannot reparent"));
}

TEST_F(Tutorial, TheTipBarResetsOnItsFirstFrameAndOnDisable) {
    auto& bar = GameObject::Create("Tip").AddComponent<BlackBarTipMessage>();
    // Adding the component does not set the flag; the first frames do. Disabling clears it, which
    // returns the bar to its starting state.
    EXPECT_FALSE(bar.reset);
    world.StepFrames(2);
    EXPECT_TRUE(bar.reset);
    bar.DisableSelf();
    EXPECT_FALSE(bar.gameObject().ActiveSelf());
    EXPECT_FALSE(bar.reset);
}

}  // namespace
}  // namespace zentorra
