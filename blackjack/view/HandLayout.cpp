/*
 * Lays out one hand of cards and shows its score, blackjack icon and result banner. AddToHand
 * records a card, places it beside the previous one and raises its drawing depth. For a split,
 * TransferToOtherHand moves a card to the linked hand, which then places it by the same steps.
 * ToggleMoveHand and ShowHighlight shift the whole hand between two saved positions, and ClearHand
 * destroys the cards and resets the state for the next round.
 */
#include "blackjack/view/HandLayout.h"

#include <string>

#include "engine/core/Lifetime.h"
#include "engine/log/Log.h"
#include "engine/ui/Transform.h"
#include "engine/ui/UIWidget.h"

namespace zentorra::blackjack {

namespace {

using engine::ui::Transform;

std::vector<engine::ui::UIWidget*> Widgets(const engine::GameObject& card) {
    return card.GetComponentsInChildren<engine::ui::UIWidget>(true);
}

// Each widget of `upper` is drawn `step` levels above its partner of `lower`.
void DepthAbove(const engine::GameObject& lower, const engine::GameObject& upper, int step) {
    const auto below = Widgets(lower);
    const auto above = Widgets(upper);
    for (std::size_t i = 0; i < below.size() && i < above.size(); ++i) {
        above[i]->SetDepth(below[i]->depth() + step);
    }
}

}  // namespace

void HandLayout::Start() {
    ShowSayBox(false);
    ToggleMoveHand(false);
}

void HandLayout::AddToHand(engine::GameObject& card) {
    // The order matters: PlaceCard measures from previousCard, and LayerCard expects the new card
    // to be in handCards already.
    previousCard = currentCard;
    currentCard = &card;
    handCards.emplace_back(&card);
    PlaceCard(card);
    LayerCard(card);
}

void HandLayout::PlaceCard(engine::GameObject& card) {
    Transform& transform = Transform::Of(card);
    if (spawnLocation) transform.SetPosition(Transform::PositionOf(*spawnLocation));
    if (!card.ActiveSelf()) card.SetActive(true);
    const Vec3 own = Transform::PositionOf(gameObject());
    // The first card sits on the hand itself; later ones are spaced from their predecessor. With
    // xDistance 30, a card that follows one at x 60 lands at x 90.
    if (!previousCard) {
        transform.SetPosition(own);
        return;
    }
    const Vec3 previous = Transform::Of(*previousCard).localPosition();
    transform.SetLocalPosition({previous.x + xDistance, own.y, previous.z + zDistance});
    transform.SetLocalEulerAngles({});
}

void HandLayout::LayerCard(engine::GameObject& card) {
    // One more than the limit, so a card whose own depths span at most maxDepthLimit is cleared
    // entirely: with a limit of 4, depths 10 to 14 become 15 to 19.
    const int step = maxDepthLimit + 1;
    if (handCards.size() >= 2 && previousCard) DepthAbove(*previousCard, card, step);
    // The first card of the other hand is raised above each card added here, provided that hand is
    // linked and holds one.
    if (otherHand && otherHandCardGrp && !otherHand->handCards.empty() &&
        otherHand->handCards.front()) {
        DepthAbove(card, *otherHand->handCards.front(), step);
    }
}

void HandLayout::RemoveCard(const engine::GameObject& card) {
    std::erase_if(handCards, [&card](const auto& held) { return held.Get() == &card; });
}

void HandLayout::TransferToOtherHand(engine::GameObject& card) {
    if (!otherHand) {
        engine::log::Warning("HandLayout::OtherHand list is null");
        return;
    }
    // Moves this hand aside before the card's world position is read. That position is set again
    // after the change of parent, so the new parent doesn't shift the card before AddToHand places
    // it.
    ToggleMoveHand(true);
    const Vec3 world = Transform::PositionOf(card);
    card.SetParent(&otherHand->gameObject());
    Transform::Of(card).SetPosition(world);
    // Taken out before it is added to the other hand, so the card is never listed in both and
    // ClearHand destroys it once.
    RemoveCard(card);
    otherHand->AddToHand(card);
}

void HandLayout::ClearHand() {
    if (!handCards.empty()) {
        for (const auto& card : handCards) {
            if (card) engine::Destroy(*card);
        }
        // With no previous card left, the next one dealt is placed as a first card.
        previousCard.Reset();
        currentCard.Reset();
        handCards.clear();
        ShowSayBox(false);
        ToggleMoveHand(false);
    }
    // Outside the block, so the split state is reset even when the hand is already empty.
    isSplit = false;
}

void HandLayout::MoveTo(Vec3 hand, Vec3 button, Vec3 buttonScale) {
    Transform::Of(gameObject()).SetLocalPosition(hand);
    if (!doubleDownButton) return;
    Transform& transform = Transform::Of(*doubleDownButton);
    transform.SetLocalPosition(button);
    transform.SetLocalScale(buttonScale);
}

// Picks the first position when moved and the second otherwise, from the set for the current
// layout. Hands that aren't moveable ignore the call. Only a move in landscape sets isSplit, which
// ShowHighlight later reads.
void HandLayout::ToggleMoveHand(bool moved) {
    if (!isMoveableHand) return;
    const UISavedLayoutType layout = CurrentLayoutType();
    engine::log::Info(moved ? "True" : "False");
    engine::log::Info("SAVE LAYOUT = " + std::string(layout == UISavedLayoutType::Landscape
                                                         ? "Landscape"
                                                         : "Portrait"));
    if (layout == UISavedLayoutType::Portrait) {
        engine::log::Info(gameObject().Name() +
                          (moved ? "========================> HANDPOSITION 1 PORTRAIT"
                                 : "========================> HANDPOSITION 2 PORTRAIT"));
        if (moved) {
            MoveTo(HandPosition1Portrait, doubleDownPosition1Portrait, doubleDownScalePortrait);
        } else {
            MoveTo(HandPosition2Portrait, doubleDownPosition2Portrait, doubleDownScalePortrait);
        }
    } else if (moved) {
        MoveTo(HandPosition1Landscape, doubleDownPosition1Landscape, doubleDownScaleLandscape);
        isSplit = true;
    } else {
        MoveTo(HandPosition2Landscape, doubleDownPosition2Landscape, doubleDownScaleLandscape);
    }
    cardPos = moved;
}

void HandLayout::ShowHighlight(bool on) {
    if (!cardGrpTS) return;
    cardGrpTS->SetEnabled(true);
    cardGrpTS->Play(on);
    // In portrait only the highlight plays; the hand stays where it is.
    if (CurrentLayoutType() == UISavedLayoutType::Portrait) return;
    // A hand that has a partner but isn't split doesn't move either, so just split hands and hands
    // without a partner go on.
    if (!isSplit && otherHand) return;
    // A split hand moves aside while played; a lone hand takes the first place while played.
    const bool first = isSplit ? !on : on;
    if (first) {
        MoveTo(HandPosition1Landscape, doubleDownPosition1Landscape, doubleDownScaleLandscape);
    } else {
        MoveTo(HandPosition2Landscape, doubleDownPosition2Landscape, doubleDownScaleLandscape);
    }
}

// The text is updated even during a blackjack, when the label is hidden, so ShowBlackJack(false)
// brings back the current score.
void HandLayout::SetHandScore(int score) {
    if (!handScore) return;
    handScore->SetText(std::to_string(score));
    handScore->gameObject().SetActive(!isBlackJack);
}

void HandLayout::ShowBlackJack(bool on) {
    if (blackjackIcon) blackjackIcon->SetActive(on);
    isBlackJack = on;
    if (handScore) handScore->gameObject().SetActive(!on);
}

void HandLayout::ShowSayBox(bool on) {
    if (sayBox) sayBox->SetActive(on);
}

void HandLayout::ShowBanner(const char* key, const char* frame,
                            const engine::Ref<engine::GameObject>& bg, bool play) {
    // An empty key clears the text without a lookup in the table texts.
    if (winLose) winLose->SetText(key[0] == '\0' ? std::string() : TableText(key));
    for (const auto& each : {greenBG, redBG, blueBG, yellowBG}) {
        // Turns on the chosen background and turns off the others; a bg that isn't set leaves them
        // all off.
        if (each) each->SetActive(each == bg);
    }
    if (winLoseAnimation) {
        if (winLostRect) winLostRect->SetSpriteName(frame);
        if (play) {
            winLoseAnimation->SetEnabled(true);
            winLoseAnimation->PlayForward();
        } else {
            // Without play, the animation is stopped and sampled at its start, so the banner
            // doesn't keep a pose from an earlier result.
            winLoseAnimation->SetEnabled(false);
            winLoseAnimation->SetTweenFactor(0);
            winLoseAnimation->Sample(0, false);
        }
    }
    ShowSayBox(true);
}

void HandLayout::ShowNeutral() {
    ShowBlackJack(false);
    ShowBanner("", "bluerect", blueBG, false);
}

// Leaves the blackjack state alone, as ShowLose and ShowPush do, so the icon can stay up beside
// the banner; ShowNeutral and ShowBust clear it.
void HandLayout::ShowWin() {
    ShowBanner("WIN", "greenrect", greenBG, true);
}

void HandLayout::ShowLose() {
    ShowBanner("LOSE", "redrect", redBG, true);
}

void HandLayout::ShowBust() {
    ShowBlackJack(false);
    ShowBanner("BUST", "redrect", redBG, true);
}

void HandLayout::ShowPush() {
    ShowBanner("PUSH", "yellowrect", yellowBG, true);
}

}  // namespace zentorra::blackjack
