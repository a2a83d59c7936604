/*
 * Checks the game lobby's items, its level bar and the lock on its goals button. An item's picture
 * name decides what a click does: the part before the dash names the scene, and the part after it
 * picks a feature or marks a store item. The fixture sets up the feature list those names are
 * matched against and registers a table scene that merely counts its loads. Clicks are made by
 * calling the item's listener directly, after one frame in which the item can set itself up.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/core/NotificationCenter.h"
#include "app/core/NotificationNames.h"
#include "app/player/Economy.h"
#include "blackjack/table/Experience.h"
#include "engine/core/Find.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISlider.h"
#include "lobby/LobbyScenes.h"
#include "lobby/LobbyTestSupport.h"
#include "lobby/menus/GameLobby.h"
#include "progression/features/FeatureLocker.h"
#include "store/StoreController.h"
#include "store/StoreView.h"
#include "ui/ConnectionlessPopupButton.h"

namespace zentorra {
namespace {

using engine::GameObject;

class GameLobbyTest : public testing::LobbyFixture {
protected:
    GameLobbyTest() {
        auto& lockerObject = GameObject::Create("FeatureLocker");
        // The object stays off while the locker is added and its list filled, so the locker wakes
        // with the complete list.
        lockerObject.SetActive(false);
        auto& locker = lockerObject.AddComponent<FeatureLocker>();
        // The order matters. A picture ending in "-club" could fit both "CLUBS" and "Club Events",
        // and the first one listed wins.
        for (const char* name : {"DAILY_GOALS", "CLUBS", "Club Events", "TOURNAMENTS"}) {
            LockedFeature feature;
            feature.featureName = name;
            // Only the goals have a level to reach; the others get 0 and so are open to a new
            // player.
            feature.unlockLevel = feature.featureName == "DAILY_GOALS" ? kGoalsLevel : 0;
            locker.featureList.push_back(feature);
        }
        lockerObject.SetActive(true);
        engine::SceneManager::RegisterScene("BlackjackTable", [this] { ++tableLoads; });
    }

    // Builds an item by hand with the parts it refers to. The picture is set before Parse, which
    // works from its name, and calling Parse here lets a test read the resulting fields without
    // stepping a frame.
    LobbyItem& Item(const std::string& picture) {
        auto& object = GameObject::Create(picture);
        auto& label = GameObject::Create("Picture").AddComponent<engine::ui::UILabel>();
        label.gameObject().SetParent(&object);
        auto& play = GameObject::Create("Play");
        play.SetParent(&object);
        auto& item = object.AddComponent<LobbyItem>();
        item.sprite = &label;
        item.colliderObject = &object;
        item.playButtonUI = &play;
        item.SetSprite(picture);
        item.Parse();
        return item;
    }

    // Above the starting level, so the goals button begins locked.
    static constexpr std::int32_t kGoalsLevel = 7;
    int tableLoads = 0;
};

TEST_F(GameLobbyTest, PictureNamesGiveTheSceneTheFeatureAndTheStoreFlag) {
    struct Case {
        const char* picture;
        const char* scene;
        const char* feature;
        bool launch;
        bool store;
    };
    // "-poker" matches no listed feature, so that item ends up as a plain "BlackjackTable" one
    // with nothing to launch.
    const Case cases[] = {
        {"BlackjackTable-tournaments", "BlackjackTable", "TOURNAMENTS", true, false},
        {"ClubsScene-club", "ClubsScene", "CLUBS", true, false},  // the first match in list order
        {"BlackjackTable", "BlackjackTable", "", false, false},
        {"BlackjackTable-poker", "BlackjackTable", "", false, false},
        {"Credits-buy", "Credits", "", false, true},
    };
    for (const Case& c : cases) {
        LobbyItem& item = Item(c.picture);
        EXPECT_EQ(item.sceneName, c.scene) << c.picture;
        EXPECT_EQ(item.featureName, c.feature) << c.picture;
        EXPECT_EQ(item.launchOption, c.launch) << c.picture;
        // The store flag is read from its visible effect: Parse switches the Play button off for a
        // store item.
        EXPECT_EQ(!item.playButtonUI->ActiveSelf(), c.store) << c.picture;
    }
}

TEST_F(GameLobbyTest, AnItemLoadsItsSceneWithItsFeatureOnce) {
    LobbyItem& item = Item("BlackjackTable-tournaments");
    world.StepFrames(1);
    engine::ui::UIEventListener::Get(item.gameObject()).onClick(item.gameObject());
    EXPECT_EQ(prefs().GetString(LobbyItem::kGameModeKey), "TOURNAMENTS");
    EXPECT_EQ(FeatureLocker::featureToLaunch(), "TOURNAMENTS");
    EXPECT_EQ(tableLoads, 1);
    // The feature to launch is static and would otherwise carry over into the next test.
    FeatureLocker::SetFeatureToLaunch("");
}

TEST_F(GameLobbyTest, AnItemOfASceneTheBuildLacksDoesNothing) {
    engine::log::Capture log;
    // The name has a feature part too, so the missing mode key and the empty launch feature show
    // that the check for the scene comes before anything is written.
    LobbyItem& item = Item("PokerRoom-clubs");
    world.StepFrames(1);
    engine::ui::UIEventListener::Get(item.gameObject()).onClick(item.gameObject());
    EXPECT_TRUE(log.Contains("The build has no scene PokerRoom"));
    EXPECT_FALSE(prefs().HasKey(LobbyItem::kGameModeKey));
    EXPECT_EQ(FeatureLocker::featureToLaunch(), "");
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Lobby");
}

TEST_F(GameLobbyTest, AStoreItemOpensTheStoreOnceAndWritesNoMode) {
    auto view = std::make_shared<QueuedStoreView>();
    StoreController* store = StoreController::GetInstance();
    ASSERT_NE(store, nullptr);
    store->SetView(view);
    LobbyItem& item = Item("Credits-buy");
    world.StepFrames(1);
    // The second click meets a store that is already open and must leave it open.
    for (int click = 0; click < 2; ++click) {
        engine::ui::UIEventListener::Get(item.gameObject()).onClick(item.gameObject());
    }
    EXPECT_TRUE(view->IsStoreOpen());
    EXPECT_FALSE(prefs().HasKey(LobbyItem::kGameModeKey));
    EXPECT_EQ(tableLoads, 0);
}

TEST_F(GameLobbyTest, TheLevelBarTruncatesItsPercentAndNeverEmpties) {
    struct Case {
        float fraction;
        const char* text;
    };
    // 0.12349 is 12.349 percent: truncating gives 12.34, where rounding would give 12.35. A
    // fraction above 1 is held at 100.
    for (const Case& c : {Case{0, "0.00%"}, Case{0.5f, "50.00%"}, Case{0.12349f, "12.34%"},
                          Case{1.7f, "100.00%"}}) {
        EXPECT_EQ(LobbyExpUpdater::PercentText(c.fraction), c.text) << c.fraction;
    }
    auto& updater = world.Spawn<LobbyExpUpdater>("Bar");
    auto& slider = GameObject::Create("Slider").AddComponent<engine::ui::UISlider>();
    updater.ExpBar = &slider;
    // Only the slider is connected; Refresh has to cope with the missing percentage label.
    updater.Refresh();
    EXPECT_FLOAT_EQ(slider.value(), 0.01f) << "no experience still shows a sliver";
    EXPECT_GT(Economy::xpNeeded(), 0);
}

// The lobby's level bar and the table's read the same percentage for the same experience.
TEST_F(GameLobbyTest, TheLevelBarReadsTheTablesPercentage) {
    player().level = 3;
    // The level is set on the player and in Economy alike, and before xpNeeded is read, so the bar
    // and the expected text work from the same requirement.
    Economy::setLevel(3);
    auto& updater = world.Spawn<LobbyExpUpdater>("Bar");
    auto& label = GameObject::Create("Percent").AddComponent<engine::ui::UILabel>();
    updater.PlayerExperience = &label;
    const auto needed = static_cast<float>(Economy::xpNeeded());
    for (const float experience : {0.0f, 1.0f, 200.0f, 250.5f, needed - 1}) {
        // The value passes through tenths to become an exact decimal: 250.5 turns into 2505 and
        // back into 250.5. A sample with more than one decimal place would be cut, and the two
        // texts could then differ.
        player().experience(engine::Decimal(static_cast<std::int64_t>(experience * 10)) / 10);
        updater.Refresh();
        EXPECT_EQ(label.text(), blackjack::Experience::ProgressText(experience, needed))
            << experience << " of " << needed;
    }
}

// The items read their texts; the pictures' names only say what each item does.
TEST_F(GameLobbyTest, TheItemsShowTheirCaptions) {
    LobbyScenes::BuildGameLobby({{"BlackjackTable", "BLACKJACK"}, {"Credits-buy", "BUY CREDITS"}});
    world.StepFrames(2);
    std::vector<std::string> shown;
    for (const LobbyItem* item : engine::FindObjectsOfType<LobbyItem>()) {
        ASSERT_TRUE(item->caption);
        EXPECT_TRUE(item->caption->gameObject().ActiveInHierarchy());
        // The picture label still holds the name that drives the item, so it has to be hidden or
        // players would read "Credits-buy".
        EXPECT_FALSE(item->sprite->gameObject().ActiveInHierarchy()) << item->sprite->text();
        shown.push_back(item->caption->text() + "=" + item->sceneName);
    }
    // Sorting and dropping repeats makes the check independent of the search order and of how many
    // copies of an item the lobby holds.
    std::sort(shown.begin(), shown.end());
    shown.erase(std::unique(shown.begin(), shown.end()), shown.end());
    EXPECT_EQ(shown, (std::vector<std::string>{"BLACKJACK=BlackjackTable", "BUY CREDITS=Credits"}));
}

// Below the goals' level the goals window would close as it opens: the lobby's button wears a
// lock, which takes its taps, until the level.
TEST_F(GameLobbyTest, TheGoalsButtonIsLockedUntilTheGoalsLevel) {
    LobbyScenes::BuildGameLobby({{"BlackjackTable", "BLACKJACK"}});
    world.StepFrames(2);
    GameObject* place = engine::Find("DailyGoals");
    ASSERT_NE(place, nullptr);
    GameObject* button = place->FindChild("DailyGoalsButton");
    ASSERT_NE(button, nullptr);
    GameObject* lock = button->FindChild("Lock");
    ASSERT_NE(lock, nullptr);
    EXPECT_TRUE(button->ActiveInHierarchy()) << "the button stays in view";
    EXPECT_TRUE(lock->ActiveInHierarchy()) << "level 1";
    EXPECT_NE(lock->GetComponent<engine::ui::BoxCollider>(), nullptr) << "the lock takes the taps";
    const auto* text = lock->FindChild("LockLevel")->GetComponent<engine::ui::UILabel>();
    EXPECT_EQ(text->text(), "GOALS AT LEVEL " + std::to_string(kGoalsLevel));
    player().level = kGoalsLevel;
    // The lock is lifted in answer to this notification, so the test posts it after setting the
    // level and then steps a frame.
    NotificationCenter::DefaultCenter()->PostNotification({}, notification::OnLevelUp);
    world.StepFrames(1);
    EXPECT_TRUE(button->ActiveInHierarchy());
    EXPECT_FALSE(lock->ActiveInHierarchy()) << "the goals' level lifts the lock for good";
    const auto* opener = button->GetComponent<ConnectionlessPopupButton>();
    ASSERT_NE(opener, nullptr);
    EXPECT_EQ(opener->GetWindowType(), ConnectionlessWindowType::DailyGoals);
}

}  // namespace
}  // namespace zentorra
