/*
 * Builds the offer windows and the upsell's videos group in code. Each window builder turns the
 * root into a window, adds the offer's behaviour to it and hands that behaviour refs to the parts
 * it drives, while fixed captions are written at once and not kept. Buttons look up their target
 * at tap time, through a captured Ref, the event dispatcher or the store controller, and do
 * nothing when it is null. RegisterOfferTemplates ties the window builders to their behaviour
 * types and the videos group to a template name.
 */
#include "store/screen/OfferTemplates.h"

#include "engine/core/Events.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Transform.h"
#include "engine/ui/UIGrid.h"
#include "store/Offers.h"
#include "store/StoreController.h"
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
constexpr Color kGold{1, 0.84F, 0.30F, 1};
constexpr float kButtonCell = 280;

// A window's close button, at its frame's top right corner.
void AddCloseButton(GameObject& root, engine::ui::Vec3 position) {
    // The handler outlives this call, so it captures a Ref by value and tests it at each tap.
    // Closing only deactivates the window.
    const engine::Ref<GameObject> window(root);
    windows::AddButton(root, "CloseButton", position, {80, 80}, "X", [window] {
        if (window) window->SetActive(false);
    });
}

void BuildLimitedTimeOffer(GameObject& root) {
    windows::MakeWindowRoot(root);
    auto& offer = root.AddComponent<LimitedTimePackage>();
    windows::AddSprite(root, "Frame", {}, {900, 640}, kFrame);
    auto& title = windows::AddLabel(root, "Title", {0, 250, 0}, 50, 840);
    title.SetText("LIMITED TIME OFFER");
    title.SetColor(kGold);
    offer.expirationTimeLabel = windows::AddLabel(root, "Countdown", {0, 180, 0}, 36, 400);
    offer.creditsLabel = windows::AddLabel(root, "Credits", {0, 90, 0}, 64, 840);
    offer.keysLabel = windows::AddLabel(root, "Keys", {-160, 10, 0}, 36, 300);
    windows::AddLabel(root, "KeysCaption", {-160, -25, 0}, 24, 300).SetText("KEYS");
    offer.eggsLabel = windows::AddLabel(root, "Eggs", {160, 10, 0}, 36, 300);
    windows::AddLabel(root, "EggsCaption", {160, -25, 0}, 24, 300).SetText("EGGS");
    offer.falsePriceLabel = windows::AddLabel(root, "FalsePrice", {0, -80, 0}, 32, 600);
    offer.priceLabel = windows::AddLabel(root, "Price", {0, -140, 0}, 48, 600);
    // The buy control raises the offer's named event, which the offer answers with its bundle.
    windows::AddButton(root, "BuyButton", {0, -240, 0}, {320, 96}, "BUY", [] {
        if (engine::EventDispatcher* events = engine::Events()) {
            // The name is the only link between this button and the offer: changed on one side
            // alone, taps go unanswered.
            events->DispatchGlobal("buyLimitedTimePackage");
        }
    });
    AddCloseButton(root, {400, 270, 0});
}

void BuildFreeItemOffer(GameObject& root) {
    windows::MakeWindowRoot(root);
    auto& offer = root.AddComponent<GeneralFreeItemOffer>();
    windows::AddSprite(root, "Frame", {}, {720, 480}, kFrame);
    // This group and NormalItem below use the same caption and button heights, so they overlap
    // unless one is hidden; the offer gets a ref to both.
    GameObject& free = windows::AddChild(root, "FreeItem");
    windows::AddLabel(free, "Caption", {0, 80, 0}, 48, 660).SetText("A FREE GIFT FOR YOU");
    const engine::Ref<GeneralFreeItemOffer> self(offer);
    windows::AddButton(free, "ClaimButton", {0, -120, 0}, {300, 96}, "CLAIM", [self] {
        if (self) self->ActivatedFreeItem();
    });
    offer.freeItem = free;
    GameObject& normal = windows::AddChild(root, "NormalItem");
    windows::AddLabel(normal, "Caption", {0, 80, 0}, 40, 660).SetText("More offers in the store");
    windows::AddButton(normal, "StoreButton", {0, -120, 0}, {300, 96}, "STORE", [] {
        if (StoreController* controller = StoreController::GetInstance()) {
            controller->ShowBuyWindow(Consumable::credits, "none");
        }
    });
    offer.normalItem = normal;
    AddCloseButton(root, {320, 200, 0});
}

void BuildUpsellVideos(GameObject& root) {
    // The group places itself below its parent's origin. In the upsell's frame, 800 high, a
    // centred plate 90 high spans y -375 to -285, just above the frame's bottom edge at -400.
    engine::ui::Transform::Of(root).SetLocalPosition({0, -330, 0});
    windows::AddSprite(root, "Plate", {}, {860, 90}, kGroup);
    windows::AddLabel(root, "Caption", {}, 34, 820).SetText("Watch a video for free credits");
}

void BuildUpsell(GameObject& root) {
    windows::MakeWindowRoot(root);
    auto& upsell = root.AddComponent<Upsell>();
    // Only the name is handed over, so it has to be the one RegisterOfferTemplates registers
    // BuildUpsellVideos under.
    upsell.videosGroupTemplate = kUpsellVideosTemplate;
    windows::AddSprite(root, "Frame", {}, {960, 800}, kFrame);
    windows::AddLabel(root, "Title", {0, 330, 0}, 46, 900).SetText("More credits, more fun");
    GameObject& group = windows::AddChild(root, "PurchaseGroup", {0, 40, 0});
    group.AddComponent<ScalePurchaseOnShow>();
    auto& scaled = group.AddComponent<ScaledUpsell>();
    scaled.buttonTemplate = kItemButtonTemplate;
    // Shifted left by one cell so that a row of three, laid rightwards from this node, stands at
    // -280, 0 and 280, centred in the group.
    GameObject& buttons = windows::AddChild(group, "Buttons", {-kButtonCell, 0, 0});
    auto& grid = buttons.AddComponent<engine::ui::UIGrid>();
    grid.cellWidth = kButtonCell;
    scaled.displayNode = grid;
    AddCloseButton(root, {420, 340, 0});
}

}  // namespace

void RegisterOfferTemplates() {
    engine::RegisterTemplate(kUpsellVideosTemplate, BuildUpsellVideos);
    RegisterWindowClass<Upsell>(BuildUpsell);
    RegisterWindowClass<LimitedTimePackage>(BuildLimitedTimeOffer);
    RegisterWindowClass<GeneralFreeItemOffer>(BuildFreeItemOffer);
}

}  // namespace zentorra
