/*
 * Exercises level-gated features from end to end: the lock query, the objects that creepers hide
 * or overlay, the pop-ups queued on a level-up, the timeline and a launch that outlives a scene
 * load. A test builds a locker with its own list, assigns the player's level and then posts a
 * notification or steps frames, which is when the components react. The locker is also reached
 * through static calls, and the name of a pending launch is held statically, so a request made in
 * one scene can be answered in the next. Creepers register with the locker, and a launch looks for
 * its target among them.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "app/AppTestSupport.h"
#include "engine/core/Find.h"
#include "engine/core/Lifetime.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Resources.h"
#include "progression/features/FeatureCreeper.h"
#include "progression/features/FeatureLocker.h"
#include "progression/features/FeaturePopUp.h"
#include "progression/features/FeatureTimeLine.h"
#include "ui/WindowBuilder.h"
#include "ui/WindowsManager.h"

namespace zentorra::testing {
namespace {

using engine::GameObject;

// Stands in for a real click handler. Counting, rather than setting a flag, lets a test tell a
// launch that clicked once from one that clicked twice.
class ClickCounter : public engine::Behaviour {
public:
    // Registers the method under the message name, which is how code that knows nothing of this
    // class can reach it.
    void Awake() override { Answers("OnClick", &ClickCounter::OnClick); }
    void OnClick() { ++clicks; }
    int clicks = 0;
};

// Builds a list entry from the fields the tests vary and leaves the others, such as
// localizeInfoKey, at their defaults. The three flags are positional: Feature("OFF", 20) has no
// pop-up, no launch options and no place on the timeline.
LockedFeature Feature(std::string name, std::int32_t level, bool popUp = false, bool launch = false,
                      bool timeline = false) {
    LockedFeature feature;
    feature.featureName = std::move(name);
    feature.unlockLevel = level;
    feature.displaysPopUp = popUp;
    feature.launchOptions = launch;
    feature.onTimeLine = timeline;
    return feature;
}

class FeatureLockerTest : public AppFixture {
protected:
    FeatureLockerTest() { BuildScoredApp(); }

    static Player& player() { return *App::Player(); }

    // The list is assigned after AddComponent has returned, so it is not there yet for anything
    // the component does while being added. The reference stays valid as long as the game object
    // lives; the test does not own the locker.
    FeatureLocker& Locker(std::vector<LockedFeature> features) {
        auto& locker = GameObject::Create("FeatureLocker").AddComponent<FeatureLocker>();
        locker.featureList = std::move(features);
        return locker;
    }
};

TEST_F(FeatureLockerTest, ListedLevelsOverrideTheCallersDefault) {
    // CLUBS is listed twice and the first entry wins. At level 9 the feature is locked although
    // the second entry asks for 2 and the caller's default is 8; it opens at 10.
    Locker({Feature("CLUBS", 10), Feature("CLUBS", 2)});
    struct Case {
        const char* name;
        std::int32_t defaultLevel;
        std::int32_t playerLevel;
        bool unlocked;
    };
    // A name that is not listed falls back to the caller's level, and the comparison is inclusive:
    // DAILY_GOALS with a default of 7 is locked at 6 and open at 7. Names match by exact case, so
    // "clubs" counts as unlisted and opens at 8 instead of 10.
    const std::vector<Case> cases = {
        {"CLUBS", 8, 9, false},      {"CLUBS", 8, 10, true}, {"DAILY_GOALS", 7, 6, false},
        {"DAILY_GOALS", 7, 7, true}, {"clubs", 8, 8, true},  {"ADS", 0, 0, true},
    };
    for (const auto& c : cases) {
        player().level = c.playerLevel;
        EXPECT_EQ(FeatureLocker::IsFeatureUnlocked(c.name, c.defaultLevel), c.unlocked)
            << c.name << " at " << c.playerLevel;
    }
    EXPECT_TRUE(FeatureLocker::Instance()->HasFeature("CLUBS"));
    EXPECT_FALSE(FeatureLocker::Instance()->HasFeature("clubs"));
}

TEST_F(FeatureLockerTest, NoLockerLocksEverything) {
    // Level 50 is far above both defaults, so the false answers come from the absent locker and
    // not from the level. Even a default of 0 does not open a feature here.
    player().level = 50;
    EXPECT_EQ(FeatureLocker::Instance(), nullptr);
    EXPECT_FALSE(FeatureLocker::IsFeatureUnlocked("DAILY_GOALS", 7));
    EXPECT_FALSE(FeatureLocker::IsFeatureUnlocked("ADS", 0));
}

TEST_F(FeatureLockerTest, LevelUpQueuesAPopUpPerFeatureOfExactlyThatLevelInListOrder) {
    auto& queue = GameObject::Create("Windows").AddComponent<WindowsManager>();
    // Two of the four entries qualify. ELEVEN has a pop-up but belongs to another level, and QUIET
    // has level 12 but no pop-up flag.
    Locker({Feature("ELEVEN", 11, true), Feature("CLUBS", 12, true, true), Feature("QUIET", 12),
            Feature("TOURNAMENTS", 12, true)});
    player().level = 12;
    NotificationCenter::DefaultCenter()->PostNotification(nullptr, notification::OnLevelUp);
    EXPECT_EQ(queue.DebugGetQueuedWindowsList(), "FeaturePopUp_CLUBS\nFeaturePopUp_TOURNAMENTS\n");
    const auto popUps = engine::FindObjectsOfType<FeaturePopUp>(true);
    ASSERT_EQ(popUps.size(), 2U);
    // CLUBS was listed with launchOptions and TOURNAMENTS without, and the flag travels from the
    // list entry to the pop-up.
    EXPECT_TRUE(popUps[0]->showGroup());
    EXPECT_FALSE(popUps[1]->showGroup());
}

TEST_F(FeatureLockerTest, ListFilesSkipBadRowsAndUnreadableListsGiveNone) {
    const auto dir = dataDir.Path() / "res";
    std::filesystem::create_directories(dir / "features");
    // The root is static state shared with later tests, so the last line sets it back. The packed
    // list test below loads its file without setting a root of its own.
    engine::Resources::SetRoot(dir);
    auto write = [&dir](const char* name, const char* text) {
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before the loader opens it.
        std::ofstream(dir / "features" / name) << text;
    };
    // The first and last rows are valid. The ones between have a missing or empty name, a
    // negative, fractional or text level, a flag that is not a boolean, an unaccepted key of 12,
    // or are not an object. A bad row is dropped alone without spoiling its neighbours, and level
    // 0 is allowed, so A and G remain.
    write("good.json", R"({"features":[
        {"featureName":"A","unlockLevel":3,"displaysPopUp":true,"localizeInfoKey":7},
        {"unlockLevel":3},
        {"featureName":"","unlockLevel":3},
        {"featureName":"B","unlockLevel":-1},
        {"featureName":"C","unlockLevel":2.5},
        {"featureName":"D","unlockLevel":"4"},
        {"featureName":"E","unlockLevel":4,"onTimeLine":"yes"},
        {"featureName":"F","unlockLevel":4,"localizeInfoKey":12},
        [1,2],
        {"featureName":"G","unlockLevel":0}]})");
    // This text is cut off and does not parse, while the next one parses but has an object where
    // the array belongs. Both end as an empty list, the same result as for a file that does not
    // exist.
    write("broken.json", R"({"features":[)");
    write("shape.json", R"({"features":{"featureName":"A"}})");
    const auto good = LoadFeatureList("features/good.json");
    ASSERT_EQ(good.size(), 2U);
    EXPECT_EQ(good[0].featureName, "A");
    EXPECT_TRUE(good[0].displaysPopUp);
    EXPECT_EQ(good[0].localizeInfoKey, LockedFeature::InfoKey::CLUBS);
    EXPECT_EQ(good[1].featureName, "G");
    EXPECT_TRUE(LoadFeatureList("features/broken.json").empty());
    EXPECT_TRUE(LoadFeatureList("features/shape.json").empty());
    EXPECT_TRUE(LoadFeatureList("features/missing.json").empty());
    engine::Resources::SetRoot({});
}

TEST_F(FeatureLockerTest, PackedLobbyListNamesTheDailyGoalsLevel) {
    const auto features = LoadFeatureList("data/features/GameLobby.json");
    const auto goals = std::find_if(features.begin(), features.end(), [](const LockedFeature& f) {
        return f.featureName == "DAILY_GOALS";
    });
    // Stops the test if the entry is gone, because the next line would dereference the end
    // iterator.
    ASSERT_NE(goals, features.end());
    EXPECT_EQ(goals->unlockLevel, 7);
}

TEST_F(FeatureLockerTest, CreepersShowTheirLockByCase) {
    struct Case {
        const char* name;
        bool lockObject;
        bool hidesInstead;
        // Expected active states of the holder and the overlay, first at level 9 and then at level
        // 10. In rows without a lock object the overlay is not assigned to the creeper and has to
        // stay off throughout.
        bool objectWhileLocked, lockWhileLocked, objectOnceUnlocked, lockOnceUnlocked;
    };
    // With a lock object hidesInstead makes no difference: the holder stays on and the overlay
    // goes from on to off. Without one the holder itself is switched, off until the unlock by
    // default and on until the unlock when reversed.
    const std::vector<Case> cases = {
        {"overlay", true, false, true, true, true, false},
        {"overlay reversed", true, true, true, true, true, false},
        {"hide while locked", false, false, false, false, true, false},
        {"show while locked", false, true, true, false, false, false},
    };
    Locker({Feature("CLUBS", 10)});
    for (const auto& c : cases) {
        player().level = 9;
        GameObject& holder = GameObject::Create(c.name);
        GameObject& overlay = GameObject::Create("lock");
        // Starts off, so that finding it on after the frame proves the creeper switched it.
        overlay.SetActive(false);
        auto& creeper = holder.AddComponent<FeatureCreeper>();
        creeper.featureName = "CLUBS";
        creeper.hidesInstead = c.hidesInstead;
        if (c.lockObject) creeper.lockObject = overlay;
        // The frame runs after the creeper's fields are set, so the lock is judged with the row's
        // values.
        world.StepFrames(1);
        EXPECT_EQ(holder.ActiveSelf(), c.objectWhileLocked) << c.name;
        EXPECT_EQ(overlay.ActiveSelf(), c.lockWhileLocked) << c.name;
        player().level = 10;
        // No frame is stepped before the checks, so the states have to change inside this call. In
        // the "hide while locked" row the holder is inactive at this point and still has to hear
        // the notification, otherwise it could not come back.
        NotificationCenter::DefaultCenter()->PostNotification(nullptr, notification::OnLevelUp);
        EXPECT_EQ(holder.ActiveSelf(), c.objectOnceUnlocked) << c.name;
        EXPECT_EQ(overlay.ActiveSelf(), c.lockOnceUnlocked) << c.name;
        EXPECT_TRUE(creeper.AlreadyUnlocked()) << c.name;
        // Both objects go at once, so this row's creeper is not left to answer the next row's
        // notification.
        engine::DestroyImmediate(holder);
        engine::DestroyImmediate(overlay);
    }
}

TEST_F(FeatureLockerTest, CreeperOfAnUnlistedFeatureEndsUnlockedAndLeaves) {
    Locker({});
    GameObject& holder = GameObject::Create("Unlisted");
    holder.AddComponent<FeatureCreeper>().featureName = "NOWHERE";
    // By the end of two frames the creeper has removed its own component while the holder stays
    // active. A reference to a creeper must therefore not be kept across frames.
    world.StepFrames(2);
    EXPECT_TRUE(holder.ActiveSelf());
    EXPECT_EQ(holder.GetComponent<FeatureCreeper>(), nullptr);
}

// This differs from the static query, which answers false when there is no locker. A creeper that
// relied on that answer alone would hide its object in a scene without a locker.
TEST_F(FeatureLockerTest, CreeperWithoutALockerCountsAsUnlocked) {
    player().level = 1;
    GameObject& holder = GameObject::Create("Alone");
    holder.AddComponent<FeatureCreeper>().featureName = "CLUBS";
    world.StepFrames(1);
    EXPECT_TRUE(holder.ActiveSelf());
}

TEST_F(FeatureLockerTest, TimelineListsTheComingFeaturesOrAllUnlocked) {
    auto& locker =
        Locker({Feature("CLUBS", 8, false, false, true), Feature("OFF", 20),
                Feature("ADS", 5, false, false, true), Feature("OLD", 2, false, false, true)});
    GameObject& holder = GameObject::Create("Timeline");
    auto& timeline = holder.AddComponent<FeatureTimeLine>();
    timeline.completeLabel = windows::AddLabel(holder, "Complete", {}, 30);
    // The label and this link are both in place before the first frame, which fills the items.
    locker.featureTimeLine = timeline;
    player().level = 3;
    world.StepFrames(1);
    // Four items exist for two coming features. The spare ones are kept and deactivated, so the
    // size of Items() does not tell how many are shown.
    ASSERT_EQ(timeline.Items().size(), 4U);
    EXPECT_EQ(timeline.completeLabel->text(), "");
    EXPECT_TRUE(timeline.Items()[0]->gameObject().ActiveSelf());
    EXPECT_EQ(timeline.Items()[0]->featureLabel->text(), "ADS");
    EXPECT_EQ(timeline.Items()[1]->featureLabel->text(), "CLUBS");
    EXPECT_EQ(timeline.Items()[1]->levelLabel->text(), "8");
    EXPECT_FALSE(timeline.Items()[2]->gameObject().ActiveSelf());
    EXPECT_FALSE(timeline.Items()[3]->gameObject().ActiveSelf());
    // Level 8 opens the last flagged feature. OFF still needs 20, but it is not on the timeline
    // and so does not hold back the final text.
    player().level = 8;
    NotificationCenter::DefaultCenter()->PostNotification(nullptr, notification::OnLevelUp);
    EXPECT_EQ(timeline.completeLabel->text(), FeatureTimeLine::kAllUnlocked);
    for (const auto& item : timeline.Items()) EXPECT_FALSE(item->gameObject().ActiveSelf());
}

TEST_F(FeatureLockerTest, PendingLaunchIsDeliveredOnceInTheNextScene) {
    // These objects are created when the scene loads, which is after the launch was requested.
    // Their creeper is the first one that can answer it.
    engine::SceneManager::RegisterScene("Machine", [] {
        auto& locker = GameObject::Create("FeatureLocker").AddComponent<FeatureLocker>();
        locker.featureList = {Feature("CLUBS", 0, true, true)};
        GameObject& button = GameObject::Create("ClubsButton");
        button.AddComponent<ClickCounter>();
        // The child has a counter of its own, so the test also sees that the click reaches the
        // button's children.
        GameObject::Create("Badge").SetParent(&button);
        button.Child(0)->AddComponent<ClickCounter>();
        button.AddComponent<FeatureCreeper>().featureName = "CLUBS";
    });
    auto& locker = Locker({Feature("CLUBS", 0, true, true)});
    // This scene has no creeper, so the request finds nothing to click and the name stays pending
    // across the load.
    locker.LaunchingFeature("CLUBS");
    EXPECT_EQ(FeatureLocker::featureToLaunch(), "CLUBS");
    engine::SceneManager::LoadScene("Machine");
    world.StepFrames(2);
    const auto counters = engine::FindObjectsOfType<ClickCounter>();
    ASSERT_EQ(counters.size(), 2U);
    EXPECT_EQ(counters[0]->clicks, 1);
    EXPECT_EQ(counters[1]->clicks, 1);
    // Delivery clears the name. The OnDataReady posted next therefore finds nothing pending, and
    // the count stays at 1.
    EXPECT_EQ(FeatureLocker::featureToLaunch(), "");
    NotificationCenter::DefaultCenter()->PostNotification(nullptr, notification::OnDataReady);
    EXPECT_EQ(counters[0]->clicks, 1);
}

TEST_F(FeatureLockerTest, LaunchOfAnotherNameClicksNothingAndStaysPending) {
    auto& locker = Locker({Feature("CLUBS", 0, true, true)});
    GameObject& button = GameObject::Create("ClubsButton");
    auto& counter = button.AddComponent<ClickCounter>();
    button.AddComponent<FeatureCreeper>().featureName = "CLUBS";
    world.StepFrames(1);
    // A launch is matched against the registered creepers, so the test first makes sure that there
    // is one.
    ASSERT_EQ(locker.RegisteredLaunchCreeps().size(), 1U);
    locker.LaunchingFeature("TOURNAMENTS");
    EXPECT_EQ(counter.clicks, 0);
    EXPECT_EQ(FeatureLocker::featureToLaunch(), "TOURNAMENTS");
    // Posted twice, because the creeper must not be registered again on each notification. A
    // duplicate would show in the size below.
    NotificationCenter::DefaultCenter()->PostNotification(nullptr, notification::OnDataReady);
    NotificationCenter::DefaultCenter()->PostNotification(nullptr, notification::OnDataReady);
    EXPECT_EQ(locker.RegisteredLaunchCreeps().size(), 1U);
    // A matching name is clicked inside the call, with no frame or notification between, although
    // another name was still pending.
    locker.LaunchingFeature("CLUBS");
    EXPECT_EQ(counter.clicks, 1);
}

TEST_F(FeatureLockerTest, PopUpWarnsBeforeItLaunches) {
    auto& locker = Locker({Feature("CLUBS", 0, true, true)});
    GameObject& button = GameObject::Create("ClubsButton");
    auto& counter = button.AddComponent<ClickCounter>();
    button.AddComponent<FeatureCreeper>().featureName = "CLUBS";
    world.StepFrames(1);
    FeaturePopUp& popUp = FeaturePopUp::Create(nullptr);
    popUp.SetUp("CLUBS", "Clubs", "icon_clubs", "", true, true, "Join a club");
    popUp.gameObject().SetActive(true);
    EXPECT_TRUE(popUp.optionGroup->ActiveSelf());
    // The first step swaps the main message for the warning and clicks nothing. The click comes
    // with ContinueLaunchFeature, so a launch takes both calls in this order.
    popUp.LaunchFeature();
    EXPECT_FALSE(popUp.mainMessage->ActiveSelf());
    EXPECT_TRUE(popUp.warningMessage->ActiveSelf());
    EXPECT_EQ(counter.clicks, 0);
    popUp.ContinueLaunchFeature();
    EXPECT_EQ(counter.clicks, 1);
    EXPECT_TRUE(popUp.gameObject().IsDestroying());
    EXPECT_TRUE(locker.justLaunchedFeature);
}

}  // namespace
}  // namespace zentorra::testing
