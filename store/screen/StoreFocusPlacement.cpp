#include "store/screen/StoreFocusPlacement.h"

#include "engine/ui/UICheckbox.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UITweens.h"
#include "store/screen/StoreTabs.h"
#include "ui/WindowBuilder.h"
#include "ui/tutorial/StoreTutorialFocus.h"

namespace zentorra {
namespace {

// Over the store's rows, under its pages and popups.
constexpr int kShadeDepth = 30;
constexpr int kFocusDepth = 31;
constexpr float kShadeAlpha = 0.7F;
// Where the lifted package stands: over the place of the list's third row, the one the store
// preselects for the most popular package.
constexpr engine::ui::Vec3 kFocusPlace{-250, 18, 0};

// The package the store preselects on the shown tab (the most popular one, by default), and its
// plate, whose tap selects it.
StoreTutorialFocus::PreferredItem PreselectedPackage(const engine::GameObject& storeWindow) {
    for (StoreTabContentsRadio* radio :
         storeWindow.GetComponentsInChildren<StoreTabContentsRadio>()) {
        StoreTabContentsRadioButton* row = radio->defaultSelectedButton.Get();
        if (row == nullptr || !row->gameObject().ActiveInHierarchy()) continue;
        engine::GameObject* plate =
            row->buttonCheckbox ? &row->buttonCheckbox->gameObject() : &row->gameObject();
        return {&row->gameObject(), plate};
    }
    return {};
}

}  // namespace

void PlaceStoreTutorialFocus(engine::GameObject& storeWindow) {
    engine::GameObject& root = windows::AddChild(storeWindow, "TutorialFocus");
    auto& focus = root.AddComponent<StoreTutorialFocus>();

    engine::GameObject& shade = windows::AddChild(root, "FocusBackground");
    shade.AddComponent<engine::ui::UIPanel>().SetDepth(kShadeDepth);
    auto& dark = windows::AddSprite(shade, "FocusShade", {}, {8000, 8000}, {0, 0, 0, 1}, 0);
    dark.SetAlpha(0);
    auto& fade = dark.gameObject().AddComponent<engine::ui::TweenAlpha>();
    fade.from = 0;
    fade.to = kShadeAlpha;
    fade.duration = 0.3F;
    fade.SetEnabled(false);
    dark.gameObject().SetActive(false);
    focus.backgroundAlpha = fade;

    engine::GameObject& panel = windows::AddChild(root, "FocusPanel", kFocusPlace);
    panel.AddComponent<engine::ui::UIPanel>().SetDepth(kFocusDepth);
    focus.panel = panel;
    const engine::Ref<engine::GameObject> window(&storeWindow);
    focus.findPreferredItem = [window] {
        return window ? PreselectedPackage(*window) : StoreTutorialFocus::PreferredItem{};
    };
}

}  // namespace zentorra
