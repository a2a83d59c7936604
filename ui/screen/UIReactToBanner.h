#pragma once
// Makes room for the advert banner: while it shows, the element shifts, shrinks, re-anchors or
// grows the landscape UI, by its mode; when it goes, the element returns to its first values.

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/ui/Geometry.h"
#include "ui/screen/BannerController.h"

namespace zentorra {

class UIReactToBanner : public engine::Behaviour {
public:
    enum class ComponentMode : std::int32_t {
        None = 0,
        RootHeight = 1,
        AnchoredUI = 2,
        YOffset = 3,
        ScaleDown = 4,
        XOffset = 5,
        UGUIScaler = 6,
        UGUIOffsetTop = 7
    };
    static constexpr float retryInitializeWindow = 2.0F;
    static constexpr float kScaleSeconds = 0.1F;

    ComponentMode currentMode = ComponentMode::None;
    engine::ui::Vec2 offset;
    float yOffsetPercentage = 0;
    float xOffsetPercentage = 0;
    float scalingFactor = 0.15F;
    bool RunOnStart = false;
    float initialScale = 1;
    engine::ui::Vec3 initialLocalPosition;
    bool initialized = false;
    engine::ui::Vec2 initialAnchorOffset;

    void Initialize();
    void RunPreFilter();
    void OnBannerChangedState(bool showing);
    // Applied from the next banner change on.
    void SetMode(ComponentMode mode) { currentMode = mode; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Ref<BannerController> controller_;
    BannerController::BannerChanged::Id subscription_ = 0;
};

}  // namespace zentorra
