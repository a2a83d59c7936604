/*
 * Checks how the app builds its components, starts up and lives through scene loads and server
 * replies. Loading a registered scene creates the app object with its player and TestApp, whose
 * components write their hooks into the journal. The tests then step frames and compare the
 * journal, a listener's posts, stored preferences and the number of sync requests with expected
 * values. The app outlives a scene load, so later scenes are judged against values taken before
 * the load.
 */
#include <gtest/gtest.h>

#include <thread>

#include "app/App.h"
#include "app/AppTestSupport.h"
#include "app/core/NotificationCenter.h"
#include "app/player/Player.h"
#include "app/server/ServerHandler.h"
#include "blackjack/BlackjackApp.h"
#include "engine/core/Find.h"
#include "engine/core/Lifetime.h"
#include "engine/log/Log.h"
#include "engine/loop/Time.h"
#include "engine/scene/SceneManager.h"

namespace zentorra {
namespace {

// What the components saw, in the order it happened.
struct Journal {
    std::vector<std::string> entries;
    std::vector<std::int64_t> mainThreadFrames;
    // Written by the component on its own thread and compared with the test's thread afterwards.
    std::thread::id workerThread;
};
// Components are made by factories that take no journal, so they reach it through this pointer,
// which the fixture sets before a scene loads and clears at the end. There is no lock: the
// worker's set-up must have finished writing before LoadScene returns.
Journal* journal = nullptr;

// Leaves RunInMainThread at its default, which sends onStartApp to another thread. The main-thread
// hook is recorded as well, so a call to it would show up as an extra entry.
class WorkerComponent : public AppComponent {
public:
    using AppComponent::AppComponent;
    void onStartApp() override {
        journal->entries.push_back("worker set-up " + gameName() + "/" + GAME_OBJECT_NAME());
        journal->workerThread = std::this_thread::get_id();
    }
    void initializeOnMainThread() override { journal->entries.push_back("worker on main"); }
    void onInitialServerUpdate() override { journal->entries.push_back("worker initial update"); }
    void onServerUpdate() override { journal->entries.push_back("worker update"); }
};

// Each N gives a type of its own, so several can be installed and told apart in the journal.
// Running on the main thread, it is set up through initializeOnMainThread, and an onStartApp entry
// would break the expected lists. It does not override onServerUpdate and so records nothing
// there.
template <int N>
class MainComponent : public AppComponent {
public:
    using AppComponent::AppComponent;
    bool RunInMainThread() const override { return true; }
    void onStartApp() override { journal->entries.push_back("main onStartApp"); }
    void initializeOnMainThread() override {
        journal->entries.push_back("main set-up " + std::to_string(N));
        journal->mainThreadFrames.push_back(engine::Time::frameCount());
        // Thrown after the entries are written, so the journal shows that this set-up was tried
        // and that component 3 still had its turn.
        if (N == 2) throw std::runtime_error("plugin missing");
    }
    void onInitialServerUpdate() override {
        journal->entries.push_back("main initial update " + std::to_string(N));
    }
};

class TestApp : public BlackjackApp {
protected:
    // The hooks for the first server reply follow this order, with the worker second, while at
    // start-up the worker's set-up comes before the main ones.
    std::vector<AppComponentFactory> GameComponents() const override {
        return {MakeAppComponent<MainComponent<1>>(), MakeAppComponent<WorkerComponent>(),
                MakeAppComponent<MainComponent<2>>(), MakeAppComponent<MainComponent<3>>()};
    }
};

void BuildAppScene() {
    auto& object = engine::GameObject::Create("App");
    auto& player = object.AddComponent<Player>();
    object.AddComponent<TestApp>().playerData = &player;
}

// Counts the posts of the names it is told to observe.
class Listener : public engine::Behaviour {
public:
    // Both steps are needed: Answers ties the name to Count, and AddObserver makes the centre
    // deliver it to this object.
    void Observe(const char* name) {
        Answers(name, &Listener::Count);
        NotificationCenter::DefaultCenter()->AddObserver(Self(), NotificationName(name));
    }
    void Count(const Notification& notification) { posts.push_back(notification.name); }
    std::vector<std::string> posts;
};

class AppStartupTest : public testing::AppFixture {
protected:
    AppStartupTest() {
        journal = &journal_;
        engine::SceneManager::RegisterScene("First", BuildAppScene);
        engine::SceneManager::RegisterScene("Second", BuildAppScene);
        // First and Second hold the same app, so loading one after the other produces a duplicate;
        // Empty shows what survives when the new scene brings no app.
        engine::SceneManager::RegisterScene("Empty", [] {});
    }
    // journal_ dies with the fixture, so the global pointer must not outlast it.
    ~AppStartupTest() override { journal = nullptr; }

    Listener& SpawnListener(std::initializer_list<const char*> names) {
        auto& listener = world.Spawn<Listener>("Listener");
        // Without this, the scene load that a test performs next would destroy the listener along
        // with the old scene.
        engine::DontDestroyOnLoad(listener.gameObject());
        for (const char* name : names) listener.Observe(name);
        return listener;
    }

    Journal journal_;
};

// The worker is done when LoadScene returns, and the main set-ups run one at a time on frames 1, 4
// and 7. Twelve frames are enough to see all three and to catch an unexpected entry soon after
// them.
TEST_F(AppStartupTest, ComponentsAreSetUpInOrderOnTheirFrames) {
    engine::log::Capture log;
    engine::SceneManager::LoadScene("First");
    // The worker set-up has finished, on its own thread, before the wake-up returned.
    ASSERT_EQ(journal_.entries,
              (std::vector<std::string>{"worker set-up Blackjack/NativeCallbacks"}));
    EXPECT_NE(journal_.workerThread, std::this_thread::get_id());

    world.StepFrames(12);
    EXPECT_EQ(journal_.entries,
              (std::vector<std::string>{"worker set-up Blackjack/NativeCallbacks", "main set-up 1",
                                        "main set-up 2", "main set-up 3"}));
    EXPECT_EQ(journal_.mainThreadFrames, (std::vector<std::int64_t>{1, 4, 7}));
    EXPECT_TRUE(log.Contains("plugin missing")) << "a failing set-up is logged, the next goes on";
    // The component that threw is still among the four.
    ASSERT_EQ(App::Components().size(), 4u);
    EXPECT_NE(App::GetComponent<WorkerComponent>(), nullptr);
}

TEST_F(AppStartupTest, StartUpLoadsThePlayerAndAsksForASync) {
    auto& listener = SpawnListener({"OnDataReady"});
    engine::SceneManager::LoadScene("First");
    world.StepFrames(2);
    ASSERT_NE(App::Player(), nullptr);
    EXPECT_EQ(App::Player()->credits(), engine::Decimal(500));
    EXPECT_EQ(prefs().GetInt(Player::key_created, 0), 1);
    EXPECT_GE(ServerHandler::Instance()->RequestsAsked(), 1);
    EXPECT_TRUE(BlackjackApp::appStarted());
    EXPECT_EQ(listener.posts, (std::vector<std::string>{"OnDataReady"}))
        << "the start hook runs once";
}

TEST_F(AppStartupTest, EverySceneLoadSavesAndSyncs) {
    engine::log::Capture log;
    engine::SceneManager::LoadScene("First");
    world.StepFrames(2);
    // Start-up has already asked for a sync and logged its line, so both counts are taken first
    // and the load must add exactly one to each.
    const int asked = ServerHandler::Instance()->RequestsAsked();
    const auto started = [&log] {
        return std::count_if(log.Messages().begin(), log.Messages().end(), [](const auto& m) {
            return m.text == "Blackjack Application. Application started.";
        });
    };
    const auto startedBefore = started();

    App::Player()->AddCredits(250, "");
    engine::SceneManager::LoadScene("Empty");
    world.StepFrames(1);
    // The 500 credits of a new player plus the 250 added above, stored as text.
    EXPECT_EQ(prefs().GetString("player_credits", ""), "750");
    EXPECT_EQ(ServerHandler::Instance()->RequestsAsked(), asked + 1);
    EXPECT_EQ(started(), startedBefore + 1) << "the start line is logged again";
    EXPECT_NE(engine::FindObjectOfType<App>(), nullptr) << "the app survives the load";
}

TEST_F(AppStartupTest, ADuplicateAppInALaterSceneChangesNothing) {
    engine::SceneManager::LoadScene("First");
    world.StepFrames(12);
    Player* kept = App::Player();
    kept->AddCredits(1, "");
    const auto entries = journal_.entries;
    const int asked = ServerHandler::Instance()->RequestsAsked();

    engine::SceneManager::LoadScene("Second");
    // Gives a second app the time the first one needed, whose last set-up ran on frame 7, so an
    // unchanged journal means that no components were built again.
    world.StepFrames(12);
    EXPECT_EQ(engine::FindObjectsOfType<App>().size(), 1u);
    EXPECT_EQ(App::Player(), kept);
    EXPECT_EQ(kept->credits(), engine::Decimal(501));
    EXPECT_EQ(journal_.entries, entries) << "the components are not built again";
    EXPECT_EQ(App::Components().size(), 4u);
    EXPECT_EQ(ServerHandler::Instance()->RequestsAsked(), asked + 1) << "one sync for the load";
}

TEST_F(AppStartupTest, ServerRepliesRunTheComponentsHooks) {
    auto& listener = SpawnListener({"OnDataReady", "UpdatedFromServer", "RequestTapsEvent"});
    engine::SceneManager::LoadScene("First");
    world.StepFrames(2);
    // Start-up has already posted OnDataReady and recorded set-ups, which would mix with what the
    // replies cause.
    listener.posts.clear();
    journal_.entries.clear();

    // The first reply runs the initial hooks and posts RequestTapsEvent; the second runs the
    // ordinary update, which only the worker records, and leaves that post out. Just two frames
    // have passed, so components 2 and 3 get their initial update before their own set-up, due on
    // frames 4 and 7.
    for (int reply = 0; reply < 2; ++reply) {
        NotificationCenter::DefaultCenter()->PostNotification(nullptr,
                                                              notification::OnServerResponded);
    }
    EXPECT_EQ(listener.posts,
              (std::vector<std::string>{"OnDataReady", "UpdatedFromServer", "RequestTapsEvent",
                                        "OnDataReady", "UpdatedFromServer"}));
    EXPECT_EQ(journal_.entries,
              (std::vector<std::string>{"main initial update 1", "worker initial update",
                                        "main initial update 2", "main initial update 3",
                                        "worker update"}));
    EXPECT_TRUE(App::initialServerCallDone());
}

TEST_F(AppStartupTest, AMissingComponentIsLogged) {
    engine::log::Capture log;
    // No scene is loaded yet, so there is no component list; this is logged differently from a
    // list that lacks the type asked for.
    EXPECT_EQ(App::GetComponent<WorkerComponent>(), nullptr);
    EXPECT_TRUE(log.Contains("App :: Components are null"));
    engine::SceneManager::LoadScene("First");
    // The type is local to this test, so it cannot be in TestApp's list.
    class Absent : public AppComponent {
        using AppComponent::AppComponent;
    };
    EXPECT_EQ(App::GetComponent<Absent>(), nullptr);
    EXPECT_TRUE(log.Contains("not found."));
}

}  // namespace
}  // namespace zentorra
