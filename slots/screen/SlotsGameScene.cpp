#include "slots/screen/SlotsGameScene.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Transform.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "slots/engine/LinesManager.h"
#include "slots/engine/ReelsManager.h"

namespace zentorra {

void BuildSlotsGameScene() {
    engine::ui::UIRoot& root = engine::ui::UIRoot::Create();
    engine::GameObject& reels = engine::GameObject::Create("Reels");
    reels.SetParent(&root.gameObject());
    reels.AddComponent<engine::ui::UIPanel>();
    engine::ui::Transform::Of(reels).SetLocalScale(
        {ReelsManager::kUnitsPerCell, ReelsManager::kUnitsPerCell, 1});
    reels.AddComponent<ReelsManager>();
    // The paylines over the reels, in the root's pixels.
    engine::GameObject& lines = engine::GameObject::Create("Lines");
    lines.SetParent(&root.gameObject());
    lines.AddComponent<engine::ui::UIPanel>().SetDepth(10);
    lines.AddComponent<LinesManager>();
}

}  // namespace zentorra
