/*
 * Turns a card code into the card's pictures: card() stores a zero-based face and suit, then fills
 * the corner labels and suit sprites that are wired, while the two show methods switch the front
 * and back independently of each other. Callers therefore set both sides to turn a card.
 */
#include "blackjack/view/PlayingCard.h"

namespace zentorra::blackjack {

// Faces count from 0 for the ace, so 10 is the jack: face 10 with suit 3 gives "jack_spade", while
// face 9, the ten, gives "spade".
std::string PlayingCard::CentreSpriteName(int faceValue, int suit) {
    std::string suitName = SUIT_SPRITES[static_cast<std::size_t>(suit)];
    switch (faceValue) {
        case 10:
            return "jack_" + suitName;
        case 11:
            return "queen_" + suitName;
        case 12:
            return "king_" + suitName;
        default:
            return suitName;
    }
}

void PlayingCard::card(CardCode code) {
    faceValue_ = CardFace(code);
    suit_ = CardSuit(code);
    const auto suitIndex = static_cast<std::size_t>(suit_);
    for (const auto& label : {faceValueLabelTop, faceValueLabelBottom}) {
        if (!label) continue;
        label->SetText(FACE_VALUE_LABELS[static_cast<std::size_t>(faceValue_)]);
        label->SetColor(SUIT_COLORS[suitIndex]);
    }
    for (const auto& sprite : {suitSpriteTop, suitSpriteBottom}) {
        if (sprite) sprite->SetSpriteName(SUIT_SPRITES[suitIndex]);
    }
    if (suitSpriteCenter) suitSpriteCenter->SetSpriteName(CentreSpriteName(faceValue_, suit_));
}

void PlayingCard::showCardBack(bool show) {
    if (cardBackSprite) cardBackSprite->SetActive(show);
}

void PlayingCard::showCardFront(bool show) {
    if (cardFrontprite) cardFrontprite->SetActive(show);
}

}  // namespace zentorra::blackjack
