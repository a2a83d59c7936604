/*
 * Follows label text from raw string to draw commands: colour tags become plain text with marks,
 * the text is broken into lines and sized, and the lines are drawn as coloured runs. The tag
 * parser is tested by itself, while label tests read either the computed lines or the text
 * commands of a newly built frame. Line widths are derived from measured text instead of fixed
 * numbers, so the wrapping tests do not depend on exact glyph widths.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/render/TextMetrics.h"
#include "engine/ui/LabelText.h"
#include "engine/ui/UILabel.h"

namespace {

using engine::GameObject;
using engine::render::Text;
using engine::ui::Color;
using engine::ui::ColorMark;
using engine::ui::ParseColorTags;
using engine::ui::UILabel;
using testing::ElementsAre;
using ui_testing::Child;
using ui_testing::UiTest;

struct TagCase {
    const char* name;
    const char* text;
    const char* plain;
    std::vector<std::pair<std::size_t, bool>> marks;  // offset, coloured
};

class TagTest : public testing::TestWithParam<TagCase> {};

TEST_P(TagTest, TagsBecomeColourMarksAndBadTagsStayText) {
    const TagCase& c = GetParam();
    const auto tagged = ParseColorTags(c.text);
    EXPECT_EQ(tagged.plain, c.plain);
    // Reduces each mark to its offset and whether it has a colour, which can be compared with the
    // table directly.
    std::vector<std::pair<std::size_t, bool>> marks;
    for (const ColorMark& mark : tagged.marks)
        marks.emplace_back(mark.offset, mark.color.has_value());
    EXPECT_EQ(marks, c.marks);
}

// Offsets count characters of the plain text, with tags already removed, so "ab[ff0000]cd[-]ef"
// has marks at 2 and 4. In the nested case the first [-] falls back to the outer green, so the
// mark at 2 is still coloured, and only the second one ends colouring at 3. A tag with no text
// after it leaves no mark.
INSTANTIATE_TEST_SUITE_P(
    Labels, TagTest,
    testing::Values(TagCase{"Plain", "Spin to win", "Spin to win", {}},
                    TagCase{"Coloured", "ab[ff0000]cd[-]ef", "abcdef", {{2, true}, {4, false}}},
                    TagCase{"Nested",
                            "[00ff00]a[0000ff]b[-]c[-]d",
                            "abcd",
                            {{0, true}, {1, true}, {2, true}, {3, false}}},
                    TagCase{"ShortHex", "[ff00]x", "[ff00]x", {}},
                    TagCase{"NotHex", "[zzzzzz]x", "[zzzzzz]x", {}},
                    TagCase{"Unclosed", "[ff0000", "[ff0000", {}},
                    TagCase{"OpenDash", "[-x", "[-x", {}},
                    TagCase{"Brackets", "[x] [1]", "[x] [1]", {}},
                    TagCase{"StrayClose", "a[-]b", "ab", {{1, false}}},
                    TagCase{"TrailingTag", "win[ffffff]", "win", {}}),
    [](const testing::TestParamInfo<TagCase>& param) { return std::string(param.param.name); });

TEST(TagColour, ReadsTheDigits) {
    const auto tagged = ParseColorTags("[FF8000]x");
    // Stops the test here on a wrong count, since the next line reads the first mark.
    ASSERT_EQ(tagged.marks.size(), 1U);
    const Color color = *tagged.marks[0].color;
    EXPECT_FLOAT_EQ(color.r, 1);
    // Hex 80 is 128, and channels are scaled by 255.
    EXPECT_FLOAT_EQ(color.g, 128.0F / 255);
    EXPECT_FLOAT_EQ(color.b, 0);
}

class LabelTest : public UiTest {
protected:
    // The dimensions act as the font size, so the default of 20 matches the default in Width and
    // both must change together.
    UILabel& AddLabel(std::string text, float size = 20) {
        GameObject& object = Child(rootObject, "Label");
        auto& label = object.AddComponent<UILabel>();
        label.SetDimensions(size, size);
        label.SetText(std::move(text));
        return label;
    }
    // Builds a new frame on each call, so a change to a label shows up in the next call without
    // stepping the world.
    std::vector<Text> Texts() {
        std::vector<Text> texts;
        // The loop's reference to the member keeps the temporary draw list alive until the loop
        // ends; the texts are copied out because they must outlast it.
        for (const auto& command : Frame().commands) {
            if (const auto* text = std::get_if<Text>(&command)) texts.push_back(*text);
        }
        return texts;
    }
    static float Width(const char* text, float size = 20) {
        return engine::render::TextMetrics::Width(text, size);
    }
};

TEST_F(LabelTest, ColourTagsBecomeRunsOfTheirColour) {
    auto& label = AddLabel("ab[ff0000]cd[-]ef");
    label.SetColor({1, 1, 1, 0.5F});
    const auto texts = Texts();
    ASSERT_EQ(texts.size(), 1U);
    ASSERT_EQ(texts[0].lines.size(), 1U);
    const auto& runs = texts[0].lines[0].runs;
    ASSERT_EQ(runs.size(), 3U);
    EXPECT_EQ(runs[0].text, "ab");
    EXPECT_EQ(runs[1].text, "cd");
    EXPECT_FLOAT_EQ(runs[1].color.g, 0);
    EXPECT_FLOAT_EQ(runs[1].color.a, 0.5F);  // a tag keeps the label's alpha
    EXPECT_EQ(runs[2].text, "ef");
    // After [-] the run returns to the label's own white, whose green is 1 where the red run has
    // 0.
    EXPECT_FLOAT_EQ(runs[2].color.g, 1);
    EXPECT_FLOAT_EQ(texts[0].fontSize, 20);
}

TEST_F(LabelTest, GradientGradesEveryGlyphButTaggedOnesAreFlat) {
    auto& label = AddLabel("ab[ff0000]cd[-]ef");
    label.SetColor({0, 1, 0, 1});
    label.SetBeGradient(engine::ui::E_Check::Yes);
    label.SetColor01({0, 0, 1, 1});
    const auto glyphs = label.GlyphColors();
    // Tags produce no glyphs, so the six entries are a to f, and indices 2 and 3 are the tagged c
    // and d.
    ASSERT_EQ(glyphs.size(), 6U);
    for (std::size_t i : {0U, 1U, 4U, 5U}) {
        EXPECT_FLOAT_EQ(glyphs[i][0].b, 1) << i;  // top: the second colour
        EXPECT_FLOAT_EQ(glyphs[i][3].g, 1) << i;  // bottom: the main colour
    }
    for (std::size_t i : {2U, 3U}) {
        // Red on every corner shows that the tag's colour replaces the gradient and is not mixed
        // with it.
        for (const auto& corner : glyphs[i]) EXPECT_FLOAT_EQ(corner.r, 1) << i;
    }
}

TEST_F(LabelTest, LinesBreakAtLineBreaksAndBetweenWords) {
    auto& label = AddLabel("one two three\nfour");
    EXPECT_THAT(label.PrintedLines(), ElementsAre("one two three", "four"));
    // The cast drops the fraction, so adding 1 keeps the limit from falling below the measured
    // width.
    label.SetLineWidth(static_cast<int>(Width("one two") + 1));
    EXPECT_THAT(label.PrintedLines(), ElementsAre("one two", "three", "four"));
    // The settings add up: the width limit still holds, the line limit now cuts off "four", and
    // single-line mode then leaves just the first line.
    label.SetMaxLineCount(2);
    EXPECT_THAT(label.PrintedLines(), ElementsAre("one two", "three"));
    label.SetMultiLine(false);
    EXPECT_THAT(label.PrintedLines(), ElementsAre("one two"));
}

TEST_F(LabelTest, AWordLongerThanALineBreaksBetweenCharacters) {
    auto& label = AddLabel("aaaaaaaaaa");
    label.SetLineWidth(static_cast<int>(Width("aaaa") + 1));
    // Without spaces to break at, ten characters at four to a line give 4, 4 and 2.
    EXPECT_THAT(label.PrintedLines(), ElementsAre("aaaa", "aaaa", "aa"));
}

TEST_F(LabelTest, ShrinkToFitLowersTheSizeUntilTheTextFits) {
    auto& label = AddLabel("9,999,999");
    const float full = Width("9,999,999");
    label.SetLineWidth(static_cast<int>(full / 2));
    label.SetMultiLine(false);
    label.SetShrinkToFit(true);
    EXPECT_THAT(label.PrintedLines(), ElementsAre("9,999,999"));
    // Half the room calls for roughly half of size 20, so 11 leaves a little slack above 10.
    EXPECT_LT(label.printedFontSize(), 11);
    EXPECT_LE(label.printedSize().x, static_cast<float>(label.lineWidth()));
    ASSERT_EQ(Texts().size(), 1U);
    EXPECT_FLOAT_EQ(Texts()[0].fontSize, label.printedFontSize());
}

TEST_F(LabelTest, PivotPlacesTheBlockAndSetsTheAlignment) {
    auto& label = AddLabel("Hi\nthere");
    label.SetPivot(engine::ui::Pivot::TopRight);
    const auto texts = Texts();
    ASSERT_EQ(texts.size(), 1U);
    EXPECT_EQ(texts[0].align, engine::render::TextAlign::Right);
    const float width = Width("there");
    EXPECT_NEAR(texts[0].lineWidth, width, 0.01F);
    // The label sits at the screen's centre, (640, 360), and its top right corner is pinned there.
    // The block is as wide as its longest line, "there", so it starts that far to the left, and
    // the second line lies one font size lower.
    EXPECT_NEAR(texts[0].lines[0].origin.x, 640 - width, 0.01F);
    EXPECT_NEAR(texts[0].lines[0].origin.y, 360, 0.01F);
    EXPECT_NEAR(texts[0].lines[1].origin.y, 380, 0.01F);
}

TEST_F(LabelTest, ShadowAndOutlineDrawFlatCopiesFirst) {
    auto& label = AddLabel("[ff0000]Win[-]");
    label.SetEffectStyle(UILabel::Effect::Shadow);
    auto texts = Texts();
    ASSERT_EQ(texts.size(), 2U);
    EXPECT_FLOAT_EQ(texts[0].lines[0].runs[0].color.r, 0);  // the effect colour, not the tag's
    // Window y grows downwards, so a difference of 1 on both axes puts the shadow to the right of
    // and below the text.
    EXPECT_NEAR(texts[0].lines[0].origin.x - texts[1].lines[0].origin.x, 1, 0.01F);
    EXPECT_NEAR(texts[0].lines[0].origin.y - texts[1].lines[0].origin.y, 1, 0.01F);
    label.SetEffectStyle(UILabel::Effect::Outline);
    // Four copies for the outline and the text itself.
    EXPECT_EQ(Texts().size(), 5U);
}

TEST_F(LabelTest, EncodingOffPrintsTagsAsText) {
    auto& label = AddLabel("[ff0000]x");
    label.SetSupportEncoding(false);
    EXPECT_EQ(label.processedText(), "[ff0000]x");
}

TEST_F(LabelTest, EmptyTextDrawsNothing) {
    AddLabel("");
    EXPECT_TRUE(Texts().empty());
}

}  // namespace

namespace {

TEST_F(LabelTest, LongWordsBreakBetweenWholeCharacters) {
    auto& label = AddLabel("ééééé");
    label.SetLineWidth(static_cast<int>(Width("éé") + 1));
    for (const std::string& line : label.PrintedLines()) {
        EXPECT_EQ(line.size() % 2, 0U) << line;  // two bytes a character, never split
    }
    // Two characters fit on a line, so five give lines of 2, 2 and 1.
    EXPECT_EQ(label.PrintedLines().size(), 3U);
}

}  // namespace
