#pragma once
// The app-queue windows that take part in an out-of-credits run besides the banner: the entry
// that starts a run when the queue reaches it, the big spender's reward window and the advert
// window.

#include "engine/core/Behaviour.h"
#include "engine/ui/UILabel.h"

namespace zentorra {

// Starts a run when the window queue shows it, and leaves the queue shortly after the store
// that run opened closes.
class OOCFlowQueuer : public engine::Behaviour {
public:
    static constexpr double hideDelaySeconds = 0.3;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnStoreClose();
    void Hide();
};

// Shows "+" and the amount of the first credit package; its collect button hides it.
class OOCWhaleRewardWindow : public engine::Behaviour {
public:
    engine::Ref<engine::ui::UILabel> creditsLabel;
    void Collect();

protected:
    void OnEnable() override;
};

// Asks for an interstitial in the out-of-credits run's own context, then steps out of the
// queue.
class DisplayAdWindow : public engine::Behaviour {
public:
    static constexpr double hideDelaySeconds = 0.5;

protected:
    void OnEnable() override;

private:
    void Hide();
};

}  // namespace zentorra
