/*
 * Edits a UTF-8 value from typed text and shows it in a label, or the default text while the value
 * is empty. Changes to the value, default text or selection end in Show, which writes the label.
 */
#include "engine/ui/UIInputField.h"

#include "engine/ui/LabelText.h"
#include "engine/ui/UILabel.h"

namespace engine::ui {

namespace {
std::size_t CharacterCount(const std::string& text) {
    std::size_t count = 0;
    // Steps from lead byte to lead byte, so a two-byte letter counts once.
    for (std::size_t at = 0; at < text.size();
         at += Utf8Length(static_cast<unsigned char>(text[at]))) {
        ++count;
    }
    return count;
}

void DropLastCharacter(std::string& text) {
    std::size_t last = 0;
    for (std::size_t at = 0; at < text.size();
         at += Utf8Length(static_cast<unsigned char>(text[at]))) {
        last = at;
    }
    // last is now where the final character begins, so all its bytes go together.
    if (!text.empty()) text.erase(last);
}
}  // namespace

void UIInputField::Awake() {
    Answers("OnSelect", &UIInputField::OnSelect);
    Answers("OnInput", &UIInputField::OnInput);
}

void UIInputField::Start() {
    if (defaultText_.empty() && label) defaultText_ = label->text();
    Show();
}

void UIInputField::SetValue(std::string value) {
    value_ = std::move(value);
    Show();
}

void UIInputField::SetDefaultText(std::string text) {
    defaultText_ = std::move(text);
    Show();
}

void UIInputField::OnSelect(bool selected) {
    selected_ = selected;
    Show();
}

void UIInputField::OnInput(const std::string& typed) {
    if (!IsActiveAndEnabled()) return;
    for (std::size_t at = 0; at < typed.size();) {
        const char c = typed[at];
        if (c == '\b') {
            DropLastCharacter(value_);
            ++at;
        } else if (c == '\n' || c == '\r') {
            // The label is brought up to date before the handlers run. The value is not cleared
            // here: "ab\ncd" submits "ab" and, unless a handler changes it, goes on to "abcd".
            Show();
            onSubmit(value_);
            ++at;
        } else {
            const std::size_t length = Utf8Length(static_cast<unsigned char>(c));
            // A limit of 0 or less means none. Characters over the limit are skipped whole, while
            // later backspaces and line breaks still work.
            if (characterLimit <= 0 ||
                CharacterCount(value_) < static_cast<std::size_t>(characterLimit)) {
                value_ += typed.substr(at, length);
            }
            at += length;
        }
    }
    Show();
}

void UIInputField::Show() {
    if (!label) return;
    // Typed text prints as it is, tags and all.
    label->SetSupportEncoding(value_.empty());
    label->SetText(value_.empty() ? defaultText_ : value_);
}

}  // namespace engine::ui
