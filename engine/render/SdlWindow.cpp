/*
 * Opens a desktop window through SDL and turns SDL's events into calls on the callbacks it is
 * handed. Open starts SDL's video, then creates the window, and returns null if either step fails.
 * PumpEvents polls SDL's queue until it is empty: an event goes to the filter first, if one is
 * set, and reaches Deliver only when the filter lets it through.
 */
#include "engine/render/SdlWindow.h"

#include <optional>
#include <string>

#include "engine/log/Log.h"
#include "engine/render/SdlHandles.h"

namespace engine::render {

namespace {

// SDL's video for as long as a window needs it; counted by SDL, so windows may overlap.
class VideoSubsystem {
public:
    // SDL counts the starts of a subsystem, so a failed start must not be answered with a quit:
    // that could take away the count another window holds. Copies are deleted for the same reason,
    // since two objects would quit twice for one start.
    VideoSubsystem() : started_(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {}
    ~VideoSubsystem() {
        if (started_) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
        }
    }
    VideoSubsystem(const VideoSubsystem&) = delete;
    VideoSubsystem& operator=(const VideoSubsystem&) = delete;

    bool Started() const { return started_; }

private:
    bool started_;
};

Vec2 Point(int x, int y) {
    return Vec2{static_cast<float>(x), static_cast<float>(y)};
}

// Calling an empty std::function throws, hence the test. Args is deduced from the callback and
// from the arguments alike, so their types must agree exactly: an int passed for a float parameter
// does not compile.
template <class... Args>
void Call(const std::function<void(Args...)>& callback, Args... args) {
    if (callback) {
        callback(args...);
    }
}

std::optional<Key> ReadKey(SDL_Keycode code) {
    switch (code) {
        case SDLK_F12:
            return Key::F12;
        case SDLK_LSHIFT:
            return Key::LeftShift;
        case SDLK_LCTRL:
            return Key::LeftControl;
        case SDLK_LALT:
            return Key::LeftAlt;
        default:
            return std::nullopt;
    }
}

}  // namespace

struct SdlWindow::Handles {
    VideoSubsystem video;  // first in, last out: the window goes before the video it lives on
    sdl::WindowPtr window;
};

SdlWindow::SdlWindow(std::unique_ptr<Handles> handles) : handles_(std::move(handles)) {}

SdlWindow::~SdlWindow() = default;

std::unique_ptr<SdlWindow> SdlWindow::Open(const std::string& title, int width, int height) {
    auto handles = std::make_unique<Handles>();
    if (!handles->video.Started()) {
        log::Error(std::string("No display for a window: ") + SDL_GetError());
        return nullptr;
    }
    handles->window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED,
                                           SDL_WINDOWPOS_CENTERED, width, height,
                                           SDL_WINDOW_RESIZABLE));
    // Returning null from here destroys handles, which also gives back the video started above.
    if (!handles->window) {
        log::Error(std::string("The window cannot be opened: ") + SDL_GetError());
        return nullptr;
    }
    return std::unique_ptr<SdlWindow>(new SdlWindow(std::move(handles)));
}

int SdlWindow::Width() const {
    int width = 0;
    SDL_GetWindowSize(handles_->window.get(), &width, nullptr);
    return width;
}

int SdlWindow::Height() const {
    int height = 0;
    SDL_GetWindowSize(handles_->window.get(), nullptr, &height);
    return height;
}

void SdlWindow::Resize(int width, int height) {
    SDL_SetWindowSize(handles_->window.get(), width, height);
}

void SdlWindow::SetEventFilter(EventFilter filter) {
    filter_ = std::move(filter);
}

SDL_Window* SdlWindow::Handle() const {
    return handles_->window.get();
}

void SdlWindow::PumpEvents(const WindowEvents& events) {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        // A true from the filter swallows the event whatever its type, quit and resize included.
        if (!filter_ || !filter_(event)) {
            Deliver(event, events);
        }
    }
}

void SdlWindow::Deliver(const SDL_Event& event, const WindowEvents& events) const {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) {
                Call(events.pointerDown, Point(event.button.x, event.button.y));
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) {
                Call(events.pointerUp, Point(event.button.x, event.button.y));
            }
            break;
        case SDL_MOUSEMOTION:
            Call(events.pointerMove, Point(event.motion.x, event.motion.y));
            break;
        case SDL_KEYDOWN:
            // Holding F12 gives one call with true, for the press whose repeat is 0, and one with
            // false on release. Escape has no Key, so its press goes unreported and its release
            // alone yields back.
            if (const auto key = ReadKey(event.key.keysym.sym); key && event.key.repeat == 0) {
                Call(events.key, *key, true);
            }
            break;
        case SDL_KEYUP:
            if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) {
                Call(events.back);
            } else if (const auto key = ReadKey(event.key.keysym.sym)) {
                Call(events.key, *key, false);
            }
            break;
        case SDL_QUIT:
            Call(events.quit);
            break;
        case SDL_WINDOWEVENT:
            // SDL has one queue for all windows, so a size change or exposure of another window is
            // dropped here.
            if (event.window.windowID != SDL_GetWindowID(handles_->window.get())) {
                break;
            }
            // SDL sends this for a size set through Resize as well as for one the user drags.
            // SDL_WINDOWEVENT_RESIZED follows only the latter, so handling it too would report a
            // drag twice.
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                Call(events.resize, event.window.data1, event.window.data2);
            } else if (event.window.event == SDL_WINDOWEVENT_EXPOSED) {
                Call(events.exposed);
            }
            break;
        default:
            break;
    }
}

}  // namespace engine::render
