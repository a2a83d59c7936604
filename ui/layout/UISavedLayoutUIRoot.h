#pragma once
// Fits the UI root's manual height to the screen's shape: screens are built for 3 : 2, so a
// taller landscape screen (4 : 3) gets a taller UI, and a narrow portrait one likewise.
// `AdjustSize` grows the landscape UI by a share, which the banner reaction uses to make room.

#include <optional>

#include "engine/ui/Geometry.h"
#include "ui/layout/UISavedLayout.h"

namespace engine::ui {
class UIRoot;
}

namespace zentorra {

class UISavedLayoutUIRoot : public UISavedLayout {
public:
    engine::Ref<engine::ui::UIRoot> uiRoot;
    engine::ui::Vec2 baseAspectRatio{3, 2};
    int landscapeBaseHeight = 480;
    int portraitBaseHeight = 480;
    bool scaleToFitAspect = true;
    bool initializedValues = false;
    int landscapeInitialHeight = 0;
    int portraitInitialHeight = 0;

    // The manual height for a screen of w x h pixels, or none for an empty screen.
    static std::optional<int> FittedHeight(int width, int height, engine::ui::Vec2 aspect,
                                           int landscapeHeight, int portraitHeight);

    void CaptureInitialValues();
    void AdjustSize(float percentage);
    void Reposition(UISavedLayoutType layout) override;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void adjustAspect();
};

}  // namespace zentorra
