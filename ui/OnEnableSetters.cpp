/*
 * Applies a preset alpha, colour or scale whenever the object is enabled, whereas a random label
 * text is picked once, on waking, and kept through later enables.
 */
#include "ui/OnEnableSetters.h"

#include "engine/random/Random.h"
#include "engine/ui/Transform.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIWidget.h"

namespace zentorra {

void SetAlphaOnEnable::OnEnable() {
    if (runOnce && ran_) return;
    // Recorded even while runOnce is off, so turning runOnce on later blocks the very next enable.
    ran_ = true;
    if (auto* panel = GetComponent<engine::ui::UIPanel>()) panel->SetAlpha(alpha);
    if (auto* widget = GetComponent<engine::ui::UIWidget>()) widget->SetAlpha(alpha);
}

void SetColorOnEnable::OnEnable() {
    if (runOnce && ran_) return;
    ran_ = true;
    if (auto* widget = GetComponent<engine::ui::UIWidget>()) widget->SetColor(color);
}

void SetScaleOnEnable::OnEnable() {
    engine::ui::Transform::Of(gameObject()).SetLocalScale(scale);
}

void TextRandomizer::Awake() {
    auto* label = GetComponent<engine::ui::UILabel>();
    if (label == nullptr || possibleText.empty()) return;
    const int index = engine::Random::Range(0, static_cast<int>(possibleText.size()));
    label->SetText(possibleText[static_cast<std::size_t>(index)]);
}

}  // namespace zentorra
