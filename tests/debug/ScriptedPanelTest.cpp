/*
 * Takes the scripted debug panel from its loader through its generated tree, its handlers, its
 * scrolling and a player reset that spans a relaunch. Open loads and centres a panel, Control
 * finds a generated object by section and name, and Press sends it a click. Handlers write to
 * shared state such as the player record, the simulated date, the time scale and the preferences.
 * Some tables of cases therefore build on the row before, and their order is part of the test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ScriptedPanelApp.h"
#include "app/CompanyDevices.h"
#include "app/DateTimeCheat.h"
#include "app/core/NotificationCenter.h"
#include "app/player/Economy.h"
#include "app/player/PlayerScore.h"
#include "debug/scripted/ScriptedDebugPanel.h"
#include "debug/scripted/ScriptedDebugPanelContent.h"
#include "debug/scripted/ScriptedTemplates.h"
#include "engine/core/Application.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/loop/Time.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Transform.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIDraggablePanel.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UIPanel.h"
#include "progression/vip/VipHandler.h"
#include "support/UiPictures.h"

namespace zentorra::debug {
namespace {

using engine::GameObject;

// Counts the posts of "OnDataReady" (the clock's day shift announces itself with it).
class DataReadyCount : public engine::Behaviour {
public:
    // Read as a difference across a press, so posts from earlier steps do not matter.
    int posts = 0;

protected:
    void Awake() override {
        // Answers ties the message name to the method and the next line subscribes this component,
        // so that a post ends in the counter.
        Answers("OnDataReady", &DataReadyCount::OnDataReady);
        NotificationCenter::DefaultCenter()->AddObserver(Self(), notification::OnDataReady);
    }

private:
    void OnDataReady() { ++posts; }
};

// Looks controls up by section as well as by name, because names repeat: ScriptedButton_Reset, for
// example, stands both in Player and in Main Menu/Lobby.
class ScriptedPanel : public test::ScriptedPanelApp {
protected:
    // nth counts equal names inside the section from 0, in depth-first order. In Date & Time,
    // ScriptedButton_+1 with nth 0 is the button above the (Minimize) label and nth 1 the one
    // below it.
    GameObject& Control(ScriptedDebugPanelContent& content, const std::string& section,
                        const std::string& name, int nth = 0) {
        GameObject* found = nullptr;
        GameObject* sectionObject = content.gameObject().FindChild("ScriptedSection_" + section);
        EXPECT_NE(sectionObject, nullptr) << section;
        // Held in a std::function so that the lambda can call itself by name.
        std::function<void(GameObject&)> walk = [&](GameObject& object) {
            for (GameObject* child : object.Children()) {
                // The counter goes down only on a matching name. With nth = 1 the first match sees
                // 1 and is passed over, and the second sees 0 and is taken. Later matches see a
                // negative number, so the found object is not replaced.
                if (child->Name() == name && nth-- == 0) found = child;
                if (found == nullptr) walk(*child);
            }
        };
        if (sectionObject != nullptr) walk(*sectionObject);
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
    // The message goes straight to the object, so a button scrolled out of the clip can be pressed
    // as well.
    static void Press(GameObject& button) {
        button.SendMessage("OnClick", engine::SendMessageOptions::DontRequireReceiver);
    }
};

TEST_F(ScriptedPanel, TheLoaderLoadsThePanelTwoSecondsAfterStartOrAtOnceWhenAsked) {
    ScriptedDebugPanelInstantiator::LoadInstantly();  // before any loader: nothing to hurry
    auto& loader = Loader();
    // 1.9 s and then 2.1 s enclose the two-second delay from both sides. The loaded panel shows up
    // as the loader's child.
    world.RunFor(1.9);
    EXPECT_EQ(loader.gameObject().ChildCount(), 0u);
    world.RunFor(0.2);
    ASSERT_EQ(loader.gameObject().ChildCount(), 1u);
    EXPECT_NE(ScriptedDebugPanel::Instance(), nullptr);

    auto& hurried = Loader();
    world.StepFrames(1);
    // The second loader has had its first frame by now, so this call finds a loader to hurry,
    // unlike the one at the top of the test.
    ScriptedDebugPanelInstantiator::LoadInstantly();
    world.StepFrames(1);
    EXPECT_EQ(hurried.gameObject().ChildCount(), 1u) << "the next frame after LoadInstantly";
}

TEST_F(ScriptedPanel, StopShowingRemovesThePanelAndEveryLaterLoader) {
    auto& content = Open();
    ScriptedDebugPanel* panel = ScriptedDebugPanel::Instance();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(content.gameObject().ActiveInHierarchy());
    panel->OnDebugTweakPanelDontShowClicked();
    // The removal is looked at one frame after the click, not straight away.
    world.StepFrames(1);
    // The argument true takes inactive objects into the search, so a panel that was merely hidden
    // would fail here.
    EXPECT_EQ(engine::FindObjectOfType<ScriptedDebugPanel>(true), nullptr);
    // The later loader removes itself: only a handle can tell.
    const engine::Ref<ScriptedDebugPanelInstantiator> later(&Loader());
    // Longer than the loader's two-second delay, so a loader that still worked would have loaded
    // its panel by now.
    world.RunFor(3);
    EXPECT_EQ(engine::FindObjectOfType<ScriptedDebugPanel>(true), nullptr);
    // Accepts every stage of removal: the handle is empty, the loader is being destroyed, or its
    // object is inactive. The empty handle is tested first because the other two go through it.
    EXPECT_TRUE(!later || later->IsDestroying() || !later->gameObject().ActiveInHierarchy());
}

TEST_F(ScriptedPanel, TheWindowParksAndOpensAndParkingHidesTheContentsAfterAFifthOfASecond) {
    Open();
    ScriptedDebugPanel& panel = *ScriptedDebugPanel::Instance();
    EXPECT_TRUE(panel.IsOpen());
    EXPECT_TRUE(panel.draggablePanel->ActiveSelf());
    // Parking closes the window at once but leaves the contents up for 0.2 s. They are still
    // active after 0.1 s and gone after 0.1 + 0.15 = 0.25 s.
    panel.ResetWindowPosition();
    EXPECT_FALSE(panel.IsOpen());
    world.RunFor(0.1);
    EXPECT_TRUE(panel.draggablePanel->ActiveSelf());
    world.RunFor(0.15);
    EXPECT_FALSE(panel.draggablePanel->ActiveSelf());
}

// The generated tree as text: per section its children in order, a container as "[n: ...]".
std::string Tree(const GameObject& content) {
    std::string text;
    for (const GameObject* section : content.Children()) {
        // The content may have children that are not sections; they are left out of the dump.
        if (section->Name().rfind("ScriptedSection_", 0) != 0) continue;
        text += section->Name() + "\n";
        const GameObject* contents = section->FindChild("Contents");
        // A section without contents still keeps its heading line.
        if (contents == nullptr) continue;
        for (const GameObject* child : contents->Children()) {
            // A grid is printed on one line with its cells per line in front, as in "[2: a b]".
            // The colon is written before the cells, so an empty grid reads "[2:]".
            if (const auto* grid = child->GetComponent<engine::ui::UIGrid>()) {
                text += "  [" + std::to_string(grid->maxPerLine) + ":";
                for (const GameObject* cell : child->Children()) text += " " + cell->Name();
                text += "]\n";
            } else {
                text += "  " + child->Name() + "\n";
            }
        }
    }
    return text;
}

TEST_F(ScriptedPanel, TheGeneratedTreeFollowsTheLayoutWithoutABlackjackSectionWithoutATable) {
    auto& content = Open();
    EXPECT_FALSE(content.hasBlackjackSection);
    // The spacer between groups of controls. It also fills the middle cell in the rows of three
    // that hold the -21 and +21 and the -14 and +14 buttons.
    const char* const kSpace = "ScriptedSprite_Box_Blue_Common_UI";
    const std::vector<std::string> expected = {
        "ScriptedSection_Plugin Tracker",
        "  [2: ScriptedButton_Github Log ScriptedButton_Trackers]",
        "  [2: ScriptedButton_Ads & Videos ScriptedButton_Purchases]",
        "ScriptedSection_General",
        "  [2: ScriptedButton_Machines ScriptedButton_Languages]",
        std::string("  ") + kSpace,
        "  ScriptedCheckbox",
        "  ScriptedLabel_Track_As_WhiteListed",
        "ScriptedSection_Player",
        "  [2: ScriptedLabel_Level:_ ScriptedLabel_no_Level_info!]",
        "  [3: ScriptedButton_    -    ScriptedButton_   +   ]",
        "  ScriptedButton_Reset Player",
        "  [2: ScriptedLabel_Credits: ScriptedLabel_no_Credits_info!]",
        "  [2: ScriptedButton_Reset ScriptedButton_2X]",
        "ScriptedSection_Main Menu/Lobby",
        "  [2:]",
        "  ScriptedLabel_Daily_Goal",
        "  [3: ScriptedButton_Reset ScriptedButton_Random ScriptedButton_Finish]",
        std::string("  ") + kSpace,
        "  [1: ScriptedLabel_Force_Notifications ScriptedButton_Set]",
        "ScriptedSection_Other Cheats",
        "  ScriptedButton_Reset Bonus Collect",
        "  ScriptedButton_Reset More Games Bonus",
        "  ScriptedButton_Refresh Complimentary VIP Perk",
        std::string("  ") + kSpace,
        "  [2: ScriptedCheckbox ScriptedLabel_Force_Jackpot_Wheel]",
        std::string("  ") + kSpace,
        "  ScriptedLabel_---_VIP_Friday_Hacks_---",
        "  ScriptedButton_VIP HUD",
        "  ScriptedButton_Send VIP Friday Award",
        "  ScriptedButton_RESET FRIDAYS",
        "  ScriptedLabel_(^_allows_refresh-on-minimize_^)",
        "  ScriptedLabel_(^_______date_hacks_to_work________^)",
        "  ScriptedLabel_(^__but_will_make_BonusWheel__^)",
        "  ScriptedLabel_(^________not_work_properly_;(________^)",
        "  ScriptedLabel_---_End_VIP_Friday_Hacks_---",
        std::string("  ") + kSpace,
        "  [2: ScriptedLabel_Force_Win_Double_Up ScriptedCheckbox]",
        std::string("  ") + kSpace,
        "ScriptedSection_Debug HUDs",
        "  ScriptedButton_Debug Info Panel",
        "  ScriptedButton_Player Info HUD",
        "  ScriptedButton_See Queued Windows",
        "  ScriptedButton_VIP HUD",
        "  ScriptedButton_Slots Engine",
        "  ScriptedButton_Last Hit Window",
        "  ScriptedButton_Debug Backend",
        "  ScriptedButton_Debug events",
        "  ScriptedButton_Frame Rate: SHOW",
        "  ScriptedButton_Memory Use: SHOW",
        "ScriptedSection_Economy",
        "  ScriptedButton_Increment Bet",
        "  ScriptedButton_Decrement Bet",
        "  ScriptedButton_Clear Sample Data",
        "  ScriptedButton_Sample 1k Plays",
        "  ScriptedButton_Sample 10k Plays",
        "  ScriptedButton_Sample 100k Plays",
        "  ScriptedButton_Sample 1M Plays",
        "ScriptedSection_Store",
        "  [2: ScriptedLabel_Vip_Level_:_ ScriptedLabel_25]",
        "  [3: ScriptedButton_ -  ScriptedButton_RESET ScriptedButton_ + ]",
        "  [2: ScriptedLabel_Scratcher_Iteration_Cheat:_ ScriptedCheckbox]",
        "  [1: ScriptedButton_Next LTO]",
        "  [1: ScriptedButton_Reset Purchases]",
        "  ScriptedButton_Remove Ads: PURCHASE!",
        "  ScriptedButton_Next LTO!",
        "ScriptedSection_Date & Time",
        "  [2: ScriptedLabel_Simulated_Date: ScriptedLabel_]",
        std::string("  [3: ScriptedButton_-21 ") + kSpace +
            " ScriptedButton_+21 ScriptedButton_-14 " + kSpace + " ScriptedButton_+14]",
        "  [3: ScriptedButton_-1 ScriptedButton_RESET ScriptedButton_+1]",
        "  ScriptedLabel_(Minimize)",
        "  [3: ScriptedButton_-1 ScriptedButton_RESET ScriptedButton_+1]",
        "  ScriptedButton_RESTART GAME",
        "  [2: ScriptedLabel_TimeScale_ ScriptedLabel_1.00_]",
        "  [6: ScriptedButton_.25 ScriptedButton_.5 ScriptedButton_.75 ScriptedButton_1 "
        "ScriptedButton_1.5 ScriptedButton_2]",
        "ScriptedSection_Ads",
        "  [2: ScriptedButton_Show Mediation Suite]",
    };
    std::string expectedText;
    for (const std::string& line : expected) expectedText += line + "\n";
    // Compared as one text, so a control that is moved, renamed, added or dropped fails the test.
    // A change of layout has to be entered in the list above as well.
    EXPECT_EQ(Tree(content.gameObject()), expectedText);
    // The floating HUDs, the random one with its rows named.
    ASSERT_TRUE(content.playerInfoDynamicHUD);
    EXPECT_EQ(content.playerInfoDynamicHUD->gameObject().Name(), "ScriptedFloatingHUD_Random HUD");
    EXPECT_EQ(content.playerInfoDynamicHUD->infoLabels.size(), 17u);
    // The row exists from the start with its prefix and an empty value, before anything has been
    // filled in.
    EXPECT_EQ(content.playerInfoDynamicHUD->InfoText("last load"), "[44ffff]last load : [-]\n");
    ASSERT_TRUE(content.vipFridayDynamicHUD);
    // Unlike the random HUD, this one starts without rows.
    EXPECT_TRUE(content.vipFridayDynamicHUD->infoLabels.empty());
}

TEST_F(ScriptedPanel, TheHandlersChangeWhatTheirControlsSay) {
    auto& content = Open();
    // Spawned before the first press, so that it is subscribed by the time the date shifts are
    // counted.
    auto& dataReady = world.Spawn<DataReadyCount>("DataReady");
    using engine::Decimal;
    // Each case sets the values it depends on in before, then presses one control and reads the
    // record in check, so these cases do not depend on one another.
    const struct {
        const char* name;
        const char* section;
        const char* control;
        int nth;
        std::function<void(Player&)> before;
        std::function<void(Player&)> check;
    } cases[] = {
        {"2X doubles", "Player", "ScriptedButton_2X", 0,
         [](Player& p) { p.SetCredits(Decimal(300)); },
         [](Player& p) { EXPECT_EQ(p.credits(), Decimal(600)); }},
        {"2X of nothing gives 100", "Player", "ScriptedButton_2X", 0,
         [](Player& p) { p.SetCredits(Decimal(0)); },
         [](Player& p) { EXPECT_EQ(p.credits(), Decimal(100)); }},
        {"credits reset", "Player", "ScriptedButton_Reset", 0,
         [](Player& p) { p.SetCredits(Decimal(300)); },
         [](Player& p) { EXPECT_EQ(p.credits(), Decimal(0)); }},
        {"level down", "Player", "ScriptedButton_    -   ", 0, [](Player& p) { p.level = 5; },
         [](Player& p) { EXPECT_EQ(p.level, 4); }},
        {"level down stops at 1", "Player", "ScriptedButton_    -   ", 0,
         [](Player& p) { p.level = 1; }, [](Player& p) { EXPECT_EQ(p.level, 1); }},
        {"level up", "Player", "ScriptedButton_   +   ", 0, [](Player& p) { p.level = 5; },
         [](Player& p) { EXPECT_EQ(p.level, 6); }},
        {"VIP down at the lowest level stays there", "Store", "ScriptedButton_ - ", 0,
         [](Player& p) { p.VipPonts(0); },
         [](Player& p) {
             // Level 1 is the lowest and is reached with 0 points, so there is nothing to go down
             // to.
             EXPECT_EQ(p.VipPonts(), 0);
             EXPECT_EQ(VipHandler::GetVIPLevel(p.VipPonts()), 1);
         }},
        {"VIP down from 3 to the threshold of 2", "Store", "ScriptedButton_ - ", 0,
         [](Player& p) { p.VipPonts(VipHandler::GetRequiredPointsByIndex(2) + 5); },
         [](Player& p) { EXPECT_EQ(p.VipPonts(), VipHandler::GetRequiredPointsByIndex(1)); }},
        {"VIP up by the level's band", "Store", "ScriptedButton_ + ", 0,
         [](Player& p) { p.VipPonts(0); },
         [](Player& p) { EXPECT_EQ(VipHandler::GetVIPLevel(p.VipPonts()), 2); }},
        {"VIP up stops at the top", "Store", "ScriptedButton_ + ", 0,
         [](Player& p) {
             // Thresholds are indexed from 0 while levels start at 1: index 2 belongs to level 3,
             // and the top level has index GetMaxVIPLevel() - 1.
             p.VipPonts(VipHandler::GetRequiredPointsByIndex(VipHandler::GetMaxVIPLevel() - 1));
         },
         [](Player& p) {
             EXPECT_EQ(p.VipPonts(),
                       VipHandler::GetRequiredPointsByIndex(VipHandler::GetMaxVIPLevel() - 1));
         }},
        {"purchases reset", "Store", "ScriptedButton_Reset Purchases", 0,
         [](Player& p) {
             // Both values start away from 0, so the zeros in the check must come from the button.
             p.TotalPurchase(40);
             p.no_ads = 2;
         },
         [](Player& p) {
             EXPECT_EQ(p.TotalPurchase(), 0);
             EXPECT_EQ(p.no_ads, 0);
         }},
    };
    for (const auto& c : cases) {
        c.before(player());
        Press(Control(content, c.section, c.control, c.nth));
        c.check(player());
        SCOPED_TRACE(c.name);
    }
    // The last case to touch the level raised it from 5 to 6, and the label must have followed the
    // record.
    EXPECT_EQ(content.playerLevel->text(), std::to_string(player().level));

    // The days add up from row to row: +21 gives 21, -14 gives 7, +1 gives 8, then -1 gives 7 and
    // +1 gives 8 again, until RESET returns to 0. The two rows with nth 1 use the buttons below
    // the (Minimize) label, which shift the date without announcing it, so they expect no post.
    // Changing the order changes the expected days.
    const struct {
        const char* control;
        int nth;
        int days;
        int posts;
    } shifts[] = {
        {"ScriptedButton_+21", 0, 21, 1}, {"ScriptedButton_-14", 0, 7, 1},
        {"ScriptedButton_+1", 0, 8, 1},   {"ScriptedButton_-1", 1, 7, 0},
        {"ScriptedButton_+1", 1, 8, 0},   {"ScriptedButton_RESET", 0, 0, 1},
    };
    for (const auto& shift : shifts) {
        const int before = dataReady.posts;
        Press(Control(content, "Date & Time", shift.control, shift.nth));
        EXPECT_EQ(DateTimeCheat::Days(), shift.days) << shift.control << shift.nth;
        EXPECT_EQ(dataReady.posts - before, shift.posts) << shift.control << shift.nth;
        // The label has to follow in each row, including those that post nothing.
        EXPECT_EQ(content.currentDate->text(), DateTimeCheat::GetSimulatedDate());
    }

    // The list ends with 1, so time runs at normal speed again for the rest of the test.
    const struct {
        const char* control;
        double scale;
    } scales[] = {
        {"ScriptedButton_.25", 0.25}, {"ScriptedButton_1.5", 1.5}, {"ScriptedButton_1", 1}};
    for (const auto& scale : scales) {
        Press(Control(content, "Date & Time", scale.control));
        // 0.25, 1.5 and 1 are exact in binary, so they can be compared without a tolerance.
        EXPECT_EQ(engine::Time::timeScale(), scale.scale) << scale.control;
        // The label has to show the scale in the button's own spelling: ".25", not "0.25".
        EXPECT_EQ("ScriptedButton_" + content.timeScaleValue->text(), scale.control);
    }

    // The number of plays is read from the button's name: 1k is 1000 and 1M is 1000000. A name
    // without a count, such as the Clear one, gives 1000. The buttons are not pressed here, so no
    // plays are sampled.
    const struct {
        const char* name;
        std::int64_t count;
    } samplers[] = {{"ScriptedButton_Sample 1k Plays", 1000},
                    {"ScriptedButton_Sample 10k Plays", 10000},
                    {"ScriptedButton_Sample 100k Plays", 100000},
                    {"ScriptedButton_Sample 1M Plays", 1000000},
                    {"ScriptedButton_Clear", 1000}};
    for (const auto& sampler : samplers) {
        EXPECT_EQ(ScriptedDebugPanelContent::SampleCount(sampler.name), sampler.count);
    }

    // The same box is pressed twice, on and off, which also leaves the static flag at false.
    Press(Control(content, "General", "ScriptedCheckbox"));
    EXPECT_TRUE(CompanyDevices::TrackingAllowed);
    Press(Control(content, "General", "ScriptedCheckbox"));
    EXPECT_FALSE(CompanyDevices::TrackingAllowed);

    // No generated control calls it; a template may bind it to its own box.
    PlayerScore* score = PlayerScore::Instance();
    ASSERT_NE(score, nullptr);
    // true comes twice because the handler must take over the value it is given. One that flipped
    // the stored flag would hold false after the second call.
    for (const bool checked : {true, true, false}) {
        content.OnEarnFastExperienceClicked(checked);
        EXPECT_EQ(score->forceFastExp, checked);
    }

    Press(Control(content, "Plugin Tracker", "ScriptedButton_Github Log"));
    ASSERT_TRUE(content.trackersInfoDynamicHUD);
    EXPECT_TRUE(content.trackersInfoDynamicHUD->gameObject().ActiveSelf());
}

TEST_F(ScriptedPanel, ResetPlayerQuitsThreeSecondsLaterAndARestartLoadsTheResetRecord) {
    // The folder is declared outside the block below, so the store file outlasts the first run and
    // can be opened again by the second.
    engine::test::TempDir storeDir;
    const auto path = storeDir.Path() / "prefs.db";
    {
        // Scoped to the block, so this store is closed before the same path is opened for the
        // relaunch.
        engine::Prefs::Scoped store(engine::Prefs::Open(path));
        auto& content = Open();
        player().level = 9;
        player().SetCredits(engine::Decimal(98765));
        player().TotalPurchase(30);
        engine::Prefs::Current().SetString("some_other_key", "kept?");
        // Written out before the reset, so that the wipe has a raised record to remove and the
        // relaunch could find it if the wipe failed.
        player().Save();
        Press(Control(content, "Player", "ScriptedButton_Reset Player"));
        // This key does not belong to the player record, so losing it shows that the wipe covers
        // more than the player's own values.
        EXPECT_EQ(engine::Prefs::Current().GetString("some_other_key"), "") << "the store is wiped";
        EXPECT_TRUE(content.exitingAppWindow->ActiveSelf());
        EXPECT_EQ(content.exitingAppLabel->text(), "Exiting App in... 3");
        // The label counts whole seconds: 3 at the press, 1 after 2.9 s, and 0 once 2.9 + 0.2 =
        // 3.1 s have passed. The quit request must not come before the three seconds are over.
        world.RunFor(2.9);
        EXPECT_FALSE(engine::Application::QuitRequested());
        EXPECT_EQ(content.exitingAppLabel->text(), "Exiting App in... 1");
        world.RunFor(0.2);
        EXPECT_TRUE(engine::Application::QuitRequested());
        EXPECT_EQ(content.exitingAppLabel->text(), "Exiting App in... 0");
    }
    // The next launch, on the same store.
    engine::Prefs::Scoped store(engine::Prefs::Open(path));
    // A second world stands in for the new process. The store has to be current before the app is
    // built in it, since the player record is loaded from there.
    engine::HeadlessWorld restarted;
    zentorra::testing::BuildScoredApp();
    restarted.StepFrames(1);
    const Player* reloaded = App::Player();
    ASSERT_NE(reloaded, nullptr);
    EXPECT_EQ(reloaded->level, 1);
    EXPECT_EQ(reloaded->credits(), engine::Decimal(Economy::initialCredits));
    EXPECT_EQ(reloaded->TotalPurchase(), 0);
    // A reset record comes back with no_ads at 1, whereas the Reset Purchases button sets it to 0.
    EXPECT_EQ(reloaded->no_ads, 1);
    // The fallback of -1 tells a stored 0 from a missing key, so the key must be present again
    // after the wipe.
    EXPECT_EQ(engine::Prefs::Current().GetInt("GLOWDAUB", -1), 0);
    EXPECT_EQ(engine::Prefs::Current().GetString("some_other_key"), "");
    ASSERT_NE(CompanyDevices::Instance(), nullptr);
    EXPECT_TRUE(CompanyDevices::Instance()->CompanyDevice()) << "the device stays registered";
}

// A point of an object as the pointer gives it: window pixels of the object's camera.
engine::ui::Vec2 WindowPoint(const GameObject& object) {
    const engine::ui::Vec3 at = engine::ui::Transform::PositionOf(object);
    const engine::ui::UICamera* camera = engine::ui::UICamera::ForObject(object);
    return camera != nullptr ? camera->WorldToWindow({at.x, at.y}) : engine::ui::Vec2{};
}

// Tests a single point, the object's position, against the clip of the panel it belongs to. An
// object under no panel counts as not visible.
bool Visible(const GameObject& object) {
    const engine::ui::UIPanel* panel = engine::ui::UIPanel::Find(object);
    return panel != nullptr && panel->IsVisible(engine::ui::Transform::PositionOf(object));
}

TEST_F(ScriptedPanel, TheSectionsScrollUnderAClipThatFitsTheScreenAndNothingOverhangsItsSides) {
    // Six-digit credits and a two-digit level make their labels longer before the side edges are
    // measured.
    player().SetCredits(engine::Decimal(123456));
    player().level = 12;
    auto& content = Open();
    world.StepFrames(2);
    ScriptedDebugPanel& panel = *ScriptedDebugPanel::Instance();
    GameObject* view = panel.draggablePanel->FindChild("View");
    ASSERT_NE(view, nullptr);
    auto* clip = view->GetComponent<engine::ui::UIPanel>();
    auto* scroll = view->GetComponent<engine::ui::UIDraggablePanel>();
    ASSERT_TRUE(clip != nullptr && scroll != nullptr);
    const auto window = clip->LocalClipRect();
    // Taken before any scrolling; the height is used again below as the distance for the move to
    // the end.
    const auto sections = scroll->bounds();
    ASSERT_TRUE(window && sections);
    // If the sections fitted into the clip there would be nothing to scroll, and the checks on the
    // first and last banner would mean nothing.
    EXPECT_GT(sections->height, window->height) << "more than one screen of sections";
    EXPECT_GE(sections->x, window->x) << "left edge";
    EXPECT_LE(sections->x + sections->width, window->x + window->width) << "right edge";
    // The clip's bottom edge stays on the screen.
    const engine::ui::UICamera* camera = engine::ui::UICamera::ForObject(*view);
    ASSERT_NE(camera, nullptr);
    const engine::ui::Vec3 origin = engine::ui::Transform::PositionOf(*view);
    const float scale = engine::ui::Transform::Of(*view).lossyScale().y;
    // The clip's lower edge is a local y, so it is scaled and added to the view's origin to give a
    // world point. Window pixels count downwards from the top, so the edge is on the screen while
    // its y does not exceed the height.
    const engine::ui::Vec2 bottom = camera->WorldToWindow({origin.x, origin.y + window->y * scale});
    EXPECT_LE(bottom.y, camera->pixelRect().height);

    // The banners of the first and the last section serve as probes: which of them is visible
    // tells where the view stands.
    GameObject& top =
        *content.gameObject().FindChild("ScriptedSection_Plugin Tracker")->FindChild("Banner");
    GameObject& last = *content.gameObject().FindChild("ScriptedSection_Ads")->FindChild("Banner");
    EXPECT_TRUE(Visible(top));
    EXPECT_FALSE(Visible(last));
    testing_support::ShootUi(world.GetEngine(), "scripted-debug-panel.png", 2, 1280, 720);

    // A drag upwards on a button scrolls the sections up under the still clip.
    GameObject& button = Control(content, "Plugin Tracker", "ScriptedButton_Github Log");
    const float before = engine::ui::Transform::Of(*view).localPosition().y;
    const engine::ui::Vec2 from = WindowPoint(button);
    engine::ui::UIInput::PointerDown(from);
    // Window y grows downwards, so a smaller y is a move up. The pointer goes in two steps, to 20
    // and then 120 pixels above where it went down.
    engine::ui::UIInput::PointerMove({from.x, from.y - 20});
    engine::ui::UIInput::PointerMove({from.x, from.y - 120});
    // A loose bound: the drag is measured in pixels and the position in local units, so the test
    // asks for a clear movement and not for an exact distance.
    EXPECT_GT(engine::ui::Transform::Of(*view).localPosition().y, before + 50);
    engine::ui::UIInput::PointerUp({from.x, from.y - 120});
    world.StepFrames(5);

    // All the way down: the last section shows, the first is gone above the clip.
    scroll->MoveRelative({0, sections->height, 0});
    scroll->RestrictWithinBounds(true);
    world.StepFrames(2);
    EXPECT_TRUE(Visible(last));
    EXPECT_FALSE(Visible(top));
    testing_support::ShootUi(world.GetEngine(), "scripted-debug-panel-bottom.png", 2, 1280, 720);
}

}  // namespace
}  // namespace zentorra::debug
