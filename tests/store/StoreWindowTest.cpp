/*
 * Drives the store screen in a headless world and checks which window is up, whether the store
 * counts as open and how the screen is turned. Most tests share a fixture that starts the screen
 * and captures the log. They ask for a window through the controller or the screen, step frames so
 * that queues and fades move on, press a button by name and look again. The number of frames
 * between two steps matters: a few frames catch a window in the middle of a change, while Settle
 * lets the change finish. The last test works in a bare world without that fixture.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/tracking/TrackerManager.h"
#include "appui/screens/ScreenRecognizer.h"
#include "engine/log/Log.h"
#include "engine/loop/HeadlessWorld.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "store/StoreScreenSupport.h"
#include "store/screen/StoreQueuePlaceHolder.h"
#include "ui/BackKeyHooks.h"
#include "ui/WindowBuilder.h"

namespace zentorra {
namespace {

using engine::ui::Screen;
using engine::ui::ScreenOrientation;

// A tracking back end that counts the events it listens to.
class HeardEvents : public Tracker {
public:
    void identify(const std::string&) override {}
    // Both forms of trackEvent add to the same count, so an event is heard whichever way it is
    // sent. Increments, properties and charges are dropped and can't disturb the number.
    void trackEvent(const std::string&, engine::JsonObject&) override { ++heard; }
    void trackEvent(const std::string&, const std::string&, const std::string&) override {
        ++heard;
    }
    void increment(const std::string&, const std::string&) override {}
    void peopleIncrement(const std::string&, const std::string&) override {}
    void peopleProperty(const std::string&, const std::string&) override {}
    void superProperty(const std::string&, const std::string&) override {}
    void trackCharge(const std::string&, engine::JsonObject&) override {}
    int heard = 0;
};

class StoreWindowTest : public testing::StoreScreenFixture {
protected:
    // The log member is built before this body runs, so it already exists while the screen starts.
    StoreWindowTest() { StartScreen(); }
    engine::log::Capture log;
};

TEST_F(StoreWindowTest, OpeningForcesALandscapeLayout) {
    struct Case {
        const char* name;
        int width;
        int height;
        ScreenOrientation held;
        ScreenOrientation onPopup;  // what a store popup leaves the screen in
        bool locked;                // a landscape the store finds is locked as it is
    };
    const Case cases[] = {
        {"a portrait layout turns to landscape-left", 720, 1280, ScreenOrientation::Portrait,
         ScreenOrientation::LandscapeLeft, false},
        {"landscape-right stays locked until the store opens", 1280, 720,
         ScreenOrientation::LandscapeRight, ScreenOrientation::LandscapeRight, true},
    };
    // The cases share one world, so each has to end with the store closed, or the next would not
    // test an opening.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Screen::SetSize(c.width, c.height);
        Screen::SetOrientation(c.held);
        world.StepFrames(2);
        screen().ShowPurchaseFailed();
        EXPECT_TRUE(Open());
        EXPECT_EQ(Screen::orientation(), c.onPopup);
        EXPECT_EQ(UISavedLayoutsManager::currentLayoutType(), UISavedLayoutType::Landscape);
        // Only the landscape the store finds on arrival is locked: the 720 by 1280 case expects
        // auto-rotation on, the landscape-right case expects it off.
        EXPECT_EQ(ScreenRecognizer::CurrentAutoRotation().autoRotate, !c.locked);
        // A popup leaves landscape-right alone, but opening the store itself turns it to
        // landscape-left, so both cases meet in the same orientation from here on.
        screen().OpenStore(Consumable::credits);
        EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeLeft);
        world.StepFrames(2);
        EXPECT_EQ(Screen::width(), 1280) << "the landscape layout";
        // The popup of this case was never pressed away, so the windows are cleared before the
        // store is told to close.
        screen().ClearStoreWindows();
        screen().CloseStore();
        Settle();
        EXPECT_FALSE(Open());
    }
}

TEST_F(StoreWindowTest, TheOutOfCreditsMessageOverAClosedStoreThenTheMainWindowThenOneClose) {
    ASSERT_FALSE(Open());
    controller().ShowOutOfCreditsMessage();
    EXPECT_TRUE(Open()) << "a popup opens the store";
    world.StepFrames(2);
    EXPECT_TRUE(Up(screen().OutOfCreditsMessageWindow));
    EXPECT_FALSE(Up(screen().storeWindow)) << "hidden while a popup waits";
    Settle();
    Press(*screen().OutOfCreditsMessageWindow, "OkButton");
    world.StepFrames(2);
    EXPECT_TRUE(Up(screen().storeWindow)) << "the main window comes back";
    EXPECT_TRUE(Open());
    // Dismissing a popup that leads on to the main window must not count as a close. The count
    // stays at 0 here and reaches 1 only after the CloseButton below.
    EXPECT_EQ(notes->Count("OnStoreClose"), 0);
    Press(*screen().storeWindow, "CloseButton");
    Settle();
    EXPECT_FALSE(Open());
    EXPECT_EQ(notes->Count("OnStoreClose"), 1) << "closed once, however long the screen fades";
    EXPECT_EQ(screen().specialMode, "none");
}

TEST_F(StoreWindowTest, APopupAskedForWhileTheScreenFadesOutKeepsTheStoreOpen) {
    controller().ShowBuyWindow(Consumable::credits, "none");
    Settle();
    Press(*screen().storeWindow, "CloseButton");
    world.StepFrames(2);
    // These two checks pin the moment under test: two frames after the press the store already
    // counts as closed, yet its window still has a parent. Without them the popup could arrive
    // after the fade and the test would prove nothing about the overlap.
    ASSERT_FALSE(Open());
    ASSERT_TRUE(screen().storeWindow->Parent() != nullptr);
    screen().ShowPurchaseFailed();  // a purchase answered just as the player closed the store
    Settle();
    EXPECT_TRUE(Open());
    EXPECT_TRUE(Up(screen().purchaseFailedMessage)) << "not lost with the fading screen";
    Press(*screen().purchaseFailedMessage, "OkButton");
    world.StepFrames(3);
    EXPECT_TRUE(Up(screen().storeWindow));
}

TEST_F(StoreWindowTest, TwoPopupsInOneFrameShowOneAfterTheOther) {
    screen().ShowPurchaseFailed();
    screen().ShowOutOfCredits();
    // No frame has run yet, so the notification is posted within each call and not when a popup
    // comes up.
    EXPECT_EQ(notes->Count("OnStoreOpened"), 2) << "once per popup";
    const auto& failed = screen().purchaseFailedMessage;
    const auto& outOfCredits = screen().OutOfCreditsMessageWindow;
    world.StepFrames(2);
    EXPECT_TRUE(Up(failed));
    EXPECT_FALSE(Up(outOfCredits));
    // The count takes in the window on show as well as those behind it. Only two popups were asked
    // for, and the main window comes up once both have been dismissed.
    EXPECT_EQ(windows().GetQueuedWindowCount(), 3u) << "two queued, one current";
    Press(*failed, "OkButton");
    // Frames are stepped one at a time because an overlap could last a single frame, which a check
    // after all thirty would miss.
    for (int frame = 0; frame < 30; ++frame) {
        world.StepFrames(1);
        EXPECT_FALSE(Up(failed) && Up(outOfCredits)) << "never together, frame " << frame;
    }
    EXPECT_TRUE(Up(outOfCredits));
    Press(*outOfCredits, "OkButton");
    world.StepFrames(3);
    EXPECT_TRUE(Up(screen().storeWindow));
}

TEST_F(StoreWindowTest, AReceiptShowingThatKeepsTheStoreShutClosesItWithItsLastPopup) {
    // The false keeps the main window from following the receipts, so collecting this one receipt
    // leaves the store with nothing to show.
    screen().ShowReceipts({{Consumable::credits, engine::Decimal(500), 4, ReceiptType::AWARD}},
                          false);
    world.StepFrames(2);
    ASSERT_TRUE(Up(screen().storeReceiptQueue->storeReceiptDisplay->gameObject()));
    Settle();
    Press(screen().storeReceiptQueue->storeReceiptDisplay->gameObject(), "CollectButton");
    world.StepFrames(3);
    EXPECT_FALSE(Open()) << "closed in the frame the last popup went";
    EXPECT_FALSE(Up(screen().storeWindow)) << "the main window never came";
    EXPECT_EQ(notes->Count("OnStoreClose"), 1);
    EXPECT_TRUE(log.Contains("NO STORE WINDOWS ACTIVE. CLOSING UP THE STORE BAG."));
    Settle();
    // This popup has nothing to do with receipts, yet it closes the store too, because the earlier
    // false still stands.
    screen().ShowOutOfCredits();
    Settle();
    Press(*screen().OutOfCreditsMessageWindow, "OkButton");
    world.StepFrames(2);
    EXPECT_FALSE(Open()) << "the flag holds until the next receipt showing sets it";
    // The flag is set through the class and not through this screen, so it is put back to true for
    // whatever runs next in the same process.
    StoreViewUI::SetShowStoreWindowAfterReceipts(true);
}

TEST_F(StoreWindowTest, ThePreferredOrientationComesBackOnlyInMainScene) {
    struct Case {
        const char* scene;
        bool rotatesAgain;        // the scene's name holds "main"
        ScreenOrientation after;  // the preference (portrait) comes back only in MainScene
    };
    // The two rules differ in how they match the scene's name. "mainmenu" holds "main" and so
    // rotates again, but it isn't MainScene, so it stays in landscape-left. "GameLobby" meets
    // neither rule.
    const Case cases[] = {{"MainScene", true, ScreenOrientation::Portrait},
                          {"GameLobby", false, ScreenOrientation::LandscapeLeft},
                          {"mainmenu", true, ScreenOrientation::LandscapeLeft}};
    ScreenRecognizer::SetPreferredOrientation(ScreenRecognizer::Orientation::PORTRAIT);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        // The scene gets an empty setup function, since the rules under test look only at its
        // name.
        engine::SceneManager::RegisterScene(c.scene, [] {});
        engine::SceneManager::LoadScene(c.scene);
        world.StepFrames(2);
        // The MainScene case ends in portrait, so size and orientation are set again to give each
        // scene the same start.
        Screen::SetSize(1280, 720);
        Screen::SetOrientation(ScreenOrientation::LandscapeLeft);
        controller().ShowBuyWindow(Consumable::credits, "none");
        Settle();
        ASSERT_TRUE(Open());
        Press(*screen().storeWindow, "CloseButton");
        Settle();
        ASSERT_FALSE(Open());
        EXPECT_EQ(ScreenRecognizer::CurrentAutoRotation().autoRotate, c.rotatesAgain);
        EXPECT_EQ(Screen::orientation(), c.after);
    }
}

TEST_F(StoreWindowTest, AWindowFromOutsideIsCopiedOnceAndACopyOfACopyIsItself) {
    engine::GameObject& outside = engine::GameObject::Create("LimitedOffer");
    windows::AddSprite(outside, "Frame", {}, {400, 300});
    // The original is switched off before it is copied and must still be off at the end: the store
    // shows its copy and leaves the caller's window alone.
    outside.SetActive(false);
    ExternalStoreWindowControl& control = *screen().externalWindowControl;
    engine::GameObject* copy = control.GetDuplicateWindow(outside);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, &outside);
    EXPECT_EQ(copy->Parent(), control.externalWindowsParent.Get());
    // The layer is checked on a child, because a copy whose root alone moved to the store's layer
    // would leave its contents behind on the old one.
    EXPECT_EQ(copy->FindChild("Frame")->Layer(), control.gameObject().Layer());
    EXPECT_EQ(control.GetDuplicateWindow(outside), copy) << "the same copy twice";
    // Asking again with the original is ordinary use and logs nothing. The message is kept for a
    // caller that passes in the copy itself.
    EXPECT_FALSE(log.Contains("already a duplicate"));
    EXPECT_EQ(control.GetDuplicateWindow(*copy), copy);
    EXPECT_TRUE(
        log.Contains("You tried to make a duplicate of something that is already a "
                     "duplicate, you sicko. :) It's okay. Not making a duplicate -- just "
                     "returning your existing duplicate (LimitedOffer (store copy))"));
    // The queue is given the original, yet the copy made above is what comes up, so queueing goes
    // through the same lookup.
    screen().QueueWindow(outside);
    world.StepFrames(2);
    EXPECT_TRUE(copy->ActiveInHierarchy()) << "queued in front of the store";
    EXPECT_FALSE(outside.ActiveSelf());
}

TEST_F(StoreWindowTest, TheOpenStoreButtonStaysShutThroughFreeSpins) {
    int spinsQueued = 0;
    // The slot engine's answer: free spins left in its queue.
    BackKeyHooks hooks = GetBackKeyHooks();
    // The current hooks are copied and one answer is replaced, which keeps the others as they
    // were. The lambda holds spinsQueued by reference, so later assignments change its answer
    // without installing the hooks again.
    hooks.specialSpinQueued = [&spinsQueued] { return spinsQueued > 0; };
    SetBackKeyHooks(hooks);
    auto& sprite =
        windows::AddSprite(engine::GameObject::Create("StoreButton"), "Background", {}, {200, 80});
    engine::ui::AddWidgetCollider(sprite.gameObject());
    auto& pressable = sprite.gameObject().AddComponent<engine::ui::UIButton>();
    auto& opener = sprite.gameObject().AddComponent<ButtonOpenStore>();
    auto post = [](NotificationName name) {
        NotificationCenter::DefaultCenter()->PostNotification({}, name);
    };
    post(notification::OnSpinStarted);
    EXPECT_FALSE(pressable.isEnabled());
    spinsQueued = 3;  // the spin won free spins
    // Each pass ends a spin while some are still queued: the passes see 3, 2 and 1, and the last
    // one leaves 0. Only the OnSpinEnded after the loop finds an empty queue, and that one opens
    // the button.
    for (int left = 3; left > 0; --left) {
        post(notification::OnSpinEnded);
        EXPECT_FALSE(pressable.isEnabled()) << left << " free spins left";
        post(notification::OnSpinStarted);
        spinsQueued = left - 1;
    }
    post(notification::OnSpinEnded);
    EXPECT_TRUE(pressable.isEnabled()) << "after the last free spin";
    // DisableAll and EnableAll are called on the class and still reach this button, with no spin
    // taking part.
    ButtonOpenStore::DisableAll();
    EXPECT_FALSE(pressable.isEnabled());
    ButtonOpenStore::EnableAll();
    auto buyButtons = std::make_shared<HeardEvents>();
    // The counter is told of this one event and added just before the click, so a count of 1 means
    // the click was reported once.
    buyButtons->AddEvent("Buy Button");
    App::Tracker()->addTracker(buyButtons);
    opener.OnClick();
    EXPECT_TRUE(Open());
    world.StepFrames(5);
    EXPECT_EQ(buyButtons->heard, 1);
}

TEST_F(StoreWindowTest, ClearingClosesThePopupAtOnceAndTheBackgroundFadesBothWays) {
    screen().ShowPurchaseFailed();
    screen().ShowOutOfCredits();
    world.StepFrames(2);
    ASSERT_TRUE(Up(screen().purchaseFailedMessage));
    // No frame is stepped between this call and the checks, so the popup has to go within the call
    // itself and not through a fade.
    screen().ClearStoreWindows();
    EXPECT_FALSE(Up(screen().purchaseFailedMessage));
    EXPECT_EQ(windows().GetQueuedWindowCount(), 0u) << "the waiting popup is forgotten too";
    auto& closedContext = *screen().gameObject().GetComponent<StoreClosedContextHandler>();
    // The context is set by hand to something other than NONE, otherwise the check after the close
    // would pass without any reset.
    closedContext.Context = StoreOpenedContext::OUT_OF_CREDITS;
    Settle();
    EXPECT_FALSE(Open()) << "nothing left on show";
    EXPECT_EQ(closedContext.Context, StoreOpenedContext::NONE) << "reset by the close";

    engine::ui::UIWidget& background = *windows().background;
    auto& collider = *background.gameObject().GetComponent<engine::ui::BoxCollider>();
    windows().FadeInBackground();
    // The run goes 0.05 seconds past the fade's length, so alpha has reached its end value and an
    // exact comparison is fair. The collider has to follow it, or an invisible background would go
    // on catching touches.
    world.RunFor(StoreWindowManager::kFadeInSeconds + 0.05);
    EXPECT_FLOAT_EQ(background.alpha(), 1);
    EXPECT_TRUE(collider.Enabled()) << "catches touches";
    windows().FadeOutBackground();
    world.RunFor(StoreWindowManager::kFadeOutSeconds + 0.05);
    EXPECT_FLOAT_EQ(background.alpha(), 0);
    EXPECT_FALSE(collider.Enabled());
}

// No store template: the store is none and the controller drives its stand-in.
TEST(StoreBuildTest, AStoreThatCannotBeBuiltIsNone) {
    engine::HeadlessWorld world;
    // The capture has to exist before GetInstance is called, because that call logs the failure
    // checked below.
    engine::log::Capture log;
    EXPECT_EQ(StoreViewUI::GetInstance(), nullptr);
    EXPECT_TRUE(log.Contains("Failed to instantiate Store. :("));
    StoreController* controller = StoreController::GetInstance();
    ASSERT_NE(controller, nullptr);
    controller->ShowBuyWindow(Consumable::credits, "none");
    EXPECT_TRUE(controller->View().IsStoreOpen()) << "the stand-in view";
}

}  // namespace
}  // namespace zentorra
