/*
 * Builds the scratch card window and runs a card from preparation through scratching and reveal to
 * payment and closing. ShowNextPendingCard prepares the window through SetUpScratcher and then
 * enables it; touches go through Drag, ScratchAt and AfterScratch until enough coating is gone,
 * and HandleReveal starts the timed reveal. Each way out plays the closing tween, which ends in
 * CloseWindow, and that looks for the next waiting card. One shared flag marks a card as prepared:
 * SetUpScratcher sets it, OnEnable insists on it and CloseWindow clears it.
 */
#include "progression/vip/ScratchCard.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "app/App.h"
#include "app/core/NotificationCenter.h"
#include "app/player/Player.h"
#include "appui/screens/LocalizedText.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Find.h"
#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "engine/random/Random.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Transform.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIInput.h"
#include "progression/bonuses/BonusNotifications.h"
#include "ui/ConnectionlessPopupManager.h"
#include "ui/WindowBuilder.h"

namespace zentorra {
namespace {

using engine::GameObject;
using engine::ui::Color;
using engine::ui::Vec2;

// Kept in the engine's state and shared by all ScratchCard windows, so one prepared card blocks
// the preparation of another.
struct CardStatics {
    bool setup = false;
};

// Returns a reference because SetUpScratcher and CloseWindow assign through it.
bool& SetupFlag() {
    return engine::EngineState<CardStatics>().setup;
}

double Now() {
    const engine::Engine* engine = engine::Engine::Current();
    return engine != nullptr ? engine->Clock().time : 0;
}

// An unset reference is skipped, so a window built without some part still works with the rest.
void Show(const engine::Ref<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetText(const engine::Ref<engine::ui::UILabel>& label, const std::string& text) {
    if (label) label->SetText(text);
}

// The prize display of a type; nothing for a type without one.
std::optional<int> PrizeIndex(ScratchCardType type) {
    // The index picks the same slot in kPrizeNames, prizeGroup and animationGroup, so a new type
    // needs an entry in each and a larger kPrizeDisplays.
    switch (type) {
        case ScratchCardType::FREE_CREDITS_10:
            return 0;
        case ScratchCardType::FREE_CREDITS_25:
            return 1;
        case ScratchCardType::FREE_CREDITS_50:
            return 2;
        case ScratchCardType::JACKPOT:
            return 3;
        case ScratchCardType::INSTANT_BONUS_UPSELL:
            return 4;
        default:
            return std::nullopt;
    }
}

constexpr Vec2 kCardSize{980, 640};
constexpr Vec2 kScratchSize{760, 380};
// The coating has fewer pixels than the 760 by 380 area it covers. Touches are passed on as
// fractions, so the two sizes need not match; both are 2 to 1, which keeps scratches from being
// stretched.
constexpr int kLayerWidth = 512;
constexpr int kLayerHeight = 256;
constexpr Color kCardColour{0.55F, 0.12F, 0.2F, 1};
constexpr Color kPrizeColour{1, 0.95F, 0.75F, 1};
constexpr Color kPrizeTextColour{0.45F, 0.1F, 0.12F, 1};
constexpr Color kTitleColour{1, 0.85F, 0.35F, 1};
constexpr Color kDustColour{0.85F, 0.85F, 0.88F, 1};

// In the order of PrizeIndex.
const char* const kPrizeNames[ScratchCard::kPrizeDisplays] = {"10% EXTRA", "25% EXTRA", "50% EXTRA",
                                                              "JACKPOT!", "2 FOR 1"};

// Creates the window's objects and fills the card's references to them. Texts that depend on the
// drawn prize are left for SetUpScratcher.
void BuildScratchCard(GameObject& root) {
    windows::MakeWindowRoot(root);
    GameObject& body = windows::AddChild(root, "Card");
    windows::AddSprite(body, "CardBG", {}, kCardSize, kCardColour);
    auto& card = root.AddComponent<ScratchCard>();
    auto& title = windows::AddLabel(body, "Title", {0, kCardSize.y / 2 - 50, 0}, 44, 800);
    title.SetColor(kTitleColour);
    title.SetText(LocalizedText("scratch_and_win", "Scratch & Win"));
    auto& tween = body.AddComponent<engine::ui::TweenPosition>();
    tween.duration = 0.4F;
    // Off until PlayCloseAnimation starts it; otherwise the card could move as soon as it is
    // shown.
    tween.SetEnabled(false);
    card.cardTweenPos = tween;

    // Under the coating: the prize.
    windows::AddSprite(body, "PrizeBG", {0, -10, 0}, kScratchSize, kPrizeColour, 1);
    // All prize displays lie on the same spot. ResetCard hides them and SetUpScratcher shows the
    // one that fits the card.
    for (int i = 0; i < ScratchCard::kPrizeDisplays; ++i) {
        auto& name = windows::AddLabel(body, std::string("Prize") + std::to_string(i), {0, 60, 0},
                                       56, 700, 2);
        name.SetColor(kPrizeTextColour);
        name.SetText(kPrizeNames[i]);
        card.prizeGroup[static_cast<std::size_t>(i)] = name.gameObject();
        auto& shine = windows::AddSprite(body, std::string("Reveal") + std::to_string(i),
                                         {0, -150, 0}, {kScratchSize.x - 40, 10}, kTitleColour, 2);
        card.animationGroup[static_cast<std::size_t>(i)] = shine.gameObject();
    }
    card.rewardLabel = windows::AddLabel(body, "Reward", {0, -40, 0}, 64, 700, 2);
    card.rewardLabel->SetColor(kPrizeTextColour);
    card.amountLabel = windows::AddLabel(body, "Amount", {0, -100, 0}, 34, 700, 2);
    card.costLabel = windows::AddLabel(body, "Cost", {0, -140, 0}, 30, 700, 2);

    // The coating, drawn over the prize; presses on it scratch.
    GameObject& area = windows::AddChild(body, "ScratchArea", {0, -10, 0});
    auto& texture = area.AddComponent<engine::ui::UITexture>();
    texture.SetDimensions(kScratchSize.x, kScratchSize.y);
    // Above the prize parts, made with depths 1 and 2, and below the buttons, made with 4.
    texture.SetDepth(3);
    auto& collider = area.AddComponent<engine::ui::BoxCollider>();
    collider.SetSize({kScratchSize.x, kScratchSize.y, 0});
    // The callbacks hold this reference and test it on each call, so one that fires after the card
    // is gone does nothing.
    const engine::Ref<ScratchCard> self(card);
    area.AddComponent<engine::ui::UIEventListener>().onPress.Add([self](GameObject&, bool down) {
        if (self) self->OnTouchDown(down);
    });
    card.uiTexture = texture;
    GameObject& dust = windows::AddChild(body, "ScratchDust", {0, 0, 0});
    auto& dustSystem = dust.AddComponent<engine::ui::ParticleSystem>();
    dustSystem.startColor = kDustColour;
    dustSystem.startSize = 10;
    dustSystem.startLifetime = 0.5F;
    card.scratchDust = dustSystem;

    auto& scratch = windows::AddButton(
        body, "ScratchButton", {0, -kCardSize.y / 2 + 60, 0}, {360, 80},
        LocalizedText("scratch_all", "Reveal"),
        [self] {
            if (self) self->OnClickScratchButton();
        },
        4);
    // The parent is kept rather than the button's own object, since the caption also hangs below
    // it and must be shown and hidden along with the button.
    card.scratchButton = scratch.gameObject().Parent();
    auto& close = windows::AddButton(
        body, "CloseButton", {-200, -kCardSize.y / 2 + 60, 0}, {340, 80}, "",
        [self] {
            if (self) self->RewardAnimateOut();
        },
        4);
    card.closeButton = close.gameObject().Parent();
    // The close button is built without a text because it reads "Collect" or "Continue" depending
    // on the card. Without a caption object the label stays unset and SetText skips it.
    GameObject* caption = close.gameObject().Parent()->FindChild("Caption");
    card.closeButtonLabel =
        caption != nullptr ? caption->GetComponent<engine::ui::UILabel>() : nullptr;
    auto& again = windows::AddButton(
        body, "NewCardButton", {200, -kCardSize.y / 2 + 60, 0}, {340, 80},
        LocalizedText("new_card", "New Card"),
        [self] {
            if (self) self->RewarAndNewScratchCard();
        },
        4);
    card.newCardButton = again.gameObject().Parent();
    auto& upsell = windows::AddButton(
        body, "InstantUpsellButton", {0, -kCardSize.y / 2 + 150, 0}, {360, 70},
        LocalizedText("two_for_one", "2 for 1"),
        [self] {
            if (self) self->OnClickInstantUpsell();
        },
        4);
    card.instantUpsellButton = upsell.gameObject().Parent();
}

}  // namespace

bool ScratchCard::scratchCardSetup() {
    return SetupFlag();
}

bool ScratchCard::ShowNextPendingCard() {
    // A card already prepared counts as success, and nothing is shown anew.
    if (SetupFlag()) return true;
    if (!ScratchCardHandler::Instance().NextPendingCard()) return false;
    ScratchCard* window = ConnectionlessPopupManager::GetWindow<ScratchCard>();
    if (window == nullptr || !window->SetUpNextPendingCard()) return false;
    // Must follow the preparation: OnEnable switches off a window that is enabled while the flag
    // is clear.
    ConnectionlessPopupManager::EnableWindow<ScratchCard>(kPriority, true);
    return true;
}

bool ScratchCard::SetUpNextPendingCard() {
    if (SetupFlag()) return false;
    const auto card = ScratchCardHandler::Instance().NextPendingCard();
    if (!card) return false;
    SetUpScratcher(*card, MakeSilverLayer(kLayerWidth, kLayerHeight));
    return true;
}

void ScratchCard::Awake() {
    // Gives the method the name by which PlayCloseAnimation schedules it; the two strings must
    // match.
    Answers("CloseWindow", &ScratchCard::CloseWindow);
}

void ScratchCard::OnEnable() {
    if (!SetupFlag()) {
        engine::log::Error(
            "ScratchCard attempting to show when not prepared to show! Disabling ScratchCard "
            "window! "
            "(Double-purchase, Avoiding soft crash on ScratchCard)");
        gameObject().SetActive(false);
    }
}

// Ends a running Drag or Reveal. The prepared flag stays set, as only CloseWindow clears it.
void ScratchCard::OnDisable() {
    isDragging = false;
    StopAllCoroutines();
}

void ScratchCard::SetUpScratcher(const ScratchCardHandler::Card& card,
                                 const engine::Texture& layer) {
    // The layer must exist before ResetCard, which resets it, and the widget is pointed at the new
    // layer's texture right away because the old layer is destroyed here.
    layer_ = std::make_unique<ScratchLayer>(layer);
    if (uiTexture) uiTexture->SetMainTexture(layer_->texture());
    isInitialized = true;
    ResetCard();
    SetText(closeButtonLabel, LocalizedText("collect", "Collect"));
    reward = card.amount;
    scratchCardType = card.type;
    // Lets RewardAnimateOut pay again, now for this card.
    collected_ = false;
    if (const auto index = PrizeIndex(card.type)) {
        Show(prizeGroup[static_cast<std::size_t>(*index)], true);
        animationIndex = *index;
        if (card.type == ScratchCardType::INSTANT_BONUS_UPSELL) {
            SetText(rewardLabel, LocalizedText("two_for_one", "2 for 1"));
            // Only the shown amount is doubled: a reward of 5000 reads 10,000, while `reward`
            // stays 5000 and is what OnClickInstantUpsell passes on.
            SetText(amountLabel, (reward * engine::Decimal(2)).Format("#,##0"));
            SetText(costLabel, fmt::format("{} ${}", LocalizedText("for_lower", "for"),
                                           engine::Decimal::FromDouble(card.salePrice)
                                               .value_or(engine::Decimal())
                                               .ToString()));
            SetText(closeButtonLabel, LocalizedText("continue", "Continue"));
        } else {
            SetText(rewardLabel, fmt::format("+{}", reward.Format("#,##0")));
            SetText(amountLabel, "");
            SetText(costLabel, "");
        }
    } else {
        // A type without a display gets a zero reward, so collecting it adds no credits.
        reward = engine::Decimal();
        engine::log::Error("ScratchCard: a card without a prize to show");
    }
    Show(instantUpsellButton, !ScratchCardHandler::Instance().currentUpsellId.empty());
    // Set last, once the window is ready to be shown.
    SetupFlag() = true;
}

void ScratchCard::ResetCard() {
    // HandleReveal switched the coating's object off, so a reused window needs it back on.
    if (uiTexture) uiTexture->gameObject().SetActive(true);
    Show(newCardButton, false);
    Show(closeButton, false);
    revealed_ = false;
    for (const auto& group : prizeGroup) Show(group, false);
    for (const auto& group : animationGroup) Show(group, false);
    if (layer_ && !prohibitScratching) layer_->Reset();
    Show(scratchButton, true);
}

// Release only clears isDragging; the Drag routine started by the press sees that on its next pass
// and ends.
void ScratchCard::OnTouchDown(bool isDown) {
    isDragging = isDown;
    if (isDown && !prohibitScratching) StartCoroutine(Drag());
}

// Samples the pointer once per frame while the press lasts. A reveal ends the loop too, even with
// the finger still down.
engine::Routine ScratchCard::Drag() {
    while (isDragging && !revealed_) {
        // The camera that draws the card: the store's or the window system's, not the scene's.
        const engine::ui::UICamera* camera =
            uiTexture ? engine::ui::UICamera::ForObject(uiTexture->gameObject()) : nullptr;
        if (camera != nullptr && uiTexture) {
            const Vec2 world = camera->WindowToWorld(engine::ui::UIInput::lastPointerPosition());
            const auto local = engine::ui::Transform::Of(uiTexture->gameObject())
                                   .InverseTransformPoint({world.x, world.y, 0});
            // The point in the texture's own plane, where its rectangle is before its size (its
            // scale) applies: dividing by the size again would put every touch at the centre.
            const engine::ui::Rect rect = uiTexture->LocalRect();
            // An area without size would make the division below fail.
            if (rect.width > 0 && rect.height > 0) {
                // Turns the local point into fractions and flips y, which grows upward here but
                // downward in the layer. With a rectangle from -380 to 380 by -190 to 190, the
                // point (190, 95) gives u 0.75 and v 0.25.
                ScratchAt((local.x - rect.x) / rect.width, 1.0F - (local.y - rect.y) / rect.height);
            }
        }
        co_await engine::WaitForFrames{1};
    }
}

void ScratchCard::ScratchAt(float u, float v) {
    if (!layer_ || prohibitScratching || revealed_) return;
    // Fractions become layer pixels, rounded toward zero: 0.75 of a width of 512 is column 384.
    const int x = static_cast<int>(u * static_cast<float>(layer_->scratchWidth()));
    const int y = static_cast<int>(v * static_cast<float>(layer_->scratchHeight()));
    AfterScratch(layer_->ScratchPoint(x, y));
}

void ScratchCard::AfterScratch(int cleared) {
    // Rubbing a spot that is already bare clears nothing and so gives no dust, no sound and no
    // threshold check.
    if (cleared <= 0) return;
    if (scratchDust) scratchDust->Play(false);
    const double now = Now();
    // A negative time means no sound has played yet. After one at 10.0 seconds, strokes stay
    // silent until 10.42 has passed.
    if (!scratchSounds.empty() &&
        (timeStartedScratch < 0 || now - timeStartedScratch > kSoundSpacing)) {
        // Picks among the first two sounds at most; with a single sound the pick is 0.
        const auto pick = static_cast<std::size_t>(engine::Random::Range(
            0, static_cast<int>(std::min<std::size_t>(2, scratchSounds.size()))));
        engine::audio::SoundManager::Instance().PlayCapped(scratchSounds[pick], "scratch");
        timeStartedScratch = now;
    }
    if (!revealed_ && layer_->ReachedThreshold()) HandleReveal();
}

void ScratchCard::OnClickScratchButton() {
    // Keeps a second press from starting Reveal again.
    if (!revealed_) HandleReveal();
}

void ScratchCard::HandleReveal() {
    engine::log::Warning("SCRATCH COMPLETE");
    // Set first, as it stops Drag and makes ScratchAt ignore further touches.
    revealed_ = true;
    isDragging = false;
    Show(scratchButton, false);
    // The coating's object also receives the presses, so its release may no longer arrive;
    // isDragging is therefore cleared above.
    if (uiTexture) uiTexture->gameObject().SetActive(false);
    StartCoroutine(Reveal());
}

engine::Routine ScratchCard::Reveal() {
    co_await engine::WaitForEndOfFrame{};
    engine::log::Warning("REVEAL REWARD GROUP");
    Show(animationGroup[static_cast<std::size_t>(animationIndex)], true);
    // The prize stands alone for three seconds before the player can close the window. If the
    // window is disabled meanwhile, OnDisable stops the routine and the buttons stay hidden.
    co_await engine::WaitForSeconds{3};
    Show(closeButton, true);
    Show(newCardButton, true);
}

void ScratchCard::PlayCloseAnimation() {
    // Hidden at once so that neither can be pressed while the card slides out.
    Show(closeButton, false);
    Show(newCardButton, false);
    Show(animationGroup[static_cast<std::size_t>(animationIndex)], false);
    // Drops a close that is already scheduled, so that a repeated call leaves one pending.
    CancelInvoke();
    double wait = 0.1;
    if (engine::ui::TweenPosition* tween = cardTweenPos.Get()) {
        tween->from = {0, 0, 0};
        tween->to = endPosition;
        tween->Reset();
        tween->PlayForward();
        // CloseWindow has to wait for the tween: a duration of 0.4 with no delay gives 0.5 seconds
        // in all. Without a tween it comes after 0.1.
        wait += static_cast<double>(tween->duration) + static_cast<double>(tween->delay);
    }
    Invoke("CloseWindow", wait);
}

void ScratchCard::CloseWindow() {
    // Puts the card back at its resting place, because the same window is used for the next card
    // and would otherwise appear off screen.
    if (engine::ui::TweenPosition* tween = cardTweenPos.Get()) {
        tween->from = startPosition;
        tween->to = {0, 0, 0};
        tween->Reset();
        tween->SetEnabled(false);
        tween->SetValue({0, 0, 0});
    }
    // The flag must be cleared and the window switched off before the next card is sought. With
    // the flag still set ShowNextPendingCard would return at once, and switching off afterwards
    // would hide the card just shown.
    SetupFlag() = false;
    gameObject().SetActive(false);
    // The cards of several purchases in turn.
    ShowNextPendingCard();
}

void ScratchCard::RewardAnimateOut() {
    engine::log::Warning("REWARD AND CLEAR");
    PlayCloseAnimation();
    // Payment runs once per card. A second call still plays the animation and clears the handler.
    if (!collected_) {
        collected_ = true;
        ScratchCardHandler& handler = ScratchCardHandler::Instance();
        handler.CardCollected();
        Player* player = App::Player();
        // The upsell card's amount belongs to a purchase, so no credits are added for it here.
        if (scratchCardType != ScratchCardType::INSTANT_BONUS_UPSELL && player != nullptr) {
            player->AddCredits(reward, "");
        }
        // The payment and the card's leaving the list in one save.
        if (player != nullptr) player->SaveState();
        // Posted after the credits are added, so that listeners find the new balance.
        PostBonusNotification(notification::UpdatePlayerStats);
    }
    ScratchCardHandler::Instance().Clear();
}

void ScratchCard::RewarAndNewScratchCard() {
    engine::log::Warning("ADD NEW SCRATCH CARD");
    RewardAnimateOut();
    // The current card is collected first. If no upsell window has been set, this does nothing
    // more.
    Show(scratcherUpsellWindow, true);
}

// CardCollected is not called here, unlike in RewardAnimateOut, so the card is not marked as
// collected.
void ScratchCard::NoRewardAnimateOut() {
    PlayCloseAnimation();
    ScratchCardHandler::Instance().Clear();
}

// Starts closing, then hands the purchase to the handler with the undoubled reward. Nothing is
// paid here and the card is not marked as collected.
void ScratchCard::OnClickInstantUpsell() {
    PlayCloseAnimation();
    ScratchCardHandler::Instance().PurchaseCurrentUpsell(reward);
}

void ScratchCardOffer::Start() {
    // The result is ignored: with no card waiting, the scene simply starts without the window.
    ScratchCard::ShowNextPendingCard();
}

void RegisterScratchCard() {
    // Ties the class to the builder that fills the references its methods use.
    RegisterWindowClass<ScratchCard>(BuildScratchCard);
}

}  // namespace zentorra
