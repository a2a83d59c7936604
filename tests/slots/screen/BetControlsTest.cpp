/*
 * Drives the bet controls of the machine screen and checks what a press can touch: the chosen bet,
 * the labels and the auto-spin state. Tests install a ladder of bet rungs, act through the HUD
 * buttons, the bet popup or a notification, then read the slots engine, the label texts and the
 * counters in posts. Plus and minus move along the ladder and announce the change, while max bet
 * and double bet raise the bet quietly. The ladder is static state of BrevantoConstants, so a test
 * that needs certain rungs installs them before it sets a bet level.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UIPopupList.h"
#include "slots/SlotTestSupport.h"
#include "slots/screen/BetPopupList.h"
#include "slots/screen/MachineScreenTestSupport.h"
#include "ui/WindowBuilder.h"

namespace zentorra {
namespace {

using engine::Decimal;
using engine::GameObject;

class BetControlsTest : public testing::MachineScreenFixture {
protected:
    BetControlsTest() {
        UseTessel1();
        BuildScreen();
    }

    // Replaces the whole ladder with these rungs, in the order given. The popup's items are a
    // separate list of texts, so a test that picks from the popup sets those as well.
    void UseLadder(const std::vector<int>& rungs) {
        std::vector<Decimal> ladder;
        for (const int rung : rungs) ladder.emplace_back(rung);
        BrevantoConstants::UseLadder(std::move(ladder));
    }
    std::string Text(const engine::Ref<engine::ui::UILabel>& label) { return label->text(); }
};

TEST_F(BetControlsTest, PlusAndMinusWalkTheLadderAndWrapAtItsEnds) {
    enum class Press { Plus, Minus };
    struct Case {
        std::vector<int> ladder;
        int from;
        Press press;
        int to;
    };
    // From an end the walk wraps: 500 plus gives 10 and 10 minus gives 500. A bet between rungs
    // goes to the nearest rung in the direction pressed, so 60 gives 100 on plus and 50 on minus.
    // A ladder of one rung wraps onto itself.
    const std::vector<Case> cases = {
        {{100}, 100, Press::Plus, 100},
        {{100}, 100, Press::Minus, 100},
        {{100, 200}, 100, Press::Plus, 200},
        {{100, 200}, 200, Press::Plus, 100},
        {{100, 200}, 100, Press::Minus, 200},
        {{100, 200}, 200, Press::Minus, 100},
        {{10, 20, 50, 100, 200, 500}, 500, Press::Plus, 10},
        {{10, 20, 50, 100, 200, 500}, 10, Press::Minus, 500},
        {{10, 20, 50, 100, 200, 500}, 60, Press::Plus, 100},
        {{10, 20, 50, 100, 200, 500}, 60, Press::Minus, 50},
        {{10, 20, 50, 100, 200, 500}, 50, Press::Plus, 100},
        {{10, 20, 50, 100, 200, 500}, 50, Press::Minus, 20},
    };
    for (const Case& c : cases) {
        UseLadder(c.ladder);
        slots().SetBetLevel(c.from);
        // Read after SetBetLevel, so that only the press counts. One announcement is expected even
        // on the one-rung ladder, where the bet stays at 100.
        const int changes = posts->betChanges;
        if (c.press == Press::Plus) {
            hud().BetPlusButton();
        } else {
            hud().BetMinusButton();
        }
        EXPECT_EQ(slots().betLevelSelection, Decimal(c.to))
            << c.ladder.size() << " rungs from " << c.from;
        EXPECT_EQ(posts->betChanges, changes + 1);
        EXPECT_EQ(Text(hud().betTotal), machine().PlayPriceForBetLevel(c.to).Format("#,##0"));
    }
}

TEST_F(BetControlsTest, ALockedBetStaysButPlusAndMinusStillAnnounceAndStopAutoSpin) {
    UseLadder({10, 20, 50});
    slots().SetBetLevel(20);
    // Locked after the bet is set to 20, because the lock then holds that choice: plus would
    // otherwise give 50 and minus 10.
    slots().LockBetSelection();
    for (const bool plus : {true, false}) {
        // Set again on each pass, since the press before has cleared it.
        autoSpin().autoSpinActive = true;
        const int changes = posts->betChanges;
        if (plus) {
            hud().BetPlusButton();
        } else {
            hud().BetMinusButton();
        }
        EXPECT_EQ(slots().betLevelSelection, Decimal(20));
        EXPECT_EQ(Text(hud().betTotal), machine().PlayPriceForBetLevel(20).Format("#,##0"))
            << "the labels stay as they were";
        EXPECT_EQ(posts->betChanges, changes + 1);
        EXPECT_FALSE(autoSpin().autoSpinActive);
    }
    slots().UnlockBetSelection();
}

TEST_F(BetControlsTest, MaxBetSetsEveryLineAndTheTopRungWithoutAnnouncingOrStoppingAutoSpin) {
    UseLadder({10, 20, 50, 100});
    machine().SetLineLevel(5);
    slots().SetBetLevel(10);
    autoSpin().autoSpinActive = true;
    // Auto-spin is recorded twice, as a flag on the autoSpin() object and as a bit in the engine's
    // state, so both are raised by hand here.
    slots().state |= SlotsEngine::AUTOSPIN;
    hud().OnMaxBetPress();
    EXPECT_EQ(machine().lineLevelSelection, machine().numberOfLines());
    EXPECT_EQ(slots().betLevelSelection, Decimal(100));
    EXPECT_EQ(Text(hud().linesLabel), std::to_string(machine().numberOfLines()));
    EXPECT_EQ(Text(hud().betTotal), machine().PlayPriceForBetLevel(100).Format("#,##0"));
    EXPECT_EQ(posts->betChanges, 0);
    EXPECT_TRUE(autoSpin().autoSpinActive);

    slots().SetBetLevel(60);
    hud().OnDoubleBetPress();
    EXPECT_EQ(slots().betLevelSelection, Decimal(100)) << "twice 60 is past the top rung";
    // Doubling is not tied to rungs: 20 becomes 40, which the ladder 10, 20, 50, 100 does not
    // hold. Only the top rung limits it, so 60 gives 100 rather than 120.
    slots().SetBetLevel(20);
    hud().OnDoubleBetPress();
    EXPECT_EQ(slots().betLevelSelection, Decimal(40));
    EXPECT_TRUE(slots().HasState(SlotsEngine::AUTOSPIN));
}

TEST_F(BetControlsTest, OnlyANewPlayersFirstMaxBetIsTracked) {
    for (const bool isNew : {true, false}) {
        tracker->events.clear();
        // Raised again for each pass because a press lowers it for new and returning players
        // alike. Of the two presses only the first can find it up, which is why a new player
        // yields one event and not two.
        hud().firstMaxBetEver = true;
        App::Player()->isNew = isNew;
        hud().OnMaxBetPress();
        hud().OnMaxBetPress();
        const std::vector<std::string> expected =
            isNew ? std::vector<std::string>{R"(Max Bet {"Count":"1"})"}
                  : std::vector<std::string>{};
        EXPECT_EQ(tracker->events, expected) << (isNew ? "new" : "returning");
        EXPECT_FALSE(hud().firstMaxBetEver);
    }
}

TEST_F(BetControlsTest, TheBetListShowsRungsOrPlayPricesInTheNumberFormat) {
    BetPopupList& list = *BetPopupList::Instance();
    // A machine priced by its lines.
    slots().SetMachine(SlotMachine::Make<testing::FixtureMachine>(), 1);
    machine().SetLineLevel(20);
    // With 20 lines a rung of 500 costs 500 * 20 = 10,000. The popup shows the plain 500 until
    // displayMultipliedBets is set and SetText redraws it.
    slots().SetBetLevel(500);
    EXPECT_EQ(list.betPopupLabel->text(), "500");
    list.displayMultipliedBets = true;
    list.SetText();
    EXPECT_EQ(list.betPopupLabel->text(), "10,000") << "500 on 20 lines";
    EXPECT_EQ(Text(hud().betTotal), "10,000");
    const std::vector<std::string> items = list.MakeBetList();
    ASSERT_EQ(static_cast<int>(items.size()), BrevantoConstants::getBetCount());
    for (int i = 0; i < BrevantoConstants::getBetCount(); ++i) {
        EXPECT_EQ(items[static_cast<std::size_t>(i)],
                  (BrevantoConstants::getBet(i) * Decimal(20)).Format("#,##0"));
    }
}

TEST_F(BetControlsTest, PickingARungAppliesItAndTracksTheFirstChangeOfANewPlayerOnce) {
    BetPopupList& list = *BetPopupList::Instance();
    App::Player()->isNew = true;
    list.UpdateBetPopupChoices(false);
    engine::ui::UIPopupList& popup = *list.betPopupList();
    UseLadder({100, 200, 300});
    // The texts must match the new rungs, because a pick arrives as text and has to be found among
    // the bets.
    popup.items = {"100", "200", "300"};
    popup.SetSelection("200");
    EXPECT_EQ(slots().betLevelSelection, Decimal(200));
    popup.SetSelection("100");
    EXPECT_EQ(slots().betLevelSelection, Decimal(100));
    EXPECT_EQ(tracker->events,
              (std::vector<std::string>{R"(+/ Button Clicked 200 {"Count":"1"})",
                                        R"(Bet amount changed {"Bet Selected":"100"})"}));
    engine::log::Capture log;
    // Puts the unknown text into the popup without running the pick handler, so that the direct
    // OnItemPressed call is the one run being logged.
    popup.SelectWithoutNotifying("9,999");
    list.OnItemPressed("9,999");
    EXPECT_TRUE(log.Contains("Selection not found in bet list: 9,999"));
    EXPECT_EQ(slots().betLevelSelection, Decimal(100)) << "an unknown item changes nothing";
}

// Only the changes that the player makes stop auto-spin; the bet-raising shortcuts do not.
TEST_F(BetControlsTest, WhatStopsAutoSpinAndWhatDoesNot) {
    struct Case {
        const char* what;
        std::function<void()> act;
        bool stops;
    };
    const std::vector<Case> cases = {
        {"bet plus", [this] { hud().BetPlusButton(); }, true},
        {"bet minus", [this] { hud().BetMinusButton(); }, true},
        {"store opened",
         [] {
             NotificationCenter::DefaultCenter()->PostNotification(nullptr,
                                                                   notification::OnStoreOpened);
         },
         true},
        {"pause",
         [this] {
             // Resumed in the same step, so the cases after it run in an unpaused world; the stop
             // has to outlast the resume.
             world.Pause(true);
             world.Pause(false);
         },
         true},
        {"out of credits",
         [] {
             NotificationCenter::DefaultCenter()->PostNotification(nullptr,
                                                                   notification::ShowOutOfCredits);
         },
         true},
        {"max bet", [this] { hud().OnMaxBetPress(); }, false},
        {"double bet", [this] { hud().OnDoubleBetPress(); }, false},
    };
    for (const Case& c : cases) {
        autoSpin().autoSpinActive = true;
        slots().state |= SlotsEngine::AUTOSPIN;
        const int ends = posts->autoSpinEnds;
        c.act();
        EXPECT_EQ(!autoSpin().autoSpinActive, c.stops) << c.what;
        EXPECT_EQ(!slots().HasState(SlotsEngine::AUTOSPIN), c.stops) << c.what;
        // A stop posts exactly one end, though both the flag and the state bit are cleared; a
        // shortcut posts none.
        EXPECT_EQ(posts->autoSpinEnds, ends + (c.stops ? 1 : 0)) << c.what;
        slots().state &= ~SlotsEngine::AUTOSPIN;
    }
}

// Through the pointer, as a player does: the list opens on the ladder's rungs, a rung applies.
TEST_F(BetControlsTest, TappingTheBetListOpensTheRungsAndTappingOneAppliesIt) {
    BetPopupList& list = *BetPopupList::Instance();
    engine::ui::UIPopupList& popup = *list.betPopupList();
    engine::ui::UIInput::Tap(testing::WindowPointOf(popup.gameObject()));
    ASSERT_TRUE(popup.isOpen());
    EXPECT_EQ(popup.items, list.MakeBetList()) << "the items were rebuilt before it opened";
    const std::vector<engine::ui::UILabel*> items = popup.ItemLabels();
    ASSERT_GE(items.size(), 2u);
    // Label 1 stands for rung 1: labels and ladder share their order and both count from zero.
    engine::ui::UIInput::Tap(testing::WindowPointOf(items[1]->gameObject()));
    EXPECT_EQ(slots().betLevelSelection, BrevantoConstants::getBet(1));
    EXPECT_EQ(list.betPopupLabel->text(), BrevantoConstants::getBet(1).Format("#,##0"));
}

TEST_F(BetControlsTest, ThePriceLabelShowsTheTopPriceAndTheLinesLabelTheLines) {
    struct Case {
        const char* priceToDisplay;
        bool abbreviate;
        const char* text;
        bool logged;
    };
    // The ladder follows the credits: set them so the top play price is a round figure.
    App::Player()->SetCredits(1000000);
    BrevantoConstants::recalcPercentageBets();
    const Decimal top = machine().PlayPriceForBetLevel(
        BrevantoConstants::getBet(BrevantoConstants::getBetCount() - 1));
    // These strings stay alive past the loop, since the cases hold bare pointers into them.
    const std::string full = top.Format("#,##0");
    const std::string hundredth = (top / Decimal(100)).Format("#,##0");
    for (const Case& c :
         {Case{GamePriceLabel::kDefaultPrice, false, full.c_str(), false},
          Case{GamePriceLabel::kPreHighRollerPrice, false, hundredth.c_str(), false},
          Case{"Tomorrow's Price", false, "0", true}}) {
        GameObject& object = windows::AddChild(*engine::Find("MachineScreen"), "Price");
        // Kept inactive while the components are added and their fields set, because the label is
        // filled on activation. The log capture also has to start before that, or the message
        // about an unknown price would be missed.
        object.SetActive(false);
        auto& label = object.AddComponent<engine::ui::UILabel>();
        auto& price = object.AddComponent<GamePriceLabel>();
        price.priceToDisplay = c.priceToDisplay;
        price.abbreviate = c.abbreviate;
        engine::log::Capture log;
        object.SetActive(true);
        EXPECT_EQ(label.text(), c.text) << c.priceToDisplay;
        EXPECT_EQ(log.Contains("not implemented in GamePriceLabel"), c.logged);
        engine::Destroy(object);
    }
    auto& lines = windows::AddLabel(*engine::Find("MachineScreen"), "Lines", {}, 20);
    lines.gameObject().AddComponent<MachineLinesLabel>();
    world.StepFrames(1);
    EXPECT_EQ(lines.text(), std::to_string(machine().numberOfLines()));
}

}  // namespace
}  // namespace zentorra
