/*
 * Presses debug controls that open windows and checks both the window and the shared state the
 * press changed. Two tests reach the same window twice, through a row of the overlay and through a
 * button of the scripted panel. Templates are registered before a test body runs, and static
 * switches are put back when the fixture goes. After a press that should bring up a popup, one or
 * two frames are stepped before the window is looked up.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ScriptedPanelApp.h"
#include "ads/RatingsFlow.h"
#include "ads/VideoWindows.h"
#include "app/player/AdsWrapper.h"
#include "blackjack/table/Blackjack.h"
#include "debug/DebugControls.h"
#include "debug/DebugGame.h"
#include "debug/DebugLanguageSelector.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/time/Clock.h"
#include "lobby/LobbyTestSupport.h"
#include "progression/bonuses/GeneralBonusCollectWindow.h"
#include "store/Offers.h"
#include "store/screen/OfferTemplates.h"
#include "support/UiPictures.h"
#include "ui/ConnectionlessPopupManager.h"
#include "ui/MonolithTemplates.h"
#include "ui/text/Localization.h"

namespace zentorra::debug {
namespace {

using engine::GameObject;

// The debug panels in a scene whose windows can open: the cheats overlay (open) and the
// scripted panel, built with or without a blackjack table in the scene.
class PanelWindows : public test::ScriptedPanelApp {
protected:
    PanelWindows() {
        RegisterMonolithTemplates();
        RegisterVideoWindows();
        RegisterRatingsFlowWindow();
        RegisterOfferTemplates();
    }
    // These switches are static and outlive a test's world. Putting them back in the destructor
    // also covers a test that an ASSERT ended early. The bonus test, for one, counts on the amount
    // starting at 0.
    ~PanelWindows() override {
        AdsWrapper::RestoreAdsLogic();
        GeneralBonusCollectWindow::hackedBonusCollect(false);
        GeneralBonusCollectWindow::hackedBonusAmount(0);
    }

    DebugGame& Overlay() {
        auto& overlay = world.Spawn<DebugGame>("DebugGame");
        world.StepFrames(1);
        return overlay;
    }
    // Generated buttons are named "ScriptedButton_" plus their caption. The result is null when
    // there is no such button, so callers assert it before clicking.
    static GameObject* Button(const ScriptedDebugPanelContent& content, const std::string& label) {
        return Named(content.gameObject(), "ScriptedButton_" + label);
    }
    // Depth first: a child is compared, then everything below it, before its next sibling. The
    // first match in that order wins, and the starting object itself is not compared.
    static GameObject* Named(const GameObject& under, const std::string& name) {
        for (GameObject* child : under.Children()) {
            if (child->Name() == name) return child;
            if (GameObject* found = Named(*child, name)) return found;
        }
        return nullptr;
    }
    // Sends the message directly, without a pointer. A missing receiver is tolerated, so a button
    // that does nothing is noticed only through its missing effect.
    static void Click(GameObject& button) {
        button.SendMessage("OnClick", engine::SendMessageOptions::DontRequireReceiver);
    }
    template <class Window>
    static bool Showing() {
        // A window that was never created is null, and a closed one can remain as an inactive
        // object; neither counts as showing.
        Window* window = ConnectionlessPopupManager::GetWindow<Window>();
        return window != nullptr && window->gameObject().ActiveSelf();
    }
};

TEST_F(PanelWindows, TheIncentiveRowsOpenTheVideoPopupWithAdsForcedOnlyAtABlackjackTable) {
    DebugGame& overlay = Overlay();
    // True here says that the row was found and pressed, not that a window opened.
    EXPECT_TRUE(Press(overlay.Controls(), "Force Incentive Popup"));
    world.StepFrames(2);
    EXPECT_FALSE(Showing<WatchVideosPopupStandalone>()) << "no table";
    EXPECT_FALSE(AdsWrapper::AdsHacked());
    EXPECT_TRUE(overlay.gameObject().ActiveSelf()) << "nothing opened, so it stays open";

    world.Spawn<Blackjack>("Table");
    world.StepFrames(1);
    const struct {
        const char* name;
        std::function<void()> press;
    } cases[] = {
        {"the overlay's row",
         [&] { EXPECT_TRUE(Press(overlay.Controls(), "Force Incentive Popup")); }},
        {"the scripted panel's button",
         [&] {
             // Opened after the table was spawned, because the blackjack section depends on a
             // table being in the scene.
             ScriptedDebugPanelContent& content = Open();
             EXPECT_TRUE(content.hasBlackjackSection);
             GameObject* button = Button(content, "Trigger Incentive Ad");
             // ASSERT_NE leaves this lambda alone, not the test; the checks after the press still
             // run and then fail as well.
             ASSERT_NE(button, nullptr);
             Click(*button);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Undoes the round before. Otherwise the second case would pass on the popup and the ads
        // switch left by the first, even if its button did nothing.
        AdsWrapper::RestoreAdsLogic();
        if (auto* popup = ConnectionlessPopupManager::GetWindow<WatchVideosPopupStandalone>()) {
            popup->gameObject().SetActive(false);
        }
        c.press();
        world.StepFrames(2);
        EXPECT_TRUE(Showing<WatchVideosPopupStandalone>());
        EXPECT_TRUE(AdsWrapper::AdsHacked());
    }
}

TEST_F(PanelWindows, TheRatingRowsShowTheFlowOnTheAskedPrompt) {
    DebugGame& overlay = Overlay();
    // The rating is asked for again after the invite, so the flow must also turn back on a window
    // that already exists.
    const struct {
        const char* caption;
        RatingsFlow::Flow flow;
    } cases[] = {
        {"Show Rating", RatingsFlow::Flow::RATING},
        {"Show Recommend Friend", RatingsFlow::Flow::INVITE},
        {"Show Rating", RatingsFlow::Flow::RATING},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        EXPECT_TRUE(Press(overlay.Controls(), c.caption));
        world.StepFrames(1);
        RatingsFlow* flow = ConnectionlessPopupManager::GetWindow<RatingsFlow>();
        ASSERT_NE(flow, nullptr);
        EXPECT_TRUE(flow->gameObject().ActiveSelf());
        EXPECT_EQ(flow->CurrentFlow, c.flow);
        const auto& page = c.flow == RatingsFlow::Flow::RATING ? flow->AreYouEnjoyingWindow
                                                               : flow->WouldYouRecommendWindow;
        ASSERT_TRUE(page);
        EXPECT_TRUE(page->ActiveSelf());
    }
}

TEST_F(PanelWindows, BothNextOfferControlsOpenTheLimitedTimeOffer) {
    EXPECT_TRUE(Press(Overlay().Controls(), "Next LTO"));
    world.StepFrames(2);
    EXPECT_TRUE(Showing<LimitedTimePackage>());
    // Hidden again so that the last check cannot pass on the window the overlay opened.
    ConnectionlessPopupManager::GetWindow<LimitedTimePackage>()->gameObject().SetActive(false);
    world.StepFrames(1);
    // The exclamation mark matters: the panel also has a button captioned "Next LTO" without it.
    GameObject* button = Button(Open(), "Next LTO!");
    ASSERT_NE(button, nullptr);
    Click(*button);
    world.StepFrames(2);
    EXPECT_TRUE(Showing<LimitedTimePackage>());
}

TEST_F(PanelWindows, IncreaseAndResetCollectBonusRaisesTheTestAmountAndMakesTheBonusDue) {
    DebugGame& overlay = Overlay();
    // -4 * 3600 = -14400 seconds from the start of the local day, which is 20:00 on the day
    // before.
    const engine::DateTime due = engine::Clock::Current().LocalNow().Date().AddSeconds(-4 * 3600);
    // Each press adds 100 to the static amount: 0 becomes 100, then 200.
    for (const std::int32_t amount : {100, 200}) {
        // Moves the last collection to the present, so the due time checked below has to come from
        // this press and not from the round before.
        player().last_daily_credits = engine::Clock::Current().UtcNow();
        EXPECT_TRUE(Press(overlay.Controls(), "Increase & Reset Collect Bonus"));
        EXPECT_TRUE(GeneralBonusCollectWindow::hackedBonusCollect());
        EXPECT_EQ(GeneralBonusCollectWindow::hackedBonusAmount(), amount);
        EXPECT_EQ(player().last_daily_credits, due);
    }
    EXPECT_TRUE(overlay.gameObject().ActiveSelf()) << "it stays open";
}

TEST_F(PanelWindows, MachinesAndLanguagesOpenTheirSelectorsAndParkThePanel) {
    Localization* localization = Localization::instance();
    ASSERT_NE(localization, nullptr);
    // The second language makes the choice of "de" a real change from the current "en".
    localization->languages = {{"en", ""}, {"de", ""}};
    localization->SetCurrentLanguage("en");
    std::vector<std::shared_ptr<LevelDefinition>> levels;
    for (const char* name : {"Rara Ruva", "Golden Dragon", "Quorin", "Werewolf", "Pyramid",
                             "Casino", "Ways One", "Tessel1"}) {
        levels.push_back(zentorra::testing::Machine(name));
    }
    zentorra::testing::MakeLevelManager(std::move(levels));
    ScriptedDebugPanelContent& content = Open();
    ScriptedDebugPanel& panel = *ScriptedDebugPanel::Instance();
    ASSERT_TRUE(content.levelSelector && content.levelCamera && content.languageSelector);
    EXPECT_FALSE(content.levelSelector->ActiveSelf());
    EXPECT_FALSE(content.levelCamera->ActiveSelf());

    GameObject* machines = Button(content, "Machines");
    ASSERT_NE(machines, nullptr);
    Click(*machines);
    EXPECT_TRUE(content.levelSelector->ActiveSelf());
    EXPECT_TRUE(content.levelCamera->ActiveSelf());
    EXPECT_FALSE(panel.IsOpen()) << "parked";
    // Waits until the parked panel has hidden its contents, with 0.1 s to spare, so they are out
    // of the picture.
    world.RunFor(ScriptedDebugPanel::kHideContentsDelay + 0.1);
    testing_support::ShootUi(world.GetEngine(), "debug-machine-grid.png", 2, 1280, 720);
    // The contents are hidden by now, so the panel is centred before its button is used again.
    // That button is a toggle: the first click showed the selector and its camera, this one hides
    // both.
    panel.CenterWindowPosition();
    Click(*machines);
    EXPECT_FALSE(content.levelSelector->ActiveSelf());
    EXPECT_FALSE(content.levelCamera->ActiveSelf());

    GameObject* languages = Button(content, "Languages");
    ASSERT_NE(languages, nullptr);
    Click(*languages);
    EXPECT_TRUE(content.languageSelector->ActiveSelf());
    EXPECT_FALSE(panel.IsOpen());
    // Gives the selector, active since the click, a frame before its grid is read.
    world.StepFrames(1);
    auto* selector = content.languageSelector->GetComponent<DebugLanguageSelector>();
    ASSERT_NE(selector, nullptr);
    ASSERT_TRUE(selector->grid);
    // Language buttons are named "Language_" plus the language code.
    GameObject* german = selector->grid->gameObject().FindChild("Language_de");
    ASSERT_NE(german, nullptr);
    ASSERT_NE(selector->grid->gameObject().FindChild("Language_en"), nullptr);
    world.RunFor(ScriptedDebugPanel::kHideContentsDelay + 0.1);
    testing_support::ShootUi(world.GetEngine(), "debug-language-selector.png", 2, 1280, 720);
    Click(*german);
    EXPECT_EQ(localization->currentLanguage(), "de");
    EXPECT_FALSE(content.languageSelector->ActiveSelf()) << "a choice closes it";
}

}  // namespace
}  // namespace zentorra::debug
