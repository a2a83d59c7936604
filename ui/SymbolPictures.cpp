/*
 * Turns a sprite name into a painted texture by looking up its symbol code in JSON mappings and
 * drawing the glyph or word on a canvas. Draw uses the current level's mapping, held in one static
 * state until the level name differs or MachineChanged clears it. DrawMachine reads the named
 * machine's mapping afresh on each call and shares only the specials with that state.
 */
#include "ui/SymbolPictures.h"

#include <fmt/format.h>

#include <cctype>
#include <map>
#include <string>
#include <utility>

#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/render/PictureCanvas.h"
#include "engine/render/SpriteArt.h"
#include "engine/storage/Resources.h"
#include "ui/CurrentLevel.h"

namespace zentorra {
namespace {

using engine::render::PictureCanvas;
using engine::render::Rgba;

constexpr std::string_view kBlurSuffix = " BLUR";
constexpr int kSize = 128;

struct Look {
    std::string glyph;  // drawn large
    std::string text;   // or a word, for the special symbols
    Rgba colour;        // of the glyph or word
    Rgba background{0.97F, 0.96F, 0.92F, 1};
};

using Looks = std::map<std::string, Look, std::less<>>;

struct Mapping {
    Looks looks;
    std::string top;  // the code of the machine's best symbol, its picture on the lobby's tile
};

// Takes exactly "#" and six hex digits, in either case. "#FF8000" builds 0xFF8000, which splits
// into red 255, green 128 and blue 0, so the result is about 1, 0.5, 0 with alpha 1. Anything
// else, a missing value included, gives nothing.
std::optional<Rgba> ReadColour(const engine::Json* value) {
    const auto text = value != nullptr ? value->AsString() : std::nullopt;
    if (!text || text->size() != 7 || (*text)[0] != '#') return std::nullopt;
    unsigned rgb = 0;
    for (char c : text->substr(1)) {
        // The cast matters because isdigit is undefined for a negative char.
        const int digit = std::isdigit(static_cast<unsigned char>(c)) ? c - '0'
                          : (c >= 'a' && c <= 'f')                    ? c - 'a' + 10
                          : (c >= 'A' && c <= 'F')                    ? c - 'A' + 10
                                                                      : -1;
        if (digit < 0) return std::nullopt;
        rgb = rgb * 16 + static_cast<unsigned>(digit);
    }
    return Rgba{static_cast<float>((rgb >> 16) & 0xFF) / 255.0F,
                static_cast<float>((rgb >> 8) & 0xFF) / 255.0F,
                static_cast<float>(rgb & 0xFF) / 255.0F, 1};
}

// A file that is missing maps nothing; one that is damaged is an error line and maps what of
// it reads.
Mapping ReadMapping(const std::string& resource) {
    Mapping mapping;
    Looks& looks = mapping.looks;
    const std::optional<std::string> text = engine::Resources::LoadText(resource);
    if (!text) return mapping;
    const std::optional<engine::Json> document = engine::Json::Parse(*text);
    const engine::JsonObject* symbols =
        document && document->Find("symbols") ? document->Find("symbols")->AsObject() : nullptr;
    // Text that does not parse also ends here, with the same error line as a document lacking the
    // object.
    if (symbols == nullptr) {
        engine::log::Error("The symbol pictures " + resource + " have no \"symbols\" object");
        return mapping;
    }
    // A missing "top" is no error; the code just stays empty.
    if (const engine::Json* top = document->Find("top"); top && top->AsString()) {
        mapping.top = std::string(*top->AsString());
    }
    for (const auto& [code, entry] : *symbols) {
        Look look;
        const engine::Json* glyph = entry.Find("glyph");
        const engine::Json* word = entry.Find("text");
        look.glyph = glyph && glyph->AsString() ? std::string(*glyph->AsString()) : "";
        look.text = word && word->AsString() ? std::string(*word->AsString()) : "";
        const std::optional<Rgba> colour = ReadColour(entry.Find("colour"));
        // One bad entry is logged and skipped while the others still load. The colour is required
        // since it paints both the sign and the frame; a missing or unreadable background falls
        // back to the default in Look.
        if ((look.glyph.empty() && look.text.empty()) || !colour) {
            engine::log::Error(fmt::format(
                "The symbol pictures {} give {} no glyph or text and colour", resource, code));
            continue;
        }
        look.colour = *colour;
        if (const auto background = ReadColour(entry.Find("background"))) {
            look.background = *background;
        }
        looks.emplace(code, std::move(look));
    }
    return mapping;
}

const Look* Lookup(const Mapping& machine, const Mapping& specials, std::string_view code) {
    // The machine is searched first, so its own entry wins over a special symbol with the same
    // code. The result points into the mapping and is valid only as long as that mapping is.
    for (const Mapping* mapping : {&machine, &specials}) {
        if (const auto found = mapping->looks.find(code); found != mapping->looks.end()) {
            return &found->second;
        }
    }
    return nullptr;
}

// The mapping of the machine on show and the special symbols', each read when first asked for.
struct Loaded {
    // Tells a state that has read nothing yet from one read for a level with an empty name.
    bool read = false;
    std::string level;
    Mapping machine;
    // Stays when Find moves to another level, but goes with the rest when MachineChanged resets
    // the state.
    std::optional<Mapping> specials;
};

Loaded& State() {
    static Loaded loaded;
    return loaded;
}

const Mapping& Specials() {
    std::optional<Mapping>& specials = State().specials;
    if (!specials) specials = ReadMapping("art/symbols/specials");
    return *specials;
}

const Look* Find(std::string_view code) {
    const CurrentLevelInfo* level = CurrentLevel();
    if (level == nullptr) return nullptr;
    Loaded& loaded = State();
    // A missing file counts as read too, so it is not looked for again with every symbol of the
    // same level.
    if (!loaded.read || loaded.level != level->levelName) {
        loaded.read = true;
        loaded.level = level->levelName;
        loaded.machine = ReadMapping("art/symbols/" + level->levelName);
    }
    return Lookup(loaded.machine, Specials(), code);
}

Rgba Darker(const Rgba& colour, float by) {
    return Rgba{colour.r * by, colour.g * by, colour.b * by, colour.a};
}

engine::Texture Paint(const Look& look, std::string_view code) {
    PictureCanvas canvas(kSize, kSize);
    // The darker box goes down first and the second covers all but its edge, leaving a frame 5
    // pixels wide: the outer box spans 2 to 126, the inner 7 to 121.
    canvas.RoundedBox(2, 2, kSize - 4, kSize - 4, 18, Darker(look.colour, 0.75F));
    canvas.RoundedBox(7, 7, kSize - 14, kSize - 14, 14, look.background);
    // The word wins when an entry has both a word and a glyph.
    if (!look.text.empty()) {
        canvas.Text(look.text, kSize / 2.0F, kSize / 2.0F, 44, kSize - 22, look.colour);
    } else {
        canvas.Text(look.glyph, kSize / 2.0F, kSize / 2.0F + 2, 96, kSize - 20, look.colour);
    }
#if defined(BREVANTO_DEBUG_TOOLS)
    canvas.Text(code, kSize - 22.0F, kSize - 18.0F, 18, 30, Rgba{0.2F, 0.2F, 0.2F, 0.8F});
#else
    // Marks the parameter as used in builds that do not write the code.
    static_cast<void>(code);
#endif
    return canvas.Take();
}

}  // namespace

std::optional<engine::Texture> SymbolPictures::Draw(std::string_view sprite) {
    // Tiles must be caught before the symbol lookup, which would take the whole name for a code.
    if (constexpr std::string_view tile = "machine_"; sprite.starts_with(tile)) {
        return DrawMachine(sprite.substr(tile.size()));
    }
    std::string_view code = sprite;
    // "A BLUR" is looked up as "A", so both forms share one mapping entry.
    if (code.ends_with(kBlurSuffix)) code.remove_suffix(kBlurSuffix.size());
    const Look* look = Find(code);
    if (look == nullptr) return std::nullopt;
    return Paint(*look, code);
}

std::optional<engine::Texture> SymbolPictures::DrawMachine(std::string_view levelName) {
    const Mapping machine = ReadMapping("art/symbols/" + std::string(levelName));
    // The look may point into the local mapping above, so it has to be painted before this method
    // returns.
    const Look* look = Lookup(machine, Specials(), machine.top);
    if (look == nullptr) return std::nullopt;
    return Paint(*look, machine.top);
}

void SymbolPictures::MachineChanged() {
    // Both steps belong together: the reset makes the next lookup read the mappings again, and the
    // sprite art is told to forget the pictures drawn from the old ones.
    State() = Loaded{};
    engine::render::SpriteArt::ForgetDrawn();
}

}  // namespace zentorra
