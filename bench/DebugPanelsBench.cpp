// A headless frame on a registered device with the info, slot-engine, frame-rate and memory
// panels open: the read-outs must cost little next to a 60 Hz frame, or they would skew the rate
// they show.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "app/App.h"
#include "app/player/Player.h"
#include "app/player/PlayerScore.h"
#include "debug/DebugInfoOverlays.h"
#include "debug/DebugInfoPanel.h"
#include "debug/ReadOutLabels.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/loop/HeadlessWorld.h"
#include "engine/storage/Files.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/Resources.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITable.h"
#include "platform/NativeDevice.h"
#include "slots/screen/BrevantoGame.h"
#include "slots/screen/SlotsEngine.h"

namespace {

namespace debug = zentorra::debug;

// This run's device, registered by a packed list of its own.
class RegisteredDevice {
public:
    // The id in the written list and the id in the answers must be the same text, or the device
    // would not match its list. The list is on disk before the resource root points at the folder,
    // and the device is installed last.
    RegisteredDevice() : root_(std::filesystem::temp_directory_path() / "brevanto-debug-bench") {
        const auto file = root_ / "data" / "Company_Devices.json";
        // Makes the root and its data folder together, and accepts folders that an earlier run
        // left behind.
        std::filesystem::create_directories(file.parent_path());
        engine::Files::WriteAtomic(file, R"({"deviceIds": [{"id": "bench-device"}]})");
        engine::Resources::SetRoot(root_);
        platform::DeviceAnswers answers;
        answers.deviceId = "bench-device";
        platform::NativeDevice::Install(std::make_unique<platform::NativeDevice>(answers));
    }
    // Takes the device out and clears the resource root before deleting the files, so neither is
    // still set up when the folder goes. The error_code form of remove_all does not throw on a
    // file-system failure; an exception leaving a destructor would end the process.
    ~RegisteredDevice() {
        platform::NativeDevice::Install(nullptr);
        engine::Resources::SetRoot({});
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    // A copy's destructor would uninstall the device and delete the folder while the first object
    // still relied on both.
    RegisteredDevice(const RegisteredDevice&) = delete;
    RegisteredDevice& operator=(const RegisteredDevice&) = delete;

private:
    std::filesystem::path root_;
};

// An info panel of type Panel over a table holding its template label.
template <class Panel>
void OpenPanel(const char* name) {
    engine::GameObject& object = engine::GameObject::Create(name);
    engine::GameObject& tableObject = engine::GameObject::Create("Table");
    tableObject.SetParent(&object);
    engine::GameObject& labelObject = engine::GameObject::Create("Template");
    labelObject.SetParent(&tableObject);
    // Panel must have table and label members of these pointer types. They are filled right after
    // the component is added, before the caller steps the world again.
    auto& panel = object.AddComponent<Panel>();
    panel.table = &tableObject.AddComponent<engine::ui::UITable>();
    panel.label = &labelObject.AddComponent<engine::ui::UILabel>();
}

// Unlike OpenPanel, this wires nothing by hand: the read-out and its UILabel share one object, and
// the UILabel is added first.
template <class Label>
void OpenLabel(const char* name) {
    engine::GameObject& object = engine::GameObject::Create(name);
    object.AddComponent<engine::ui::UILabel>();
    object.AddComponent<Label>();
}

void BM_FrameWithDebugPanelsOpen(benchmark::State& state) {
    engine::log::SetEcho(false);
    engine::Prefs::Scoped prefs(engine::Prefs::InMemory());
    // Locals are destroyed in reverse order, so the world goes first, while the device and the
    // in-memory preferences are still in place.
    RegisteredDevice device;
    engine::HeadlessWorld world;
    auto& app = engine::GameObject::Create("App");
    auto& player = app.AddComponent<zentorra::Player>();
    app.AddComponent<zentorra::App>().playerData = &player;
    engine::GameObject::Create("Score").AddComponent<zentorra::PlayerScore>();
    world.StepFrames(1);
    // The player gets its credits, and the engine its machine, only after one frame has run with
    // the App, Player and PlayerScore objects present.
    player.SetCredits(1000000);
    zentorra::BrevantoGame::levelName = "Tessel1";
    zentorra::SlotsEngine::Instance()->SetMachine(zentorra::MachineType::Tessel1, 1);
    OpenPanel<debug::DebugInfoPanel>("DebugInfoPanel");
    OpenPanel<debug::DebugSlotsEngine>("DebugSlotsEngine");
    OpenLabel<debug::FramesPerSecondLabel>("FrameRate");
    OpenLabel<debug::MemoryUseLabel>("MemoryUse");
    world.StepFrames(2);
    // Only the engine's step is timed; no draw list is filled here, so the figure leaves out the
    // cost of drawing the panels.
    for (auto _ : state) world.GetEngine().Step(1.0 / 60.0);
    state.SetItemsProcessed(state.iterations());
    // The rate is iterations per second, and inverting it gives seconds per frame: 5,000 frames in
    // 0.25 s are 20,000 a second, shown as 50 microseconds. That can be held directly against the
    // 16.7 ms of a 60 Hz frame.
    state.counters["frame"] =
        benchmark::Counter(static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    engine::log::SetEcho(true);
}
BENCHMARK(BM_FrameWithDebugPanelsOpen)->Unit(benchmark::kMicrosecond);

}  // namespace
