/*
 * Draws pictures for table sprites from their names alone. DrawCardPicture() tests the name
 * against one pattern after another, and the first that fits chooses the drawing helper; a name
 * that fits none gets no picture. The helpers paint in layers, with later shapes covering earlier
 * ones, and return the finished texture through Take(). The suit table supplies the glyph and ink
 * that the card helpers share.
 */
#include "ui/CardPictures.h"

#include <array>
#include <cctype>
#include <cmath>
#include <string>
#include <utility>

#include "engine/render/PictureCanvas.h"

namespace zentorra {
namespace {

using engine::render::PictureCanvas;
using engine::render::Rgba;

struct Suit {
    const char* name;
    const char* glyph;
    bool red;
};

// The suits by the names both tables give their sprites: "spade" for the table's own, "Spade"
// inside double-up's names.
constexpr std::array<Suit, 4> kSuits{{{"spade", "\u2660", false},
                                      {"heart", "\u2665", true},
                                      {"club", "\u2663", false},
                                      {"diamond", "\u2666", true}}};

constexpr Rgba kRed{0.8F, 0.08F, 0.1F, 1};
constexpr Rgba kBlack{0.08F, 0.08F, 0.1F, 1};
constexpr Rgba kPaper{0.98F, 0.97F, 0.93F, 1};
constexpr Rgba kGold{0.93F, 0.73F, 0.2F, 1};

// Only the first letter is lowered: "Spade" and "spade" both match, while "SPADE" becomes "sPADE"
// and gives null, as does an empty name.
const Suit* FindSuit(std::string_view name) {
    std::string lower(name);
    if (!lower.empty()) lower[0] = static_cast<char>(std::tolower(lower[0]));
    for (const Suit& suit : kSuits) {
        if (lower == suit.name) return &suit;
    }
    return nullptr;
}

Rgba Ink(const Suit& suit) {
    return suit.red ? kRed : kBlack;
}

engine::Texture SuitGlyph(const Suit& suit) {
    PictureCanvas canvas(96, 96);
    canvas.Text(suit.glyph, 48, 48, 104, 96, Ink(suit));
    return canvas.Take();
}

// A face card's centre: the letter over its suit in a gold frame.
engine::Texture FaceCentre(char letter, const Suit& suit) {
    PictureCanvas canvas(96, 112);
    // The frame is what the paper box leaves uncovered: 92 by 108 under 84 by 100, inset by 4 on
    // each side.
    canvas.RoundedBox(2, 2, 92, 108, 8, kGold);
    canvas.RoundedBox(6, 6, 84, 100, 6, kPaper);
    canvas.Text(std::string(1, letter), 48, 38, 52, 80, Ink(suit));
    canvas.Text(suit.glyph, 48, 80, 46, 80, Ink(suit));
    return canvas.Take();
}

// A whole card seen from the front: its suit in the corners and large in the centre.
engine::Texture CardFace(const Suit& suit) {
    PictureCanvas canvas(100, 140);
    // This grey box shows only as an edge 2 wide around the paper drawn over it.
    canvas.RoundedBox(0, 0, 100, 140, 10, Rgba{0.55F, 0.55F, 0.5F, 1});
    canvas.RoundedBox(2, 2, 96, 136, 9, kPaper);
    canvas.Text(suit.glyph, 20, 22, 30, 30, Ink(suit));
    canvas.Text(suit.glyph, 80, 118, 30, 30, Ink(suit));
    canvas.Text(suit.glyph, 50, 70, 80, 80, Ink(suit));
    return canvas.Take();
}

// Light greys, which the chip's own tint colours: rim spots lighter than the face.
engine::Texture Chip() {
    PictureCanvas canvas(96, 96);
    canvas.Disc(48, 48, 47, Rgba{0.55F, 0.55F, 0.55F, 1});
    canvas.Disc(48, 48, 44, Rgba{0.9F, 0.9F, 0.9F, 1});
    for (int spot = 0; spot < 8; ++spot) {
        // Eight spots stand 45 degrees apart. Spot 2 is at a quarter turn, so its centre is about
        // (48, 85). Reaching 37 + 6 = 43 from the middle, the spots stay inside the face's radius
        // of 44.
        const float angle = static_cast<float>(spot) * 3.14159265F / 4;
        canvas.Disc(48 + 37 * std::cos(angle), 48 + 37 * std::sin(angle), 6, Rgba{1, 1, 1, 1});
    }
    canvas.Ring(48, 48, 28, 3, Rgba{1, 1, 1, 1});
    canvas.Disc(48, 48, 24, Rgba{0.8F, 0.8F, 0.8F, 1});
    return canvas.Take();
}

Rgba CoinColour(std::string_view sprite) {
    // The colour comes from the end of the name; a name with none of these endings gets gold.
    if (sprite.ends_with("_red")) return Rgba{0.85F, 0.2F, 0.2F, 1};
    if (sprite.ends_with("_blue")) return Rgba{0.25F, 0.4F, 0.9F, 1};
    if (sprite.ends_with("_purple")) return Rgba{0.6F, 0.25F, 0.8F, 1};
    if (sprite.ends_with("_black")) return Rgba{0.2F, 0.2F, 0.22F, 1};
    return kGold;
}

engine::Texture Coin(const Rgba& colour) {
    PictureCanvas canvas(64, 64);
    // The rim is the face colour at 70 percent, so a red part of 0.9 becomes 0.63.
    const Rgba rim{colour.r * 0.7F, colour.g * 0.7F, colour.b * 0.7F, 1};
    canvas.Disc(32, 32, 31, rim);
    canvas.Disc(32, 32, 27, colour);
    canvas.Ring(32, 32, 21, 2, rim);
    canvas.Text("$", 32, 32, 30, 30, rim);
    return canvas.Take();
}

}  // namespace

std::optional<engine::Texture> DrawCardPicture(std::string_view sprite) {
    if (const Suit* suit = FindSuit(sprite)) return SuitGlyph(*suit);
    // The rest of the name after the prefix must be a suit: "queen_heart" leaves "heart" and draws
    // a Q over a red heart. With an unknown suit the name falls through to the later tests.
    for (const auto& [prefix, letter] :
         {std::pair{"jack_", 'J'}, std::pair{"queen_", 'Q'}, std::pair{"king_", 'K'}}) {
        if (sprite.starts_with(prefix)) {
            if (const Suit* suit = FindSuit(sprite.substr(std::string_view(prefix).size()))) {
                return FaceCentre(letter, *suit);
            }
        }
    }
    if (constexpr std::string_view prefix = "doubleUp_card_"; sprite.starts_with(prefix)) {
        if (const Suit* suit = FindSuit(sprite.substr(prefix.size()))) return SuitGlyph(*suit);
    }
    if (sprite.starts_with("card") && sprite.ends_with("_persp")) {
        // Cuts the 4 characters of "card" and the 6 of "_persp": "cardSpade_persp" has 15, so 5
        // remain, "Spade". The two parts cannot overlap, so a name that passed the test has at
        // least 10 characters and the length never goes below 0.
        if (const Suit* suit = FindSuit(sprite.substr(4, sprite.size() - 4 - 6))) {
            return CardFace(*suit);
        }
    }
    // The capital after "chip" is required: "chipRed" gets a picture, "chips" does not. The size
    // test must come first, since it guards the read of index 4.
    if (sprite.starts_with("chip") && sprite.size() > 4 &&
        std::isupper(static_cast<unsigned char>(sprite[4]))) {
        return Chip();
    }
    if (sprite.starts_with("Sprite_CoinLayingFlat")) return Coin(CoinColour(sprite));
    return std::nullopt;
}

}  // namespace zentorra
