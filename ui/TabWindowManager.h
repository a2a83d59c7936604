#pragma once
// Switches a window's pages by tab buttons: exactly one tab is selected, its page shown and its
// checkbox set; its button takes no clicks while selected.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/UICheckbox.h"

namespace zentorra {

class TabWindowManager : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> tabWindows;
    std::vector<engine::Ref<engine::ui::UICheckbox>> tabButton;

    void TabSelected(int index);
    // Wrap round over the tab buttons.
    void NextTab();
    void PreviousTab();
    int SelectedTab() const { return prevTab_; }

protected:
    void Start() override;

private:
    void SetTab(int index, bool selected);
    int prevTab_ = -1;
};

}  // namespace zentorra
