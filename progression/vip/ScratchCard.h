#pragma once
// The scratch card window: the player rubs the coating off with a finger, or reveals it at once
// with a button, then collects the prize. It offers the drawn cards in turn, each paid once,
// until none is left; a card not collected before the game closes is offered again at the next
// start.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UITweens.h"
#include "progression/vip/ScratchCardHandler.h"
#include "progression/vip/ScratchLayer.h"

namespace zentorra {

class ScratchCard : public engine::Behaviour {
public:
    static constexpr int kPriority = 128;
    // Seconds between two scratch sounds at most.
    static constexpr double kSoundSpacing = 0.42;
    static constexpr int kPrizeDisplays = 5;

    engine::Ref<engine::GameObject> scratchButton;
    engine::Ref<engine::GameObject> newCardButton;
    engine::Ref<engine::GameObject> closeButton;
    engine::Ref<engine::ui::UILabel> closeButtonLabel;
    engine::Ref<engine::ui::TweenPosition> cardTweenPos;
    engine::Ref<engine::ui::ParticleSystem> scratchDust;
    engine::Ref<engine::ui::UITexture> uiTexture;
    std::array<engine::Ref<engine::GameObject>, kPrizeDisplays> prizeGroup;
    std::array<engine::Ref<engine::GameObject>, kPrizeDisplays> animationGroup;
    engine::Ref<engine::ui::UILabel> rewardLabel;
    engine::Ref<engine::ui::UILabel> amountLabel;
    engine::Ref<engine::ui::UILabel> costLabel;
    // Shown only while an upsell package is pending.
    engine::Ref<engine::GameObject> instantUpsellButton;
    engine::Ref<engine::GameObject> scratcherUpsellWindow;
    std::vector<engine::audio::AudioClip> scratchSounds{{"scratch_1"}, {"scratch_2"}};
    bool isDragging = false;
    bool isInitialized = false;
    engine::Decimal reward;
    double timeStartedScratch = -1;
    int animationIndex = 0;
    engine::ui::Vec3 startPosition{0, 991, 0};
    engine::ui::Vec3 endPosition{0, -1075, 0};
    ScratchCardType scratchCardType = ScratchCardType::NONE;
    bool prohibitScratching = false;

    // Whether a card has been prepared and not yet closed.
    static bool scratchCardSetup();
    // Prepares and shows the next card that waits; false when none does.
    static bool ShowNextPendingCard();
    // Prepares this window with the next card that waits, for its owner to show; false when none
    // waits or another window holds a prepared card (each card is offered by one window at a time).
    bool SetUpNextPendingCard();

    // Prepares the card for a drawn prize on a fresh coating of `layer`.
    void SetUpScratcher(const ScratchCardHandler::Card& card, const engine::Texture& layer);
    // Clears the brush around a point of the scratch area (0-1, y down) as a touch sample does.
    void ScratchAt(float u, float v);
    void OnTouchDown(bool isDown);
    // The scratch button: reveals at once.
    void OnClickScratchButton();
    // Collect: pays the prize once and closes.
    void RewardAnimateOut();
    void RewarAndNewScratchCard();
    // Closes without paying; the card stays offered.
    void NoRewardAnimateOut();
    void OnClickInstantUpsell();
    void CloseWindow();

    bool isRevealed() const { return revealed_; }
    const ScratchLayer* layer() const { return layer_.get(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ResetCard();
    void HandleReveal();
    void PlayCloseAnimation();
    void AfterScratch(int cleared);
    engine::Routine Drag();
    engine::Routine Reveal();

    std::unique_ptr<ScratchLayer> layer_;
    bool revealed_ = false;
    bool collected_ = false;
};

// Offers the waiting cards when a scene starts: a card drawn before a restart, or one the
// player left. A purchase's own card is shown by the store, after its receipts.
class ScratchCardOffer : public engine::Behaviour {
protected:
    void Start() override;
};

// Registers the window template under "ScratchCard".
void RegisterScratchCard();

}  // namespace zentorra
