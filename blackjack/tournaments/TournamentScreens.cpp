/*
 * Builds the object trees of the standings board, the selection screen with its details and
 * history windows, the rank-up popup and the best-hands panel, and links their components.
 * BuildTournamentScreens is the entry: it calls one builder per piece, hands the results to the
 * table, panel and manager, and returns references to them. Rows and plates are not built up
 * front; the Make functions are passed on as prefabs and add one object per call under a grid.
 * What moves or resizes in portrait is registered with a TournamentLayout, the landscape value
 * first and the portrait value second.
 */
#include "blackjack/tournaments/TournamentScreens.h"

#include <fmt/format.h>

#include <array>
#include <string>

#include "blackjack/table/Blackjack.h"
#include "blackjack/tournaments/TournamentLayout.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/Transform.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UITweens.h"
#include "ui/WindowBuilder.h"

namespace zentorra::blackjack {
namespace {

using engine::GameObject;
using engine::ui::Color;
using engine::ui::Vec3;
using windows::AddButton;
using windows::AddChild;
using windows::AddLabel;
using windows::AddSprite;

// With the table's controls; the rest above its overlays.
constexpr int kControlDepth = 100;
// The board, selection and details layers lie 30 apart, and each screen adds small offsets for its
// own parts. Plates reach kSelectionDepth + 6, which is 246 and still below the details at 270;
// larger offsets must stay under that gap.
constexpr int kBoardDepth = 210;
constexpr int kSelectionDepth = 240;
constexpr int kDetailsDepth = 270;

// Wide and tall enough to dim the table in either layout.
constexpr float kShadeSide = 2000;

constexpr Color kBoard{0.03F, 0.1F, 0.07F, 0.92F};
// Black at 70 percent: what lies below a window stays visible but dimmed.
constexpr Color kShade{0, 0, 0, 0.7F};
constexpr Color kFrame{0.08F, 0.1F, 0.22F, 0.98F};
constexpr Color kPlate{0.14F, 0.18F, 0.36F, 1};
constexpr Color kGold{1, 0.85F, 0.35F, 1};
constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kMuted{0.75F, 0.8F, 0.9F, 1};

// Returns the new label so that callers can keep its address in a component. Labels that a
// component fills later are created with an empty text.
engine::ui::UILabel& Text(GameObject& parent, std::string name, Vec3 at, float size,
                          const std::string& text, Color color, int depth, int width = 0) {
    auto& label = AddLabel(parent, std::move(name), at, size, width, depth);
    label.SetText(text);
    label.SetColor(color);
    return label;
}

// Serves as the board's holderPrefab. The row gets no position of its own, since the grid it is
// added to lays its children out.
TournamentPlayerHolder& MakeRow(GameObject& grid) {
    GameObject& row = AddChild(grid, "Row");
    auto& holder = row.AddComponent<TournamentPlayerHolder>();
    auto& glow = AddSprite(row, "Glow", {}, {300, 40}, {1, 1, 0.6F, 0.35F}, kBoardDepth + 1);
    auto& tween = glow.gameObject().AddComponent<engine::ui::TweenAlpha>();
    tween.from = 1;
    tween.to = 0;
    tween.duration = 0.6F;
    // The fade from 1 to 0 takes 0.6 seconds and must not run on creation. With the tween off and
    // the sprite's alpha at 0 below, a new row shows no glow.
    tween.SetEnabled(false);
    holder.glowTween = &tween;
    glow.SetAlpha(0);
    holder.mainPlayerGlow =
        &AddSprite(row, "MeGlow", {}, {304, 42}, {1, 0.85F, 0.2F, 0.25F}, kBoardDepth + 1)
             .gameObject();
    // The marker of the player's own row is kept as an object, not a sprite, so it can be switched
    // as a whole. It starts hidden because a new row belongs to nobody yet.
    holder.mainPlayerGlow->SetActive(false);
    holder.slotNumber = &Text(row, "Slot", {-125, 0, 0}, 26, "", kWhite, kBoardDepth + 2);
    holder.nameLabel = &Text(row, "Name", {-55, 0, 0}, 26, "", kWhite, kBoardDepth + 2);
    holder.scoreLabel = &Text(row, "Score", {80, 0, 0}, 26, "", kWhite, kBoardDepth + 2);
    return holder;
}

TournamentHUD& BuildBoard(GameObject& top) {
    GameObject& board = AddChild(top, "TournamentHUD", {-775, 10, 0});
    auto& hud = board.AddComponent<TournamentHUD>();
    // Portrait has no free column as tall: smaller, low on the left above the bet controls.
    auto& layout = board.AddComponent<TournamentLayout>();
    // The first values repeat the position and scale the board starts with, so both must change
    // together. At the portrait scale of 0.7 the 330 by 700 frame takes 231 by 490.
    layout.places.push_back({&board, {-775, 10, 0}, {-417, -565, 0}});
    layout.scales.push_back({&board, {1, 1, 1}, {0.7F, 0.7F, 1}});
    AddSprite(board, "Frame", {}, {330, 700}, kBoard, kBoardDepth);
    Text(board, "Title", {0, 318, 0}, 32, "STANDINGS", kGold, kBoardDepth + 2);
    Text(board, "HandCaption", {-60, 272, 0}, 26, "HAND", kMuted, kBoardDepth + 2);
    hud.handsLabel = &Text(board, "Hands", {50, 272, 0}, 30, "1/10", kWhite, kBoardDepth + 2);
    GameObject& rows = AddChild(board, "Rows", {0, 220, 0});
    auto& grid = rows.AddComponent<engine::ui::UIGrid>();
    grid.arrangement = engine::ui::UIGrid::Arrangement::Vertical;
    // Row glows are 40 high, so a step of 44 leaves 4 units between rows. Ten rows need 440 units,
    // which fits the 472 between the first row at 220 and the chips line at -252.
    grid.cellHeight = 44;
    grid.cellWidth = 300;
    hud.grid = &rows;
    hud.holderPrefab = MakeRow;
    Text(board, "ChipsCaption", {-60, -252, 0}, 26, "CHIPS", kMuted, kBoardDepth + 2);
    hud.chipsLabel = &Text(board, "Chips", {60, -252, 0}, 32, "", kGold, kBoardDepth + 2);
    hud.placeLabel =
        &Text(board, "PlaceCaption", {-60, -300, 0}, 26, "PLACE", kMuted, kBoardDepth + 2);
    hud.placeRankLabel = &Text(board, "PlaceRank", {40, -300, 0}, 34, "", kWhite, kBoardDepth + 2);
    // Sits 8 units above the centre of the rank number, as a raised suffix. The Ordinal component
    // lives on the label's own object and points back at it; the board keeps the component, not
    // the label.
    auto& suffix = Text(board, "Ordinal", {90, -292, 0}, 22, "", kWhite, kBoardDepth + 2);
    auto& ordinal = suffix.gameObject().AddComponent<Ordinal>();
    ordinal.ordinalLabel = &suffix;
    hud.ordinalLabel = &ordinal;
    board.SetActive(false);
    return hud;
}

// Serves as the panel's platePrefab. The texts stay blank until TournamentPlate::SetInfo fills
// them, and TD is left for the caller to set: without it a click on an affordable plate opens
// nothing.
TournamentPlate& MakePlate(GameObject& grid) {
    GameObject& object = AddChild(grid, "Plate");
    auto& plate = object.AddComponent<TournamentPlate>();
    AddSprite(object, "Frame", {}, {320, 430}, kPlate, kSelectionDepth + 1);
    plate.nameLabel = &Text(object, "Name", {0, 170, 0}, 28, "", kGold, kSelectionDepth + 2, 290);
    // A long name wraps within 290 units, which keeps it inside the 320 wide frame.
    plate.nameLabel->SetMultiLine(true);
    // Caption and amount share a holder so that SetInfo can hide both at once for a free entry.
    GameObject& buyIn = AddChild(object, "BuyIn", {0, 90, 0});
    Text(buyIn, "Caption", {0, 20, 0}, 22, "BUY-IN", kMuted, kSelectionDepth + 2);
    plate.buyInLabel = &Text(buyIn, "Amount", {0, -14, 0}, 32, "", kWhite, kSelectionDepth + 2);
    plate.buyInGroup = &buyIn;
    Text(object, "PrizeCaption", {0, 30, 0}, 22, "PRIZE POOL", kMuted, kSelectionDepth + 2);
    plate.totalPrizeLabel = &Text(object, "Prize", {0, -4, 0}, 32, "", kGold, kSelectionDepth + 2);
    Text(object, "ExpCaption", {0, -50, 0}, 22, "EXPERIENCE", kMuted, kSelectionDepth + 2);
    plate.totalExpLabel = &Text(object, "Exp", {0, -84, 0}, 30, "", kWhite, kSelectionDepth + 2);
    // The handler holds a reference and not the plate itself, because the panel can destroy its
    // plates. Once the plate is gone, Get gives null and the click does nothing.
    engine::Ref<TournamentPlate> self(&plate);
    AddButton(
        object, "Enter", {0, -160, 0}, {220, 64}, "ENTER",
        [self] {
            if (TournamentPlate* p = self.Get()) p->OnClick();
        },
        kSelectionDepth + 2);
    // The tip spans y -130 to -70 and so covers the experience amount at -84. Its depths must
    // therefore stay above the + 2 used by the labels and the button.
    GameObject& tip = AddChild(object, "Tip", {0, -100, 0});
    AddSprite(tip, "Back", {}, {300, 60}, {0.3F, 0.05F, 0.05F, 0.95F}, kSelectionDepth + 5);
    Text(tip, "Text", {}, 22, "NOT ENOUGH CREDITS", kWhite, kSelectionDepth + 6);
    tip.SetActive(false);
    plate.tip = &tip;
    return plate;
}

// The window is a child of the selection, so it disappears with it, and its shade dims the plates
// behind it.
TournamentDetails& BuildDetails(GameObject& selection) {
    GameObject& object = AddChild(selection, "Details");
    auto& details = object.AddComponent<TournamentDetails>();
    AddSprite(object, "Shade", {}, {kShadeSide, kShadeSide}, kShade, kDetailsDepth);
    AddSprite(object, "Frame", {}, {860, 760}, kFrame, kDetailsDepth + 1);
    details.nameLabel = &Text(object, "Name", {0, 330, 0}, 40, "", kGold, kDetailsDepth + 2);
    Text(object, "BuyInCaption", {-200, 270, 0}, 24, "BUY-IN", kMuted, kDetailsDepth + 2);
    details.buyinLabel = &Text(object, "BuyIn", {-200, 236, 0}, 32, "", kWhite, kDetailsDepth + 2);
    Text(object, "PlayersCaption", {200, 270, 0}, 24, "PLAYERS", kMuted, kDetailsDepth + 2);
    details.playersLabel =
        &Text(object, "Players", {200, 236, 0}, 32, "", kWhite, kDetailsDepth + 2);
    Text(object, "PlaceHeader", {-260, 180, 0}, 24, "PLACE", kMuted, kDetailsDepth + 2);
    Text(object, "PrizeHeader", {0, 180, 0}, 24, "PRIZE", kMuted, kDetailsDepth + 2);
    Text(object, "ExpHeader", {240, 180, 0}, 24, "EXPERIENCE", kMuted, kDetailsDepth + 2);
    // Rows follow the order of prizePerRank and expPerRank: index 2 holds the amounts for 3rd and
    // 4th place. These texts are fixed, so a change to the place groups in the rules has to be
    // repeated here.
    const std::array<const char*, 6> places = {"1st",        "2nd",         "3rd - 4th",
                                               "5th - 10th", "11th - 50th", "51st - 100th"};
    for (std::size_t i = 0; i < places.size(); ++i) {
        // The rows run from 130 down to 130 - 5 * 52 = -130, clear of the play button, whose top
        // edge is at -260.
        const float y = 130.0F - 52.0F * static_cast<float>(i);
        GameObject& row = AddChild(object, fmt::format("Row{}", i), {0, y, 0});
        Text(row, "Place", {-260, 0, 0}, 28, places[i], kWhite, kDetailsDepth + 2);
        // This extra level is needed: RowOf climbs from the amount through this holder to the row.
        // With the label directly under the row it would reach the window itself, and a duel would
        // hide the whole window instead of a row.
        GameObject& credits = AddChild(row, "Credits", {0, 0, 0});
        details.creditLabels.emplace_back(
            &Text(credits, "Amount", {}, 28, "", kGold, kDetailsDepth + 2));
        GameObject& xp = AddChild(row, "Xp", {240, 0, 0});
        details.xpLabels.emplace_back(&Text(xp, "Amount", {}, 28, "", kWhite, kDetailsDepth + 2));
    }
    engine::Ref<TournamentDetails> self(&details);
    AddButton(
        object, "Play", {0, -300, 0}, {280, 80}, "PLAY",
        [self] {
            if (TournamentDetails* d = self.Get()) d->PlayTournament();
        },
        kDetailsDepth + 2);
    AddButton(
        object, "Close", {390, 340, 0}, {64, 64}, "X",
        [self] {
            if (TournamentDetails* d = self.Get()) d->gameObject().SetActive(false);
        },
        kDetailsDepth + 2);
    object.SetActive(false);
    return details;
}

// The column positions -230, -10, 110, 230 and 335 are repeated in the header of BuildHistory;
// change them together or the captions no longer stand over their values.
HistoryPlate& MakeHistoryPlate(GameObject& grid) {
    GameObject& object = AddChild(grid, "HistoryPlate");
    auto& plate = object.AddComponent<HistoryPlate>();
    AddSprite(object, "Back", {}, {780, 50}, kPlate, kDetailsDepth + 1);
    plate.nameLabel = &Text(object, "Name", {-230, 0, 0}, 24, "", kGold, kDetailsDepth + 2, 300);
    plate.dateLabel = &Text(object, "Date", {-10, 0, 0}, 24, "", kMuted, kDetailsDepth + 2);
    plate.rankLabel = &Text(object, "Rank", {110, 0, 0}, 24, "", kWhite, kDetailsDepth + 2);
    plate.prizeLabel = &Text(object, "Prize", {230, 0, 0}, 24, "", kGold, kDetailsDepth + 2);
    plate.expLabel = &Text(object, "Exp", {335, 0, 0}, 24, "", kWhite, kDetailsDepth + 2);
    return plate;
}

TournamentHistory& BuildHistory(GameObject& selection) {
    GameObject& object = AddChild(selection, "History");
    auto& layout = object.AddComponent<TournamentLayout>();
    AddSprite(object, "Shade", {}, {kShadeSide, kShadeSide}, kShade, kDetailsDepth);
    auto& frame = AddSprite(object, "Frame", {}, {1680, 820}, kFrame, kDetailsDepth + 1);
    layout.sizes.push_back({&frame, {1680, 820}, {1060, 1500}});
    auto& title = Text(object, "Title", {0, 360, 0}, 40, "HISTORY", kGold, kDetailsDepth + 2);
    layout.places.push_back({&title.gameObject(), {0, 360, 0}, {0, 700, 0}});
    GameObject& header = AddChild(object, "Header", {-410, 310, 0});
    // The header stands over the first column of results, so it moves to the centre in portrait
    // together with the rows.
    layout.places.push_back({&header, {-410, 310, 0}, {0, 640, 0}});
    const std::array<std::pair<const char*, float>, 5> columns = {
        {{"NAME", -230}, {"DATE", -10}, {"PLACE", 110}, {"PRIZE", 230}, {"EXP", 335}}};
    for (const auto& [caption, x] : columns) {
        Text(header, caption, {x, 0, 0}, 20, caption, kMuted, kDetailsDepth + 2);
    }
    GameObject& rows = AddChild(object, "Rows", {-410, 260, 0});
    layout.places.push_back({&rows, {-410, 260, 0}, {0, 590, 0}});
    auto& grid = rows.AddComponent<engine::ui::UIGrid>();
    grid.arrangement = engine::ui::UIGrid::Arrangement::Vertical;
    // Landscape breaks after 12 rows, so a full history of 20 shows as 12 and 8. Twelve rows of 56
    // starting at 260 end at -356, inside the frame's lower edge at -410.
    grid.maxPerLine = 12;
    grid.cellHeight = 56;
    // Plates are 780 wide, which leaves 40 between columns. With the first column at -410, the
    // second is centred at 410.
    grid.cellWidth = 820;
    // In portrait the limit of 24 exceeds the 20 kept results, so they stay in one column. Raising
    // kKeptResults above 24 would start a second column that the narrow frame has no room for.
    layout.lines.push_back({&grid, 12, 24});
    auto& history = object.AddComponent<TournamentHistory>();
    history.grid = &rows;
    history.historyPrefab = MakeHistoryPlate;
    engine::Ref<GameObject> self(&object);
    auto& close = AddButton(
        object, "Close", {800, 370, 0}, {64, 64}, "X",
        [self] {
            if (GameObject* h = self.Get()) h->SetActive(false);
        },
        kDetailsDepth + 2);
    // The layout moves the button's parent, since that holder carries the position and all the
    // button's parts.
    layout.places.push_back({close.gameObject().Parent(), {800, 370, 0}, {480, 700, 0}});
    object.SetActive(false);
    return history;
}

RankUpEffect& BuildRankUp(GameObject& top) {
    GameObject& object = AddChild(top, "RankUpPopup", {0, 60, 0});
    auto& effect = object.AddComponent<RankUpEffect>();
    auto& scale = object.AddComponent<engine::ui::TweenScale>();
    scale.from = {0.2F, 0.2F, 1};
    scale.to = {1, 1, 1};
    scale.duration = 0.3F;
    // The growth from 0.2 to full size takes 0.3 seconds and waits until the tween is enabled, so
    // it is not spent while the popup is being built.
    scale.SetEnabled(false);
    effect.tweenScale = &scale;
    AddSprite(object, "Frame", {}, {620, 380}, kFrame, kDetailsDepth);
    Text(object, "Title", {0, 130, 0}, 48, "RANK UP!", kGold, kDetailsDepth + 1);
    Text(object, "Caption", {0, 60, 0}, 26, "EXPERIENCE REWARD", kMuted, kDetailsDepth + 1);
    effect.expLabel = &Text(object, "Exp", {0, 0, 0}, 56, "", kWhite, kDetailsDepth + 1);
    GameObject& stars = AddChild(object, "Stars", {0, 0, 0});
    auto& system = stars.AddComponent<engine::ui::ParticleSystem>();
    system.startColor = kGold;
    system.startLifetime = 0.6F;
    // The range is symmetric about zero on both axes, so stars scatter to all sides of the popup's
    // centre.
    system.minVelocity = {-260, -260};
    system.maxVelocity = {260, 260};
    effect.starSystem = &system;
    engine::Ref<RankUpEffect> self(&effect);
    effect.buttonCollider = &AddButton(
        object, "Collect", {0, -120, 0}, {280, 80}, "COLLECT",
        [self] {
            if (RankUpEffect* e = self.Get()) e->CountDown();
        },
        kDetailsDepth + 1);
    object.SetActive(false);
    return effect;
}

// Unlike the windows, this panel starts active, with kEmptyRow in its three rows at y 25, -20 and
// -65. Its low depths keep it beneath the controls and every tournament screen.
PersonalBestManager& BuildBests(GameObject& top) {
    GameObject& object = AddChild(top, "PersonalBests", {790, 250, 0});
    auto& bests = object.AddComponent<PersonalBestManager>();
    AddSprite(object, "Frame", {}, {300, 210}, kBoard, 12);
    Text(object, "Title", {0, 75, 0}, 26, "BEST HANDS", kGold, 13);
    for (int row = 0; row < 3; ++row) {
        bests.TopScoreLabels.emplace_back(&Text(object, fmt::format("Score{}", row),
                                                {0, 25.0F - 45.0F * static_cast<float>(row), 0}, 28,
                                                PersonalBestManager::kEmptyRow, kWhite, 13));
    }
    return bests;
}

GameObject& MakeGrid(GameObject& parent, std::string name) {
    GameObject& object = AddChild(parent, std::move(name), {-700, -20, 0});
    auto& grid = object.AddComponent<engine::ui::UIGrid>();
    // Cells are 30 units larger than the 320 by 430 plates in both directions, which sets the gap
    // between them. From -700 the fifth column is centred at 700, still inside the landscape
    // frame.
    grid.cellWidth = 350;
    grid.cellHeight = 460;
    grid.sorted = true;
    return object;
}

// The component sits on the holder, while the button and the mark are children of it. Hiding the
// mark therefore leaves the component active, and its Update can show the mark again.
DuelModeButton& Tab(GameObject& parent, std::string name, Vec3 at, const char* caption,
                    bool duels) {
    GameObject& holder = AddChild(parent, std::move(name), at);
    auto& tab = holder.AddComponent<DuelModeButton>();
    tab.isDuelButton = duels;
    engine::Ref<DuelModeButton> self(&tab);
    AddButton(
        holder, "Button", {}, {300, 70}, caption,
        [self] {
            if (DuelModeButton* t = self.Get()) t->OnClick();
        },
        kSelectionDepth + 2);
    tab.selectedMark =
        &AddSprite(holder, "Selected", {0, -46, 0}, {300, 8}, kWhite, kSelectionDepth + 2)
             .gameObject();
    return tab;
}

}  // namespace

// The tree must be complete before it is linked: the panel needs the details, and the manager
// needs the board, the selection and the duels tab. The objects live under top; the returned
// struct only refers to them.
TournamentScreens BuildTournamentScreens(GameObject& top, Blackjack& table,
                                         std::vector<engine::Ref<GameObject>> giveWay) {
    TournamentScreens built;
    built.hud = &BuildBoard(top);
    table.tournamentBoard = built.hud;

    GameObject& selection = AddChild(top, "TournamentSetup");
    auto& layout = selection.AddComponent<TournamentLayout>();
    AddSprite(selection, "Shade", {}, {kShadeSide, kShadeSide}, kShade, kSelectionDepth);
    auto& frame = AddSprite(selection, "Frame", {}, {1840, 900}, kFrame, kSelectionDepth);
    layout.sizes.push_back({&frame, {1840, 900}, {1060, 1560}});
    auto& title = Text(selection, "Title", {0, 400, 0}, 44, "TOURNAMENTS & DUELS", kGold,
                       kSelectionDepth + 2);
    layout.places.push_back({&title.gameObject(), {0, 400, 0}, {0, 720, 0}});
    GameObject& panelObject = AddChild(selection, "Panel");
    auto& panel = panelObject.AddComponent<TournamentPanel>();
    panel.grid = &MakeGrid(panelObject, "TournamentsGrid");
    panel.duelsGrid = &MakeGrid(panelObject, "DuelsGrid");
    for (GameObject* grid : {panel.grid.Get(), panel.duelsGrid.Get()}) {
        // Both grids take the same places, as they show in turn. In portrait three plates fit a
        // line, at -350, 0 and 350, within the 1060 wide frame.
        layout.places.push_back({grid, {-700, -20, 0}, {-350, 250, 0}});
        layout.lines.push_back({grid->GetComponent<engine::ui::UIGrid>(), 0, 3});
    }
    panel.platePrefab = MakePlate;
    // The screen is the whole selection and not just the panel's object, so closing it also takes
    // the shade, the tabs and the open windows away.
    panel.screen = &selection;
    built.tournamentsTab = &Tab(selection, "TournamentsTab", {-170, 315, 0}, "TOURNAMENTS", false);
    built.duelsTab = &Tab(selection, "DuelsTab", {170, 315, 0}, "DUELS", true);
    layout.places.push_back({&built.tournamentsTab->gameObject(), {-170, 315, 0}, {-170, 620, 0}});
    layout.places.push_back({&built.duelsTab->gameObject(), {170, 315, 0}, {170, 620, 0}});
    engine::Ref<GameObject> selectionRef(&selection);
    auto& close = AddButton(
        selection, "Close", {860, 400, 0}, {70, 70}, "X",
        [selectionRef] {
            if (GameObject* s = selectionRef.Get()) s->SetActive(false);
        },
        kSelectionDepth + 2);
    layout.places.push_back({close.gameObject().Parent(), {860, 400, 0}, {480, 730, 0}});
    built.details = &BuildDetails(selection);
    built.history = &BuildHistory(selection);
    engine::Ref<GameObject> historyRef(&built.history->gameObject());
    auto& history = AddButton(
        selection, "HistoryButton", {-640, 315, 0}, {220, 70}, "HISTORY",
        [historyRef] {
            if (GameObject* h = historyRef.Get()) h->SetActive(true);
        },
        kSelectionDepth + 2);
    layout.places.push_back({history.gameObject().Parent(), {-640, 315, 0}, {0, 530, 0}});
    panel.detailWindow = built.details;
    built.panel = &panel;
    built.selection = &selection;
    // Hidden only after everything is built. The details and history have already switched
    // themselves off, so activating the selection brings up the plates alone.
    selection.SetActive(false);

    // The manager gets its own object under top, because under the selection it would be inactive
    // whenever that is hidden.
    GameObject& managerObject = AddChild(top, "TournamentManager");
    auto& manager = managerObject.AddComponent<TournamentManager>();
    manager.tournamentHUD = built.hud;
    manager.tournamentSetup = &selection;
    manager.duelModebtn = built.duelsTab;
    // The caller's list is moved in, so giveWay must not be used after this. The tournaments
    // button and the best hands are built later and are appended to the manager's list.
    manager.otherUI = std::move(giveWay);
    built.manager = &manager;
    engine::Ref<TournamentManager> managerRef(&manager);
    auto& button = AddButton(
        top, "TournamentsButton", {-800, -470, 0}, {240, 72}, "TOURNAMENTS",
        [managerRef] {
            if (TournamentManager* m = managerRef.Get()) m->OnClick();
        },
        kControlDepth);
    // The button's holder carries its background and caption; the long caption takes a
    // smaller type to stay inside.
    built.button = button.gameObject().Parent();
    if (GameObject* caption = built.button->FindChild("Caption")) {
        // The label's scale is its type size here, so both axes take the same value to keep the
        // letters in proportion.
        engine::ui::Transform::Of(*caption).SetLocalScale({28, 28, 1});
    }
    manager.otherUI.push_back(built.button);
    built.bests = &BuildBests(top);
    manager.otherUI.push_back(&built.bests->gameObject());
    // Placed under top and not under the selection, so the popup can show while the selection is
    // closed.
    built.rankUp = &BuildRankUp(top);
    return built;
}

}  // namespace zentorra::blackjack
