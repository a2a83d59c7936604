#pragma once
// A drop-down list: a click opens the items under the popup (as labels that take clicks, over a
// background, in a panel drawn above the popup's own), a click on an item selects it and closes
// the list, and a touch anywhere else closes it too. A new selection shows on textLabel, then
// the listeners hear it, then eventReceiver receives functionName with the selection.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/Callbacks.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/Gradient.h"

namespace engine::ui {

class UIAtlas;
class UILabel;

class UIPopupList : public Cloneable<UIPopupList, Behaviour> {
public:
    std::vector<std::string> items;
    Ref<UILabel> textLabel;
    // Items are keys, shown through `localize` (as they are without one).
    bool isLocalized = false;
    std::function<std::string(const std::string&)> localize;

    std::shared_ptr<UIAtlas> atlas;
    std::string backgroundSprite;
    float fontSize = 20;
    Color textColor{1, 1, 1, 1};
    Color backgroundColor{1, 1, 1, 1};
    Vec2 padding{4, 4};
    // Item labels drawn with a gradient when canGradient is Yes.
    E_Check canGradient = E_Check::No;
    E_Direction dir = E_Direction::Vertical;
    Color textColor01{1, 1, 1, 1};

    Ref<GameObject> eventReceiver;
    std::string functionName = "OnSelectionChange";
    Callbacks<const std::string&> onSelectionChange;

    // The popup whose selection is being announced, during its listeners.
    static UIPopupList* current();

    const std::string& selection() const { return selection_; }
    void SetSelection(std::string selection);
    // The selection changes and shows without telling any listener (the bet selector sets
    // what the engine already chose); without a text label it is cleared again.
    void SelectWithoutNotifying(const std::string& item);
    // " a,  b, " for logs: each item after a blank and before ", ".
    std::string GetItemsAsString() const;
    void SetLabelText(const std::string& text);
    // The selection's place among the items; -1 when it is none of them.
    int GetSelectedIndex() const;
    // The text an item shows.
    std::string DisplayText(const std::string& item) const;

    bool isOpen() const { return static_cast<bool>(list_); }
    void Open();
    void Close();
    // The open list's item labels, in item order (none while closed).
    std::vector<UILabel*> ItemLabels() const;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void OnClick();
    void OnSelect(bool selected);

    std::string selection_;
    Ref<GameObject> list_;
};

}  // namespace engine::ui
