/*
 * Connects tiles and arrows to their wheel: clicks step it, presses and drags on a tile are handed
 * to it, and each physics step fades, darkens or tilts a tile by its sideways distance from the
 * centre. The fades record their targets' depths and colours in Start and take those records as
 * the base of later steps. They read the wheel's radius live, so a new layout shows at the next
 * step.
 */
#include "ui/carousel/UICarouselItems.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Find.h"
#include "engine/fx/HingeJoint.h"
#include "engine/log/Log.h"
#include "engine/ui/Transform.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIWidget.h"
#include "ui/carousel/UICarousel.h"

namespace zentorra {

using engine::ui::Transform;

// Positive when the tile's x is below its parent's: parent at 100 and tile at 60 give 40. A tile
// without a parent is measured from x = 0.
float OffsetFromCentre(const engine::GameObject& tile) {
    const engine::GameObject* parent = tile.Parent();
    const float parentX = parent != nullptr ? Transform::PositionOf(*parent).x : 0.0F;
    return parentX - Transform::PositionOf(tile).x;
}

void UICarouselArrowSpin::OnClick() {
    if (!carousel) return;
    if (isCounterClockWise) {
        carousel->StepOnceCCW();
    } else {
        carousel->StepOnceCW();
    }
}

void UICarouselDraggableItem::Start() {
    auto& events = engine::ui::UIEventListener::Get(gameObject());
    const engine::Ref<UICarouselDraggableItem> self(this);
    events.onPress.Add([self](engine::GameObject& sender, bool pressed) {
        if (self && self->carousel) self->carousel->OnHingePress(sender, pressed);
    });
    events.onDrag.Add([self](engine::GameObject& /*sender*/, engine::ui::Vec2 delta) {
        if (self && self->carousel && self->carousel->hingeJoint) {
            self->carousel->hingeJoint->Drag(delta);
        }
    });
}

void UICarouselItemFade::Start() {
    // The wheel set on the tile wins; a search is only for tiles set up without one.
    if (!carousel) {
        // With several wheels found, the last one in the list is kept.
        for (UICarousel* found : engine::FindObjectsOfType<UICarousel>(true)) carousel = found;
    }
    depths_.clear();
    // An empty slot still gets an entry, so depths_ and targets share their indexes.
    for (const auto& target : targets) depths_.push_back(target ? target->depth() : 0);
}

float UICarouselItemFade::Visibility() const {
    const float offset = OffsetFromCentre(gameObject());
    const float width = carousel ? carousel->radius - focus : 0.0F;
    // A fade without width leaves only the tile on the centre line seen.
    if (width == 0 || !std::isfinite(width)) return offset == 0 ? transparency : 0.0F;
    // Not clamped: with transparency 1, radius 300 and focus 100, offset 50 gives 0.75 and offset
    // 300 gives -0.5.
    return transparency - std::fabs(offset / width);
}

void UICarouselItemFade::FixedUpdate() {
    if (targets.empty()) {
        engine::log::Warning(EmptyWarning());
        return;
    }
    const float v = Visibility();
    for (std::size_t i = 0; i < targets.size(); ++i) {
        if (!targets[i]) continue;
        ApplyTo(*targets[i], i, v);
        // Counted from the recorded depth, so that the shift of 2 does not add up step after step.
        const int depth = i < depths_.size() ? depths_[i] : targets[i]->depth();
        targets[i]->SetDepth(v >= 0.75F ? depth + 2 : v >= 0.25F ? depth : depth - 2);
    }
}

void UICarouselItemAlpha::ApplyTo(engine::ui::UIWidget& target, std::size_t /*index*/, float v) {
    target.SetAlpha(v);
}

const char* UICarouselItemAlpha::EmptyWarning() const {
    return "UICarouselItemAlpha.targets array is empty. This couldnt the component is not being "
           "used. Please remove it.";
}

void UICarouselItemAdditiveFade::Start() {
    UICarouselItemFade::Start();
    colors_.clear();
    for (const auto& target : targets)
        colors_.push_back(target ? target->color() : engine::ui::Color{});
}

void UICarouselItemAdditiveFade::ApplyTo(engine::ui::UIWidget& target, std::size_t index, float v) {
    const engine::ui::Color recorded = index < colors_.size() ? colors_[index] : target.color();
    // Black adds nothing in additive blending, so it stands for fully faded; the recorded alpha is
    // kept.
    const engine::ui::Color black{0, 0, 0, recorded.a};
    target.SetColor(engine::ui::LerpColor(black, recorded, std::clamp(v, 0.0F, 1.0F)));
}

const char* UICarouselItemAdditiveFade::EmptyWarning() const {
    return "UICarouselItemAdditiveFade.targets array is empty. This couldnt the component is not "
           "being used. Please remove it.";
}

void UICarouselItemTiltAngle::Start() {
    if (!carousel) carousel = gameObject().GetComponentInParent<UICarousel>(true);
}

void UICarouselItemTiltAngle::FixedUpdate() {
    if (!rotationalTarget || !carousel || carousel->radius == 0) return;
    auto& target = Transform::Of(*rotationalTarget);
    const engine::ui::Vec3 euler = target.localEulerAngles();
    // Offset 150 on a radius of 300 with tiltAngle 30 gives -15 degrees; a tile as far out on the
    // other side gets +15.
    target.SetLocalEulerAngles(
        {euler.x, -tiltAngle * OffsetFromCentre(gameObject()) / carousel->radius, euler.z});
}

}  // namespace zentorra
