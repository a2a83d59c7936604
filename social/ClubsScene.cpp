/*
 * Builds the clubs scene in code: the club screen, the pages that open over it, the daily report
 * and the invite parts. RegisterClubsScene hands BuildClubsScene to the scene manager; that
 * function registers the row templates, then calls one builder for each part and switches the club
 * screen on at the end. The builders create labels, sprites and grids and store them in the fields
 * of the component that drives them. Many objects are switched off before their component is
 * added, so that it is not enabled with its fields still unset.
 */
#include "social/ClubsScene.h"

#include "app/scenes/SceneChecker.h"
#include "engine/core/Templates.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UIAtlas.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIInputField.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "social/AvatarManager.h"
#include "social/ClubBonusPlate.h"
#include "social/ClubDailyReport.h"
#include "social/ClubEventPages.h"
#include "social/ClubsCountUpLabel.h"
#include "social/InviteButtons.h"
#include "social/SocialReceipt.h"
#include "social/UIClub.h"
#include "social/UIClubButton.h"
#include "social/UIClubCompetitiveRanking.h"
#include "social/UIClubPlate.h"
#include "social/UIClubsBoard.h"
#include "social/UIClubsProfile.h"
#include "ui/LoadSceneButton.h"
#include "ui/OtherWindowsManager.h"
#include "ui/WindowBuilder.h"

namespace zentorra {
namespace {

using engine::GameObject;
using engine::ui::Color;
using engine::ui::Vec2;
using engine::ui::Vec3;

// The palette the parts below share, as red, green, blue and alpha from 0 to 1.
constexpr Color kBackground{0.08F, 0.1F, 0.2F, 1};
constexpr Color kPanel{0.16F, 0.2F, 0.36F, 1};
constexpr Color kPlate{0.5F, 0.53F, 0.6F, 1};
constexpr Color kGold{1, 0.82F, 0.3F, 1};
constexpr Color kBarBack{0.05F, 0.05F, 0.1F, 1};
constexpr Color kBar{0.3F, 0.8F, 0.45F, 1};

// Callers either keep the returned label in a component's field, to be written at run time, or
// give it a fixed text on the spot.
engine::ui::UILabel& Label(GameObject& parent, std::string name, Vec3 at, float size,
                           Color color = {1, 1, 1, 1}, int width = 0, int depth = 3) {
    auto& label = windows::AddLabel(parent, std::move(name), at, size, width, depth);
    label.SetColor(color);
    return label;
}

// The white tint leaves the picture's own colours as they are. The atlas is set here but no sprite
// in it is picked; that is left to the holder of the returned reference.
engine::ui::UISprite& Avatar(GameObject& parent, std::string name, Vec3 at, float side, int depth) {
    auto& sprite =
        windows::AddSprite(parent, std::move(name), at, {side, side}, {1, 1, 1, 1}, depth);
    sprite.SetAtlas(AvatarManager::PlaceholderAtlas());
    return sprite;
}

// Builds one of the bonus and thanks plates of the club screen. They share frame, name, amount and
// button, and differ in the caption, in the member function a tap calls and in the avatar. With an
// avatar the name moves 60 to the right, away from the picture on the left. The plate is returned
// hidden.
ClubBonusPlate& Plate(GameObject& parent, std::string name, const std::string& action,
                      void (ClubBonusPlate::*onTap)(), bool withAvatar) {
    GameObject& object = windows::AddChild(parent, std::move(name), {0, -250, 0});
    windows::AddSprite(object, "Background", {}, {1100, 300}, kPlate, 2);
    auto& plate = object.AddComponent<ClubBonusPlate>();
    plate.nameLabel =
        Label(object, "Name", {withAvatar ? 60.0F : 0.0F, 50, 0}, 34, {1, 1, 1, 1}, 850);
    plate.nameLabel->SetMultiLine(true);
    plate.amountLabel = Label(object, "Amount", {0, -20, 0}, 56, kGold);
    if (withAvatar) plate.avatarSprite = Avatar(object, "Avatar", {-440, 40, 0}, 150, 3);
    // The callback outlives this function, so it keeps a Ref and looks the plate up at each tap.
    // The other buttons of the scene follow the same pattern.
    const engine::Ref<ClubBonusPlate> self(plate);
    windows::AddButton(
        object, "Action", {0, -100, 0}, {360, 80}, action,
        [self, onTap] {
            if (ClubBonusPlate* p = self.Get()) (p->*onTap)();
        },
        3);
    object.SetActive(false);
    return plate;
}

// Returns an empty vertical list. The cell height is the step from one row to the next, so it has
// to be larger than the row: the event rows are 70 high and stand in cells of 80, which leaves a
// gap of 10.
engine::ui::UIGrid& Grid(GameObject& parent, std::string name, Vec3 at, float cellHeight) {
    GameObject& object = windows::AddChild(parent, std::move(name), at);
    auto& grid = object.AddComponent<engine::ui::UIGrid>();
    grid.arrangement = engine::ui::UIGrid::Arrangement::Vertical;
    grid.cellHeight = cellHeight;
    return grid;
}

// Fills a template's root with one member row and leaves it inactive. Its depths start at 10
// because the pages use depths up to 5 for their own backgrounds, labels and buttons, and the rows
// have to draw above those.
void BuildClubPlate(GameObject& root) {
    root.SetActive(false);
    windows::AddSprite(root, "Background", {}, {1100, 76}, kPanel, 10);
    auto& plate = root.AddComponent<UIClubPlate>();
    plate.clubRank = Label(root, "Place", {-500, 0, 0}, 34, kGold, 0, 11);
    plate.avatarSprite = Avatar(root, "Avatar", {-410, 0, 0}, 64, 11);
    plate.clubName = Label(root, "Name", {-120, 0, 0}, 34, {1, 1, 1, 1}, 420, 11);
    plate.vipLevel = Label(root, "Vip", {200, 0, 0}, 30, {0.7F, 0.8F, 1, 1}, 0, 11);
    plate.clubContribution = Label(root, "Points", {430, 0, 0}, 34, {1, 1, 1, 1}, 0, 11);
    // One mark serves both fields, so switching either of them off hides the same sprite.
    auto& mvp = windows::AddSprite(root, "MvpMark", {-540, 26, 0}, {24, 24}, kGold, 12);
    plate.mvpThing = mvp.gameObject();
    plate.mvpSprite = mvp.gameObject();
}

// Plain tiles for the list rows: white ones the rows tint, and the event ranks' silver and gold.
std::shared_ptr<engine::ui::UIAtlas> TilesAtlas() {
    // Each rank row built asks for this atlas. As long as it is registered it is found by name and
    // shared, and the picture is not painted again.
    if (auto atlas = engine::ui::UIAtlas::Find("ClubTiles")) return atlas;
    // The picture holds three squares of 4 by 4 pixels side by side, in the order of the colour
    // table below.
    auto picture = std::make_shared<engine::Texture>(12, 4);
    const std::uint8_t colours[3][3] = {{255, 255, 255}, {70, 80, 120}, {200, 150, 40}};
    auto pixels = picture->Pixels();
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 12; ++x) {
            // A pixel takes four bytes, and x / 4 picks the square. For x = 5 and y = 1 the pixel
            // is number 17, its bytes start at 68, and it gets the second colour.
            const std::size_t at = static_cast<std::size_t>(y * 12 + x) * 4;
            for (int c = 0; c < 3; ++c)
                pixels[at + static_cast<std::size_t>(c)] = colours[x / 4][c];
            pixels[at + 3] = 255;
        }
    }
    auto atlas = std::make_shared<engine::ui::UIAtlas>("ClubTiles");
    atlas->SetTexture(picture);
    // Four sprite names share the white square, so a row can ask for any of them and still get a
    // plain tile to tint.
    for (const char* name : {UIClubCompetitiveRanking::kDefaultSprite, "tile_color_01",
                             "tile_color_02", UIClubRankPlate::kMyClubSprite}) {
        atlas->AddSprite({name, 0, 0, 4, 4});
    }
    atlas->AddSprite({UIEventRankPlate::silverSprite, 4, 0, 4, 4});
    atlas->AddSprite({UIEventRankPlate::goldSprite, 8, 0, 4, 4});
    // Registered after the last sprite is added, so a later lookup by name gets the complete
    // atlas.
    engine::ui::UIAtlas::Register(atlas);
    return atlas;
}

// Fills a template's root with one row of the club ranking. At 560 wide it fits the leaderboard's
// columns, which stand 620 apart, with 60 left between neighbours.
void BuildClubRankPlate(GameObject& root) {
    root.SetActive(false);
    auto& plate = root.AddComponent<UIClubRankPlate>();
    // The tint is read from the plate, so the component has to be added before its background is
    // made.
    plate.bgSprite = windows::AddSprite(root, "Background", {}, {560, 64}, plate.NormalColor, 10);
    plate.bgSprite->SetAtlas(TilesAtlas());
    plate.rankLabel = Label(root, "Place", {-230, 0, 0}, 30, {1, 1, 1, 1}, 0, 11);
    plate.nameLabel = Label(root, "Name", {-60, 0, 0}, 28, {1, 1, 1, 1}, 240, 11);
    plate.pointsLabel = Label(root, "Points", {120, 0, 0}, 28, {1, 1, 1, 1}, 0, 11);
    plate.prizePointsLabel = Label(root, "Prize", {225, 0, 0}, 28, kGold, 0, 11);
}

// Each name is used twice: a builder is registered under it, and an event page stores it in
// platePrefab. Both places have to use the same constant, or the page asks for a template that
// nobody registered.
constexpr const char* kSelectionPlate = "Prefabs/EventSelectionPlate";
constexpr const char* kDetailPlate = "Prefabs/EventDetailPlate";
constexpr const char* kEventRankPlate = "Prefabs/EventRankPlate";
constexpr const char* kMemberPlate = "Prefabs/ClubMemberPlate";

// Builds what the event rows have in common: the inactive root, the background and a run of
// labels. Plate has to offer a labels container that takes label references. The caller adds to
// the returned plate what its own kind of row needs besides.
template <class Plate>
Plate& EventPlate(GameObject& root, int labelCount) {
    root.SetActive(false);
    windows::AddSprite(root, "Background", {}, {1000, 70}, kPanel, 10);
    auto& plate = root.AddComponent<Plate>();
    for (int i = 0; i < labelCount; ++i) {
        // The labels stand 220 apart from x = -330, so four of them land at -330, -110, 110 and
        // 330. The index in the container is therefore also the place from left to right.
        plate.labels.emplace_back(Label(root, "Label" + std::to_string(i),
                                        {-330.0F + 220.0F * static_cast<float>(i), 0, 0}, 28,
                                        {1, 1, 1, 1}, 0, 11));
    }
    return plate;
}

// Builds one page of the event menu: title, row grid and two paging buttons. The title doubles as
// the name of the page's object. Page needs the grid, platePrefab, count and test fields as well
// as PreviousPage and NextPage, and a type without them does not compile.
template <class Page>
Page& EventPage(GameObject& menu, UIClubEventHandler& handler, const std::string& title,
                const char* plate, std::int32_t rows) {
    GameObject& object = windows::AddChild(menu, title);
    Label(object, "Title", {0, 400, 0}, 48, kGold).SetText(title);
    auto& page = object.AddComponent<Page>();
    page.grid = Grid(object, "Rows", {0, 300, 0}, 80);
    page.platePrefab = plate;
    // Placeholder rows until real events exist.
    page.count = rows;
    page.test = true;
    const engine::Ref<Page> self(page);
    windows::AddButton(
        object, "Previous", {-700, -450, 0}, {200, 80}, "<",
        [self] {
            if (Page* p = self.Get()) p->PreviousPage();
        },
        4);
    windows::AddButton(
        object, "Next", {700, -450, 0}, {200, 80}, ">",
        [self] {
            if (Page* p = self.Get()) p->NextPage();
        },
        4);
    // Pages are stored in the order they are built, so the order of the EventPage calls decides
    // each page's index in the handler.
    handler.pages.emplace_back(page);
    return page;
}

// Puts an invite component on a holder object and a button below it that passes its taps to the
// component's OnClick. The template lets both kinds of invite share the layout, as long as each
// has an OnClick that can be called without arguments.
template <class InviteButton>
void AddInviteButton(GameObject& parent, std::string name, float x, const std::string& caption) {
    GameObject& holder = windows::AddChild(parent, std::move(name), {x, -470, 0});
    const engine::Ref<InviteButton> invite(holder.AddComponent<InviteButton>());
    windows::AddButton(
        holder, "Button", {}, {300, 80}, caption,
        [invite] {
            if (InviteButton* b = invite.Get()) b->OnClick();
        },
        4);
}

// The invite-link buttons on the club screen; the scene's invite receipt and its no-contacts
// window under the root.
void BuildInvites(GameObject& screen, GameObject& root) {
    // The bottom row of the club screen has five places, 360 apart for buttons 300 wide. Events
    // takes -720, these two take -360 and 0, and the page buttons take 360 and 720; a new button
    // would need the row laid out again.
    AddInviteButton<UIInviteFriendsSocialViralButton>(screen, "InviteFriendsButton", -360,
                                                      "Invite Friends");
    AddInviteButton<UIInviteFriendsSocialViralButtonDIYURL>(screen, "InviteLinkButton", 0,
                                                            "Invite Link");
    // This window hangs under the root and not under the club screen. Its panel depth of 65 puts
    // it above the daily report at 60, the event menu at 55 and the pages at 50.
    GameObject& noContacts = windows::AddChild(root, "NoContactsFoundPopup");
    noContacts.AddComponent<engine::ui::UIPanel>().SetDepth(65);
    windows::AddSprite(noContacts, "Background", {}, {900, 360}, kPanel, 1);
    Label(noContacts, "Message", {0, 60, 0}, 44).SetText("No contacts found to invite");
    const engine::Ref<GameObject> window(noContacts);
    windows::AddButton(noContacts, "OkButton", {0, -90, 0}, {240, 80}, "OK", [window] {
        if (window) window->SetActive(false);
    });
    noContacts.SetActive(false);
    // The scene's own receipt: an invite sent from here pays its reward.
    auto& receipt = windows::AddChild(root, "SocialReceipt").AddComponent<SocialReceipt>();
    receipt.noContactsWindow = noContacts;
}

}  // namespace

// Registers a builder for each kind of row under its template name. BuildClubsScene calls this
// before it builds the screens, so the names are known by the time a grid wants rows.
void RegisterClubPlateTemplates() {
    engine::RegisterTemplate(UIClubPlate::kTemplate, BuildClubPlate);
    engine::RegisterTemplate(UIClubRankPlate::kTemplate, BuildClubRankPlate);
    engine::RegisterTemplate(kSelectionPlate,
                             [](GameObject& root) { EventPlate<UIEventSelectionPlate>(root, 3); });
    engine::RegisterTemplate(kDetailPlate,
                             [](GameObject& root) { EventPlate<UIEventDetailPlate>(root, 2); });
    engine::RegisterTemplate(kEventRankPlate, [](GameObject& root) {
        auto& plate = EventPlate<UIEventRankPlate>(root, 4);
        // This lookup relies on EventPlate naming its background object "Background"; with another
        // name there, the result could not be used here.
        plate.background = root.FindChild("Background")->GetComponent<engine::ui::UISprite>();
        plate.background->SetAtlas(TilesAtlas());
        // EventPlate tinted the background with the blue panel colour. White takes that tint off,
        // so the silver and gold tiles show in their own colours.
        plate.background->SetColor({1, 1, 1, 1});
        auto& options = windows::AddSprite(root, "Options", {450, 0, 0}, {40, 40}, kGold, 12);
        plate.optionsButton = options.gameObject();
    });
    engine::RegisterTemplate(kMemberPlate, [](GameObject& root) {
        auto& plate = EventPlate<UIClubMemberPlate>(root, 3);
        plate.avatarSprite = Avatar(root, "Avatar", {-450, 0, 0}, 60, 11);
    });
}

// Builds the event menu, hidden, with its four pages in the order selection, details, ranks and
// points. The returned handler is what the Events button of the club screen calls to enter the
// menu, and the Close button here calls it to leave.
UIClubEventHandler& BuildClubEventMenu(GameObject& parent) {
    GameObject& menu = windows::AddChild(parent, "ClubEvents");
    menu.SetActive(false);
    menu.AddComponent<engine::ui::UIPanel>().SetDepth(55);
    windows::AddSprite(menu, "Background", {}, {1920, 1080}, kBackground, 0);
    auto& handler = menu.AddComponent<UIClubEventHandler>();
    // Nothing provides club events yet.
    auto& selection =
        EventPage<UIEventSelectionPage>(menu, handler, "Club Events", kSelectionPlate, 0);
    GameObject& notice = windows::AddChild(selection.gameObject(), "NoEvents", {0, 150, 0});
    Label(notice, "Message", {}, 44).SetText("No club events right now");
    selection.noEventsNotice = notice;
    // "Next" is the name EventPage gives its forward button, so the two have to change together.
    selection.nextArrow = selection.gameObject().FindChild("Next");
    EventPage<UIEventDetailsPage>(menu, handler, "Event Details", kDetailPlate, 4);
    EventPage<UIEventRankPage>(menu, handler, "Club Ranks", kEventRankPlate, 10);
    EventPage<UIEventPointsPage>(menu, handler, "Member Points", kMemberPlate, 8);
    const engine::Ref<UIClubEventHandler> self(handler);
    windows::AddButton(
        menu, "CloseButton", {850, 480, 0}, {160, 80}, "Close",
        [self] {
            if (UIClubEventHandler* h = self.Get()) h->ExitMenu();
        },
        4);
    return handler;
}

// Builds the members page: three period tabs, the time left, the player's own line and the member
// grid. The tabs are made in one loop and differ in caption and press function; the loop index
// then decides which pair of board fields gets the tab's overlay and caption.
UIClubsBoard& BuildMembersBoard(GameObject& parent) {
    GameObject& view = windows::AddChild(parent, "MembersBoard");
    view.SetActive(false);
    windows::AddSprite(view, "Background", {}, {1920, 1080}, kBackground, 0);
    auto& board = view.AddComponent<UIClubsBoard>();
    const engine::Ref<UIClubsBoard> self(board);
    // Pairs each caption with the member function its tab calls. The caption also names the
    // object, so "Hourly" gives "HourlyTab". The order has to match the index tests at the end of
    // the loop, or a tab would be stored in another tab's fields.
    const std::pair<const char*, void (UIClubsBoard::*)()> tabs[] = {
        {"Hourly", &UIClubsBoard::PressHourly},
        {"Daily", &UIClubsBoard::PressDaily},
        {"Weekly", &UIClubsBoard::PressWeekly}};
    for (int i = 0; i < 3; ++i) {
        // Gives x = -400, 0 and 400; with tabs 360 wide that leaves 40 between them.
        const Vec3 at{-400.0F + 400.0F * static_cast<float>(i), 460, 0};
        // The press function is copied into the callback, because the table is local and gone by
        // the time a tab is tapped.
        auto& tab = windows::AddButton(view, std::string(tabs[i].first) + "Tab", at, {360, 80},
                                       tabs[i].first, [self, press = tabs[i].second] {
                                           if (UIClubsBoard* b = self.Get()) (b->*press)();
                                       });
        // What AddButton returns sits one level below the button's outer object, which also holds
        // the "Caption" label. The overlay is added to that outer object as a half-transparent
        // black sheet of the tab's size, at a depth above the button's parts.
        auto& overlay = windows::AddSprite(*tab.gameObject().Parent(), "Overlay", {}, {360, 80},
                                           {0, 0, 0, 0.45F}, 5);
        engine::ui::UILabel* caption =
            tab.gameObject().Parent()->FindChild("Caption")->GetComponent<engine::ui::UILabel>();
        const engine::Ref<GameObject> overlayObject(overlay.gameObject());
        if (i == 0) {
            board.hourlyOverlay = overlayObject;
            board.hourlyLabel = caption;
        }
        if (i == 1) {
            board.dailyOverlay = overlayObject;
            board.dailyLabel = caption;
        }
        if (i == 2) {
            board.weeklyOverlay = overlayObject;
            board.weeklyLabel = caption;
        }
    }
    // The other two overlays stay on, so Daily starts as the one tab that is not dimmed.
    board.dailyOverlay->SetActive(false);
    board.timeLeft = Label(view, "TimeLeft", {0, 380, 0}, 40, kGold);
    board.playerAvatarSprite = Avatar(view, "PlayerAvatar", {-380, 300, 0}, 90, 2);
    board.playerRank = Label(view, "PlayerPlace", {60, 300, 0}, 38);
    board.Grid = Grid(view, "Members", {0, 200, 0}, 84);
    return board;
}

// Builds the leaderboard page in layers: the holder with a plain background and the failure line,
// the board over it, and inside the board the ranking view with its content. The ranking component
// is returned, but the object to open and close is the holder, two levels above it.
UIClubCompetitiveRanking& BuildClubLeaderboard(GameObject& parent) {
    GameObject& holder = windows::AddChild(parent, "ClubLeaderboard");
    holder.SetActive(false);
    windows::AddSprite(holder, "Background", {}, {1920, 1080}, kBackground, 0);
    // A failed load hides the board and leaves this line, and the page's Close, in view.
    Label(holder, "NoBoard", {}, 44, {1, 1, 1, 1}, 1400, 1)
        .SetText("The club leaderboard could not be loaded");
    GameObject& board = windows::AddChild(holder, "Board");
    // Depth 2 covers the failure line at depth 1 for as long as the board is active.
    windows::AddSprite(board, "Background", {}, {1920, 1080}, kBackground, 2);
    GameObject& view = windows::AddChild(board, "Ranking");
    GameObject& content = windows::AddChild(view, "Content");
    // The content starts hidden and is handed to the ranking as childTween, so it is up to that
    // component to bring it in.
    content.SetActive(false);
    // The x values here and those of the three grids below belong together: each grid hangs under
    // its own title.
    const std::pair<const char*, float> columns[] = {
        {"Top three", -620}, {"Your rank", 0}, {"Top ten", 620}};
    for (const auto& [title, x] : columns)
        Label(content, title, {x, 470, 0}, 40, kGold).SetText(title);
    auto& ranking = view.AddComponent<UIClubCompetitiveRanking>();
    ranking.childTween = content;
    ranking.TopThreeGrid = Grid(content, "TopThree", {-620, 400, 0}, 70);
    ranking.YourRankGrid = Grid(content, "YourRank", {0, 400, 0}, 70);
    ranking.TopTenGrid = Grid(content, "TopTen", {620, 400, 0}, 70);
    return ranking;
}

// Builds the daily report window, hidden. Main and Spinner are siblings, so the report can show
// the loading text without the frame, or the frame without the loading text. It also gets the
// window itself, which holds both.
UIClubsDailyReport& BuildDailyReport(GameObject& parent) {
    GameObject& window = windows::AddChild(parent, "ClubsDailyReport");
    window.SetActive(false);
    window.AddComponent<engine::ui::UIPanel>().SetDepth(60);
    auto& report = window.AddComponent<UIClubsDailyReport>();
    GameObject& main = windows::AddChild(window, "Main");
    windows::AddSprite(main, "Frame", {}, {1300, 1040}, kPanel, 1);
    Label(main, "Title", {0, 470, 0}, 48, kGold).SetText("Your club's day");
    report.clubName = Label(main, "ClubName", {0, 400, 0}, 44);
    report.clubRank = Label(main, "ClubRank", {-300, 340, 0}, 38, kGold);
    report.clubPoints = Label(main, "ClubPoints", {300, 340, 0}, 38, kGold);
    report.Grid = Grid(main, "Members", {0, 260, 0}, 80);
    report.mainScreen = main;
    GameObject& spinner = windows::AddChild(window, "Spinner");
    Label(spinner, "Loading", {}, 48).SetText("Loading...");
    spinner.SetActive(false);
    report.spinnyLoadyScreen = spinner;
    report.clubsReportPopup = window;
    return report;
}

// Builds the main screen, hidden, and fills the fields of UIClub. The parts that need a club sit
// under ClubGroup. The profile, the spinner, the network message, the back button and the welcome
// plate are its siblings, so they can be shown while the group is hidden.
UIClub& BuildClubScreen(GameObject& parent) {
    GameObject& screen = windows::AddChild(parent, "ClubScreen");
    screen.SetActive(false);
    windows::AddSprite(screen, "Background", {}, {1920, 1080}, kBackground, 0);
    auto& club = screen.AddComponent<UIClub>();

    GameObject& group = windows::AddChild(screen, "ClubGroup");
    group.SetActive(false);
    club.clubGroup = group;
    windows::AddSprite(group, "Header", {0, 400, 0}, {1800, 220}, kPanel, 1);
    club.clubNameLabel = Label(group, "ClubName", {0, 450, 0}, 64, kGold, 1400);
    club.rankLabel = Label(group, "Place", {-450, 360, 0}, 36);
    club.membersLabel = Label(group, "Members", {450, 360, 0}, 36);
    Label(group, "ClubRankTitle", {700, 450, 0}, 30).SetText("Club Rank");
    club.clubRankNumber = Label(group, "ClubRank", {820, 450, 0}, 40, kGold);

    GameObject& nameInput = windows::AddChild(group, "ClubNameInput", {-700, 450, 0});
    auto& field = nameInput.AddComponent<engine::ui::UIInputField>();
    field.label = Label(nameInput, "Typed", {}, 30, {1, 1, 1, 1}, 300);
    field.characterLimit = 24;
    club.editButton = field;
    const engine::Ref<UIClub> owner(club);
    // Typed names and the Edit button reach UIClub by separate calls: submitting the field passes
    // the text to OnSubmit, while the button calls OnEditControl without any.
    field.onSubmit.Add([owner](const std::string& name) {
        if (UIClub* c = owner.Get()) c->OnSubmit(name);
    });
    auto& edit =
        windows::AddButton(group, "EditClubName", {-470, 450, 0}, {140, 60}, "Edit", [owner] {
            if (UIClub* c = owner.Get()) c->OnEditControl();
        });
    club.editButtonSprite = edit.gameObject().GetComponent<engine::ui::UISprite>();
    club.editButtonLabel =
        edit.gameObject().Parent()->FindChild("Caption")->GetComponent<engine::ui::UILabel>();

    GameObject& score = windows::AddChild(group, "Score", {0, 180, 0});
    // The label is set while the screen is still inactive, so ClubsCountUpLabel::Start finds it
    // and does not add a second one. The count runs for half a second in place of the default two.
    auto& count = score.AddComponent<ClubsCountUpLabel>();
    count.uiLabel = Label(score, "ScoreLabel", {0, 70, 0}, 56, kGold);
    count.countDuration = 0.5F;
    club.xpLabel = count;
    windows::AddSprite(score, "BarBack", {0, 0, 0}, {1200, 50}, kBarBack, 1);
    auto& bar = windows::AddSprite(score, "Bar", {0, 0, 0}, {1200, 50}, kBar, 2);
    // The bar and its back have the same size and place. The bar is drawn on top and filled
    // horizontally, so the dark back shows where the fill ends.
    bar.SetType(engine::ui::UISprite::Type::Filled);
    bar.SetFillDirection(engine::ui::FillDirection::Horizontal);
    club.xpSlider = bar;
    // The bar runs from x = -600 to 600; the range labels are placed 80 beyond each end.
    club.xpStartRangeLabel = Label(score, "RangeStart", {-680, 0, 0}, 36);
    club.xpEndRangeLabel = Label(score, "RangeEnd", {680, 0, 0}, 36);

    GameObject& mvps = windows::AddChild(group, "MVPs", {0, 10, 0});
    // Puts three portraits at x = -220, 0 and 220. They are 160 wide, which leaves 60 between
    // them, and their index in MVPs runs from left to right.
    for (int i = 0; i < 3; ++i) {
        club.MVPs.push_back(Avatar(mvps, "MVP" + std::to_string(i),
                                   {-220.0F + 220.0F * static_cast<float>(i), 0, 0}, 160, 2));
    }

    // These three plates, the next-reward panel and the welcome plate are all placed at y = -250
    // and would cover one another if shown together. Each of them therefore starts hidden.
    club.clubReward = Plate(group, "BonusPlate", "Collect", &ClubBonusPlate::CollectBonus, false);
    club.clubCommendable =
        Plate(group, "ThanksToGive", "Thank You", &ClubBonusPlate::ThankYou, true);
    club.clubCommendation = Plate(group, "ThanksReceived", "OK", &ClubBonusPlate::DismissOK, false);
    GameObject& next = windows::AddChild(group, "NextReward", {0, -250, 0});
    windows::AddSprite(next, "Background", {}, {1100, 300}, kPanel, 2);
    club.nextReward = next;
    club.nextRewardPoints = Label(next, "Points", {0, 80, 0}, 40, {1, 1, 1, 1}, 1000);
    club.nextRewardCredits = Label(next, "Credits", {0, 0, 0}, 64, kGold);
    club.nextRewardTime = Label(next, "TimeLeft", {0, -80, 0}, 36);
    next.SetActive(false);

    // The profile reaches from x = -910 to -490, while the 1100-wide plates begin at -550. Depths
    // 5 and 6 keep it on top in the 60 units where they overlap.
    GameObject& profile = windows::AddChild(screen, "Profile", {-700, -250, 0});
    profile.SetActive(false);
    windows::AddSprite(profile, "Background", {}, {420, 300}, kPanel, 5);
    auto& panel = profile.AddComponent<UIClubsProfile>();
    panel.playerAvatar = Avatar(profile, "Avatar", {0, 50, 0}, 140, 6);
    panel.nameLabel = Label(profile, "Name", {0, -80, 0}, 36, {1, 1, 1, 1}, 380, 6);
    club.profileWindw = profile;

    GameObject& spinner = windows::AddChild(screen, "Spinner");
    Label(spinner, "Loading", {}, 48).SetText("Loading...");
    club.spinnyLoadyScreen = spinner;
    spinner.SetActive(false);
    GameObject& network = windows::AddChild(screen, "NoNetwork");
    windows::AddSprite(network, "Background", {}, {1000, 300}, kPanel, 1);
    Label(network, "Message", {}, 40, {1, 1, 1, 1}, 900).SetText("Could not reach the club server");
    club.couldNotReachNetwork = network;
    network.SetActive(false);
    // The callback is empty because the LoadSceneButton added to the same object does the work.
    auto& back = windows::AddButton(screen, "BackButton", {-850, 480, 0}, {160, 80}, "Back", [] {});
    // Back to the product's first scene, its lobby, where the club button is; the back key
    // presses it too.
    back.gameObject().AddComponent<LoadSceneButton>().sceneName =
        engine::SceneManager::SceneName(0).value_or("");
    // The outer object is stored, not the clickable part below it, so switching it off takes the
    // caption away as well.
    club.backButton = *back.gameObject().Parent();
    club.backButton->SetActive(false);

    // Depths 5 and 6 place this plate above the group's bonus plates, which use 2 and 3 at the
    // same spot.
    GameObject& welcome = windows::AddChild(screen, "WelcomePlate", {0, -250, 0});
    windows::AddSprite(welcome, "Background", {}, {1100, 300}, kPlate, 5);
    Label(welcome, "Title", {0, 80, 0}, 44, {1, 1, 1, 1}, 0, 6).SetText("Welcome to your club!");
    club.welcomeBonusAmountLabel = Label(welcome, "Amount", {0, 0, 0}, 60, kGold, 0, 6);
    const engine::Ref<UIClub> self(club);
    windows::AddButton(
        welcome, "Collect", {0, -100, 0}, {360, 80}, "Collect",
        [self] {
            if (UIClub* c = self.Get()) c->welcomeBonusCollect();
        },
        6);
    club.welcomeBonusPlate = welcome;
    welcome.SetActive(false);
    GameObject& tip = windows::AddChild(screen, "EarnPointsTip", {0, -450, 0});
    Label(tip, "Tip", {}, 32, {1, 1, 1, 1}, 1400)
        .SetText("Earn club points by levelling up, collecting bonuses and big wins");
    club.earnClubPointsWelcomeTip = tip;
    tip.SetActive(false);
    return club;
}

// Runs once for each load of the scene. Avatars and templates come first because the parts built
// afterwards draw on them, then the club screen, which receives the buttons that open the pages.
void BuildClubsScene() {
    auto& root = engine::ui::UIRoot::Create("Clubs UI Root");
    // The scene is laid out for a fixed height of 1080 units, measured from the centre. A button
    // at y = 480 is thus 60 below the top edge, and the 1920 by 1080 backgrounds fill the full
    // height.
    root.SetScalingStyle(engine::ui::UIRoot::Scaling::FixedSize);
    root.SetManualHeight(1080);
    GameObject& avatars = windows::AddChild(root.gameObject(), "Avatars");
    // Switched off while the component is added and given its atlas, then on again, so the
    // AvatarManager is enabled with the atlas in place.
    avatars.SetActive(false);
    avatars.AddComponent<AvatarManager>().avatarAtlas = AvatarManager::PlaceholderAtlas();
    avatars.SetActive(true);
    RegisterClubPlateTemplates();
    UIClub& club = BuildClubScreen(root.gameObject());
    // The pages over the club screen are windows of the queue, so the back key closes the one
    // on top (as its close button does) before it leaves the clubs.
    GameObject& pagesRoot = windows::AddChild(root.gameObject(), "Pages");
    pagesRoot.SetTag(OtherWindowsManager::kWindowRootTag);
    GameObject& members = BuildMembersBoard(pagesRoot).gameObject();
    // The ranking's parent is Board and Board's parent is the holder, which is the page to open.
    // Another layer in BuildClubLeaderboard would make this pick the wrong object.
    GameObject& leaderboard = *BuildClubLeaderboard(pagesRoot).gameObject().Parent()->Parent();
    // The report hangs under the root and not under Pages, so it is not among the windows below
    // the tagged object.
    BuildDailyReport(root.gameObject());
    const engine::Ref<UIClubEventHandler> events(BuildClubEventMenu(pagesRoot));
    BuildInvites(club.gameObject(), root.gameObject());
    windows::AddButton(
        club.gameObject(), "EventsButton", {-720, -470, 0}, {300, 80}, "Events",
        [events] {
            if (UIClubEventHandler* handler = events.Get()) handler->EnterMenu();
        },
        4);
    // The pages open over the club screen and close back to it.
    const std::pair<const char*, GameObject*> pages[] = {{"Members", &members},
                                                         {"Leaderboard", &leaderboard}};
    float x = 360;
    // Gives both pages the same treatment: a panel at depth 50, which is below the event menu's
    // 55, a button on the club screen that switches the page on, and a Close button on the page
    // that switches it off. Each turn of the loop makes its own target, so a pair of buttons keeps
    // to its own page.
    for (const auto& [caption, page] : pages) {
        page->AddComponent<engine::ui::UIPanel>().SetDepth(50);
        const engine::Ref<GameObject> target(page);
        windows::AddButton(
            club.gameObject(), std::string(caption) + "Button", {x, -470, 0}, {300, 80}, caption,
            [target] {
                if (target) target->SetActive(true);
            },
            4);
        windows::AddButton(
            *page, "CloseButton", {850, 480, 0}, {160, 80}, "Close",
            [target] {
                if (target) target->SetActive(false);
            },
            4);
        x += 360;
    }
    // Comes last, so that UIClub is enabled with its fields filled and with the pages and their
    // buttons in place.
    club.gameObject().SetActive(true);
}

// Registers the builder without running it, so it has to be called before the clubs scene is first
// loaded. Both calls take the same scene name, which ties the lobby type to the scene registered
// here.
void RegisterClubsScene() {
    engine::SceneManager::RegisterScene(UIClubButton::kClubsScene, BuildClubsScene);
    SceneChecker::SetSceneType(UIClubButton::kClubsScene, SceneChecker::SceneType::lobby);
}

}  // namespace zentorra
