/*
 * Pulls texts from callbacks into widgets and sends typed text back through a relay on the field's
 * object. OnEnable writes the field values once per opening; Refresh, repeated in LateUpdate,
 * updates labels and captions but not values, so it does not overwrite typing.
 */
#include "appui/progress/WindowTextBinding.h"

#include <utility>

namespace zentorra {

void WindowTextBinding::BindLabel(engine::ui::UILabel& label, Text text, Shown shown) {
    labels_.push_back({engine::Ref<engine::ui::UILabel>(label), std::move(text), std::move(shown)});
}

void WindowTextBinding::BindField(engine::ui::UIInputField& field, Text caption, Text value,
                                  Typed typed) {
    // Added after the field's own component, so that the field has taken the input when the relay
    // hears it.
    auto& relay = field.gameObject().AddComponent<FieldInputRelay>();
    relay.field = field;
    relay.typed = std::move(typed);
    fields_.push_back(
        {engine::Ref<engine::ui::UIInputField>(field), std::move(caption), std::move(value)});
}

void WindowTextBinding::OnEnable() {
    // The window's behaviour has just set up its texts and values for this opening.
    for (const FieldLink& link : fields_) {
        if (link.field) link.field->SetValue(link.value());
    }
    Refresh();
}

void WindowTextBinding::LateUpdate() {
    Refresh();
}

void WindowTextBinding::Refresh() {
    for (const LabelLink& link : labels_) {
        if (!link.label) continue;
        if (link.shown) link.label->gameObject().SetActive(link.shown());
        std::string text = link.text();
        // Comparing first spares the label a SetText on frames where its text is unchanged.
        if (text != link.label->text()) link.label->SetText(std::move(text));
    }
    for (const FieldLink& link : fields_) {
        if (!link.field) continue;
        std::string caption = link.caption();
        if (caption != link.field->defaultText()) link.field->SetDefaultText(std::move(caption));
    }
}

void FieldInputRelay::Awake() {
    Answers("OnInput", &FieldInputRelay::OnInput);
}

void FieldInputRelay::OnInput(const std::string& /*input*/) {
    // Reports the field's value, not the raw input, and stays silent while disabled.
    if (field && typed && IsActiveAndEnabled()) typed(field->value());
}

}  // namespace zentorra
