// The Birthday feature's choice panel and the Zarovodu results panel on the machine screen, the
// engine stepped frame by frame: the spin waits for the choice only while the panel can be
// answered, the choice reaches the machine, and the results panel holds its overlay until it
// closes, however it closes. Pictures of both panels.

#include <gtest/gtest.h>

#include <string>

#include "engine/log/Log.h"
#include "engine/random/SlotRandom.h"
#include "slots/machines/BirthdaySlotMachine.h"
#include "slots/machines/ZarovoduSlotMachine.h"
#include "slots/screen/BirthdayPartyChoiceSelection.h"
#include "slots/screen/FreeSpinUI.h"
#include "slots/screen/MachineScreenTestSupport.h"
#include "slots/screen/UIBattleArena.h"
#include "slots/screen/ZarovoduCityResults.h"
#include "ui/Monolith.h"
#include "ui/MonolithTemplates.h"
#include "ui/OtherWindowsManager.h"
#include "ui/text/Localization.h"

namespace zentorra {
namespace {

// Shared set-up for both panels. A test must call Enter before it touches ui(), choice() or
// results(), since these dereference objects that belong to the built screen.
class MachinePanels : public testing::MachineScreenFixture {
protected:
    MachinePanels() {
        RegisterMonolithTemplates();
        Monolith::Instance();
        OtherWindowsManager::Instance();
        engine::GameObject& texts = engine::GameObject::Create("Localization");
        // The object stays inactive until its language tables are filled, so the component is not
        // activated with empty texts.
        texts.SetActive(false);
        texts.AddComponent<Localization>().languages = Localization::PackedTables({"en"});
        texts.SetActive(true);
        // A fixed seed makes the spins and the drawn feature set repeat from run to run.
        SlotRandom::SeedAll(9);
    }

    // The level and the engine must name the same machine before the screen is built. A failed
    // ASSERT here leaves only this helper; the calling test runs on.
    void Enter(MachineType type) {
        level.levelName = MachineTypeName(type);
        level.machineType = static_cast<std::int32_t>(type);
        ASSERT_TRUE(slots().SetMachine(type, 1));
        BuildScreen();
    }
    FreeSpinUI& ui() { return *FreeSpinUI::Instance(); }
    BirthdayPartyChoiceSelection& choice() { return *ui().birthdayPartyChoice; }
    ZarovoduCityResults& results() { return *ui().zarovoduResults; }
    // The force flag is up only for the press, so the free spins that follow are not forced as
    // well. The trigger is checked without stepping a frame: the result is already settled when
    // the press returns.
    void TriggerFreeSpins() {
        slots().debugForceFreespin = true;
        slots().PlayerPressSpinButton();
        slots().debugForceFreespin = false;
        ASSERT_TRUE(machine().freespinFeatureTriggered);
    }
    void Click(engine::GameObject& button) { button.SendMessage("OnClick"); }
    void Picture(const std::string& name) { ASSERT_TRUE(testing::SavePicture(world, name)); }
};

TEST_F(MachinePanels, TheBirthdaySpinWaitsForTheChoiceAndQueuesTheChosenSet) {
    Enter(MachineType::BirthdayParty);
    ASSERT_TRUE(ui().birthdayPartyChoice);
    TriggerFreeSpins();
    ASSERT_TRUE(world.RunUntil([this] { return choice().Pending(); }, 600));
    // An index of -1 means that nothing has been chosen yet.
    EXPECT_EQ(choice().chosenIndex, -1);
    // Time passes with no click, to show that the wait has no timeout within this span and that
    // the free spins stay unqueued.
    world.RunFor(3);
    EXPECT_TRUE(choice().Pending());
    EXPECT_EQ(machine().GetTokenCount(SpinType::FREESPIN), 0) << "no payout before the choice";
    world.RunFor(0.5);
    Picture("birthday-choice.png");
    Click(*choice().choiceButtons[2]);
    EXPECT_EQ(choice().chosenIndex, 2);
    EXPECT_FALSE(choice().gameObject().ActiveSelf());
    // The click only records the choice and closes the panel; the tokens are queued in later
    // frames, so the world has to be stepped.
    ASSERT_TRUE(
        world.RunUntil([this] { return machine().GetTokenCount(SpinType::FREESPIN) > 0; }, 120));
    EXPECT_EQ(machine().GetTokenCount(SpinType::FREESPIN), 5) << "the third set: 5 free spins";
    EXPECT_EQ(dynamic_cast<BirthdaySlotMachine&>(machine()).selectedFeatureSet, 2);
}

TEST_F(MachinePanels, TheRandomPickKeepsTheDrawnSetAndAShowingStartsAfresh) {
    Enter(MachineType::BirthdayParty);
    TriggerFreeSpins();
    ASSERT_TRUE(world.RunUntil([this] { return choice().Pending(); }, 600));
    // The drawn set is read before the click. A pick that drew again could then show up as a
    // different spin count: set 0 gives 10, set 1 gives 7 and set 2 gives 5.
    const std::int32_t drawn = dynamic_cast<BirthdaySlotMachine&>(machine()).selectedFeatureSet;
    Click(choice().randomPick->gameObject());
    EXPECT_FALSE(choice().Pending());
    ASSERT_TRUE(
        world.RunUntil([this] { return machine().GetTokenCount(SpinType::FREESPIN) > 0; }, 120));
    const int spins[] = {10, 7, 5};
    EXPECT_EQ(machine().GetTokenCount(SpinType::FREESPIN), spins[drawn]);
    // A stale choice is planted so that Show has something to reset.
    choice().chosenIndex = 1;
    EXPECT_TRUE(choice().Show());
    EXPECT_EQ(choice().chosenIndex, -1);
    choice().gameObject().SetActive(false);
}

// A panel that cannot be answered keeps the drawn set with a warning; the spin goes on.
TEST_F(MachinePanels, AChoicePanelThatCannotShowDoesNotHoldTheSpin) {
    Enter(MachineType::BirthdayParty);
    // Both ways to answer are removed before the trigger, while the panel itself still exists.
    choice().choiceButtons.clear();
    choice().randomPick = nullptr;
    engine::log::Capture log;
    TriggerFreeSpins();
    // Nothing is clicked here, so the tokens can only arrive if the spin did not wait for the
    // panel.
    ASSERT_TRUE(
        world.RunUntil([this] { return machine().GetTokenCount(SpinType::FREESPIN) > 0; }, 600));
    EXPECT_FALSE(choice().gameObject().ActiveSelf());
    EXPECT_GE(log.Count(engine::log::Level::Warning), 1u);
}

TEST_F(MachinePanels, AChoiceReachesOnlyABirthdayMachine) {
    Enter(MachineType::Tessel1);
    ASSERT_TRUE(choice().Show());
    // The capture starts after Show, so the single warning counted below comes from the click.
    engine::log::Capture log;
    Click(*choice().choiceButtons[1]);
    EXPECT_EQ(choice().chosenIndex, 1);
    EXPECT_FALSE(choice().gameObject().ActiveSelf());
    EXPECT_EQ(log.Count(engine::log::Level::Warning), 1u);
}

// The Zarovodu free game to its end: the results panel shows the count and bonus, holds one
// overlay, and its continue hands on to the plain results.
TEST_F(MachinePanels, TheZarovoduResultsPanelShowsTheBonusAndReleasesItsOverlay) {
    Enter(MachineType::ZarovoduCity);
    ASSERT_TRUE(ui().zarovoduResults);
    TriggerFreeSpins();
    // The trigger's prize is picked first.
    ASSERT_TRUE(
        world.RunUntil([this] { return ui().battleArena->gameObject().ActiveSelf(); }, 600));
    // The start bar does not come up until a chest is opened, so this click has to come before the
    // wait for the bar.
    ui().battleArena->prizeChests.front()->gameObject().SendMessage("OnClick");
    ASSERT_TRUE(
        world.RunUntil([this] { return ui().freeSpinStartBar->gameObject().ActiveSelf(); }, 1200));
    Click(*ui().freeSpinStartBar->gameObject().FindChild("SpinEm/Background"));
    // The whole free game plays out before this panel opens, hence a limit far above the other
    // waits.
    ASSERT_TRUE(world.RunUntil([this] { return results().gameObject().ActiveSelf(); }, 60 * 600));
    const auto& city = dynamic_cast<ZarovoduSlotMachine&>(machine());
    // Both texts are compared with the machine's own totals, so the test does not depend on what
    // the seeded spins happen to pay.
    EXPECT_EQ(results().zarovoduTotalBonusCount->text(),
              std::to_string(city.totalFreespinBonusSymbols));
    EXPECT_EQ(results().zarovoduTotalBonusValue->text(),
              city.finalFreespinExtraBonus.Format("#,##0.00"));
    EXPECT_TRUE(results().HoldsOverlay());
    EXPECT_TRUE(slots().HasState(SlotsEngine::OVERLAY));
    EXPECT_FALSE(ui().freeSpinResults->gameObject().ActiveSelf()) << "the plain results wait";
    world.RunFor(0.5);
    Picture("zarovodu-results.png");
    // The count is read just before the click and compared as a difference, since other overlays
    // may be held too. It must fall by exactly one even though the plain results open on the same
    // click.
    const int overlays = slots().overlayCount;
    Click(results().continueButton->gameObject());
    EXPECT_FALSE(results().gameObject().ActiveSelf());
    EXPECT_FALSE(results().HoldsOverlay());
    EXPECT_EQ(slots().overlayCount, overlays - 1);
    EXPECT_TRUE(ui().freeSpinResults->gameObject().ActiveSelf());
}

TEST_F(MachinePanels, AZarovoduPanelClosedOtherwiseLetsGoOfItsOverlay) {
    Enter(MachineType::ZarovoduCity);
    const int before = slots().overlayCount;
    ASSERT_TRUE(results().Open());
    ASSERT_TRUE(results().Open()) << "a second opening takes no second overlay";
    EXPECT_EQ(slots().overlayCount, before + 1);
    // Hiding the object bypasses the continue button. One hide must bring the count back to its
    // start after two openings, which works because only one overlay was taken.
    results().gameObject().SetActive(false);
    EXPECT_EQ(slots().overlayCount, before);
    EXPECT_FALSE(results().HoldsOverlay());
    // The engine changes machine while the old screen stays, so the same panel object now meets a
    // machine without the bonus and must refuse to open.
    ASSERT_TRUE(slots().SetMachine(MachineType::Tessel1, 1));
    EXPECT_FALSE(results().Open()) << "no bonus to show on another machine";
    EXPECT_FALSE(results().gameObject().ActiveSelf());
}

}  // namespace
}  // namespace zentorra
