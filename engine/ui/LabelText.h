#pragma once
// The text of a label: inline colour tags and line layout.
//
// Tags: "[rrggbb]" (six hexadecimal digits) colours the text after it; "[-]" goes back to the
// colour before the matching tag (the label's own at the outermost level). Anything else in
// square brackets is ordinary text.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Geometry.h"

namespace engine::ui {

// From byte `offset` of the plain text on, the text has `color` (none: the label's own).
struct ColorMark {
    std::size_t offset = 0;
    std::optional<Color> color;

    friend bool operator==(const ColorMark& a, const ColorMark& b) {
        return a.offset == b.offset && a.color.has_value() == b.color.has_value() &&
               (!a.color || SameColor(*a.color, *b.color));
    }
};

struct TaggedText {
    std::string plain;             // the text with the tags taken out
    std::vector<ColorMark> marks;  // in offset order; a first mark at 0 only when tagged there
};

TaggedText ParseColorTags(std::string_view text);
// The colour of the text at byte offset (none: the label's own).
std::optional<Color> ColorAt(const std::vector<ColorMark>& marks, std::size_t offset);

struct LayoutSettings {
    float fontSize = 16;   // pixel height of a line
    float lineWidth = 0;   // pixels; 0 for no limit
    int maxLineCount = 0;  // 0 for no limit (a single line when not multi-line)
    bool multiLine = true;
    bool shrinkToFit = false;
};

struct LaidOutLine {
    std::size_t begin = 0;  // byte range of the plain text
    std::size_t end = 0;
    float width = 0;  // pixels at the printed size
};

struct TextLayout {
    std::vector<LaidOutLine> lines;
    float fontSize = 16;  // the printed size (smaller than asked when shrunk)
    float width = 0;      // of the widest line
    float height = 0;     // lines times the printed size
};

// Breaks at line breaks and, with a line width, between words (a word longer than a line is
// broken between characters). Lines past the line limit are dropped, unless shrinking, which
// lowers the size in whole pixels until the text fits in the lines and width allowed.
TextLayout LayOut(std::string_view plain, const LayoutSettings& settings);

// Byte length of the UTF-8 sequence that starts with this byte (1 for a stray byte).
std::size_t Utf8Length(unsigned char lead);

}  // namespace engine::ui
