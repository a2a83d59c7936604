#pragma once
// Callbacks for the UI events an object receives (see UIInput), for code that listens to an
// object without a behaviour of its own.

#include "engine/core/Behaviour.h"
#include "engine/ui/Callbacks.h"
#include "engine/ui/Geometry.h"

namespace engine::ui {

class UIEventListener : public Cloneable<UIEventListener, Behaviour> {
public:
    // The object's listener, added on first use.
    static UIEventListener& Get(GameObject& object);

    Callbacks<GameObject&> onClick;
    Callbacks<GameObject&, bool> onPress;
    Callbacks<GameObject&, bool> onHover;
    Callbacks<GameObject&, bool> onSelect;
    Callbacks<GameObject&, Vec2> onDrag;

protected:
    void Awake() override;

private:
    void OnClick() { onClick(gameObject()); }
    void OnPress(bool pressed) { onPress(gameObject(), pressed); }
    void OnHover(bool over) { onHover(gameObject(), over); }
    void OnSelect(bool selected) { onSelect(gameObject(), selected); }
    void OnDrag(Vec2 delta) { onDrag(gameObject(), delta); }
};

}  // namespace engine::ui
