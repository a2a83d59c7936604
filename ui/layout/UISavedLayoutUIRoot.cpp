#include "ui/layout/UISavedLayoutUIRoot.h"

#include <cmath>

#include "engine/ui/Screen.h"
#include "engine/ui/UIRoot.h"

namespace zentorra {

std::optional<int> UISavedLayoutUIRoot::FittedHeight(int width, int height, engine::ui::Vec2 aspect,
                                                     int landscapeHeight, int portraitHeight) {
    // A minimised window (or a headless one) has no shape to fit; the last height stays.
    if (width <= 0 || height <= 0 || aspect.x <= 0 || aspect.y <= 0) return std::nullopt;
    const double w = width;
    const double h = height;
    const double ax = aspect.x;
    const double ay = aspect.y;
    double fitted = 0;
    if (w > h) {
        fitted = h / w > ay / ax ? (ax / w) / (ay / h) * landscapeHeight : landscapeHeight;
    } else {
        fitted = w / h > ay / ax ? portraitHeight : (ay / w) / (ax / h) * portraitHeight;
    }
    if (!std::isfinite(fitted) || std::abs(fitted) > 1e9) return std::nullopt;
    return static_cast<int>(fitted);
}

void UISavedLayoutUIRoot::Awake() {
    uiRoot = GetComponent<engine::ui::UIRoot>();
    UISavedLayout::Awake();
}

void UISavedLayoutUIRoot::OnEnable() {
    CaptureInitialValues();
    adjustAspect();
}

void UISavedLayoutUIRoot::CaptureInitialValues() {
    if (initializedValues) return;
    initializedValues = true;
    landscapeInitialHeight = landscapeBaseHeight;
    portraitInitialHeight = portraitBaseHeight;
}

void UISavedLayoutUIRoot::AdjustSize(float percentage) {
    // The banner reaction may come before the first enabling; the base heights must be
    // captured first, or the root would be fitted to a height of 0 from then on.
    CaptureInitialValues();
    landscapeBaseHeight = landscapeInitialHeight +
                          static_cast<int>(static_cast<float>(landscapeInitialHeight) * percentage);
    adjustAspect();
}

void UISavedLayoutUIRoot::Reposition(UISavedLayoutType layout) {
    if (scaleToFitAspect) {
        adjustAspect();
    } else if (uiRoot) {
        uiRoot->SetManualHeight(layout != UISavedLayoutType::Landscape ? portraitBaseHeight
                                                                       : landscapeBaseHeight);
    }
}

void UISavedLayoutUIRoot::adjustAspect() {
    if (!uiRoot) return;
    const auto height = FittedHeight(engine::ui::Screen::width(), engine::ui::Screen::height(),
                                     baseAspectRatio, landscapeBaseHeight, portraitBaseHeight);
    if (height) uiRoot->SetManualHeight(*height);
}

}  // namespace zentorra
