/*
 * Turns a label's text into coloured, aligned lines and hands them to the painter. The setters
 * store a value and mark the widget as changed, without laying anything out. That work waits for
 * Refresh, which Tagged() and Layout() call before they give out a result, and which reuses cache_
 * while its inputs are the same. Layout sizes are in pixels but drawing uses the label's local
 * units, so AddBlock, Draw and relativeSize divide by the local scale.
 */
#include "engine/ui/UILabel.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Transform.h"

namespace engine::ui {

namespace {
// Refresh trusts this to notice a changed layout input: a setting that is not compared here would
// leave an old layout in the cache.
bool SameSettings(const LayoutSettings& a, const LayoutSettings& b) {
    return a.fontSize == b.fontSize && a.lineWidth == b.lineWidth &&
           a.maxLineCount == b.maxLineCount && a.multiLine == b.multiLine &&
           a.shrinkToFit == b.shrinkToFit;
}

// Makes a scale fit to divide by: -24 gives 24, and 0 or anything within 1e-6 of it gives 1.
float Positive(float value) {
    return std::fabs(value) > 1e-6F ? std::fabs(value) : 1.0F;
}
}  // namespace

void UILabel::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    MarkAsChanged();
}

void UILabel::SetLineWidth(int pixels) {
    if (pixels == lineWidth_) return;
    lineWidth_ = std::max(pixels, 0);
    MarkAsChanged();
}

void UILabel::SetMaxLineCount(int lines) {
    if (lines == maxLineCount_) return;
    maxLineCount_ = std::max(lines, 0);
    MarkAsChanged();
}

void UILabel::SetMultiLine(bool multiLine) {
    if (multiLine == multiLine_) return;
    multiLine_ = multiLine;
    MarkAsChanged();
}

void UILabel::SetShrinkToFit(bool shrink) {
    if (shrink == shrinkToFit_) return;
    shrinkToFit_ = shrink;
    MarkAsChanged();
}

void UILabel::SetSupportEncoding(bool support) {
    if (support == supportEncoding_) return;
    supportEncoding_ = support;
    MarkAsChanged();
}

void UILabel::SetAlignment(Alignment alignment) {
    if (alignment == alignment_) return;
    alignment_ = alignment;
    MarkAsChanged();
}

// An explicit alignment wins. Automatic reads the pivot's horizontal offset: 0 is Left, below
// -0.75 is Right and the rest is Center, so -0.5 centres and -1 aligns right.
render::TextAlign UILabel::EffectiveAlignment() const {
    switch (alignment_) {
        case Alignment::Left:
            return render::TextAlign::Left;
        case Alignment::Center:
            return render::TextAlign::Center;
        case Alignment::Right:
            return render::TextAlign::Right;
        case Alignment::Automatic:
            break;
    }
    const float side = pivotOffset().x;
    if (side == 0) return render::TextAlign::Left;
    return side < -0.75F ? render::TextAlign::Right : render::TextAlign::Center;
}

void UILabel::SetEffectStyle(Effect effect) {
    if (effect == effectStyle_) return;
    effectStyle_ = effect;
    MarkAsChanged();
}

void UILabel::SetEffectColor(const Color& color) {
    if (SameColor(color, effectColor_)) return;
    effectColor_ = color;
    MarkAsChanged();
}

void UILabel::SetEffectDistance(Vec2 pixels) {
    effectDistance_ = pixels;
    MarkAsChanged();
}

// The size is the local scale's y without its sign, so a label flipped vertically keeps its size;
// a zero scale counts as size 1.
float UILabel::fontSize() const {
    return Positive(localSize().y);
}

void UILabel::SetMaxFontSize(float pixels) {
    // Clamped before the comparison, so a negative limit is the same as 0 and setting it again
    // marks nothing.
    const float limit = std::max(pixels, 0.0F);
    if (limit == maxFontSize_) return;
    maxFontSize_ = limit;
    MarkAsChanged();
}

// Brings cache_ up to date. It is const because readers and drawing call it, hence the mutable
// cache.
void UILabel::Refresh() const {
    // The limit applies before layout: a scale of 24 with a limit of 18 is laid out at 18, and
    // shrinking starts from there.
    const float size = maxFontSize_ > 0 ? std::min(fontSize(), maxFontSize_) : fontSize();
    LayoutSettings settings{size, static_cast<float>(lineWidth_), maxLineCount_, multiLine_,
                            shrinkToFit_};
    // The scale can change without any setter of this class being called, so the inputs are
    // compared on each read instead of relying on a flag set by the setters.
    if (cache_.valid && cache_.text == text_ && cache_.encoding == supportEncoding_ &&
        SameSettings(cache_.settings, settings)) {
        return;
    }
    cache_.text = text_;
    cache_.encoding = supportEncoding_;
    cache_.settings = settings;
    // With tags off the text goes in whole and without marks, so tags are measured and printed
    // like other characters.
    cache_.tagged = supportEncoding_ ? ParseColorTags(text_) : TaggedText{text_, {}};
    cache_.layout = LayOut(cache_.tagged.plain, settings);
    cache_.valid = true;
}

const TaggedText& UILabel::Tagged() const {
    Refresh();
    return cache_.tagged;
}

const TextLayout& UILabel::Layout() const {
    Refresh();
    return cache_.layout;
}

std::vector<std::string> UILabel::PrintedLines() const {
    const TextLayout& layout = Layout();
    // Nothing changed since Layout() ran, so this call finds the cache current and leaves the
    // layout reference usable. Line bounds are byte offsets into this plain text, not into text_.
    const std::string& plain = Tagged().plain;
    std::vector<std::string> lines;
    for (const LaidOutLine& line : layout.lines) {
        lines.push_back(plain.substr(line.begin, line.end - line.begin));
    }
    return lines;
}

Vec2 UILabel::printedSize() const {
    const TextLayout& layout = Layout();
    return {layout.width, layout.height};
}

// Converts pixels to local units: a block of 48 by 24 pixels at scale 24 is 2 by 1.
Vec2 UILabel::relativeSize() const {
    const Vec2 printed = printedSize();
    const Vec2 scale = localSize();
    return {printed.x / Positive(scale.x), printed.y / Positive(scale.y)};
}

std::vector<Corners> UILabel::GlyphColors() const {
    const TaggedText& tagged = Tagged();
    const Color main = FillColor();
    const Color second = FillColor01();
    const bool gradient = BeGradient() == E_Check::Yes;
    std::vector<Corners> glyphs;
    std::size_t at = 0;
    while (at < tagged.plain.size()) {
        // Steps by whole UTF-8 characters, so a character of several bytes gets one entry. The
        // offset stays in bytes, as ColorAt is given byte offsets.
        const std::size_t length = Utf8Length(static_cast<unsigned char>(tagged.plain[at]));
        if (tagged.plain[at] != '\n') {
            if (const auto flat = ColorAt(tagged.marks, at)) {
                // A tag replaces the colour and the gradient but keeps the label's alpha, so
                // tagged text fades with the rest.
                const Color tag = WithAlpha(*flat, main.a);
                glyphs.push_back({tag, tag, tag, tag});
            } else if (gradient) {
                glyphs.push_back(GradientCorners(main, second, GradientDir()));
            } else {
                glyphs.push_back({main, main, main, main});
            }
        }
        at += length;
    }
    return glyphs;
}

void UILabel::MakePixelPerfect() {
    Transform& transform = Transform::Of(gameObject());
    const Vec3 scale = transform.localScale();
    // The font size comes from y alone, so x follows it and the text is not stretched: (30, 23.6)
    // becomes (24, 24). The floor of 1 keeps a tiny label from rounding to zero.
    const float size = std::max(1.0F, std::round(std::fabs(scale.y)));
    transform.SetLocalScale({size, size, scale.z});
    UIWidget::MakePixelPerfect();
}

// Adds the whole text once, moved by offset in local units. A flat colour replaces tags and
// gradient alike, which gives the effect copies a single colour.
void UILabel::AddBlock(Painter& painter, Vec2 offset, const std::optional<Color>& flat) const {
    const TextLayout& layout = Layout();
    const TaggedText& tagged = Tagged();
    const Vec2 scale = localSize();
    const Rect rect = LocalRect();
    const Color main = FillColor();
    // A run carries one colour: a graded run shows the mean of its two colours.
    const Color own = BeGradient() == E_Check::Yes ? AverageColor(main, FillColor01()) : main;
    LocalText text;
    // The printed size as a share of the local scale: 24 at scale 24 is 1 unit, and text shrunk to
    // 12 is 0.5. It is also the distance between lines.
    text.fontSize = layout.fontSize / Positive(scale.y);
    text.lineWidth = rect.width;
    text.align = EffectiveAlignment();
    const float top = rect.y + rect.height;
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        const LaidOutLine& line = layout.lines[i];
        LocalTextLine out;
        out.origin = {rect.x + offset.x, top - static_cast<float>(i) * text.fontSize + offset.y};
        std::size_t at = line.begin;
        while (at < line.end) {
            // The run ends at the nearest mark after its start, or at the line's end. With marks
            // at 0 and 4, a line covering bytes 0 to 10 gives runs 0 to 4 and 4 to 10. The strict
            // comparison with `at` leaves out the mark the run starts on, so each run has some
            // length.
            std::size_t next = line.end;
            for (const ColorMark& mark : tagged.marks) {
                if (mark.offset > at && mark.offset < next) next = mark.offset;
            }
            Color color = own;
            if (flat) {
                color = *flat;
            } else if (const auto tag = ColorAt(tagged.marks, at)) {
                color = WithAlpha(*tag, main.a);
            }
            out.runs.push_back({tagged.plain.substr(at, next - at), color});
            at = next;
        }
        text.lines.push_back(std::move(out));
    }
    painter.AddText(text);
}

void UILabel::Draw(Painter& painter) {
    if (Layout().lines.empty() || text_.empty()) return;
    const Vec2 scale = localSize();
    // The distance is in pixels: 3 pixels at scale 24 make 0.125 local units, so the effect does
    // not grow with the font.
    const Vec2 step{effectDistance_.x / Positive(scale.x), effectDistance_.y / Positive(scale.y)};
    // The effect fades with the label: alpha 0.5 under a final alpha of 0.5 gives 0.25.
    const Color effect = WithAlpha(effectColor_, effectColor_.a * finalAlpha());
    if (effectStyle_ == Effect::Shadow) {
        // Local y points up, so a positive distance puts the shadow to the right and below.
        AddBlock(painter, {step.x, -step.y}, effect);
    } else if (effectStyle_ == Effect::Outline) {
        // The outline is four copies of the text, one towards each diagonal.
        for (const Vec2 offset : {Vec2{step.x, step.y}, Vec2{-step.x, step.y},
                                  Vec2{step.x, -step.y}, Vec2{-step.x, -step.y}}) {
            AddBlock(painter, offset, effect);
        }
    }
    // The text itself is added last, after its effect copies.
    AddBlock(painter, {}, std::nullopt);
}

}  // namespace engine::ui
