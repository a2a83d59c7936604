#pragma once
// Input for the UI, injected by the window (or a test): pointer presses, moves and releases at
// window pixels (from the top-left corner, y down), the back key, and screen resizes. Each call
// is routed at once, so it can come between frames or from the frame's input hook.
//
// Routing: a pointer goes to the topmost collider under it (cameras by depth, deepest first;
// then the collider's panel depth, then the depth of its object's widget, or of the highest
// widget below it; then the nearest z), among enabled colliders on objects active in the
// hierarchy whose layer the camera hears, inside every clipping panel above them. A collider
// over the whole screen (a dimmed window's background) therefore takes every touch behind it.
//
// Messages sent to the touched object (by name, to every behaviour on it that answers them):
//   "OnPress" (bool)   true when pressed, false when released (to the pressed object)
//   "OnClick"          released over the object it was pressed on, without dragging
//   "OnDoubleClick"    after "OnClick", when the click before it, on the same object, came
//                      at most kDoubleClickSeconds (unscaled) earlier
//   "OnDrag" (Vec2)    moves of a press past the drag threshold: the pixel delta, y up
//   "OnHover" (bool)   an unpressed pointer moves onto (true) or off (false) the object
//   "OnSelect" (bool)  a press selects its object; the previous one hears false
//   "OnInput" (std::string)  typed text, to the selected object

#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Keys.h"
#include "engine/ui/Geometry.h"

namespace engine::ui {

class UIInput {
public:
    UIInput() = delete;

    // Movement in window pixels before a press becomes a drag (and no longer a click).
    static constexpr float kDragThreshold = 10;
    // Longest unscaled time between two clicks on one object that make a double click.
    static constexpr double kDoubleClickSeconds = 0.25;

    static void PointerDown(Vec2 window, int pointer = 0);
    static void PointerMove(Vec2 window, int pointer = 0);
    static void PointerUp(Vec2 window, int pointer = 0);
    // A press and release at one place.
    static void Tap(Vec2 window, int pointer = 0);

    // The back key (Escape on the desktop) was released. GetBackKeyUp is true throughout the
    // frame it belongs to: the current one when injected in the frame's input phase, else the
    // next one.
    static void BackKey();
    static bool GetBackKeyUp();

    // A development key went down or up. GetKey is true while it is held; GetKeyDown throughout
    // the frame it went down in (as GetBackKeyUp).
    static void KeyDown(render::Key key);
    static void KeyUp(render::Key key);
    static bool GetKey(render::Key key);
    static bool GetKeyDown(render::Key key);

    // Text typed on the keyboard, UTF-8, for the selected object ("OnInput" with the text): a
    // backspace ('\b') deletes a character, a line break submits (see UIInputField).
    static void TypeText(const std::string& utf8);

    // The window changed size (see Screen).
    static void ScreenResized(int width, int height);

    // The object whose collider is topmost at a window point, or nullptr.
    static GameObject* Raycast(Vec2 window);

    // The object the last press hit (nullptr when it hit none or the object is gone), and its
    // path in the hierarchy from the top object, "Root/Panel/Button"; empty without one.
    static GameObject* lastHit();
    static std::string LastHitPath();

    static GameObject* hoveredObject();
    static GameObject* selectedObject();
    // Selects an object (nullptr: none), sending "OnSelect" as a press would.
    static void SetSelectedObject(GameObject* object);
    // The last pointer position handled, window pixels.
    static Vec2 lastPointerPosition();
    // The pointer whose event is being delivered (-1 outside a delivery).
    static int currentPointer();
};

}  // namespace engine::ui
