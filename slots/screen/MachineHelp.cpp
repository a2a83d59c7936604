#include "slots/screen/MachineHelp.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>

#include "engine/core/Templates.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Transform.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "slots/rules/SlotMachine.h"
#include "slots/screen/FullScreenView.h"
#include "slots/screen/LineEffects.h"
#include "slots/screen/Paytable.h"
#include "slots/screen/SlotsEngine.h"
#include "slots/screen/SpinButton.h"
#include "slots/screen/TemplateParts.h"
#include "ui/layout/UISavedLayouts.h"

namespace zentorra {

namespace {

using namespace template_parts;

constexpr const char* kLineHelpBlock = "prefabs/MachineScreen/LineHelpBlock";
constexpr const char* kPaytableRow = "prefabs/MachineScreen/PaytableRow";

// Over a win still on show (its messages and coins).
constexpr int kHelpPanelDepth = 65;
// Within the help's panel: what blocks the screen behind it, the page, what it shows, its buttons,
// the how-to-play page over it.
constexpr int kBlockerDepth = 0;
constexpr int kPageDepth = 1;
constexpr int kContentDepth = 2;
constexpr int kControlsDepth = 4;
constexpr int kHowToPlayDepth = 6;

constexpr Color kPageColour{0.08f, 0.06f, 0.2f, 0.98f};
constexpr Color kRulesColour{0.08f, 0.06f, 0.2f, 1};
// Over the rest of the screen, whatever its shape.
constexpr Color kBlockerColour{0, 0, 0, 0.6f};
constexpr Vec2 kBlockerSize{4000, 4000};
constexpr Color kBlockColour{0.02f, 0.02f, 0.05f, 1};
constexpr Color kCaptionColour{0.75f, 0.75f, 0.9f, 1};
constexpr Color kPrizeColour{1, 0.85f, 0.35f, 1};
constexpr Color kWaysColour{0.35f, 0.8f, 1, 1};

// The page, clear of the lobby button in the top left corner of the landscape screen.
constexpr Vec2 kPageSize{900, 640};
constexpr float kControlsY = -272;

// The paytable: at most this many symbols to a row, its first row at this height.
constexpr int kSymbolsPerLine = 6;
constexpr float kPaytableTop = 200;
constexpr Vec2 kPaytableCell{146, 88};
constexpr float kSymbolSide = 64;

// The lines: at most this many blocks to a row, their first row at this height.
constexpr int kBlocksPerLine = 13;
constexpr float kLinesTop = -18;
constexpr float kLineSquare = 9;
constexpr float kLineStep = kLineSquare + 2;
constexpr float kBlockGap = 6;
// The ways machine's one block of its whole window, larger than a line's.
constexpr float kWaysScale = 2.5f;
constexpr float kWaysY = -112;

// The reels and rows of the machine in play; a five by three window without one.
struct Window {
    int reels = 5;
    int rows = 3;
};

Window RunningWindow() {
    const SlotsEngine* slots = SlotsEngine::Instance();
    const SlotMachine* machine = slots != nullptr ? slots->machine() : nullptr;
    if (machine == nullptr || machine->numberOfReels <= 0 || machine->numberOfRows <= 0) return {};
    return {machine->numberOfReels, machine->numberOfRows};
}

// As many to a row as keeps the rows even: 30 blocks go 10 to a row, 50 go 13.
int PerLine(std::size_t count, int most) {
    const auto total = static_cast<int>(std::max<std::size_t>(count, 1));
    const int lines = (total + most - 1) / most;
    return (total + lines - 1) / lines;
}

// A grid of `perLine` cells to a row, centred across, its first row at `top`.
void LayGrid(engine::GameObject& object, int perLine, Vec2 cell, float top) {
    auto* grid = object.GetComponent<engine::ui::UIGrid>();
    if (grid == nullptr) return;
    grid->maxPerLine = perLine;
    grid->cellWidth = cell.x;
    grid->cellHeight = cell.y;
    engine::ui::Transform::Of(object).SetLocalPosition(
        {-cell.x * static_cast<float>(perLine - 1) / 2, top, 0});
}

// The size of one payline block of a window of reels x rows, the gap to its neighbours included.
Vec2 LineHelpBlockSize(int reels, int rows) {
    return {static_cast<float>(reels) * kLineStep + 2 + kBlockGap,
            static_cast<float>(rows) * kLineStep + 2 + kBlockGap};
}

// One payline in miniature: the window's cells as small squares, those of the line lit in its
// colour (hidden until then). Made for the machine in play.
void BuildLineHelpBlock(engine::GameObject& root) {
    root.AddComponent<LineHelpBlock>();
    const Window window = RunningWindow();
    const Vec2 size = LineHelpBlockSize(window.reels, window.rows);
    AddSprite(root, "Back", {}, {size.x - kBlockGap, size.y - kBlockGap}, kBlockColour,
              kContentDepth);
    const float left = -static_cast<float>(window.reels - 1) / 2;
    const float top = static_cast<float>(window.rows - 1) / 2;
    for (int reel = 0; reel < window.reels; ++reel) {
        for (int row = 0; row < window.rows; ++row) {
            auto& square = AddSprite(root, fmt::format("square{}{}", reel, row),
                                     {(left + static_cast<float>(reel)) * kLineStep,
                                      (top - static_cast<float>(row)) * kLineStep, 0},
                                     {kLineSquare, kLineSquare}, {1, 1, 1, 1}, kContentDepth + 1);
            square.gameObject().SetActive(false);
        }
    }
}

// One symbol of the paytable: its picture, and beside it the winning counts and their pays in
// two columns, the largest count on top.
void BuildPaytableRow(engine::GameObject& root) {
    auto& row = root.AddComponent<PaytableSpriteCluster>();
    auto& symbol = AddSprite(root, "Symbol", {-38, 0, 0}, {kSymbolSide, kSymbolSide}, {1, 1, 1, 1},
                             kContentDepth);
    auto& counts = AddLabel(root, "Counts", {14, 0, 0}, 18, 0, kContentDepth);
    counts.SetPivot(engine::ui::Pivot::Right);
    counts.SetAlignment(engine::ui::UILabel::Alignment::Right);
    counts.SetColor(kCaptionColour);
    auto& prizes = AddLabel(root, "Prizes", {22, 0, 0}, 18, 0, kContentDepth);
    prizes.SetPivot(engine::ui::Pivot::Left);
    prizes.SetAlignment(engine::ui::UILabel::Alignment::Left);
    prizes.SetColor(kPrizeColour);
    row.reelSymbol = &symbol;
    row.count = &counts;
    row.prize = &prizes;
}

engine::ui::UILabel& Text(engine::GameObject& parent, std::string name, Vec3 at, float size,
                          int width, const std::string& text, int depth = kContentDepth) {
    auto& label = AddLabel(parent, std::move(name), at, size, width, depth);
    label.SetText(text);
    return label;
}

// The rules, over the page, closed by its own button back to the page.
HowToPlayToggle& BuildHowToPlay(engine::GameObject& help, MachineHelpPage& page) {
    engine::GameObject& window = AddChild(help, "HowToPlay", {0, 50, 0});
    AddSprite(window, "Back", {}, {kPageSize.x, 540}, kRulesColour, kHowToPlayDepth);
    Text(window, "Title", {0, 215, 0}, 40, 0, "HOW TO PLAY", kHowToPlayDepth + 1);
    auto& rules = Text(window, "Rules", {0, 40, 0}, 24, 800, "", kHowToPlayDepth + 1);
    page.rules = &rules;
    auto& toggle = help.AddComponent<HowToPlayToggle>();
    toggle.HowToPlayWindow = &window;
    const engine::Ref<HowToPlayToggle> self(&toggle);
    AddButton(
        window, "Close", {0, -180, 0}, {200, 56}, "CLOSE",
        [self] {
            if (self) self->SendAction();
        },
        kHowToPlayDepth + 1);
    window.SetActive(false);
    return toggle;
}

void BuildPaytable(engine::GameObject& help, MachineHelpPage& page) {
    Text(help, "PaytableTitle", {0, 288, 0}, 34, 0, "PAYTABLE");
    Text(help, "PaytableNote", {0, 256, 0}, 18, 0, "Pays are times your BET")
        .SetColor(kCaptionColour);
    engine::GameObject& grid = AddChild(help, "Paytable", {0, kPaytableTop, 0});
    grid.AddComponent<engine::ui::UIGrid>();
    grid.AddComponent<PaytableFactory>().rowPrefab = kPaytableRow;
    page.paytable = &grid;
}

void BuildLines(engine::GameObject& help, MachineHelpPage& page) {
    page.linesTitle = &Text(help, "LinesTitle", {0, 44, 0}, 26, 0, "");
    page.linesNote = &Text(help, "LinesNote", {0, 18, 0}, 18, 0, "");
    page.linesNote->SetColor(kCaptionColour);
    engine::GameObject& grid = AddChild(help, "Paylines", {0, kLinesTop, 0});
    grid.AddComponent<engine::ui::UIGrid>();
    grid.AddComponent<LineHelpFactory>().lineBlockPrefab = kLineHelpBlock;
    page.lines = &grid;
    engine::GameObject& ways = AddChild(help, "Ways", {0, kWaysY, 0});
    engine::ui::Transform::Of(ways).SetLocalScale({kWaysScale, kWaysScale, 1});
    ways.SetActive(false);
    page.ways = &ways;
}

}  // namespace

MachineHelpTexts HelpTextsFor(const SlotMachine& machine) {
    const std::string start =
        fmt::format("Pick a bet with - and +, or take MAX BET, then press {} to play. ",
                    SpinButton::kSpinCaption);
    const std::string end = fmt::format(
        " The paytable gives each symbol's pays, times your BET. Hold {} for two seconds, or "
        "tick AUTO, to spin by itself until you stop it.",
        SpinButton::kSpinCaption);
    if (machine.waysPay) {
        std::int64_t ways = 1;
        for (int reel = 0; reel < machine.numberOfReels; ++reel) ways *= machine.numberOfRows;
        return {fmt::format("{} WAYS", ways),
                "A symbol pays on neighbouring reels from the left reel, in any row.",
                start +
                    "A symbol pays when it shows on the left reel and on each reel next to it, "
                    "in any row, once for every way its places join up." +
                    end};
    }
    const int lines = machine.numberOfLines();
    return {fmt::format("{} PAYLINE{}", lines, lines == 1 ? "" : "S"),
            "Lines pay from the left reel.",
            start +
                "Lines pay from the left reel: the same symbol on reels next to each other "
                "along a line." +
                end};
}

// --- the page ---

void MachineHelpPage::Awake() {
    const SlotsEngine* slots = SlotsEngine::Instance();
    const SlotMachine* machine = slots != nullptr ? slots->machine() : nullptr;
    if (machine == nullptr) return;
    const MachineHelpTexts texts = HelpTextsFor(*machine);
    if (linesTitle) linesTitle->SetText(texts.linesTitle);
    if (linesNote) linesNote->SetText(texts.linesNote);
    if (rules) rules->SetText(texts.rules);
    FitPaytable(*machine);
    if (machine->waysPay) {
        ShowWays(*machine);
    } else {
        FitLines(*machine);
    }
}

void MachineHelpPage::OnDisable() {
    if (howToPlay) howToPlay->TurnOffWindow();
}

void MachineHelpPage::FitPaytable(const SlotMachine& machine) {
    if (paytable) {
        LayGrid(*paytable, PerLine(machine.lineSymbols.size(), kSymbolsPerLine), kPaytableCell,
                kPaytableTop);
    }
}

void MachineHelpPage::FitLines(const SlotMachine& machine) {
    if (!lines) return;
    const auto count = static_cast<std::size_t>(machine.numberOfLines());
    LayGrid(*lines, PerLine(count, kBlocksPerLine),
            LineHelpBlockSize(machine.numberOfReels, machine.numberOfRows), kLinesTop);
}

// The straight rows a ways machine lists are no paylines: one block of the whole window, every
// cell lit, stands for "any row".
void MachineHelpPage::ShowWays(const SlotMachine& machine) {
    if (lines) lines->SetActive(false);
    if (!ways) return;
    ways->SetActive(true);
    engine::GameObject* block = engine::Instantiate(kLineHelpBlock, ways.Get());
    auto* help = block != nullptr ? block->GetComponent<LineHelpBlock>() : nullptr;
    if (help == nullptr) return;
    for (int row = 0; row < machine.numberOfRows; ++row) {
        help->Init(std::vector<std::int32_t>(static_cast<std::size_t>(machine.numberOfReels), row),
                   kWaysColour);
    }
}

// --- building ---

void RegisterMachineHelpTemplates() {
    engine::RegisterTemplate(kLineHelpBlock, BuildLineHelpBlock);
    engine::RegisterTemplate(kPaytableRow, BuildPaytableRow);
}

void BuildMachineHelp(engine::GameObject& screen, FullScreenManager& view) {
    engine::GameObject& area = AddChild(screen, "FullScreenHelpArea");
    auto& place = area.AddComponent<UISavedLayoutTransform>();
    place.landscapeLayout = {{}, {}, {1, 1, 1}};
    place.portraitLayout = {{0, 130, 0}, {}, {0.78f, 0.78f, 1}};
    area.AddComponent<engine::ui::UIPanel>().SetDepth(kHelpPanelDepth);
    engine::GameObject& help = AddChild(area, "FullScreenHelp");
    // First on the help, so that it fits the grids before their factories start.
    auto& page = help.AddComponent<MachineHelpPage>();
    // The screen's controls left in view (the double-up button, the lobby button) take no
    // press while the help is up: double-up would leave the view and come back without it.
    engine::ui::AddWidgetCollider(
        AddSprite(help, "Blocker", {}, kBlockerSize, kBlockerColour, kBlockerDepth).gameObject());
    AddSprite(help, "Back", {}, kPageSize, kPageColour, kPageDepth);
    BuildPaytable(help, page);
    BuildLines(help, page);
    HowToPlayToggle& howToPlay = BuildHowToPlay(help, page);
    page.howToPlay = &howToPlay;
    engine::GameObject& controls = AddChild(area, "HelpControls", {0, kControlsY, 0});
    const engine::Ref<HowToPlayToggle> toggle(&howToPlay);
    auto& open = AddButton(
        controls, "HowToPlayButton", {-140, 0, 0}, {260, 56}, "HOW TO PLAY",
        [toggle] {
            if (toggle) toggle->SendFromPayTable();
        },
        kControlsDepth);
    // The longer caption needs a smaller size than the screen's buttons.
    if (auto* caption = open.gameObject().Parent()->FindChild("Caption")) {
        caption->GetComponent<engine::ui::UILabel>()->SetMaxFontSize(30);
    }
    AddButton(
        controls, "Back", {140, 0, 0}, {200, 56}, "BACK",
        [] {
            if (FullScreenManager* manager = FullScreenManager::Instance()) {
                manager->ToggleFullScreen(false);
            }
        },
        kControlsDepth);
    help.AddComponent<FullScreenHelpUIRoot>().manager = &view;
    help.SetActive(false);
    controls.SetActive(false);
    view.fullScreenHelpRoot = &help;
    view.fullScreenHelpControls = &controls;
}

}  // namespace zentorra
