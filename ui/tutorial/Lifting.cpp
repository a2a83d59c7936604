/*
 * Passes a parent change on to the UIWidgets found under a moved object.
 */
#include "ui/tutorial/Lifting.h"

#include "engine/ui/UIWidget.h"

namespace zentorra {

void RedrawWidgets(engine::GameObject& object) {
    for (auto* widget : object.GetComponentsInChildren<engine::ui::UIWidget>(true)) {
        widget->ParentHasChanged();
    }
}

}  // namespace zentorra
