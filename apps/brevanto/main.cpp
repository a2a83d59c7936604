#include <CLI/CLI.hpp>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include "app/App.h"
#include "app/core/NotificationCenter.h"
#include "app/player/Player.h"
#include "app/server/JsonApiRequester.h"
#include "blackjack/BlackjackScenes.h"
#include "engine/debug/DebugOverlay.h"
#include "engine/log/Log.h"
#include "engine/loop/HeadlessWorld.h"
#include "engine/render/FramePresenter.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SdlWindow.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Files.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UIDraw.h"
#include "engine/ui/UIInput.h"
#include "progression/ProgressionInstall.h"

namespace {

constexpr const char* kPreferencesFile = "preferences.db";
constexpr const char* kWindowTitle = "Brevanto";
constexpr int kScreenWidth = 1280;
constexpr int kScreenHeight = 720;

struct DisplayOptions {
    std::string screenshot;  // a file: render off-screen and write this PNG
    int frames = 1;
};

void LogPlayer() {
    const zentorra::Player* player = zentorra::App::Player();
    if (player == nullptr) {
        engine::log::Error("No player record after start-up");
        return;
    }
    engine::log::Info("Player id \"" + player->id + "\", device " + player->uuid + ": " +
                      player->credits().Format("#,##0") + " credits, level " +
                      std::to_string(player->level));
}

// Hears how the start-up sync ended.
class SyncOutcome : public engine::Behaviour {
public:
    void Awake() override {
        Answers("OnServerResponded", &SyncOutcome::Responded);
        Answers("OnServerFailed", &SyncOutcome::Failed);
        zentorra::NotificationCenter* center = zentorra::NotificationCenter::DefaultCenter();
        center->AddObserver(Self(), "OnServerResponded");
        center->AddObserver(Self(), "OnServerFailed");
    }
    void Responded() { synced = true; }
    void Failed() { failed = true; }
    bool synced = false;
    bool failed = false;
};

// The start-up sync goes to the configured server URL; its reply comes in real time, so the
// frames go on until it has come (or the request has timed out). Without a reply the game goes
// on offline with the saved record.
void WaitForStartUpSync(engine::HeadlessWorld& world) {
    constexpr auto kLongestWait = std::chrono::seconds(12);
    const zentorra::net::JsonApiRequester* requester = zentorra::App::ApiRequester();
    if (requester == nullptr || !requester->Reachable()) {
        engine::log::Info("No network: playing offline");
        return;
    }
    auto& outcome = world.Spawn<SyncOutcome>("Start-up sync");
    const auto deadline = std::chrono::steady_clock::now() + kLongestWait;
    while (!outcome.synced && !outcome.failed && std::chrono::steady_clock::now() < deadline) {
        world.StepFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
    if (outcome.synced) {
        engine::log::Info("Synced with the game server at " + requester->ServerURL());
    } else {
        engine::log::Warning("The game server at " + requester->ServerURL() +
                             " cannot be reached: playing offline");
    }
}

// What each frame shows: every active UI root, at the UI's screen size.
engine::render::FrameSource Screens(int width, int height) {
    engine::ui::Screen::SetSize(width, height);
    return [](engine::render::DrawList& frame) { engine::ui::FillDrawList(frame); };
}

// Screenshots need no display; SDL is told so before it starts, unless the caller chose a driver.
void UseDummyVideoWithoutDisplay() {
    if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr) {
        ::setenv("SDL_VIDEODRIVER", "dummy", 0);
    }
}

// Frames are still made, so the screens' drawing runs as in a window, but nothing is drawn.
void RunHeadless(engine::HeadlessWorld& world, double seconds) {
    engine::render::NullRenderer renderer;
    engine::render::FramePresenter presenter(renderer, Screens(kScreenWidth, kScreenHeight));
    presenter.SetScreenSize(kScreenWidth, kScreenHeight);
    world.GetEngine().SetRenderHook([&presenter] { presenter.Present(); });
    world.RunFor(seconds);
    world.GetEngine().SetRenderHook({});
}

bool WriteScreenshot(engine::Engine& engine, const DisplayOptions& options) {
    return engine::render::TakeScreenshot(
        engine, Screens(kScreenWidth, kScreenHeight),
        {options.screenshot, options.frames, kScreenWidth, kScreenHeight});
}

// Steps the engine on the wall clock, about 60 frames a second, until running turns false.
void RunUntilClosed(engine::Engine& engine, const bool& running) {
    using Clock = std::chrono::steady_clock;
    constexpr auto kFrame = std::chrono::microseconds(16667);
    constexpr double kLongestFrame = 0.1;  // after a stall the game slows down rather than leaps
    auto last = Clock::now();
    while (running) {
        const auto start = Clock::now();
        const double dt =
            std::min(kLongestFrame, std::chrono::duration<double>(start - last).count());
        last = start;
        engine.Step(dt);
        std::this_thread::sleep_until(start + kFrame);
    }
}

// The debug tools' overlay, in developer builds only; their panels add themselves to it.
std::unique_ptr<engine::debug::DebugOverlay> DebugOverlay(engine::render::SdlWindow& window,
                                                          engine::render::SdlRenderer& renderer) {
#if defined(BREVANTO_DEBUG_TOOLS)
    return engine::debug::DebugOverlay::Attach(window, renderer);
#else
    static_cast<void>(window);
    static_cast<void>(renderer);
    return nullptr;
#endif
}

int RunWindowed(engine::Engine& engine) {
    auto window = engine::render::SdlWindow::Open(kWindowTitle, kScreenWidth, kScreenHeight);
    if (!window) {
        engine::log::Error("No window; --headless and --screenshot run without a display");
        return 1;
    }
    auto renderer = engine::render::SdlRenderer::ForWindow(*window);
    if (!renderer) {
        return 1;
    }
    const auto overlay = DebugOverlay(*window, *renderer);
    engine::render::FramePresenter presenter(*renderer, Screens(window->Width(), window->Height()));
    presenter.SetScreenSize(window->Width(), window->Height());

    bool running = true;
    engine::render::WindowEvents events;
    events.quit = [&running] { running = false; };
    events.pointerDown = [](engine::render::Vec2 at) { engine::ui::UIInput::PointerDown(at); };
    events.pointerMove = [](engine::render::Vec2 at) { engine::ui::UIInput::PointerMove(at); };
    events.pointerUp = [](engine::render::Vec2 at) { engine::ui::UIInput::PointerUp(at); };
    events.back = [] { engine::ui::UIInput::BackKey(); };
    events.resize = [&presenter](int width, int height) {
        presenter.SetScreenSize(width, height);
        engine::ui::UIInput::ScreenResized(width, height);
    };
    engine.SetInputHook([&window, &events] { window->PumpEvents(events); });
    engine.SetRenderHook([&presenter] { presenter.Present(); });
    RunUntilClosed(engine, running);
    engine.SetInputHook({});
    engine.SetRenderHook({});
    return 0;
}

void AddDisplayOptions(CLI::App& cli, CLI::Option* headless, DisplayOptions& options) {
    auto* screenshot =
        cli.add_option("--screenshot", options.screenshot,
                       "Render off-screen, write a PNG of the last frame to this file and exit")
            ->excludes(headless);
    cli.add_option("--frames", options.frames, "How many frames a screenshot run renders")
        ->check(CLI::PositiveNumber)
        ->needs(screenshot);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Brevanto: the social-casino game"};
    bool headless = false;
    double seconds = 2.0;
    DisplayOptions display;
    auto* headlessFlag = cli.add_flag("--headless", headless, "Run without a window");
    cli.add_option("--seconds", seconds, "How long a headless run lasts, in game seconds")
        ->check(CLI::NonNegativeNumber);
    AddDisplayOptions(cli, headlessFlag, display);
    CLI11_PARSE(cli, argc, argv);
    if (!display.screenshot.empty()) {
        UseDummyVideoWithoutDisplay();
    }

    auto prefs = engine::Prefs::Open(engine::Files::DataPath() / kPreferencesFile);
    if (!prefs) {
        engine::log::Error("The preference store cannot be opened; not starting");
        return 1;
    }
    engine::Prefs::Scoped store(std::move(prefs));

    engine::HeadlessWorld world;
    zentorra::InstallProgressionHooks();
    zentorra::BlackjackScenes::Register();
    engine::SceneManager::LoadScene(0);
    int status = 0;
    if (!display.screenshot.empty()) {
        status = WriteScreenshot(world.GetEngine(), display) ? 0 : 1;
    } else if (headless) {
        world.StepFrames(1);
        WaitForStartUpSync(world);
        RunHeadless(world, seconds);
    } else {
        status = RunWindowed(world.GetEngine());
    }
    LogPlayer();
    world.Quit();
    return status;
}
