#pragma once
// A label: text with inline colour tags, laid out in lines.
//
// Its size is its font size: the object's local scale (24, 24, 1) prints 24-pixel lines.
// The line width (pixels, 0 for none) wraps the text; maxLineCount drops the lines beyond it
// (clamping), unless shrinkToFit is on, which lowers the size until the text fits. The text
// block is placed by the pivot; the lines align left, centred or right, by default as the
// pivot's side.

#include <array>
#include <string>
#include <vector>

#include "engine/ui/LabelText.h"
#include "engine/ui/UIWidget.h"

namespace engine::ui {

class UILabel : public Cloneable<UILabel, UIWidget> {
public:
    enum class Effect { None, Shadow, Outline };
    enum class Alignment { Automatic, Left, Center, Right };

    const std::string& text() const { return text_; }
    void SetText(std::string text);

    int lineWidth() const { return lineWidth_; }
    void SetLineWidth(int pixels);
    int maxLineCount() const { return maxLineCount_; }
    void SetMaxLineCount(int lines);
    bool multiLine() const { return multiLine_; }
    void SetMultiLine(bool multiLine);
    bool shrinkToFit() const { return shrinkToFit_; }
    void SetShrinkToFit(bool shrink);
    // Whether colour tags are read; off, they print as they are.
    bool supportEncoding() const { return supportEncoding_; }
    void SetSupportEncoding(bool support);

    Alignment alignment() const { return alignment_; }
    void SetAlignment(Alignment alignment);
    render::TextAlign EffectiveAlignment() const;

    Effect effectStyle() const { return effectStyle_; }
    void SetEffectStyle(Effect effect);
    const Color& effectColor() const { return effectColor_; }
    void SetEffectColor(const Color& color);
    Vec2 effectDistance() const { return effectDistance_; }
    void SetEffectDistance(Vec2 pixels);

    // The largest size it prints at, whatever its scale (0: no limit).
    float maxFontSize() const { return maxFontSize_; }
    void SetMaxFontSize(float pixels);

    // The font size asked for (the local scale's y) and the one printed after shrinking.
    float fontSize() const;
    float printedFontSize() const { return Layout().fontSize; }
    // The text without tags, the lines as printed, and the text block in pixels.
    const std::string& processedText() const { return Tagged().plain; }
    std::vector<std::string> PrintedLines() const;
    Vec2 printedSize() const;
    // The block in the label's local units (a line of the asked size is 1 high).
    Vec2 relativeSize() const override;

    // Each printed character's corner colours (top-left first, clockwise): the gradient rule,
    // or flat in a tag's colour. Line breaks have no entry.
    std::vector<Corners> GlyphColors() const;

    void MakePixelPerfect() override;
    void Draw(Painter& painter) override;

private:
    struct Cache {
        std::string text;
        bool encoding = true;
        LayoutSettings settings;
        TaggedText tagged;
        TextLayout layout;
        bool valid = false;
    };
    const TaggedText& Tagged() const;
    const TextLayout& Layout() const;
    void Refresh() const;
    void AddBlock(Painter& painter, Vec2 offset, const std::optional<Color>& flat) const;

    std::string text_;
    int lineWidth_ = 0;
    int maxLineCount_ = 0;
    float maxFontSize_ = 0;
    bool multiLine_ = true;
    bool shrinkToFit_ = false;
    bool supportEncoding_ = true;
    Alignment alignment_ = Alignment::Automatic;
    Effect effectStyle_ = Effect::None;
    Color effectColor_{0, 0, 0, 1};
    Vec2 effectDistance_{1, 1};
    mutable Cache cache_;
};

}  // namespace engine::ui
