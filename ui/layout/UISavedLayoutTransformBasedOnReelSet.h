#pragma once
// A transform per machine: in the machine scene, the record of the machine being played
// (its own, one of the additional ones, else the default) is put on the object.

#include <cstdint>
#include <vector>

#include "engine/ui/UITweener.h"
#include "ui/layout/UISavedLayouts.h"

namespace zentorra {

class UISavedLayoutTransformBasedOnReelSet : public UISavedLayout {
public:
    struct LayoutSettings {
        std::int32_t applyIfReelSet = 0;
        UISavedLayoutData portraitLayout;
        UISavedLayoutData landscapeLayout;
    };

    UISavedLayoutData currentLayout;
    std::int32_t applyIfReelSet = 0;
    std::vector<std::int32_t> applyIfReelSets;
    UISavedLayoutData portraitLayout;
    UISavedLayoutData landscapeLayout;
    std::vector<LayoutSettings> additionalLayouts;
    UISavedLayoutData defaultLayout;

    void Reposition(UISavedLayoutType layout) override;
    // Tweens position and scale back to the chosen record (the machine screen's full-screen
    // mode); only for the layout of the machine being played.
    void TweenToNormal(bool state, float duration, engine::ui::UITweener::Method easeType);
    static void TweenAllToNormal(bool state, float duration,
                                 engine::ui::UITweener::Method easeType);

private:
    const UISavedLayoutData& Choose(std::int32_t machine, UISavedLayoutType layout) const;
};

}  // namespace zentorra
