/*
 * Fits one UI element to the advert banner, starting either in Awake or one second later.
 * Initialize finds the BannerController, subscribes, records the element's resting values through
 * RunPreFilter and then applies the present banner state. Later changes arrive through the
 * subscription at OnBannerChangedState. Position, scale and anchor offset are worked out from the
 * recorded values and not from the current ones, so repeated changes do not add up.
 */
#include "ui/screen/UIReactToBanner.h"

#include "engine/ui/Screen.h"
#include "engine/ui/Transform.h"
#include "engine/ui/UITweens.h"
#include "ui/anchor/UIAnchor.h"
#include "ui/layout/UISavedLayoutUIRoot.h"

namespace zentorra {

using engine::ui::Transform;

void UIReactToBanner::Awake() {
    if (RunOnStart) {
        Initialize();
    } else {
        Invoke("Initialize", &UIReactToBanner::Initialize, 1.0);
    }
}

void UIReactToBanner::OnDestroy() {
    if (controller_) controller_->UnsubscribeToBannerChanged(subscription_);
}

void UIReactToBanner::Initialize() {
    if (initialized) return;
    controller_ = BannerController::Instance();
    if (!controller_) {
        // Without a controller nothing is recorded or subscribed yet; the same method runs again
        // every two seconds until one is found.
        Invoke("Initialize", &UIReactToBanner::Initialize, retryInitializeWindow);
        return;
    }
    subscription_ =
        controller_->SubscribeToBannerChanged([self = Self().As<UIReactToBanner>()](bool showing) {
            if (self) self->OnBannerChangedState(showing);
        });
    // Must come before the first state is applied: with a banner already showing, the shifted or
    // shrunken values would otherwise be recorded as the resting ones.
    RunPreFilter();
    OnBannerChangedState(controller_->BannerShowing());
    initialized = true;
}

void UIReactToBanner::RunPreFilter() {
    const Transform& transform = Transform::Of(gameObject());
    initialScale = transform.localScale().x;
    initialLocalPosition = transform.localPosition();
    if (const auto* anchor = GetComponent<UIAnchor>()) initialAnchorOffset = anchor->relativeOffset;
}

void UIReactToBanner::OnBannerChangedState(bool showing) {
    Transform& transform = Transform::Of(gameObject());
    const auto screenWidth = static_cast<float>(engine::ui::Screen::width());
    switch (currentMode) {
        case ComponentMode::RootHeight:
            if (auto* root = GetComponent<UISavedLayoutUIRoot>()) {
                root->AdjustSize(showing ? scalingFactor : 0);
            }
            break;
        case ComponentMode::AnchoredUI:
            if (auto* anchor = GetComponent<UIAnchor>()) {
                anchor->relativeOffset = showing ? offset : initialAnchorOffset;
            }
            break;
        case ComponentMode::YOffset:
        case ComponentMode::XOffset: {
            engine::ui::Vec3 position = initialLocalPosition;
            if (showing) {
                position.x -= static_cast<float>(static_cast<int>(xOffsetPercentage * screenWidth));
                if (currentMode == ComponentMode::YOffset) {
                    // The vertical shift is a share of a fixed 1024, not of the screen height, cut
                    // to a whole number: 0.1 gives 102.4, so y drops by 102. YOffset mode applies
                    // the horizontal shift as well.
                    position.y -= static_cast<float>(static_cast<int>(yOffsetPercentage * 1024));
                }
            }
            transform.SetLocalPosition(position);
            break;
        }
        case ComponentMode::ScaleDown: {
            // With initialScale 1 and scalingFactor 0.15 the target is 0.85 while the banner shows
            // and 1 once it has gone.
            const float s = showing ? initialScale * (1 - scalingFactor) : initialScale;
            engine::ui::TweenScale::Begin(gameObject(), kScaleSeconds, {s, s, 1});
            break;
        }
        // The rectangle-based UI these two modes adjust has no element here: nothing to change.
        case ComponentMode::UGUIScaler:
        case ComponentMode::UGUIOffsetTop:
        case ComponentMode::None:
            break;
    }
}

}  // namespace zentorra
