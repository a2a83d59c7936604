/*
 * Turns a label's tagged text into plain text with colour marks, and breaks plain text into
 * measured lines. ParseColorTags and LayOut are separate steps that share byte offsets into the
 * plain text: a caller lays out the plain string and looks up colours in the marks with ColorAt.
 * LayOut runs a LineBreaker at the asked size, repeats it at smaller sizes when shrinking is on,
 * and then trims and totals the lines. The lines hold offsets and not text, so they mean something
 * only beside the string they were made from.
 */
#include "engine/ui/LabelText.h"

#include <algorithm>
#include <cmath>

#include "engine/render/TextMetrics.h"

namespace engine::ui {

TaggedText ParseColorTags(std::string_view text) {
    TaggedText result;
    result.plain.reserve(text.size());
    std::vector<Color> stack;
    // Records the colour now on top of the stack. Tags with no text between them share an offset,
    // so the later one overwrites: "[ff0000][00ff00]x" leaves a single green mark at 0.
    const auto mark = [&result, &stack] {
        std::optional<Color> now;
        if (!stack.empty()) now = stack.back();
        if (!result.marks.empty() && result.marks.back().offset == result.plain.size()) {
            result.marks.back().color = now;
        } else {
            result.marks.push_back({result.plain.size(), now});
        }
    };
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '[') {
            Color color;
            if (text.substr(i, 3) == "[-]") {
                // A "[-]" with no open tag is still taken out of the text and marks the label's
                // own colour.
                if (!stack.empty()) stack.pop_back();
                mark();
                i += 3;
                continue;
            }
            // A whole tag is 8 bytes with its closing bracket at i + 7; the length test comes
            // first so that the index stays inside the text.
            if (i + 8 <= text.size() && text[i + 7] == ']' &&
                ParseHexColor(text.substr(i + 1, 6), color)) {
                stack.push_back(color);
                mark();
                i += 8;
                continue;
            }
        }
        result.plain.push_back(text[i]);
        ++i;
    }
    // A trailing mark colours nothing.
    if (!result.marks.empty() && result.marks.back().offset == result.plain.size()) {
        // One pop is enough, since mark() never leaves two marks at the same offset.
        result.marks.pop_back();
    }
    return result;
}

std::optional<Color> ColorAt(const std::vector<ColorMark>& marks, std::size_t offset) {
    std::optional<Color> color;
    for (const ColorMark& mark : marks) {
        // Relies on the marks being in offset order: the last one at or before the offset decides.
        if (mark.offset > offset) break;
        color = mark.color;
    }
    return color;
}

// Continuation bytes (0x80 to 0xBF) and bytes from 0xF8 up count as 1, so a scan over malformed
// text still moves forward.
std::size_t Utf8Length(unsigned char lead) {
    if (lead >= 0xF0 && lead < 0xF8) return 4;
    if (lead >= 0xE0) return lead < 0xF0 ? 3 : 1;
    if (lead >= 0xC0) return 2;
    return 1;
}

namespace {

// Breaks one text at one size into lines. It serves for a single Run, which moves the lines out;
// BrokeAWord is meaningful after that.
class LineBreaker {
public:
    LineBreaker(std::string_view plain, float fontSize, float lineWidth)
        : plain_(plain), fontSize_(fontSize), lineWidth_(lineWidth) {}

    std::vector<LaidOutLine> Run() {
        std::size_t start = 0;
        while (true) {
            const std::size_t newline = plain_.find('\n', start);
            const std::size_t end = newline == std::string_view::npos ? plain_.size() : newline;
            Paragraph(start, end);
            // Tested after the paragraph is laid out, so empty text gives one empty line and a
            // trailing line break gives an empty last line.
            if (newline == std::string_view::npos) break;
            start = newline + 1;
        }
        return std::move(lines_);
    }
    bool BrokeAWord() const { return brokeWord_; }

private:
    float Width(std::size_t begin, std::size_t end) const {
        return render::TextMetrics::Width(plain_.substr(begin, end - begin), fontSize_);
    }
    bool Fits(std::size_t begin, std::size_t end) const {
        // The small slack keeps rounding in the measured width from pushing out a word that just
        // fits.
        return lineWidth_ <= 0 || Width(begin, end) <= lineWidth_ + 0.01F;
    }
    void Emit(std::size_t begin, std::size_t end) {
        lines_.push_back({begin, end, Width(begin, end)});
    }

    // Fills lines greedily, word by word. With room for five equal characters, "aa bb cc" keeps
    // "aa bb" open until "cc" fails to fit, emits bytes 0-5, skips the space and ends with bytes
    // 6-8.
    void Paragraph(std::size_t begin, std::size_t end) {
        if (lineWidth_ <= 0 || Fits(begin, end)) {
            Emit(begin, end);
            return;
        }
        std::size_t lineStart = begin;
        std::size_t lineEnd = begin;  // end of the last word that fits
        std::size_t at = begin;
        while (at < end) {
            std::size_t wordEnd = plain_.find(' ', at);
            // The search can run past this paragraph into the next one, so the result is held to
            // end.
            if (wordEnd == std::string_view::npos || wordEnd > end) wordEnd = end;
            if (Fits(lineStart, wordEnd)) {
                lineEnd = wordEnd;
            } else if (lineEnd > lineStart) {
                Emit(lineStart, lineEnd);
                lineStart = SkipSpaces(lineEnd, end);
                lineEnd = lineStart;
                continue;  // the same word again, on a fresh line
            } else {
                // Not even the first word of the line fits, so it is split; its remainder stays
                // open and following words may join it.
                lineStart = BreakWord(lineStart, wordEnd);
                lineEnd = wordEnd;
            }
            at = wordEnd + 1;
        }
        if (lineStart < end || lines_.empty() || lineEnd > lineStart) {
            Emit(lineStart, std::max(lineStart, std::min(lineEnd, end)));
        }
    }

    // Emits whole lines of a word too long for one, leaving its rest as the open line.
    std::size_t BreakWord(std::size_t begin, std::size_t end) {
        brokeWord_ = true;
        std::size_t lineStart = begin;
        std::size_t at = begin;
        while (at < end) {
            // Steps by whole UTF-8 sequences so that no character is split; min covers a sequence
            // cut short at the end.
            const std::size_t next =
                std::min(end, at + Utf8Length(static_cast<unsigned char>(plain_[at])));
            // A line takes at least one character even when that character is wider than the
            // limit; otherwise empty lines would be emitted.
            if (!Fits(lineStart, next) && at > lineStart) {
                Emit(lineStart, at);
                lineStart = at;
            }
            at = next;
        }
        return lineStart;
    }

    std::size_t SkipSpaces(std::size_t at, std::size_t end) const {
        while (at < end && plain_[at] == ' ') ++at;
        return at;
    }

    std::string_view plain_;
    float fontSize_;
    float lineWidth_;
    std::vector<LaidOutLine> lines_;
    bool brokeWord_ = false;
};

TextLayout Measure(std::string_view plain, float fontSize, const LayoutSettings& settings,
                   bool& brokeWord) {
    LineBreaker breaker(plain, fontSize, settings.lineWidth);
    TextLayout layout;
    layout.lines = breaker.Run();
    brokeWord = breaker.BrokeAWord();
    layout.fontSize = fontSize;
    return layout;
}

void Finish(TextLayout& layout, int maxLines) {
    if (maxLines > 0 && layout.lines.size() > static_cast<std::size_t>(maxLines)) {
        layout.lines.resize(static_cast<std::size_t>(maxLines));
    }
    // Totalled after the cut, so dropped lines do not widen the label.
    layout.width = 0;
    for (const LaidOutLine& line : layout.lines) layout.width = std::max(layout.width, line.width);
    layout.height = static_cast<float>(layout.lines.size()) * layout.fontSize;
}

}  // namespace

TextLayout LayOut(std::string_view plain, const LayoutSettings& settings) {
    const int maxLines = settings.multiLine ? settings.maxLineCount : 1;
    bool brokeWord = false;
    TextLayout layout = Measure(plain, settings.fontSize, settings, brokeWord);
    // Without a width limit the line count does not depend on the size, so shrinking could not
    // help.
    if (settings.shrinkToFit && settings.lineWidth > 0) {
        const auto fits = [&](const TextLayout& candidate) {
            const bool linesFit =
                maxLines <= 0 || candidate.lines.size() <= static_cast<std::size_t>(maxLines);
            // A split word counts as not fitting, so a long word shrinks before it is broken.
            // brokeWord belongs to the latest Measure, the same one that made the candidate.
            return linesFit && !brokeWord;
        };
        // Starts a whole pixel below the rounded-down size: 16 tries 15, 14 and so on down to 1.
        // If nothing fits, the last layout tried stands and Finish cuts its extra lines.
        for (float size = std::floor(settings.fontSize) - 1; !fits(layout) && size >= 1;
             size -= 1) {
            layout = Measure(plain, size, settings, brokeWord);
        }
    }
    Finish(layout, maxLines);
    return layout;
}

}  // namespace engine::ui
