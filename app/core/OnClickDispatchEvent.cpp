/*
 * Awake binds the click and toggle messages to the two handlers, which pass eventName on to the
 * engine's dispatcher; without a dispatcher they do nothing.
 */
#include "app/core/OnClickDispatchEvent.h"

#include <any>

#include "engine/core/Events.h"

namespace zentorra {

void OnClickDispatchEvent::Awake() {
    Answers("OnClick", &OnClickDispatchEvent::OnClick);
    Answers("OnToggle", &OnClickDispatchEvent::OnToggle);
}

void OnClickDispatchEvent::OnClick() {
    engine::EventDispatcher* events = engine::Events();
    if (events == nullptr) return;
    if (local) {
        events->Dispatch(gameObject(), eventName);
    } else {
        events->DispatchGlobal(eventName);
    }
}

void OnClickDispatchEvent::OnToggle(bool isOn) {
    engine::EventDispatcher* events = engine::Events();
    if (events == nullptr) return;
    // The state travels as a std::any holding a bool, so a listener must cast it back to exactly
    // bool.
    const std::any state = isOn;
    if (local) {
        events->Dispatch(gameObject(), eventName, state);
    } else {
        events->DispatchGlobal(eventName, state);
    }
}

}  // namespace zentorra
