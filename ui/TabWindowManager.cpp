/*
 * Keeps the index of the selected tab and moves the selection by switching the old tab off and the
 * new one on. Start selects tab 0 through the same path as a click.
 */
#include "ui/TabWindowManager.h"

#include "engine/ui/BoxCollider.h"

namespace zentorra {

void TabWindowManager::Start() {
    TabSelected(0);
}

void TabWindowManager::SetTab(int index, bool selected) {
    const auto slot = static_cast<std::size_t>(index);
    // Pages and buttons are checked apart, so the lists may differ in length. A negative index
    // becomes a huge unsigned value and fails both checks.
    if (slot < tabWindows.size() && tabWindows[slot]) tabWindows[slot]->SetActive(selected);
    if (slot >= tabButton.size() || !tabButton[slot]) return;
    engine::ui::UICheckbox& button = *tabButton[slot];
    if (auto* collider = button.GetComponent<engine::ui::BoxCollider>()) {
        collider->SetEnabled(!selected);
    }
    button.SetChecked(selected);
}

void TabWindowManager::TabSelected(int index) {
    if (index == prevTab_) return;
    if (prevTab_ >= 0) SetTab(prevTab_, false);
    prevTab_ = index;
    SetTab(index, true);
}

void TabWindowManager::NextTab() {
    const int count = static_cast<int>(tabButton.size());
    if (count == 0) return;
    TabSelected((prevTab_ + 1) % count);
}

void TabWindowManager::PreviousTab() {
    const int count = static_cast<int>(tabButton.size());
    if (count == 0) return;
    // Adding the count avoids a negative remainder: from tab 0 of 4, (0 - 1 + 4) % 4 gives 3.
    TabSelected((prevTab_ - 1 + count) % count);
}

}  // namespace zentorra
