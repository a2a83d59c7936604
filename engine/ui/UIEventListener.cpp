/*
 * Ties each message name to the private handler that passes it on, with the object as first
 * argument, to the matching callbacks.
 */
#include "engine/ui/UIEventListener.h"

namespace engine::ui {

UIEventListener& UIEventListener::Get(GameObject& object) {
    return object.GetOrAddComponent<UIEventListener>();
}

void UIEventListener::Awake() {
    Answers("OnClick", &UIEventListener::OnClick);
    Answers("OnPress", &UIEventListener::OnPress);
    Answers("OnHover", &UIEventListener::OnHover);
    Answers("OnSelect", &UIEventListener::OnSelect);
    Answers("OnDrag", &UIEventListener::OnDrag);
}

}  // namespace engine::ui
