#pragma once
// A text field: typed text goes to the selected field (see UIInput::TypeText) and shows on its
// label; while it is empty the label shows the default text (taken from the label's text when
// the field starts, unless set before).

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/ui/Callbacks.h"

namespace engine::ui {

class UILabel;

class UIInputField : public Cloneable<UIInputField, Behaviour> {
public:
    Ref<UILabel> label;
    // Characters at most (0: no limit).
    int characterLimit = 0;
    // Heard on a line break typed into the field, with its text.
    Callbacks<const std::string&> onSubmit;

    const std::string& value() const { return value_; }
    void SetValue(std::string value);
    const std::string& defaultText() const { return defaultText_; }
    void SetDefaultText(std::string text);
    bool selected() const { return selected_; }

protected:
    void Awake() override;
    void Start() override;

private:
    void OnSelect(bool selected);
    void OnInput(const std::string& typed);
    void Show();

    std::string value_;
    std::string defaultText_;
    bool selected_ = false;
};

}  // namespace engine::ui
