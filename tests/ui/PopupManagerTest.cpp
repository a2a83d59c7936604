/*
 * Exercises the path from a window class to an open window. ConnectionlessPopupManager builds a
 * window from its registered template on the first request, finds the same one later, and opens it
 * either through the priority queue or at once. The fixture registers the templates, and the tests
 * then open and close windows and step frames, because the queue moves on only when a frame runs.
 * Around this sit tests for the buttons that open windows by class, the queue occupier, folder
 * loading, the child helpers and the error popup.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "WindowTestSupport.h"
#include "engine/core/Lifetime.h"
#include "engine/ui/UIInput.h"
#include "ui/ConnectionlessObjectFinder.h"
#include "ui/ConnectionlessPopupButton.h"
#include "ui/ConnectionlessPopupSingleton.h"
#include "ui/ErrorPopup.h"
#include "ui/MethodExtensionForMonoBehaviourTransform.h"
#include "ui/PrefabsFromFolder.h"
#include "ui/WindowQueueOccupier.h"

namespace {

using engine::GameObject;
using zentorra::ConnectionlessPopupManager;
using zentorra::QueuedWindow;

// The class name doubles as the window's object name and as its key in the manager's prefabs, so
// renaming a class here also changes the strings that the tests expect.
class OfferWindow : public zentorra::ConnectionlessPopupSingleton<OfferWindow> {};
class NoticeWindow : public engine::Behaviour {};
// Gets no template in the fixture, so a lookup can succeed only if the window already exists under
// some tagged root.
class Unregistered : public engine::Behaviour {};
class SavedActiveWindow : public engine::Behaviour {};
class SettingsWindow : public engine::Behaviour {};

class PopupManagerTest : public zentorra::testing::WindowFixture {
protected:
    PopupManagerTest() {
        // The builder counts its own runs through the captured fixture, so it may run only while
        // that fixture is alive. Each test constructs a new fixture and registers the builder
        // again.
        zentorra::RegisterWindowClass<OfferWindow>([this](GameObject& root) {
            ++offerLoads;
            zentorra::windows::MakeWindowRoot(root);
            root.AddComponent<OfferWindow>();
        });
        zentorra::RegisterWindowClass<NoticeWindow>([](GameObject& root) {
            zentorra::windows::MakeWindowRoot(root);
            root.AddComponent<NoticeWindow>();
        });
        // Leaves out MakeWindowRoot, unlike the other builders. The test for this class expects
        // such a template to be reported as marked active.
        zentorra::RegisterWindowClass<SavedActiveWindow>(
            [](GameObject& root) { root.AddComponent<SavedActiveWindow>(); });
        zentorra::RegisterWindowClass<SettingsWindow>([](GameObject& root) {
            zentorra::windows::MakeWindowRoot(root);
            root.AddComponent<SettingsWindow>();
        });
    }
    // Dereferences the instance without a check, so it may be used only where the persistent root
    // exists.
    GameObject& Manager() { return ConnectionlessPopupManager::Instance()->gameObject(); }
    int offerLoads = 0;
};

TEST_F(PopupManagerTest, AWindowIsLoadedOnceAndFoundAgain) {
    OfferWindow* first = ConnectionlessPopupManager::GetWindow<OfferWindow>();
    OfferWindow* second = ConnectionlessPopupManager::GetWindow<OfferWindow>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    // Two requests, one run of the builder: the second request returns the window made by the
    // first.
    EXPECT_EQ(offerLoads, 1);
    EXPECT_FALSE(first->gameObject().ActiveSelf());
    EXPECT_EQ(first->gameObject().Parent(), &Manager());
    EXPECT_EQ(first->gameObject().Name(), "OfferWindow");
    EXPECT_TRUE(ConnectionlessPopupManager::Instance()->prefabs.contains("OfferWindow"));
    EXPECT_EQ(OfferWindow::Instance(), first);
}

TEST_F(PopupManagerTest, AnUrgentWindowWaitsForTheOpenOneThenGoesFirst) {
    GameObject& open = Window("Open");
    open.SetActive(true);
    GameObject& later = Window("Later");
    // A lower index goes first. Later is queued earlier but with 6, so the offer queued afterwards
    // with 5 must overtake it.
    queue->ShowWindow(later, 6);
    OfferWindow* offer = ConnectionlessPopupManager::EnableWindow<OfferWindow>(5, true);
    ASSERT_NE(offer, nullptr);
    world.StepFrames(3);
    // Urgency does not displace a window that is already open; even after three frames both queued
    // windows are still waiting.
    EXPECT_FALSE(offer->gameObject().ActiveSelf());
    EXPECT_FALSE(later.ActiveSelf());
    open.SetActive(false);
    world.StepFrames(1);
    EXPECT_TRUE(offer->gameObject().ActiveSelf());
    EXPECT_FALSE(later.ActiveSelf());
}

TEST_F(PopupManagerTest, WithoutQueuingTheWindowIsActiveAtOnceAndCountedAtThePump) {
    OfferWindow* offer = ConnectionlessPopupManager::EnableWindow<OfferWindow>(40, false);
    ASSERT_NE(offer, nullptr);
    EXPECT_TRUE(offer->gameObject().ActiveSelf());
    // The window is opened directly, and its overlay is counted only when the next frame runs.
    // Code that reads the count in the same frame still sees 0.
    EXPECT_EQ(OverlaysHeld(), 0);
    world.StepFrames(1);
    EXPECT_EQ(OverlaysHeld(), 1);
}

TEST_F(PopupManagerTest, AWindowUnderATaggedSceneRootWinsOverTheManagersOwn) {
    // The result is dropped on purpose: the call makes the manager's own copy exist, so the later
    // lookup has to choose between two candidates.
    ConnectionlessPopupManager::GetWindow<NoticeWindow>();
    GameObject& root = GameObject::Create("SceneWindows");
    root.SetTag("OtherWindows");
    GameObject& sceneNotice = zentorra::windows::AddChild(root, "SceneNotice");
    auto& notice = sceneNotice.AddComponent<NoticeWindow>();
    // The scene's window must win even while it is closed, since windows are normally looked up
    // before they are shown.
    sceneNotice.SetActive(false);
    EXPECT_EQ(ConnectionlessPopupManager::GetWindow<NoticeWindow>(), &notice);
}

TEST_F(PopupManagerTest, WithoutATemplateAWindowElsewhereIsStillFound) {
    EXPECT_EQ(ConnectionlessPopupManager::GetWindow<Unregistered>(), nullptr);
    EXPECT_TRUE(log.Contains(
        "No monolith window prefab found for type Unregistered. Skipping LoadPrefab and hoping "
        "it exists within some other window root. Check for other errors relating to type "
        "Unregistered. This might be OK."));
    GameObject& root = GameObject::Create("SceneWindows");
    root.SetTag("OtherWindows");
    auto& elsewhere = zentorra::windows::AddChild(root, "Elsewhere").AddComponent<Unregistered>();
    // The earlier failed lookup must not be remembered: once a tagged root holds the window, the
    // same call finds it.
    EXPECT_EQ(ConnectionlessPopupManager::GetWindow<Unregistered>(), &elsewhere);
}

TEST_F(PopupManagerTest, ATemplateSavedActiveIsLoggedAndKeptInactive) {
    auto* window = ConnectionlessPopupManager::EnableWindow<SavedActiveWindow>(128, true);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(log.Contains("Prefab window SavedActiveWindow is marked active in the project."));
    // If the window kept its saved active state, it would be on screen before its turn. It has to
    // be switched off on loading and then opened by the queue one frame later.
    EXPECT_FALSE(window->gameObject().ActiveSelf()) << "it waits for its turn in the queue";
    world.StepFrames(1);
    EXPECT_TRUE(window->gameObject().ActiveSelf());
}

TEST_F(PopupManagerTest, ButtonsOpenTheirWindowByClass) {
    GameObject& holder = GameObject::Create("SettingsButton");
    auto& opener = holder.AddComponent<zentorra::ConnectionlessPopupButton>();
    opener.windowType = zentorra::ConnectionlessWindowType::SettingsWindow;
    opener.OnClick();
    auto* settings = ConnectionlessPopupManager::GetWindow<SettingsWindow>();
    ASSERT_NE(settings, nullptr);
    // No frame has run since the click, yet the queue already names this window as the current
    // one.
    EXPECT_EQ(queue->DebugGetCurrentWindowName(), "SettingsWindow") << "queued at 128";
    EXPECT_EQ(queue->QueuedWindows().front().priorityIndex, 128);

    // Takes the window out of the queue first, so that the direct opening below cannot be confused
    // with the queue showing it. No frame runs in between either.
    queue->RemoveFromQueue(settings->gameObject());
    opener.queueTheWindow = false;
    opener.OnClick();
    EXPECT_TRUE(settings->gameObject().ActiveSelf());
}

TEST_F(PopupManagerTest, TheDailyTreasureOpensNothingAndSaysSoOnce) {
    GameObject& holder = GameObject::Create("TreasureButton");
    auto& opener = holder.AddComponent<zentorra::ConnectionlessPopupButton>();
    opener.windowType = zentorra::ConnectionlessWindowType::DailyTresure;
    opener.OnClick();
    opener.OnClick();
    EXPECT_EQ(queue->DebugGetQueuedWindowsCount(), 0);
    // Two clicks give one warning in total, so the notice is not repeated for each click.
    EXPECT_EQ(log.Count(engine::log::Level::Warning), 1U);
    EXPECT_EQ(zentorra::WindowClassFor(zentorra::ConnectionlessWindowType::QuitPopup),
              "QuitConfirmPopup");
    // A number that maps to no window class gives an empty name instead of an error.
    EXPECT_EQ(zentorra::WindowClassFor(static_cast<zentorra::ConnectionlessWindowType>(13)), "");
}

TEST_F(PopupManagerTest, TheOccupierStaysOpenWhileItsProxyIsShown) {
    auto* occupier = ConnectionlessPopupManager::GetWindow<zentorra::WindowQueueOccupier>();
    ASSERT_NE(occupier, nullptr);
    GameObject& welcome = GameObject::Create("WelcomeMessage");
    GameObject& waiting = Window("Waiting");
    // Ties the occupier to the welcome object: it holds the place in the queue for as long as that
    // object is shown, although the object itself was never queued.
    occupier->SetProxyAndEnable(welcome);
    queue->ShowWindow(waiting);
    world.StepFrames(3);
    EXPECT_TRUE(occupier->gameObject().ActiveSelf());
    EXPECT_FALSE(waiting.ActiveSelf());
    welcome.SetActive(false);
    // Hiding the proxy does not close the occupier directly. Within two frames the occupier must
    // have closed and the queue moved on to the waiting window.
    world.StepFrames(2);
    EXPECT_FALSE(occupier->gameObject().ActiveSelf());
    EXPECT_TRUE(waiting.ActiveSelf());
}

// A holder that wakes, and so loads its folder, once the folder is set.
GameObject& FolderHolder(const std::string& name, const std::string& folder,
                         const std::string& existingChild = {}) {
    GameObject& holder = GameObject::Create(name);
    holder.SetActive(false);
    // The child has to be there before the holder is activated, because activation starts the load
    // and the load compares the templates with the children already present.
    if (!existingChild.empty()) zentorra::windows::AddChild(holder, existingChild);
    holder.AddComponent<zentorra::PrefabsFromFolder>().folder = folder;
    holder.SetActive(true);
    return holder;
}

TEST_F(PopupManagerTest, AFolderOfTemplatesIsCopiedInOrderExceptTheWindowsFolder) {
    zentorra::RegisterFolderTemplate("prefabs/FreeSpins/Intro", [](GameObject&) {});
    zentorra::RegisterFolderTemplate("prefabs/FreeSpins/Outro",
                                     [](GameObject& root) { root.SetActive(false); });
    // Belongs to a different folder, so it must not turn up among the two children counted below.
    zentorra::RegisterFolderTemplate("prefabs/Other/Stray", [](GameObject&) {});
    // Registered so that the last check means something: the folder does hold a template, and
    // still nothing is copied from it.
    zentorra::RegisterFolderTemplate("prefabs/MonolithWindows/Sneaky", [](GameObject&) {});

    GameObject& holder = FolderHolder("FreeSpinWindows", "prefabs/FreeSpins");
    ASSERT_EQ(holder.ChildCount(), 2U);
    EXPECT_EQ(holder.Child(0)->Name(), "Intro");
    EXPECT_EQ(holder.Child(1)->Name(), "Outro");
    EXPECT_FALSE(holder.Child(1)->ActiveSelf()) << "copies keep their template's state";
    EXPECT_TRUE(holder.GetComponent<zentorra::PrefabsFromFolder>()->initalized);

    GameObject& edited = FolderHolder("Edited", "prefabs/FreeSpins", "Intro");
    // The existing Intro counts as the copy of its template, so only Outro is added and the total
    // stays at 2. The leftover child is reported instead of being replaced.
    EXPECT_EQ(edited.ChildCount(), 2U);
    EXPECT_TRUE(
        log.Contains("Edited (PrefabsFromFolder) - Intro has unfinished edits. Be sure "
                     "to apply or discard when finished."));

    EXPECT_EQ(FolderHolder("Windows", "prefabs/MonolithWindows").ChildCount(), 0U);
}

// A copy that wakes during the load and asks the loader for its folder (as a controller that
// needs its windows does) gets the one load under way, not a second one.
class AsksForItsFolder : public engine::Behaviour {
protected:
    void Awake() override {
        // Without a loader among its parents the object does nothing, so the component can also
        // wake outside a folder load.
        if (auto* loader = gameObject().GetComponentInParent<zentorra::PrefabsFromFolder>(true)) {
            loader->Init();
        }
    }
};

TEST_F(PopupManagerTest, AFolderAskedForDuringItsLoadIsLoadedOnce) {
    zentorra::RegisterFolderTemplate(
        "prefabs/Asking/First", [](GameObject& root) { root.AddComponent<AsksForItsFolder>(); });
    zentorra::RegisterFolderTemplate("prefabs/Asking/Second", [](GameObject&) {});
    GameObject& holder = FolderHolder("Asking", "prefabs/Asking");
    EXPECT_EQ(holder.ChildCount(), 2U);
    // A second load would find First already under the holder and report it as unfinished edits,
    // so the absence of that message shows that the folder was read once.
    EXPECT_FALSE(log.Contains("unfinished edits"));
}

TEST_F(PopupManagerTest, ChildHelpers) {
    namespace ext = zentorra::MethodExtensionForMonoBehaviourTransform;
    GameObject& top = GameObject::Create("Top");
    GameObject& a = zentorra::windows::AddChild(top, "A");
    zentorra::windows::AddChild(a, "A1");
    zentorra::windows::AddChild(top, "B");
    // Counts A, A1 and B; the object it is called on is not included.
    EXPECT_EQ(ext::GetChildCountRecursively(top), 3U);
    ext::SetActiveChildren(top, false);
    EXPECT_FALSE(a.ActiveSelf());
    // Only direct children are switched. A1 keeps its own active flag, although its parent is now
    // off.
    EXPECT_TRUE(a.Child(0)->ActiveSelf());
    ext::DestroyChildrenImmediate(top);
    EXPECT_EQ(top.ChildCount(), 0U);
    EXPECT_EQ(ext::SetY({1, 2, 3}, 9).y, 9);
}

TEST_F(PopupManagerTest, TheObjectFinderSeesItsOpenWindows) {
    GameObject& finder = GameObject::Create("Finder");
    auto& objects = finder.AddComponent<zentorra::ConnectionlessObjectFinder>();
    GameObject& prompt = zentorra::windows::AddChild(finder, "Prompt");
    prompt.SetActive(false);
    // An inactive child does not count as an open window; the same child counts as soon as it is
    // activated.
    EXPECT_FALSE(objects.AnyWindowOpen());
    prompt.SetActive(true);
    EXPECT_TRUE(objects.AnyWindowOpen());
    EXPECT_EQ(zentorra::ConnectionlessObjectFinder::Instance(), &objects);
}

// Adds no templates of its own, so these tests depend on ErrorPopup being available without a
// builder registered here.
class ErrorPopupTest : public zentorra::testing::WindowFixture {};

TEST_F(ErrorPopupTest, ShowsTitleAndMessageAtOnceAndClosesOnOk) {
    auto* popup = ConnectionlessPopupManager::GetWindow<zentorra::ErrorPopup>();
    ASSERT_NE(popup, nullptr);
    popup->ShowErrorPopup("Oops", "The picture could not be loaded.");
    // Checked before any frame has run: the error popup does not wait for a turn in the queue,
    // which counts it as active only after the next frame.
    EXPECT_TRUE(popup->gameObject().ActiveSelf());
    EXPECT_EQ(popup->titleLabel->text(), "Oops");
    EXPECT_EQ(popup->messageLabel->text(), "The picture could not be loaded.");
    world.StepFrames(1);
    EXPECT_EQ(queue->DebugGetActiveWindowsCount(), 1);
    world.RunFor(0.2);
    EXPECT_NEAR(AlphaOf(Full()), 0.75F, 1e-4F);

    engine::ui::UIInput::Tap({640, 360});
    EXPECT_TRUE(popup->gameObject().ActiveSelf()) << "a tap off the button does nothing";
    // The OK button sits 150 layout units below the centre of the 1080-unit-high screen.
    engine::ui::UIInput::Tap({640, 360 + 150 * 720.0F / 1080});
    // The tap above works out as 150 * 720 / 1080 = 100 pixels below the centre, so it lands at y
    // 460. The window closes within the tap itself, without a frame in between.
    EXPECT_FALSE(popup->gameObject().ActiveSelf());
}

TEST_F(ErrorPopupTest, TheLastMadePopupIsShownWhateverInstanceIsAsked) {
    auto* managed = ConnectionlessPopupManager::GetWindow<zentorra::ErrorPopup>();
    ASSERT_NE(managed, nullptr);
    EXPECT_EQ(zentorra::ErrorPopup::Last(), managed);
    GameObject& bare = GameObject::Create("Bare");
    bare.SetActive(false);
    bare.AddComponent<zentorra::ErrorPopup>();
    // Removes the newer popup at once, not at the end of a frame, so the call below already runs
    // without it.
    engine::DestroyImmediate(bare);
    // The last one made is gone: the one asked shows itself, labels or not.
    managed->ShowErrorPopup("T", "M");
    EXPECT_TRUE(managed->gameObject().ActiveSelf());
}

// Uses a bare world instead of the fixture, so there is no persistent root to hold windows. The
// request must then return null and log the reason.
TEST(PopupManagerWithoutRoot, NothingOpensWhenThePersistentRootCannotBeMade) {
    engine::log::SetEcho(false);
    engine::HeadlessWorld world;
    engine::log::Capture log;
    EXPECT_EQ(ConnectionlessPopupManager::EnableWindow<NoticeWindow>(), nullptr);
    EXPECT_TRUE(log.Contains("Monolith is missing"));
    // The checks above are EXPECT ones, which do not leave the test when they fail, so this line
    // is reached and later tests get their log output back. An ASSERT in their place could skip
    // it.
    engine::log::SetEcho(true);
}

}  // namespace
