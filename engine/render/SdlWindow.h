#pragma once
// The desktop window: SDL video started while it lives, the window itself, and its event pump
// translated into the few things the game reacts to. Headless runs never make one.
// Main thread only.

#include <functional>
#include <memory>
#include <string>

#include "engine/render/DrawList.h"
#include "engine/render/Keys.h"

struct SDL_Window;
union SDL_Event;

namespace engine::render {

// What the pump reports; an empty callback ignores its event. Pointer positions are in window
// pixels, the draw list's coordinates. The pointer is the mouse's left button (a touch screen
// arrives as that too); "back" is Escape or the Back key, when it is released.
struct WindowEvents {
    std::function<void(Vec2)> pointerDown;
    std::function<void(Vec2)> pointerMove;
    std::function<void(Vec2)> pointerUp;
    std::function<void()> back;
    // One of the keys the game reads went down (true) or up (false); repeats are not reported.
    std::function<void(Key, bool)> key;
    std::function<void()> quit;
    std::function<void(int width, int height)> resize;
    // The window shows again what was hidden of it: its picture is to be drawn anew.
    std::function<void()> exposed;
};

class SdlWindow {
public:
    // A resizable window of the given size; nullptr (logged) when there is no display.
    static std::unique_ptr<SdlWindow> Open(const std::string& title, int width, int height);

    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    int Width() const;
    int Height() const;
    void Resize(int width, int height);

    // Sees each event before the game does and returns true to keep it from the game (the debug
    // overlay takes the clicks that land on it).
    using EventFilter = std::function<bool(const SDL_Event&)>;
    void SetEventFilter(EventFilter filter);

    // Delivers every pending event, oldest first.
    void PumpEvents(const WindowEvents& events);

    SDL_Window* Handle() const;

private:
    struct Handles;

    explicit SdlWindow(std::unique_ptr<Handles> handles);
    void Deliver(const SDL_Event& event, const WindowEvents& events) const;

    std::unique_ptr<Handles> handles_;
    EventFilter filter_;
};

}  // namespace engine::render
