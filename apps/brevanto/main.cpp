#include <SDL.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <variant>

#include "app/App.h"
#include "app/player/Player.h"
#include "apps/brevanto/GameInstall.h"
#include "apps/brevanto/GameOptions.h"
#include "apps/brevanto/GameTimeClock.h"
#include "apps/brevanto/Journey.h"
#include "apps/brevanto/JourneyRunner.h"
#include "apps/brevanto/MachinePlay.h"
#include "apps/brevanto/Products.h"
#include "apps/brevanto/StartUpSync.h"
#include "apps/common/CommandLineChecks.h"
#include "apps/common/ReportedMain.h"
#include "engine/audio/MixerAudio.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Application.h"
#include "engine/core/Lifetime.h"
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
#include "platform/DeviceLocale.h"
#include "slots/screen/ReelsDebugDisplay.h"
#include "social/ClubManager.h"

namespace {

constexpr const char* kPreferencesFile = "preferences.db";
constexpr const char* kWindowTitle = "Brevanto";
// Longer than any clip the game ships.
constexpr double kLongestEffectSeconds = 3;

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

// What each frame shows: every active UI root, at the UI's screen size.
engine::render::FrameSource Screens(int width, int height) {
    engine::ui::Screen::SetSize(width, height);
    return [](engine::render::DrawList& frame) { engine::ui::FillDrawList(frame); };
}

// The components' set-up draws on the shared generator too: a seeded run starts after it, so
// the same seed plays the same spins.
void SeedAfterStartUp(engine::HeadlessWorld& world, std::uint64_t seed) {
    constexpr int kLongestSetUpFrames = 120;
    world.RunUntil([] { return zentorra::App::ComponentsSetUp(); }, kLongestSetUpFrames);
    zentorra::SeedSpins(seed);
}

// Screenshots need no display; SDL is told so before it starts, unless the caller chose a driver
// (SDL_VIDEODRIVER in the environment wins over a hint of default priority).
void UseDummyVideoWithoutDisplay() {
    if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_DEFAULT);
    }
}

// Frames are still made, so the screens' drawing runs as in a window, but nothing is drawn:
// while it lives, each frame of the world is presented to a renderer that draws nothing.
class HeadlessFrames {
public:
    HeadlessFrames(engine::HeadlessWorld& world, const zentorra::GameOptions& options)
        : world_(world), presenter_(renderer_, Screens(options.width, options.height)) {
        presenter_.SetScreenSize(options.width, options.height);
        world_.GetEngine().SetRenderHook([this] { presenter_.Present(); });
    }
    ~HeadlessFrames() { world_.GetEngine().SetRenderHook({}); }
    HeadlessFrames(const HeadlessFrames&) = delete;
    HeadlessFrames& operator=(const HeadlessFrames&) = delete;

private:
    engine::HeadlessWorld& world_;
    engine::render::NullRenderer renderer_;
    engine::render::FramePresenter presenter_;
};

void RunHeadless(engine::HeadlessWorld& world, const zentorra::GameOptions& options) {
    const HeadlessFrames frames(world, options);
    world.RunFor(options.seconds);
}

// Frames as in a headless run, until the run has ended or the game quits (each press of an
// autoplay and each line of a journey is bounded in time, so the run is bounded).
void RunScripted(engine::HeadlessWorld& world, zentorra::ScriptedRun& driver,
                 const zentorra::GameOptions& options) {
    const HeadlessFrames frames(world, options);
    while (!driver.Done() && !engine::Application::QuitRequested()) world.StepFrames(1);
    driver.GameQuit();
}

// A run without a window is silent unless an SDL audio driver is named (SDL_AUDIODRIVER, e.g.
// the disk driver, which writes what is heard to a file): then it plays through the mixer as a
// window run does. The mixer stays the sound manager's; the pointer is for the run's end.
engine::audio::MixerAudio* OpenNamedAudioDriver() {
    if (std::getenv("SDL_AUDIODRIVER") == nullptr) return nullptr;
    auto mixer = engine::audio::MixerAudio::Open();
    engine::audio::MixerAudio* opened = mixer.get();
    engine::audio::SoundManager::Instance().SetBackend(std::move(mixer));
    return opened;
}

// The journey's lines, or nothing (said on the error stream) when a line cannot be read.
std::optional<zentorra::journey::Script> ReadJourney(const std::string& file) {
    std::ifstream in(file);
    if (!in) {
        std::fprintf(stderr, "journey: %s cannot be read\n", file.c_str());
        return std::nullopt;
    }
    auto parsed = zentorra::journey::Parse(in);
    if (const auto* error = std::get_if<zentorra::journey::ParseError>(&parsed)) {
        std::fprintf(stderr, "journey: %s line %d '%s': %s\n", file.c_str(), error->number,
                     error->text.c_str(), error->why.c_str());
        return std::nullopt;
    }
    return std::get<zentorra::journey::Script>(std::move(parsed));
}

bool WriteScreenshot(engine::Engine& engine, const zentorra::GameOptions& options) {
    return engine::render::TakeScreenshot(
        engine, Screens(options.width, options.height),
        {options.screenshot, options.frames, options.width, options.height});
}

// Steps the engine on the wall clock, about 60 frames a second, until running turns false or
// the scripted run is done.
void RunUntilClosed(engine::Engine& engine, const bool& running,
                    const zentorra::ScriptedRun* script) {
    using Clock = std::chrono::steady_clock;
    constexpr auto kFrame = std::chrono::microseconds(16667);
    constexpr double kLongestFrame = 0.1;  // after a stall the game slows down rather than leaps
    auto last = Clock::now();
    while (running && !engine::Application::QuitRequested() &&
           (script == nullptr || !script->Done())) {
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

int RunWindowed(engine::Engine& engine, zentorra::ScriptedRun* script,
                const zentorra::GameOptions& options) {
    auto window = engine::render::SdlWindow::Open(kWindowTitle, options.width, options.height);
    if (!window) {
        engine::log::Error("No window; --headless and --screenshot run without a display");
        return 1;
    }
    auto renderer = engine::render::SdlRenderer::ForWindow(*window);
    if (!renderer) {
        return 1;
    }
    const auto overlay = DebugOverlay(*window, *renderer);
    if (auto mixer = engine::audio::MixerAudio::Open()) {
        engine::audio::SoundManager::Instance().SetBackend(std::move(mixer));
    }
    engine::render::FramePresenter presenter(*renderer, Screens(window->Width(), window->Height()));
    presenter.SetScreenSize(window->Width(), window->Height());

    bool running = true;
    engine::render::WindowEvents events;
    events.quit = [&running] { running = false; };
    events.pointerDown = [](engine::render::Vec2 at) { engine::ui::UIInput::PointerDown(at); };
    events.pointerMove = [](engine::render::Vec2 at) { engine::ui::UIInput::PointerMove(at); };
    events.pointerUp = [](engine::render::Vec2 at) { engine::ui::UIInput::PointerUp(at); };
    events.back = [] { engine::ui::UIInput::BackKey(); };
    events.key = [](engine::render::Key key, bool down) {
        down ? engine::ui::UIInput::KeyDown(key) : engine::ui::UIInput::KeyUp(key);
    };
    events.resize = [&presenter](int width, int height) {
        presenter.SetScreenSize(width, height);
        engine::ui::UIInput::ScreenResized(width, height);
    };
    events.exposed = [&renderer] { renderer->Redraw(); };
    engine.SetInputHook([&window, &events] { window->PumpEvents(events); });
    engine.SetRenderHook([&presenter] { presenter.Present(); });
    RunUntilClosed(engine, running, script);
    if (script != nullptr) script->GameQuit();
    engine.SetInputHook({});
    engine.SetRenderHook({});
    return 0;
}

int Run(int argc, char** argv) {
    CLI::App cli{"Brevanto: the social-casino game"};
    zentorra::GameOptions options;
    zentorra::AddGameOptions(cli, options);
    CLI11_PARSE(cli, argc, argv);
    if (options.TakesScreenshot()) {
        UseDummyVideoWithoutDisplay();
    }
    if (!options.machine.empty()) options.product = zentorra::Product::Slots;
    std::optional<zentorra::journey::Script> journey;
    if (!options.script.empty()) {
        journey = ReadJourney(options.script);
        if (!journey) return 2;
    }

    // Purchases are journaled in the store: a committed flush must survive a power loss.
    auto prefs =
        engine::Prefs::Open(engine::Files::DataPath() / kPreferencesFile, engine::Durability::Full);
    if (!prefs) {
        engine::log::Error("The preference store cannot be opened; not starting");
        return 1;
    }
    engine::Prefs::Scoped store(std::move(prefs));
    platform::DeviceLocale::WritePreference();

    engine::HeadlessWorld world;
    // A seeded run is the same run every time, start-up included: the new player's draws (the
    // store's test group among them) come from the seed too. The spins are seeded again once the
    // start-up is done, so a seed plays the same spins whatever the start-up drew.
    if (options.seed) zentorra::SeedSpins(*options.seed);
    std::optional<engine::Clock::Scoped> journeyClock;
    if (journey) journeyClock.emplace(std::make_unique<zentorra::journey::GameTimeClock>());
    engine::audio::MixerAudio* headlessMixer = options.headless ? OpenNamedAudioDriver() : nullptr;
    zentorra::InstallGame(options.product, options.deeplink);
    zentorra::SetReelsDebugDisplay(options.reelsDebug);
    engine::SceneManager::LoadScene(0);
    int status = 0;
    zentorra::ScriptedRun* autoplay = nullptr;  // an autoplay or a journey
    if (!options.machine.empty()) {
        if (options.headless) zentorra::StartUpSync::Wait(world);
        world.StepFrames(1);
        if (!zentorra::IsListedMachine(options.machine)) {
            std::fprintf(stderr, "%s\n",
                         zentorra::cli::UnknownName("machine", options.machine,
                                                    zentorra::ListedMachineNames())
                             .c_str());
            world.Quit();
            return 2;
        }
        if (options.seed) SeedAfterStartUp(world, *options.seed);
        if (!zentorra::EnterMachine(options.machine)) {
            engine::log::Error("The machine " + options.machine + " cannot be entered");
            world.Quit();
            return 1;
        }
        world.StepFrames(1);
        if (options.autoplay > 0) {
            autoplay = &engine::GameObject::Create("Autoplay")
                            .AddComponent<zentorra::AutoplayDriver>(options.autoplay);
            engine::DontDestroyOnLoad(autoplay->gameObject());
        }
    } else if (options.autoplay > 0 || journey) {
        if (options.headless) zentorra::StartUpSync::Wait(world);
        if (options.seed) SeedAfterStartUp(world, *options.seed);
    }
    if (journey) {
        autoplay =
            &engine::GameObject::Create("Journey").AddComponent<zentorra::journey::JourneyRunner>(
                std::move(*journey));
        engine::DontDestroyOnLoad(autoplay->gameObject());
    } else if (options.machine.empty() && options.autoplay > 0) {
        autoplay = &engine::GameObject::Create("LobbyRoundTrip")
                        .AddComponent<zentorra::LobbyRoundTrip>(options.autoplay);
        engine::DontDestroyOnLoad(autoplay->gameObject());
    }
    if (options.TakesScreenshot()) {
        status = WriteScreenshot(world.GetEngine(), options) ? 0 : 1;
        if (autoplay != nullptr) RunScripted(world, *autoplay, options);
    } else if (autoplay != nullptr && options.headless) {
        RunScripted(world, *autoplay, options);
    } else if (options.headless) {
        zentorra::StartUpSync::Wait(world);
        RunHeadless(world, options);
    } else {
        status = RunWindowed(world.GetEngine(), autoplay, options);
    }
    if (autoplay != nullptr && autoplay->Failed()) status = options.script.empty() ? 1 : 3;
    // The frames ran faster than the device plays: the last sounds are still to be heard.
    if (headlessMixer != nullptr) headlessMixer->LetEffectsFinish(kLongestEffectSeconds);
    LogPlayer();
    world.Quit();
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    return zentorra::cli::RunReportingExceptions(Run, argc, argv);
}
