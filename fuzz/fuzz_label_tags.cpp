// Feeds arbitrary bytes to a label's text pipeline: the colour-tag reader, then the line layout.
// The first three bytes pick the font size, the line width and the layout switches; the rest is
// the label's text, UTF-8 or not (labels show what servers and players send). Checks what must
// hold for any text: the tags come out and nothing else does, the colour marks are in order
// inside the text, the lines cover the text but for the breaks between them, and no line is
// wider than the width unless it holds a single character.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/ui/LabelText.h"

namespace {

using engine::ui::LayoutSettings;
using engine::ui::TaggedText;
using engine::ui::TextLayout;

// Longer texts only repeat what shorter ones reach, at the cost of measuring every prefix.
constexpr std::size_t kMaxText = 600;

void Check(bool condition) {
    if (!condition) std::abort();
}

bool IsHex(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// The tags are "[-]" and "[" six hexadecimal digits "]"; everything else is text.
std::string WithoutTags(std::string_view text) {
    std::string plain;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text.substr(i, 3) == "[-]") {
            i += 3;
            continue;
        }
        const std::string_view candidate = text.substr(i, 8);
        if (candidate.size() == 8 && candidate.front() == '[' && candidate.back() == ']' &&
            std::all_of(candidate.begin() + 1, candidate.end() - 1, IsHex)) {
            i += 8;
            continue;
        }
        plain.push_back(text[i++]);
    }
    return plain;
}

void CheckMarks(const TaggedText& tagged) {
    for (std::size_t i = 0; i < tagged.marks.size(); ++i) {
        const auto& mark = tagged.marks[i];
        Check(mark.offset < tagged.plain.size());
        Check(i == 0 || tagged.marks[i - 1].offset < mark.offset);
        const auto color = engine::ui::ColorAt(tagged.marks, mark.offset);
        Check(color.has_value() == mark.color.has_value());
    }
}

bool OnlyBreaks(std::string_view between) {
    return std::all_of(between.begin(), between.end(),
                       [](char c) { return c == ' ' || c == '\n'; });
}

bool SingleCharacter(std::string_view line) {
    return !line.empty() &&
           line.size() <= engine::ui::Utf8Length(static_cast<unsigned char>(line.front()));
}

void CheckLayout(std::string_view plain, const LayoutSettings& settings, const TextLayout& layout) {
    const int maxLines = settings.multiLine ? settings.maxLineCount : 1;
    const bool clamped = maxLines > 0 && layout.lines.size() == static_cast<std::size_t>(maxLines);
    Check(!layout.lines.empty());
    Check(maxLines <= 0 || layout.lines.size() <= static_cast<std::size_t>(maxLines));
    Check(layout.fontSize <= settings.fontSize);
    if (!settings.shrinkToFit || settings.lineWidth <= 0)
        Check(layout.fontSize == settings.fontSize);

    std::size_t covered = 0;
    float widest = 0;
    for (const auto& line : layout.lines) {
        Check(covered <= line.begin && line.begin <= line.end && line.end <= plain.size());
        Check(OnlyBreaks(plain.substr(covered, line.begin - covered)));
        const std::string_view text = plain.substr(line.begin, line.end - line.begin);
        Check(text.find('\n') == std::string_view::npos);
        if (settings.lineWidth > 0) {
            Check(line.width <= settings.lineWidth + 0.01F || SingleCharacter(text));
        }
        widest = std::max(widest, line.width);
        covered = line.end;
    }
    if (!clamped) Check(OnlyBreaks(plain.substr(covered)));
    if (maxLines <= 0) {
        const auto paragraphs =
            static_cast<std::size_t>(std::count(plain.begin(), plain.end(), '\n')) + 1;
        Check(layout.lines.size() >= paragraphs);
    }
    Check(layout.width == widest);
    Check(layout.height == static_cast<float>(layout.lines.size()) * layout.fontSize);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3) return 0;
    LayoutSettings settings;
    settings.fontSize = static_cast<float>(data[0] % 128) / 2 + 0.5F;
    settings.lineWidth = static_cast<float>(data[1]) * 2;
    settings.multiLine = (data[2] & 1U) == 0;
    settings.shrinkToFit = (data[2] & 2U) != 0;
    settings.maxLineCount = (data[2] >> 2U) % 8;
    const std::string_view text(reinterpret_cast<const char*>(data + 3),
                                std::min(size - 3, kMaxText));

    const TaggedText tagged = engine::ui::ParseColorTags(text);
    Check(tagged.plain == WithoutTags(text));
    CheckMarks(tagged);
    CheckLayout(tagged.plain, settings, engine::ui::LayOut(tagged.plain, settings));
    return 0;
}
