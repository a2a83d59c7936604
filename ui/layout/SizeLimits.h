#pragma once
// Elements that adapt to the screen's size: a camera viewport between two markers whose width
// scales the view, a widget kept within a size, and a label that shrinks for long numbers.

#include <string>
#include <string_view>

#include "engine/ui/Geometry.h"
#include "engine/ui/UIViewport.h"

namespace engine::ui {
class UICamera;
class UILabel;
class UIWidget;
}  // namespace engine::ui

namespace zentorra {

class UIViewportByWidth : public engine::ui::UIViewport {
public:
    engine::Ref<engine::ui::UICamera> mCam2;

protected:
    void Start() override;
    void LateUpdate() override;
};

class LimitWidgetSize : public engine::Behaviour {
public:
    engine::ui::Vec2 sizeLimits{200, 200};
    bool limitOnStart = true;
    bool limitAlways = false;
    bool limitNow = false;
    engine::Ref<engine::ui::UIWidget> _widget;

    void LimitWidget();

protected:
    void Start() override;
    void Update() override;
};

class LimitIntLabelTextSize : public engine::Behaviour {
public:
    engine::Ref<engine::ui::UILabel> label;
    engine::ui::Vec2 labelSize{33.1F, 33.1F};
    int maxWidth = 60;
    int digitsToShrink = 3;

    void checkLabelDigits();
    // The decimal digits of a label's text, colour tags left out.
    static std::string intString(std::string_view text);
    // How many digits the number has, leading zeros not counted.
    static int DigitCount(std::string_view text);

protected:
    void Start() override { checkLabelDigits(); }
};

}  // namespace zentorra
