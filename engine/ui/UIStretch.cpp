#include "engine/ui/UIStretch.h"

#include "engine/ui/Screen.h"
#include "engine/ui/Transform.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIWidget.h"

namespace engine::ui {

void UIStretch::Stretch() {
    if (style == Style::None) return;
    Vec2 size;
    if (container) {
        const UIWidget* widget = container->GetComponent<UIWidget>();
        if (widget == nullptr) return;
        const Vec2 scale = widget->localSize();
        const Vec2 relative = widget->relativeSize();
        size = {scale.x * relative.x, scale.y * relative.y};
    } else {
        // The screen in the root's units.
        const UIRoot* root = UIRoot::Find(gameObject());
        const float adjustment =
            root != nullptr ? root->GetPixelSizeAdjustment(Screen::height()) : 1;
        size = {static_cast<float>(Screen::width()) * adjustment,
                static_cast<float>(Screen::height()) * adjustment};
    }
    Transform& transform = Transform::Of(gameObject());
    Vec3 scale = transform.localScale();
    const float width = size.x * relativeSize.x + pixelOffset.x;
    const float height = size.y * relativeSize.y + pixelOffset.y;
    switch (style) {
        case Style::Horizontal:
            scale.x = width;
            break;
        case Style::Vertical:
            scale.y = height;
            break;
        case Style::Both:
            scale.x = width;
            scale.y = height;
            break;
        case Style::BasedOnHeight:
            scale.x = size.y * relativeSize.x + pixelOffset.x;
            scale.y = height;
            break;
        case Style::None:
            break;
    }
    if (!(scale == transform.localScale())) transform.SetLocalScale(scale);
}

}  // namespace engine::ui
