/*
 * Turns pointer and text input into named messages, sent within the call that injects them. A
 * press raycasts once and stores the object it hit in a Touch under the pointer's number; drags
 * and the release go to that object wherever the pointer is by then, and the release raycasts
 * again to decide on a click. Keys send no message: they are stamped with a frame number, which
 * the GetKeyDown and GetBackKeyUp queries compare with the current frame. All of this shares the
 * InputState that State returns.
 */
#include "engine/ui/UIInput.h"

#include <cmath>
#include <map>
#include <set>
#include <tuple>

#include "engine/core/Find.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Transform.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIWidget.h"

namespace engine::ui {

namespace {

// A press in progress. start is what the drag threshold is measured from, last the point up to
// which movement has been reported; pressed is empty when the press hit nothing.
struct Touch {
    Ref<GameObject> pressed;
    Vec2 start;
    Vec2 last;
    bool dragging = false;
};

// The frame and pointer numbers start at -1 for none. Objects are held by Ref, as they may be
// destroyed between two events.
struct InputState {
    std::map<int, Touch> touches;
    Ref<GameObject> hovered;
    Ref<GameObject> selected;
    Ref<GameObject> lastHit;
    Ref<GameObject> lastClicked;
    double lastClickTime = 0;
    Vec2 lastPosition;
    int currentPointer = -1;
    std::int64_t backKeyFrame = -1;
    std::set<render::Key> held;
    std::map<render::Key, std::int64_t> downFrames;
};

InputState& State() {
    static InputState outsideAnyEngine;
    auto* state = StaticState<InputState>();
    return state != nullptr ? *state : outsideAnyEngine;
}

// The frame an event belongs to: the current one when it comes during a frame, else the next.
// The frame a key pressed now belongs to. Once the frame's behaviours have begun to run, some
// have already looked: the key waits for the next frame, so that every behaviour sees it.
std::int64_t EventFrame() {
    // A key injected in the input phase of frame 10 counts for frame 10; after that phase it
    // counts for 11.
    const Engine* engine = Engine::Current();
    const std::int64_t frame = Time::frameCount();
    const bool inInput = engine != nullptr && engine->Clock().phase == FramePhase::Input;
    return inInput ? frame : frame + 1;
}

// Through a Ref: any handler may destroy the object the next message is for.
void Notify(const Ref<GameObject>& target, const char* message) {
    if (target) target->SendMessage(message, SendMessageOptions::DontRequireReceiver);
}

template <class A>
void Notify(const Ref<GameObject>& target, const char* message, A arg) {
    if (target)
        target->SendMessage(message, std::any(arg), SendMessageOptions::DontRequireReceiver);
}

// The drawing order a collider's object stands at, for picking the topmost.
int RaycastDepth(const GameObject& object) {
    if (const auto* widget = object.GetComponent<UIWidget>()) return widget->depth();
    bool any = false;
    int highest = 0;
    for (const UIWidget* widget : object.GetComponentsInChildren<UIWidget>()) {
        // The first widget sets the value outright, so that depths of -5 and -3 give -3 and not
        // the initial 0.
        highest = any ? std::max(highest, widget->depth()) : widget->depth();
        any = true;
    }
    return highest;
}

// Puts back the earlier number instead of -1, so a handler that injects another pointer's event
// still finds its own pointer current afterwards.
class PointerScope {
public:
    explicit PointerScope(int pointer) : saved_(State().currentPointer) {
        State().currentPointer = pointer;
    }
    ~PointerScope() { State().currentPointer = saved_; }
    PointerScope(const PointerScope&) = delete;
    PointerScope& operator=(const PointerScope&) = delete;

private:
    int saved_;
};

void SetHovered(GameObject* object) {
    InputState& state = State();
    if (state.hovered == object) return;
    const Ref<GameObject> previous = state.hovered;
    const Ref<GameObject> next(object);
    // Stored before either message goes out, so handlers already see the new object. The local
    // Refs keep both targets fixed even if a handler changes the hovered object again.
    state.hovered = next;
    Notify(previous, "OnHover", false);
    Notify(next, "OnHover", true);
}

}  // namespace

GameObject* UIInput::Raycast(Vec2 window) {
    const std::vector<UICamera*> cameras = UICamera::list();
    // Cameras are listed in drawing order, so the search runs from the last one, drawn on top. The
    // first camera with a hit ends it, whatever the panel depths under the others.
    for (auto camera = cameras.rbegin(); camera != cameras.rend(); ++camera) {
        const Vec2 world = (*camera)->WindowToWorld(window);
        GameObject* best = nullptr;
        std::tuple<int, int, float> bestKey{};
        for (BoxCollider* collider : FindObjectsOfType<BoxCollider>()) {
            if (!collider->Enabled()) continue;
            GameObject& object = collider->gameObject();
            if (!(*camera)->Hears(object.Layer())) continue;
            if (UICamera::ForObject(object) != *camera) continue;
            const Vec3 point{world.x, world.y, 0};
            if (!collider->Contains(point)) continue;
            const UIPanel* panel = UIPanel::Find(object);
            // A collider scrolled out of its panel's clip cannot be hit, though its box still
            // contains the point.
            if (panel != nullptr && !panel->IsVisible(point)) continue;
            // Later objects win ties: they were built over the earlier ones.
            const std::tuple<int, int, float> key{panel != nullptr ? panel->depth() : 0,
                                                  RaycastDepth(object),
                                                  -Transform::PositionOf(object).z};
            // The key compares panel depth, then widget depth, then z negated so that the smaller
            // z wins: (1, 0, 0) beats (0, 90, 0). The null test admits a first candidate with a
            // negative depth, which would lose to the initial zeros.
            if (best == nullptr || key >= bestKey) {
                best = &object;
                bestKey = key;
            }
        }
        if (best != nullptr) return best;
    }
    return nullptr;
}

void UIInput::PointerDown(Vec2 window, int pointer) {
    InputState& state = State();
    PointerScope scope(pointer);
    state.lastPosition = window;
    const Ref<GameObject> hit(Raycast(window));
    // Recorded before handlers run, and even without a hit: the entry is what marks the pointer as
    // pressed, so its moves do not hover.
    state.touches[pointer] = Touch{hit, window, window, false};
    state.lastHit = hit;
    // A press on empty space clears the selection. OnSelect goes out before OnPress.
    if (state.selected != hit) SetSelectedObject(hit.Get());
    Notify(hit, "OnPress", true);
}

void UIInput::PointerMove(Vec2 window, int pointer) {
    InputState& state = State();
    PointerScope scope(pointer);
    state.lastPosition = window;
    const auto found = state.touches.find(pointer);
    // Only an unpressed pointer updates the hovered object; during a press it stays as it was.
    if (found == state.touches.end()) {
        SetHovered(Raycast(window));
        return;
    }
    Touch& touch = found->second;
    // Exactly 10 pixels is still no drag. Nothing is sent below the threshold, and the first
    // OnDrag covers the whole way from the start: a press at x 100 moved to 105 and then 112 sends
    // 12.
    if (!touch.dragging &&
        std::hypot(window.x - touch.start.x, window.y - touch.start.y) > kDragThreshold) {
        touch.dragging = true;
        touch.last = touch.start;
    }
    if (!touch.dragging) return;
    // Window y runs down and the delta's y up, so the y terms are swapped: from (100, 200) to
    // (104, 190) gives (4, 10).
    const Vec2 step{window.x - touch.last.x, touch.last.y - window.y};
    // Updated before the message, since a handler may release this pointer and so erase the entry
    // touch refers to.
    touch.last = window;
    if (step.x != 0 || step.y != 0) Notify(touch.pressed, "OnDrag", step);
}

void UIInput::PointerUp(Vec2 window, int pointer) {
    InputState& state = State();
    PointerScope scope(pointer);
    state.lastPosition = window;
    const auto found = state.touches.find(pointer);
    if (found == state.touches.end()) return;
    // Copied and erased before the messages, so a handler can start a new press with the same
    // pointer without disturbing this release.
    const Touch touch = found->second;
    state.touches.erase(found);
    Notify(touch.pressed, "OnPress", false);
    const auto* collider = touch.pressed ? touch.pressed->GetComponent<BoxCollider>() : nullptr;
    // Only PointerMove sets dragging: a release far from the press without a move between is no
    // drag, and the raycast below decides alone.
    const bool clicks = !touch.dragging || (collider != nullptr && collider->keepClickAfterDrag);
    // Runs after OnPress was handled, so an object that was destroyed, hidden or covered by that
    // handler gets no click.
    if (touch.pressed && clicks && Raycast(window) == touch.pressed.Get()) {
        Notify(touch.pressed, "OnClick");
        const double now = Time::unscaledTime();
        // Clicks at 1.0 and 1.2 seconds are 0.2 apart and make a double click; a third at 1.3
        // finds lastClicked empty and counts as a first click.
        const bool twice =
            state.lastClicked == touch.pressed && now - state.lastClickTime <= kDoubleClickSeconds;
        // A third click starts a new pair rather than making a second double click.
        state.lastClicked = twice ? Ref<GameObject>() : touch.pressed;
        state.lastClickTime = now;
        if (twice) Notify(touch.pressed, "OnDoubleClick");
    }
}

GameObject* UIInput::lastHit() {
    return State().lastHit.Get();
}

std::string UIInput::LastHitPath() {
    const GameObject* hit = lastHit();
    return hit != nullptr ? hit->Path() : std::string();
}

void UIInput::Tap(Vec2 window, int pointer) {
    PointerDown(window, pointer);
    PointerUp(window, pointer);
}

void UIInput::BackKey() {
    State().backKeyFrame = EventFrame();
}

bool UIInput::GetBackKeyUp() {
    // Nothing needs clearing: the answer turns false by itself when the frame count moves on.
    return State().backKeyFrame == Time::frameCount();
}

void UIInput::KeyDown(render::Key key) {
    State().held.insert(key);
    // The stamp may name the next frame, while held changes at once, so GetKey can be true before
    // GetKeyDown is.
    State().downFrames[key] = EventFrame();
}

void UIInput::KeyUp(render::Key key) {
    // The stamp in downFrames stays, so a key pressed and released between two frames is still
    // seen by GetKeyDown.
    State().held.erase(key);
}

bool UIInput::GetKey(render::Key key) {
    return State().held.contains(key);
}

bool UIInput::GetKeyDown(render::Key key) {
    const auto& frames = State().downFrames;
    const auto found = frames.find(key);
    return found != frames.end() && found->second == Time::frameCount();
}

void UIInput::TypeText(const std::string& utf8) {
    if (!utf8.empty()) Notify(State().selected, "OnInput", utf8);
}

void UIInput::ScreenResized(int width, int height) {
    Screen::SetSize(width, height);
}

GameObject* UIInput::hoveredObject() {
    return State().hovered.Get();
}
GameObject* UIInput::selectedObject() {
    return State().selected.Get();
}

void UIInput::SetSelectedObject(GameObject* object) {
    InputState& state = State();
    if (state.selected == object) return;
    const Ref<GameObject> previous = state.selected;
    const Ref<GameObject> next(object);
    // As with hovering, the new selection is in place before the previous object and then the new
    // one are told.
    state.selected = next;
    Notify(previous, "OnSelect", false);
    Notify(next, "OnSelect", true);
}

Vec2 UIInput::lastPointerPosition() {
    return State().lastPosition;
}
int UIInput::currentPointer() {
    return State().currentPointer;
}

}  // namespace engine::ui
