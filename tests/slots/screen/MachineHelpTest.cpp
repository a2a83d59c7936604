// The machine help as the screen builds it, on machines of every window shape: a paytable row
// per line symbol, a block per payline drawn in the machine's reels and rows, or the ways page,
// and nothing of it drawn over another part or outside its page.

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Find.h"
#include "engine/log/Log.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/WidgetBounds.h"
#include "slots/screen/FullScreenView.h"
#include "slots/screen/LineEffects.h"
#include "slots/screen/MachineHelp.h"
#include "slots/screen/MachineScreenTestSupport.h"

namespace zentorra {
namespace {

using engine::GameObject;
using engine::ui::Rect;

struct HelpCase {
    MachineType type;
    const char* name;
};

// GoogleTest finds this by argument-dependent lookup and prints the machine's name in its messages
// instead of raw bytes, so it must stay in the namespace of HelpCase.
void PrintTo(const HelpCase& machineCase, std::ostream* out) {
    *out << machineCase.name;
}

// Allowance for rounding in the layout, in the units of the measured bounds. Inside lets an edge
// stick out by this much, and Overlap ignores a shared strip no wider than this.
constexpr float kSlack = 0.5f;

bool Inside(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
           inner.x + inner.width <= outer.x + outer.width + kSlack &&
           inner.y + inner.height <= outer.y + outer.height + kSlack;
}

// True only when the rectangles share more than the slack on both axes. With a spanning x from 0
// to 10, a b starting at 9.6 doesn't overlap it, since 9.6 is not below 9.5, but one starting at
// 9.4 does if their heights also meet.
bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width - kSlack && b.x < a.x + a.width - kSlack &&
           a.y < b.y + b.height - kSlack && b.y < a.y + a.height - kSlack;
}

std::string Describe(const Rect& r) {
    return "(" + std::to_string(r.x) + ", " + std::to_string(r.y) + ", " + std::to_string(r.width) +
           " x " + std::to_string(r.height) + ")";
}

class MachineHelpTest : public testing::MachineScreenFixture,
                        public ::testing::WithParamInterface<HelpCase> {
protected:
    MachineHelpTest() {
        engine::log::SetEcho(false);
        // The level and the machine have to agree and be in place before BuildScreen, which builds
        // the help for them. GetParam is already valid in a fixture's constructor.
        level.levelName = GetParam().name;
        level.machineType = static_cast<std::int32_t>(GetParam().type);
        // EXPECT and not ASSERT, because a fatal assertion returns from its function and can't be
        // used in a constructor.
        EXPECT_TRUE(slots().SetMachine(GetParam().type, 1));
        BuildScreen();
        FullScreenManager::Instance()->ToggleFullScreen(true);
        world.StepFrames(2);  // the help's factories start
        // Lets the switch to full screen settle before anything is measured.
        world.RunFor(0.6);
    }
    ~MachineHelpTest() override { engine::log::SetEcho(true); }

    GameObject& Help() { return *FullScreenManager::Instance()->fullScreenHelpRoot; }
    // Measures relative to the help's root, so all rectangles share one coordinate space and can
    // be compared. Content that shows nothing is recorded as a failure and yields an empty
    // rectangle, so the test goes on without reading an empty optional.
    Rect BoundsOf(const GameObject& content) {
        const std::optional<Rect> bounds =
            engine::ui::CalculateRelativeWidgetBounds(Help(), content);
        EXPECT_TRUE(bounds.has_value()) << content.Name() << " shows nothing";
        return bounds.value_or(Rect{});
    }
    Rect Page() { return BoundsOf(*Help().FindChild("Back")); }

    // Every square of the block, the window's cells; the lit ones inside the block's back.
    void ExpectBlockOfTheWindow(const LineHelpBlock& block, int lit) {
        const GameObject& object = block.gameObject();
        const Rect back = BoundsOf(*object.FindChild("Back"));
        int squares = 0;
        int shown = 0;
        for (const GameObject* child : object.Children()) {
            // rfind at position 0 tests for a prefix; this passes over the block's "Back" and
            // anything else that isn't a cell.
            if (child->Name().rfind("square", 0) != 0) continue;
            // Counted before the active check, so unlit squares still count towards the window. A
            // window of 5 reels by 3 rows needs 15 squares, of which a payline lights 5.
            ++squares;
            if (!child->ActiveSelf()) continue;
            ++shown;
            const Rect cell = BoundsOf(*child);
            EXPECT_TRUE(Inside(cell, back))
                << child->Name() << " " << Describe(cell) << " out of its block " << Describe(back);
        }
        EXPECT_EQ(squares, machine().numberOfReels * machine().numberOfRows)
            << "a square per cell of the machine's window";
        EXPECT_EQ(shown, lit);
    }

    std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        for (const auto* label : Help().GetComponentsInChildren<engine::ui::UILabel>(false)) {
            texts.push_back(label->text());
        }
        return texts;
    }
    // Looks within one label at a time and minds the case, so a phrase split over two labels is
    // not found.
    bool Says(const std::string& part) {
        for (const std::string& text : Texts()) {
            if (text.find(part) != std::string::npos) return true;
        }
        return false;
    }
};

TEST_P(MachineHelpTest, EachLineSymbolHasARowInsideThePageClearOfTheLines) {
    GameObject& paytable = *Help().FindChild("Paytable");
    // Counts every child of the paytable, so nothing but symbol rows may hang directly under it.
    ASSERT_EQ(paytable.Children().size(), machine().lineSymbols.size());
    std::vector<Rect> rows;
    for (const GameObject* row : paytable.Children()) rows.push_back(BoundsOf(*row));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_TRUE(Inside(rows[i], Page())) << "row " << i + 1 << " " << Describe(rows[i]);
        // Starting at i + 1 compares each pair once and never a row with itself.
        for (std::size_t j = i + 1; j < rows.size(); ++j) {
            EXPECT_FALSE(Overlap(rows[i], rows[j])) << "rows " << i + 1 << " and " << j + 1;
        }
    }
    const Rect table = BoundsOf(paytable);
    for (const char* below : {"LinesTitle", "LinesNote"}) {
        EXPECT_FALSE(Overlap(table, BoundsOf(*Help().FindChild(below)))) << below;
    }
}

// Checks every block against the page, the controls, the paytable and the other blocks, then
// checks the number of blocks and their cells for the way the machine pays.
TEST_P(MachineHelpTest, TheLinesOrTheWaysFollowTheMachinesWindowInsideThePage) {
    const Rect page = Page();
    const Rect controls = BoundsOf(*FullScreenManager::Instance()->fullScreenHelpControls);
    EXPECT_TRUE(Inside(controls, page)) << Describe(controls);
    const Rect table = BoundsOf(*Help().FindChild("Paytable"));
    std::vector<Rect> blocks;
    for (const LineHelpBlock* block : engine::FindObjectsOfType<LineHelpBlock>()) {
        const Rect bounds = BoundsOf(block->gameObject());
        EXPECT_TRUE(Inside(bounds, page)) << Describe(bounds);
        EXPECT_FALSE(Overlap(bounds, controls)) << "BACK covers a block " << Describe(bounds);
        EXPECT_FALSE(Overlap(bounds, table)) << Describe(bounds);
        // A block is added to the list only after this check, so it meets the earlier blocks but
        // not itself.
        for (const Rect& other : blocks) EXPECT_FALSE(Overlap(bounds, other)) << Describe(bounds);
        blocks.push_back(bounds);
    }
    // The loop above would pass with no blocks at all, so the exact counts below are what catches
    // an empty help. They are fatal because front() needs an element.
    const auto found = engine::FindObjectsOfType<LineHelpBlock>();
    if (machine().waysPay) {
        ASSERT_EQ(found.size(), 1U) << "one block of the whole window";
        ExpectBlockOfTheWindow(*found.front(), machine().numberOfReels * machine().numberOfRows);
        // The leading space asks for something before the word, such as a number of ways.
        EXPECT_TRUE(Says(" WAYS"));
        EXPECT_FALSE(Says("PAYLINES"));
        EXPECT_FALSE(Says("Lines pay"));
    } else {
        ASSERT_EQ(found.size(), static_cast<std::size_t>(machine().numberOfLines()));
        for (const LineHelpBlock* block : found) {
            // A payline crosses each reel once, so it lights one square per reel.
            ExpectBlockOfTheWindow(*block, machine().numberOfReels);
        }
        const std::string title = HelpTextsFor(machine()).linesTitle;
        // The title has to begin with the count, so "130 PAYLINES" can't pass for 30. The final S
        // is left out so that a singular title matches too.
        EXPECT_EQ(title.rfind(std::to_string(machine().numberOfLines()) + " PAYLINE", 0), 0U)
            << title;
        EXPECT_TRUE(Says(title));
        // This matches part of a word, so a label with "ALWAYS" in capitals would fail it as well.
        EXPECT_FALSE(Says("WAYS"));
    }
}

TEST_P(MachineHelpTest, TheRulesReadCleanlyAndSayHowTheMachinePays) {
    const MachineHelpTexts texts = HelpTextsFor(machine());
    // Such doubled marks appear when a full stop is added to text that already ends in
    // punctuation. An ellipsis in these texts would fail too.
    for (const std::string& text : {texts.linesTitle, texts.linesNote, texts.rules}) {
        EXPECT_EQ(text.find("!."), std::string::npos) << text;
        EXPECT_EQ(text.find(".."), std::string::npos) << text;
    }
    // Compares two truths, so the phrase must be there on a line machine and absent on a ways
    // machine. The next check is its mirror image.
    EXPECT_EQ(texts.rules.find("Lines pay") != std::string::npos, !machine().waysPay)
        << texts.rules;
    EXPECT_EQ(texts.rules.find("in any row") != std::string::npos, machine().waysPay)
        << texts.rules;
}

INSTANTIATE_TEST_SUITE_P(Machines, MachineHelpTest,
                         ::testing::Values(HelpCase{MachineType::Tessel1, "Tessel1"},
                                           HelpCase{MachineType::MysteryStacks, "RuverorUdizoz"},
                                           HelpCase{MachineType::Tessel4, "Tessel4"},
                                           HelpCase{MachineType::WaysOne, "WaysOne"},
                                           HelpCase{MachineType::FortunateWheel, "FortunateWheel"},
                                           HelpCase{MachineType::Tessel3, "Tessel3"},
                                           HelpCase{MachineType::FierySevens, "FierySevens"},
                                           HelpCase{MachineType::Quorin, "Quorin"}),
                         [](const ::testing::TestParamInfo<HelpCase>& machineCase) {
                             // The name becomes part of the test's name, so it must be unique in
                             // this list and made of letters and digits, without spaces.
                             return std::string(machineCase.param.name);
                         });

}  // namespace
}  // namespace zentorra
