/*
 * Fits elements to the space they have: one class recomputes a camera's viewport every frame, one
 * scales an object down when a widget's scale passes its limits, and one switches a label's
 * shrinking by digit count. They share no state. The widget limit repeats only with limitAlways,
 * and the label check runs at Start and then whenever checkLabelDigits is called.
 */
#include "ui/layout/SizeLimits.h"

#include <cctype>

#include "engine/ui/LabelText.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Transform.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"

namespace zentorra {

void UIViewportByWidth::Start() {
    mCam2 = GetComponent<engine::ui::UICamera>();
    // The source camera only projects the markers; the viewport is set on mCam2, the camera of
    // this object.
    if (!sourceCamera) sourceCamera = engine::ui::UICamera::main();
}

void UIViewportByWidth::LateUpdate() {
    if (!topLeft || !bottomRight || !sourceCamera || !mCam2) return;
    const auto width = static_cast<float>(engine::ui::Screen::width());
    const auto height = static_cast<float>(engine::ui::Screen::height());
    // A minimised window has no rectangle to follow.
    if (width <= 0 || height <= 0) return;
    const auto tl = sourceCamera->WorldToScreenPoint(engine::ui::Transform::PositionOf(*topLeft));
    const auto br =
        sourceCamera->WorldToScreenPoint(engine::ui::Transform::PositionOf(*bottomRight));
    // Pixels become shares of the screen, with y measured from the bottom. On a 1000 x 500 screen,
    // markers at (100, 400) and (900, 50) give x 0.1, y 0.1, width 0.8 and height 0.7.
    const engine::ui::Rect viewport{tl.x / width, br.y / height, (br.x - tl.x) / width,
                                    (tl.y - br.y) / height};
    const engine::ui::Rect current = mCam2->rect();
    if (current.x != viewport.x || current.y != viewport.y || current.width != viewport.width ||
        current.height != viewport.height) {
        mCam2->SetRect(viewport);
    }
    const float size = fullSize * viewport.width;
    if (mCam2->orthographicSize() != size) mCam2->SetOrthographicSize(size);
}

void LimitWidgetSize::Start() {
    if (!_widget) _widget = GetComponent<engine::ui::UIWidget>();
    LimitWidget();
}

void LimitWidgetSize::Update() {
    if (!limitAlways) return;
    auto& transform = engine::ui::Transform::Of(gameObject());
    if (!transform.hasChanged()) return;
    LimitWidget();
    // Cleared last, so that the scaling just done does not count as a new change in the next
    // frame.
    transform.SetHasChanged(false);
}

void LimitWidgetSize::LimitWidget() {
    if (!_widget) return;
    const engine::ui::Vec3 measured = engine::ui::Transform::Of(_widget->gameObject()).localScale();
    const float excessX = measured.x - sizeLimits.x;
    const float excessY = measured.y - sizeLimits.y;
    if (excessX <= 0 && excessY <= 0) return;
    // The axis with the larger excess sets one factor for both, which keeps the proportions.
    // Limits of 200 x 200 and a scale of 400 x 250 give 200 / 400 = 0.5, so 200 x 125.
    const float factor = excessX > excessY ? sizeLimits.x / measured.x : sizeLimits.y / measured.y;
    auto& own = engine::ui::Transform::Of(gameObject());
    const engine::ui::Vec3 scale = own.localScale();
    // The z scale stays: a 0 there would make the transform singular for the children's
    // world-to-local conversions.
    own.SetLocalScale({scale.x * factor, scale.y * factor, scale.z});
}

std::string LimitIntLabelTextSize::intString(std::string_view text) {
    const std::string plain = engine::ui::ParseColorTags(text).plain;
    std::string digits;
    for (const char c : plain) {
        if (std::isdigit(static_cast<unsigned char>(c)) != 0) digits += c;
    }
    return digits;
}

// Separators drop out as well: "1,250" gives 4, "007" gives 1, and "0" or a text without digits
// gives 0.
int LimitIntLabelTextSize::DigitCount(std::string_view text) {
    const std::string digits = intString(text);
    const std::size_t first = digits.find_first_not_of('0');
    return first == std::string::npos ? 0 : static_cast<int>(digits.size() - first);
}

void LimitIntLabelTextSize::checkLabelDigits() {
    if (!label) return;
    // With digitsToShrink at 3, 999 keeps its full size and 1,000 is fitted into maxWidth.
    if (DigitCount(label->text()) > digitsToShrink) {
        label->SetLineWidth(maxWidth);
        label->SetShrinkToFit(true);
        return;
    }
    label->SetShrinkToFit(false);
    label->SetLineWidth(0);
    engine::ui::Transform::Of(label->gameObject()).SetLocalScale({labelSize.x, labelSize.y, 1});
}

}  // namespace zentorra
