#pragma once
// One card on the table: decodes a shoe code into its face and suit, fills the card's labels
// and suit pictures, and shows its front or its back.

#include <array>
#include <string>

#include "blackjack/rules/Cards.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

namespace zentorra::blackjack {

class PlayingCard : public engine::Cloneable<PlayingCard, engine::Behaviour> {
public:
    static constexpr int NUM_FACE_VALUES = 13;
    static constexpr int NUM_SUITS = 4;
    static constexpr std::array<const char*, NUM_FACE_VALUES> FACE_VALUE_LABELS = {
        "A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    static constexpr std::array<int, NUM_FACE_VALUES> BLACKJACK_SCORES = {1, 2, 3,  4,  5,  6, 7,
                                                                          8, 9, 10, 10, 10, 10};
    static constexpr std::array<const char*, NUM_SUITS> SUIT_SPRITES = {"diamond", "club", "heart",
                                                                        "spade"};
    static constexpr std::array<engine::ui::Color, NUM_SUITS> SUIT_COLORS = {
        engine::ui::Color{1, 0, 0, 1}, engine::ui::Color{0, 0, 0, 1}, engine::ui::Color{1, 0, 0, 1},
        engine::ui::Color{0, 0, 0, 1}};

    // The centre art: the picture cards' own, the plain suit for the others.
    static std::string CentreSpriteName(int faceValue, int suit);

    engine::Ref<engine::ui::UILabel> faceValueLabelTop;
    engine::Ref<engine::ui::UILabel> faceValueLabelBottom;
    engine::Ref<engine::ui::UISprite> suitSpriteTop;
    engine::Ref<engine::ui::UISprite> suitSpriteBottom;
    engine::Ref<engine::ui::UISprite> suitSpriteCenter;
    engine::Ref<engine::GameObject> cardBackSprite;
    engine::Ref<engine::GameObject> cardFrontprite;

    void card(CardCode code);
    int faceValue() const { return faceValue_; }
    int suit() const { return suit_; }
    int blackjackScore() const { return BLACKJACK_SCORES[static_cast<std::size_t>(faceValue_)]; }
    void showCardBack(bool show);
    void showCardFront(bool show);

private:
    int faceValue_ = 0;
    int suit_ = 0;
};

}  // namespace zentorra::blackjack
