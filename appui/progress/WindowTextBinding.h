#pragma once
// Shows a window behaviour's plain texts on its widgets: labels follow their text (and, for
// error lines, whether they are shown) every frame; input fields take their caption as the
// text shown while empty, take the behaviour's value each time the window opens, and hand
// every typed change back to the behaviour.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/UIInputField.h"
#include "engine/ui/UILabel.h"

namespace zentorra {

class WindowTextBinding : public engine::Behaviour {
public:
    using Text = std::function<std::string()>;
    using Shown = std::function<bool()>;
    using Typed = std::function<void(const std::string&)>;

    // `shown` empty: the label is always shown.
    void BindLabel(engine::ui::UILabel& label, Text text, Shown shown = {});
    void BindField(engine::ui::UIInputField& field, Text caption, Text value, Typed typed);

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    struct LabelLink {
        engine::Ref<engine::ui::UILabel> label;
        Text text;
        Shown shown;
    };
    struct FieldLink {
        engine::Ref<engine::ui::UIInputField> field;
        Text caption;
        Text value;
    };

    void Refresh();

    std::vector<LabelLink> labels_;
    std::vector<FieldLink> fields_;
};

// On an input field's object, after its UIInputField: hears the field's typed input once the
// field has taken it, and reports the field's value.
class FieldInputRelay : public engine::Behaviour {
public:
    engine::Ref<engine::ui::UIInputField> field;
    WindowTextBinding::Typed typed;

protected:
    void Awake() override;

private:
    void OnInput(const std::string& input);
};

}  // namespace zentorra
