/*
 * Looks up texts through functions the game hands over in SetSource and writes them to the label,
 * input field or sprite on the same object. The source is kept as engine state, and each use first
 * checks that the state and the function it needs exist.
 */
#include "engine/ui/UILocalize.h"

#include "engine/loop/Engine.h"
#include "engine/ui/UIInputField.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

namespace engine::ui {

namespace {
struct SourceState {
    UILocalize::Source source;
};
}  // namespace

void UILocalize::SetSource(Source source) {
    if (auto* state = StaticState<SourceState>()) state->source = std::move(source);
}

std::string UILocalize::Text(const std::string& key, const std::string& fallback) {
    const auto* state = StaticState<SourceState>();
    if (state != nullptr && state->source.lookup) return state->source.lookup(key, fallback);
    // Without a lookup, key "ok" gives "ok", and with the fallback "Fine" it gives "Fine".
    return fallback.empty() ? key : fallback;
}

void UILocalize::Awake() {
    Answers("OnLocalize", &UILocalize::OnLocalize);
}

void UILocalize::OnLocalize() {
    const auto* state = StaticState<SourceState>();
    if (state == nullptr || !state->source.language) return;
    if (state->source.language() != language_) Localize();
}

void UILocalize::Localize() {
    const auto* state = StaticState<SourceState>();
    if (state == nullptr || !state->source.get) return;
    auto* label = gameObject().GetComponent<UILabel>();
    auto* sprite = gameObject().GetComponent<UISprite>();
    const std::string lookup = key.empty() && label != nullptr ? label->text() : key;
    // Noted before the lookup, so a key without an entry is not tried again on each "OnLocalize"
    // in the same language.
    if (state->source.language) language_ = state->source.language();
    const std::string text = state->source.get(lookup);
    if (text == lookup) return;
    if (label != nullptr) {
        auto* field = gameObject().GetComponentInParent<UIInputField>();
        // Only the label the field itself shows its text on is handled through the field; other
        // labels below a field are written directly.
        if (field != nullptr && field->label == label) {
            field->SetDefaultText(text);
        } else {
            label->SetText(text);
        }
    } else if (sprite != nullptr) {
        sprite->SetSpriteName(text);
    }
}

}  // namespace engine::ui
