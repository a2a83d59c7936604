#pragma once
// Fits its object's camera to a window on the screen marked by two objects seen through
// another camera: the viewport runs from the top-left marker to the bottom-right one, and the
// camera's orthographic size makes fullSize world units fill the viewport's height. Updated
// after every frame's updates.

#include "engine/core/Behaviour.h"

namespace engine::ui {

class UICamera;

class UIViewport : public Cloneable<UIViewport, Behaviour> {
public:
    Ref<UICamera> sourceCamera;
    Ref<GameObject> topLeft;
    Ref<GameObject> bottomRight;
    float fullSize = 1;

    void Apply();

protected:
    void LateUpdate() override { Apply(); }
};

}  // namespace engine::ui
