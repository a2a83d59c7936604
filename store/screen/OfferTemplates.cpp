#include "store/screen/OfferTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Transform.h"
#include "engine/ui/UIGrid.h"
#include "store/screen/StoreTemplates.h"
#include "store/screen/Upsells.h"
#include "ui/ConnectionlessPopupManager.h"
#include "ui/WindowBuilder.h"

namespace zentorra {
namespace {

using engine::GameObject;
using engine::ui::Color;

constexpr Color kFrame{0.13F, 0.10F, 0.24F, 1};
constexpr Color kGroup{0.20F, 0.14F, 0.34F, 1};
constexpr float kButtonCell = 280;

void BuildUpsellVideos(GameObject& root) {
    engine::ui::Transform::Of(root).SetLocalPosition({0, -330, 0});
    windows::AddSprite(root, "Plate", {}, {860, 90}, kGroup);
    windows::AddLabel(root, "Caption", {}, 34, 820).SetText("Watch a video for free credits");
}

void BuildUpsell(GameObject& root) {
    windows::MakeWindowRoot(root);
    auto& upsell = root.AddComponent<Upsell>();
    upsell.videosGroupTemplate = kUpsellVideosTemplate;
    windows::AddSprite(root, "Frame", {}, {960, 800}, kFrame);
    windows::AddLabel(root, "Title", {0, 330, 0}, 46, 900).SetText("More credits, more fun");
    GameObject& group = windows::AddChild(root, "PurchaseGroup", {0, 40, 0});
    group.AddComponent<ScalePurchaseOnShow>();
    auto& scaled = group.AddComponent<ScaledUpsell>();
    scaled.buttonTemplate = kItemButtonTemplate;
    GameObject& buttons = windows::AddChild(group, "Buttons", {-kButtonCell, 0, 0});
    auto& grid = buttons.AddComponent<engine::ui::UIGrid>();
    grid.cellWidth = kButtonCell;
    scaled.displayNode = grid;
    const engine::Ref<GameObject> window(root);
    windows::AddButton(root, "CloseButton", {420, 340, 0}, {80, 80}, "X", [window] {
        if (window) window->SetActive(false);
    });
}

}  // namespace

void RegisterOfferTemplates() {
    engine::RegisterTemplate(kUpsellVideosTemplate, BuildUpsellVideos);
    RegisterWindowClass<Upsell>(BuildUpsell);
}

}  // namespace zentorra
