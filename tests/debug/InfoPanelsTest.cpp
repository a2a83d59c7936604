/*
 * Builds info panels in a stepped test world and compares the rows and texts they put on screen.
 * Make wires a panel to its table and leaves the table in tableRef, which Shown reads, so Make has
 * to run first. Each test steps one frame after Make before its first reading. Expected texts
 * include the colour markup, so a changed colour or separator fails here too.
 */
#include <gtest/gtest.h>

#include <string>

#include "RegisteredApp.h"
#include "debug/DebugInfoOverlays.h"
#include "debug/DebugInfoPanel.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITable.h"
#include "slots/machines/FiveStarSlotMachine.h"
#include "slots/screen/SlotsEngine.h"

namespace zentorra::debug {
namespace {

// An info panel of type Panel over a table whose first child is the template label.
class InfoPanels : public test::RegisteredApp {
protected:
    // The label and table are assigned after AddComponent has returned, so a panel type that
    // needed them while being added would find them unset.
    template <class Panel>
    Panel& Make() {
        engine::GameObject& object = engine::GameObject::Create("InfoPanel");
        engine::GameObject& tableObject = engine::GameObject::Create("Table");
        tableObject.SetParent(&object);
        engine::GameObject& labelObject = engine::GameObject::Create("Template");
        labelObject.SetParent(&tableObject);
        tableRef = &tableObject.AddComponent<engine::ui::UITable>();
        auto& panel = object.AddComponent<Panel>();
        panel.label = &labelObject.AddComponent<engine::ui::UILabel>();
        panel.table = tableRef;
        return panel;
    }
    // The names of the table's active children, in order.
    std::string Shown() const {
        std::string names;
        for (const engine::GameObject* child : tableRef->gameObject().Children()) {
            // A child already being destroyed can still be in the list; it does not count as
            // shown.
            if (child->ActiveSelf() && !child->IsDestroying()) names += child->Name() + "|";
        }
        return names;
    }
    // Set by Make; a second Make in one test would point Shown at the newer table.
    engine::Ref<engine::ui::UITable> tableRef;
};

TEST_F(InfoPanels, TheBasePanelAddsItsItemsInOrderAndRefreshesThemEachFrame) {
    auto& panel = Make<DebugInfoPanel>();
    world.StepFrames(1);
    // The names carry a four-digit counter from 0000, so the eighth item is 0007 and the order can
    // be read from the names.
    EXPECT_EQ(Shown(),
              "0000 Game Name|0001 Current Machine/Level|0002 Screen Size|0003 Time Since Start|"
              "0004 System Language Info|0005 Font Info|0006 Video Ad Info|0007 Ads Info|");
    EXPECT_EQ(panel.InfoText("Game Name"), "Brevanto");
    EXPECT_EQ(panel.InfoText("Screen Size"),
              "[44ffff]Screen Size : [-]" + DebugInfoPanel::ScreenInfo());
    // 1280 / 720 = 1.7777..., rounded to three places.
    EXPECT_EQ(DebugInfoPanel::ScreenInfo(), "1280x720 [999999]AR: 1.778[-]");
    world.StepFrames(60);
    // The expected text is taken after the sixty frames, so the row must hold the current time and
    // not that of its first frame.
    EXPECT_EQ(panel.InfoText("Time Since Start"),
              "[44ffff]Time Since Start : [-]" + DebugInfoPanel::TimeSinceStart());
    EXPECT_NE(DebugInfoPanel::AdInfo().find("App.Player.TotalPurchase: 0\n"), std::string::npos);
}

TEST_F(InfoPanels, ItemsAreAddedOnceUpdatedIntoBeingAndClearedForANewSet) {
    auto& panel = Make<DebugLastHit>();
    world.StepFrames(1);
    EXPECT_EQ(panel.InfoText("LastHit:"), "None");

    engine::log::Capture log;
    panel.AddInfo("Speed", "fast", false);
    panel.AddInfo("Speed", "slow", true);
    // A name is a key: the second add is refused with this log line and the first value stays.
    EXPECT_TRUE(log.Contains("AddInfo() : info label Speed already exists. Not adding twice."));
    EXPECT_EQ(panel.InfoText("Speed"), "fast");

    // UpdateInfo adds a row for a name the panel does not have yet.
    panel.UpdateInfo("Colour", "red", false);
    EXPECT_EQ(panel.InfoText("Colour"), "red");
    panel.UpdateInfo("Size", "big", false);
    EXPECT_EQ(Shown(), "0000 LastHit:|0001 Speed|0002 Colour|0003 Size|");
    EXPECT_EQ(panel.infoLabels.size(), 4u);

    panel.Clear();
    EXPECT_EQ(Shown(), "") << "nothing of the old set stays on screen";
    // Numbering starts again after Clear: Fresh takes 0000, and the panel's own LastHit: row comes
    // back with the next frame as 0001.
    panel.UpdateInfo("Fresh", "one", false);
    world.StepFrames(1);
    EXPECT_EQ(Shown(), "0000 Fresh|0001 LastHit:|");
}

TEST_F(InfoPanels, TheSlotEnginePanelShowsTheEngineAndCountsEngines) {
    // The engine is a singleton: a second one removes itself, so the scene holds one.
    world.Spawn<SlotsEngine>("EngineA");
    world.Spawn<SlotsEngine>("EngineB");
    auto& panel = Make<DebugSlotsEngine>();
    world.StepFrames(1);
    EXPECT_EQ(panel.slotsEnginesCount, 1);
    EXPECT_EQ(panel.InfoText("ERROR"), "");
    // The key itself ends in a colon and a space and the prefix adds " : ", hence the doubled
    // punctuation.
    EXPECT_EQ(panel.InfoText("OVERLAY: "), "[44ffff]OVERLAY:  : [-]False");
    EXPECT_EQ(panel.InfoText("AUTOSPIN: "), "[44ffff]AUTOSPIN:  : [-]False");
    // Two engines cannot stay in the scene, so the wording for a count of 2 is checked on the text
    // functions directly.
    EXPECT_EQ(DebugInfoPanel::NamePrefix("ERROR") + DebugSlotsEngine::ErrorText(2),
              "[44ffff]ERROR : [-][ff2222]2 SlotsEngine(s) found.[-]");
}

TEST_F(InfoPanels, TheSlotEnginePanelListsTheLockedStarsOfARaraRuvaMachineOnly) {
    auto& engine = world.Spawn<SlotsEngine>("Engine");
    ASSERT_TRUE(engine.SetMachine(MachineType::Tessel1, engine::Decimal(1)));
    auto& panel = Make<DebugSlotsEngine>();
    world.StepFrames(1);
    EXPECT_EQ(panel.InfoText("locked:\n"), "") << "not a Rara Ruva machine";

    ASSERT_TRUE(engine.SetMachine(MachineType::FiveStar, engine::Decimal(1)));
    auto* stars = dynamic_cast<FiveStarSlotMachine*>(engine.machine());
    ASSERT_NE(stars, nullptr);
    // Reversed, this pattern would read differently, so the order of the stars is checked too.
    stars->setFreespinStarsLocked({true, false, false, true, false});
    world.StepFrames(1);
    EXPECT_EQ(panel.InfoText("locked:\n"),
              "[44ffff]locked:\n : [-][\n\tTrue,\n\tFalse,\n\tFalse,\n\tTrue,\n\tFalse\n]");
}

TEST_F(InfoPanels, TheWindowPanelShowsRootsAndWindows) {
    auto& panel = Make<DebugQueuedWindows>();
    world.StepFrames(1);
    // rfind from position 0 can match only at the start, so this tests the prefix and leaves the
    // count after the bracket open.
    EXPECT_EQ(panel.InfoText("Roots").rfind("[77BB55]Additional Roots (", 0), 0u);
    EXPECT_EQ(panel.InfoText("Windows").rfind("[AAFFBB]Active: [-]", 0), 0u);
}

}  // namespace
}  // namespace zentorra::debug
