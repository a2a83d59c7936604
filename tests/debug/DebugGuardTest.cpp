/*
 * Checks that debug tools run only on a device found in the packed list, matched by id or by
 * address. Each test packs a list, gives the device its id and address through the fixture, then
 * spawns tools in a headless world and steps frames. The list and the device must be set before
 * the spawn, because the guard is consulted when a tool wakes. A small probe tool shows in detail
 * what ran, and a table of the real tools repeats the refused case for each entry.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "debug/AuditTracker.h"
#include "debug/AutoPlay.h"
#include "debug/ButtonLevelLoaderDebugger.h"
#include "debug/DebugBackend.h"
#include "debug/DebugBehaviour.h"
#include "debug/DebugConfirmPopup.h"
#include "debug/DebugControls.h"
#include "debug/DebugGame.h"
#include "debug/DebugGameSwipeGesture.h"
#include "debug/DebugGameTriggerBox.h"
#include "debug/DebugInfoOverlays.h"
#include "debug/DebugInfoPanel.h"
#include "debug/DebugLanguageSelector.h"
#include "debug/DebugLevelSelect.h"
#include "debug/DebugMachineSelector.h"
#include "debug/DebugStats.h"
#include "debug/DebugTweakPanel.h"
#include "debug/DebugUI.h"
#include "debug/FreeSpinsZeroCheat.h"
#include "debug/PlaybackWindowSizer.h"
#include "debug/ReadOutLabels.h"
#include "debug/ReelOverrides.h"
#include "debug/scripted/ScriptedDebugPanel.h"
#include "debug/scripted/ScriptedDebugPanelContent.h"
#include "debug/scripted/ScriptedUI.h"
#include "engine/core/GameObject.h"
#include "engine/loop/HeadlessWorld.h"
#include "support/DeviceListFixture.h"

namespace zentorra::debug {
namespace {

// A debug tool that records what of it ran.
class ProbeTool : public DebugBehaviour {
public:
    // Stays false when the guard refuses the device, because the base class then never calls the
    // hook below. A waking object alone does not set it.
    bool woke = false;
    int updates = 0;

protected:
    void AwakeOnRegisteredDevice() override { woke = true; }
    void Update() override { ++updates; }
};

using DebugGuard = testing::DeviceListFixture;

// A debug tool on an object of its own, after three frames.
ProbeTool& RunTool(engine::HeadlessWorld& world) {
    // The tool lives in `world`, so the returned reference must not be used after that world is
    // gone. The three frames are the count the registered case expects to find in `updates`.
    auto& tool = world.Spawn<ProbeTool>("DebugTool");
    world.StepFrames(3);
    return tool;
}

// Every debug tool, made on an object of its own.
using Spawner = std::function<DebugBehaviour&(engine::HeadlessWorld&)>;
// Hides the concrete tool behind one signature so that different types fit in one table. The
// lambda's return type must be spelled out: a deduced one would drop the reference and return a
// tool by value, which cannot bind to `DebugBehaviour&`.
template <class Tool>
Spawner SpawnOf() {
    return [](engine::HeadlessWorld& world) -> DebugBehaviour& {
        return world.Spawn<Tool>("DebugTool");
    };
}
// The sweep test below walks this table, so a tool that is not entered here is not checked by it.
// The name only labels a failure; the spawner decides which type is made.
const struct {
    const char* name;
    Spawner spawn;
} kDebugTools[] = {
    {"DebugGame", SpawnOf<DebugGame>()},
    {"DebugConfirmPopup", SpawnOf<DebugConfirmPopup>()},
    {"DebugGameTriggerBox", SpawnOf<DebugGameTriggerBox>()},
    {"DebugBackend", SpawnOf<DebugBackend>()},
    {"AuditTracker", SpawnOf<AuditTracker>()},
    {"DebugUI", SpawnOf<DebugUI>()},
    {"DebugStats", SpawnOf<DebugStats>()},
    {"DebugMachineSelector", SpawnOf<DebugMachineSelector>()},
    {"PlaybackWindowSizer", SpawnOf<PlaybackWindowSizer>()},
    {"FramesPerSecondLabel", SpawnOf<FramesPerSecondLabel>()},
    {"MemoryUseLabel", SpawnOf<MemoryUseLabel>()},
    {"DebugSetLabelToPlayerStat", SpawnOf<DebugSetLabelToPlayerStat>()},
    {"AutoPlaySelf", SpawnOf<AutoPlaySelf>()},
    {"AutoPressIfAutoPlay", SpawnOf<AutoPressIfAutoPlay>()},
    {"DebugInfoPanel", SpawnOf<DebugInfoPanel>()},
    {"DebugLastHit", SpawnOf<DebugLastHit>()},
    {"DebugQueuedWindows", SpawnOf<DebugQueuedWindows>()},
    {"DebugSlotsEngine", SpawnOf<DebugSlotsEngine>()},
    {"DebugTweakPanel", SpawnOf<DebugTweakPanel>()},
    {"DebugTweakPanelInstantiator", SpawnOf<DebugTweakPanelInstantiator>()},
    {"DebugGameSwipeGesture", SpawnOf<DebugGameSwipeGesture>()},
    {"DebugLevelSelectGrid", SpawnOf<DebugLevelSelectGrid>()},
    {"DebugLevelSelectButton", SpawnOf<DebugLevelSelectButton>()},
    {"ScriptedDebugPanelInstantiator", SpawnOf<ScriptedDebugPanelInstantiator>()},
    {"ScriptedDebugPanel", SpawnOf<ScriptedDebugPanel>()},
    {"ScriptedDebugPanelContent", SpawnOf<ScriptedDebugPanelContent>()},
    {"ScriptedTableOffset", SpawnOf<ScriptedTableOffset>()},
    {"FreeSpinsZeroCheat", SpawnOf<FreeSpinsZeroCheat>()},
    {"ReelOverrideResultsGridOfButtons", SpawnOf<ReelOverrideResultsGridOfButtons>()},
    {"SetPopupListChoicesToAvailableSymbols", SpawnOf<SetPopupListChoicesToAvailableSymbols>()},
    {"DebugLanguageSelector", SpawnOf<DebugLanguageSelector>()},
    {"ButtonLevelLoaderDebugger", SpawnOf<ButtonLevelLoaderDebugger>()},
};

// The first address is in upper case while the registered case reports it in lower case, so
// addresses must match regardless of letter case. Ids must match exactly. The second address is a
// placeholder that must not register a device even though it is listed.
constexpr std::string_view kList = R"({
    "deviceIds": [{"id": "an-tester"}],
    "allowedAddresses": [{"id": "A4:5E:60:C2:11:0F"}, {"id": "02:00:00:00:00:00"}]
})";

TEST_F(DebugGuard, OnAnUnregisteredDeviceADebugToolGoesOffAtWakeAndNeverRuns) {
    const struct {
        const char* device;
        // An empty optional means no list is packed at all, which differs from a list whose arrays
        // are empty. Both must leave the device unregistered. For the id and address below, it
        // means the device reports none.
        std::optional<std::string_view> list;
        std::optional<std::string> deviceId;
        std::optional<std::string> address;
    } cases[] = {
        {"no packed list", std::nullopt, "an-tester", "A4:5E:60:C2:11:0F"},
        {"empty lists", R"({"deviceIds": [], "allowedAddresses": []})", "an-tester", std::nullopt},
        {"another id", kList, "an-someone", std::nullopt},
        {"the id in other letter case", kList, "AN-TESTER", std::nullopt},
        {"no id, no address", kList, std::nullopt, std::nullopt},
        {"a listed placeholder address", kList, "an-someone", "02:00:00:00:00:00"},
        {"an all-zero address", kList, std::nullopt, "00:00:00:00:00:00"},
    };
    for (const auto& c : cases) {
        Pack(c.list);
        RunOn(c.deviceId, c.address);
        // A new world for each case keeps a tool from an earlier case from being stepped under the
        // next device.
        engine::HeadlessWorld world;
        ProbeTool& tool = RunTool(world);
        EXPECT_FALSE(tool.gameObject().ActiveSelf()) << c.device;
        EXPECT_FALSE(tool.woke) << c.device;
        EXPECT_EQ(tool.updates, 0) << c.device;
        // Switched back on by hand, it stays inert: the guard is passed only at wake.
        tool.gameObject().SetActive(true);
        // One frame is enough to expose a tool that came back to life, since it would raise
        // `updates` from 0 to 1.
        world.StepFrames(1);
        EXPECT_FALSE(tool.woke) << c.device;
        EXPECT_EQ(tool.updates, 0) << c.device;
    }
}

TEST_F(DebugGuard, OnAnUnregisteredDeviceEveryDebugToolIsOffAfterStartAndNoCheatIsReachable) {
    Pack(kList);
    // This device has an unlisted id but a listed placeholder address, so it tests a harder
    // refusal than a device that matches nothing.
    RunOn("an-someone", "02:00:00:00:00:00");
    for (const auto& tool : kDebugTools) {
        engine::HeadlessWorld world;
        DebugBehaviour& behaviour = tool.spawn(world);
        world.StepFrames(2);
        // Both states are checked because either alone could hide a tool that is half off: an
        // enabled component would run again once its object was switched on.
        EXPECT_FALSE(behaviour.gameObject().ActiveInHierarchy()) << tool.name;
        EXPECT_FALSE(behaviour.Enabled()) << tool.name;
    }
    // The cheats the tools would offer were never made.
    engine::HeadlessWorld world;
    auto& overlay = world.Spawn<DebugGame>("DebugGame");
    auto& popup = world.Spawn<DebugConfirmPopup>("DebugConfirmPopup");
    EXPECT_TRUE(overlay.Controls().empty());
    EXPECT_TRUE(popup.Controls().empty());
    EXPECT_FALSE(Press(overlay.Controls(), "Reset Player"));
    // A double click reaches no trigger box: its object is off and it answers nothing.
    auto& box = world.Spawn<DebugGameTriggerBox>("DebugTrigger");
    // The object is switched on first, so that the missing answer is not merely due to an inactive
    // object. No receiver is the expected outcome, so the message is sent in the mode that does
    // not demand one.
    box.gameObject().SetActive(true);
    box.gameObject().SendMessage("OnDoubleClick", engine::SendMessageOptions::DontRequireReceiver);
    EXPECT_FALSE(box.showDebug);
}

TEST_F(DebugGuard, OnARegisteredDeviceADebugToolWakesAndRuns) {
    const struct {
        const char* device;
        std::optional<std::string> deviceId;
        std::optional<std::string> address;
    } cases[] = {
        {"by id", "an-tester", std::nullopt},
        {"by address", "an-someone", "a4:5e:60:c2:11:0f"},
    };
    // Packed once, before the loop, because both cases use the same list and only the device
    // changes.
    Pack(kList);
    for (const auto& c : cases) {
        RunOn(c.deviceId, c.address);
        engine::HeadlessWorld world;
        ProbeTool& tool = RunTool(world);
        EXPECT_TRUE(tool.gameObject().ActiveSelf()) << c.device;
        EXPECT_TRUE(tool.woke) << c.device;
        // `RunTool` steps three frames, so a count of 3 means that no frame was missed, including
        // the first one after waking.
        EXPECT_EQ(tool.updates, 3) << c.device;
    }
}

}  // namespace
}  // namespace zentorra::debug
