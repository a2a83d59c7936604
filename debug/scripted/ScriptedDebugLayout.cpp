/*
 * Builds the table of rows from which ScriptedDebugPanelContent::generate makes the panel's
 * controls. Build describes the panel through a chain of Layout calls: Section, Table, Grid,
 * InSection and BackInTable set where things go, and the element calls each append one row
 * carrying those settings. A setting takes effect through the next element, so the order of the
 * calls is the order on the panel. The finished rows are built once and shared by later callers.
 */
#include "debug/scripted/ScriptedDebugLayout.h"

#include "debug/scripted/ScriptedDebugPanelContent.h"

namespace zentorra::debug {
namespace {

using Row = ScriptedDebugLayoutRow;
using Content = ScriptedDebugPanelContent;
using engine::ui::Color;

// Maps a channel from 0..255 to 0..1: 255 gives 1 and 51 gives 0.2. The divisor converts to float,
// so nothing is truncated.
constexpr float To(float channel) {
    return channel / 255;
}
// Opaque colour from channels in 0..255; alpha is fixed at 1.
constexpr Color Rgb(float r, float g, float b) {
    return {To(r), To(g), To(b), 1};
}

constexpr Color kSectionLightBlue = Rgb(37, 210, 210);
constexpr Color kSectionLightGreen = Rgb(74, 218, 46);
constexpr Color kLightYellow = Rgb(243, 246, 69);
constexpr Color kOrange = Rgb(255, 174, 0);
constexpr Color kLightPurple = Rgb(125, 0, 255);
constexpr Color kSectionPink = Rgb(209, 0, 255);
constexpr Color kSectionRed = Rgb(214, 0, 0);
constexpr Color kSectionWhite = Rgb(255, 255, 255);
constexpr Color kBlue = Rgb(47, 129, 255);
constexpr Color kSectionGreen = Rgb(25, 124, 0);
constexpr Color kButtonPink = Rgb(251, 184, 255);
// The colours from here down are written in 0..1 already and must not go through Rgb, which would
// divide them by 255 again.
constexpr Color kGrey{0.5F, 0.5F, 0.5F, 1};
constexpr Color kYellow{1, 235.0F / 255, 4.0F / 255, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kCyan{0, 1, 1, 1};
// Height of a button that gives no size of its own; its width then stays 0, which the row takes as
// the width of its label.
constexpr float kButtonHeight = 80;

// Writes the rows in order: a section or container set now applies to the next element.
class Layout {
public:
    // Starts a section, with the place back at the section itself, so elements go straight into it
    // until a Table or Grid call. The name travels on the next row added; a section followed by no
    // element leaves no trace. The blackjack flag stays on all rows until the next Section call,
    // whose default clears it. Names and texts are kept as pointers, so pass string literals,
    // which outlive the shared rows.
    Layout& Section(const char* name, Color banner, bool blackjackOnly = false) {
        section_ = name;
        banner_ = banner;
        blackjackOnly_ = blackjackOnly;
        place_ = Row::Place::Section;
        return *this;
    }
    // The table comes into being with the next element. Two Table calls with no element between
    // them make one table, with the second call's settings.
    Layout& Table(int columns, float cellWidth, float cellHeight) {
        return Container(Row::Place::NewTable, columns, cellWidth, cellHeight);
    }
    // The cells per line travel in the row's columns field, which generate hands to the grid.
    Layout& Grid(int cellsPerLine, float cellWidth, float cellHeight) {
        return Container(Row::Place::NewGrid, cellsPerLine, cellWidth, cellHeight);
    }
    // Later elements go into the section itself, beside its tables; the last table stays reachable
    // through BackInTable.
    Layout& InSection() {
        place_ = Row::Place::Section;
        return *this;
    }
    // Returns to the last table or grid made, since generate remembers one container for both.
    // Needs an earlier Table or Grid with an element in it; otherwise generate has no container
    // and skips the row.
    Layout& BackInTable() {
        place_ = Row::Place::SameTable;
        return *this;
    }
    // A positive size makes a square button, so 80 gives 80 by 80; with 0 the width is 0 and the
    // height kButtonHeight. `store` names the content's field that receives the button, which
    // handlers shared by several buttons need to tell them apart. A null handler leaves the button
    // without a click action.
    Layout& Button(const char* text, Color color, Row::ButtonHandler handler,
                   Row::ButtonField store = nullptr, float size = 0) {
        Row row = Next(Row::Kind::Button, text);
        row.color = color;
        row.onClick = handler;
        row.storeButton = store;
        row.width = size;
        row.height = size > 0 ? size : kButtonHeight;
        return Add(row);
    }
    // `store` names the content's field that receives the label, so that its text can be changed
    // after the panel is built.
    Layout& Label(const char* text, float lineWidth, Row::LabelField store = nullptr) {
        Row row = Next(Row::Kind::Label, text);
        row.width = lineWidth;
        row.storeLabel = store;
        return Add(row);
    }
    // Makes the box alone, with no text; a caption is a separate Label, usually the next cell of
    // the same table.
    Layout& Checkbox(Row::CheckHandler handler) {
        Row row = Next(Row::Kind::Checkbox, "");
        row.onCheck = handler;
        return Add(row);
    }
    Layout& Space(float width, float height) {
        Row row = Next(Row::Kind::Space, "");
        row.width = width;
        row.height = height;
        return Add(row);
    }
    // Adds a row that draws nothing yet still carries the pending section and container, so a
    // table can be made empty.
    Layout& Nothing() { return Add(Next(Row::Kind::Nothing, "")); }
    // Draws nothing in the section; the row tells generate to make the floating HUDs at this
    // point.
    Layout& FloatingHuds() { return Add(Next(Row::Kind::FloatingHuds, "")); }

    std::vector<Row> rows;

private:
    // Only records the container; it is made when generate meets the first row that carries the
    // new place.
    Layout& Container(Row::Place place, int columns, float cellWidth, float cellHeight) {
        place_ = place;
        columns_ = columns;
        cellWidth_ = cellWidth;
        cellHeight_ = cellHeight;
        return *this;
    }
    // Copies all current settings into a fresh row. The column and cell values may be left over
    // from an earlier container, which does no harm, as generate reads them only for a new table
    // or grid.
    Row Next(Row::Kind kind, const char* text) {
        Row row;
        row.section = section_;
        row.banner = banner_;
        row.blackjackOnly = blackjackOnly_;
        row.place = place_;
        row.columns = columns_;
        row.cellWidth = cellWidth_;
        row.cellHeight = cellHeight_;
        row.kind = kind;
        row.text = text;
        return row;
    }
    // Once a row has carried the section name and the new container, both are spent: the name is
    // cleared and the place becomes the existing one. Table(2, 20, 20) with two buttons thus gives
    // NewTable, then SameTable. Without this step each element would start its own section or
    // table.
    Layout& Add(const Row& row) {
        rows.push_back(row);
        section_ = nullptr;
        if (place_ == Row::Place::NewTable) place_ = Row::Place::SameTable;
        if (place_ == Row::Place::NewGrid) place_ = Row::Place::SameGrid;
        return *this;
    }

    // Name waiting for the next row; null once a row has taken it.
    const char* section_ = nullptr;
    Color banner_{};
    bool blackjackOnly_ = false;
    Row::Place place_ = Row::Place::Section;
    int columns_ = 0;
    float cellWidth_ = 0;
    float cellHeight_ = 0;
};

// Lists the whole panel from top to bottom. Handlers are member pointers, bound to a content
// object only when generate runs.
std::vector<Row> Build() {
    Layout l;
    // The FloatingHuds row creates the tracker HUD that these four buttons write into; without it
    // their handlers find no HUD and return.
    l.Section("Plugin Tracker", kSectionLightBlue)
        .Table(2, 20, 20)
        .Button("Github Log", kButtonPink, &Content::OnClickGithubInfoPanel)
        .Button("Trackers", kButtonPink, &Content::OnClickTrackersInfoPanel)
        .Table(2, 20, 20)
        .Button("Ads & Videos", kButtonPink, &Content::OnClickAdNetworksInfoPanel)
        .Button("Purchases", kButtonPink, &Content::OnClickPurchaseBridgeInfoPanel)
        .InSection()
        .FloatingHuds();
    l.Section("General", kSectionLightGreen)
        .Table(2, 20, 20)
        .Button("Machines", kOrange, &Content::ShowLevelSelector)
        .Button("Languages", kOrange, &Content::ShowLanguageSelector)
        .InSection()
        .Space(10, 40)
        .Checkbox(&Content::TrackAsWhiteListedClicked)
        .Label("Track As WhiteListed", 400);
    // The two info texts stand until UpdatePlayerStats replaces them, so they remain when there is
    // no player. Reset Player goes into the section itself, and BackInTable then puts the plus
    // button in the same table as the minus button.
    l.Section("Player", kLightYellow)
        .Table(2, 10, 20)
        .Label("Level: ", 275)
        .Label("no Level info!", 275, &Content::playerLevel)
        .Table(3, 10, 20)
        .Button("    -   ", kBlue, &Content::OnLevelDownButtonClicked)
        .InSection()
        .Button("Reset Player", kBlue, &Content::OnResetPlayerButtonClicked)
        .BackInTable()
        .Button("   +   ", kBlue, &Content::OnLevelUpButtonClicked)
        .Table(2, 10, 20)
        .Label("Credits:", 275)
        .Label("no Credits info!", 275, &Content::playerCredits)
        .Table(2, 10, 20)
        .Button("Reset", kBlue, &Content::ResetCreditsButtonClicked)
        .Button("2X", kBlue, &Content::DoubleCreditsButtonClicked);
    // The Nothing row makes an empty two-column table at the top of the section.
    l.Section("Main Menu/Lobby", kOrange)
        .Table(2, 10, 10)
        .Nothing()
        .InSection()
        .Label("Daily Goal", 275)
        .Table(3, 10, 10)
        .Button("Reset", kLightPurple, &Content::OnResetDailyGoalButtonClicked)
        .Button("Random", kLightPurple, &Content::OnRandomDailyGoalButtonClicked)
        .Button("Finish", kLightPurple, &Content::OnFinishDailyGoalButtonClicked)
        .InSection()
        .Space(10, 10)
        .Table(1, 10, 10)
        .Label("Force Notifications", 550)
        .Button("Set", kLightPurple, &Content::ForceNotifications);
    // Both rows carry the blackjack flag, so generate drops the whole section when no Blackjack
    // object exists.
    l.Section("Blackjack Cheats", kSectionRed, true)
        .Table(1, 10, 10)
        .Button("Trigger Incentive Ad", kLightPurple, &Content::TriggerIncentiveAdClicked)
        .Button("Toggle Force Blackjack", kLightPurple, &Content::ForceBlackjackClicked);
    l.Section("Other Cheats", kLightPurple)
        .Button("Reset Bonus Collect", kLightPurple, &Content::ResetBonusCollect)
        .Button("Reset More Games Bonus", kLightYellow, &Content::ResetMoreGamesClick)
        .Button("Refresh Complimentary VIP Perk", kLightYellow, nullptr)
        .Space(10, 40)
        .Table(2, 10, 10)
        .Checkbox(nullptr)
        .Label("Force Jackpot Wheel", 300)
        .InSection()
        .Space(10, 40)
        .Label("--- VIP Friday Hacks ---", 600)
        .Button("VIP HUD", kGreen, &Content::ShowVipDebug)
        .Button("Send VIP Friday Award", kLightYellow, &Content::ShowVIPRecognitionFriday)
        .Button("RESET FRIDAYS", kBlue, &Content::ResetVIPRecognitionFriday)
        .Label("(^ allows refresh-on-minimize ^)", 600)
        .Label("(^       date hacks to work        ^)", 600)
        .Label("(^  but will make BonusWheel  ^)", 600)
        .Label("(^        not work properly ;(        ^)", 600)
        .Label("--- End VIP Friday Hacks ---", 600)
        .Space(10, 40)
        .Grid(2, 220, 100)
        .Label("Force Win Double Up", 350)
        .Checkbox(nullptr)
        .InSection()
        .Space(100, 90);
    // The VIP HUD button here runs the same handler as the one under Other Cheats.
    l.Section("Debug HUDs", kSectionPink)
        .Button("Debug Info Panel", kGrey, &Content::OnClickDebugInfoPanel)
        .Button("Player Info HUD", kYellow, &Content::OnClickRandomHud)
        .Button("See Queued Windows", kGrey, &Content::OnClickDebugQueuedWindows)
        .Button("VIP HUD", kGreen, &Content::ShowVipDebug)
        .Button("Slots Engine", kGrey, &Content::OnClickDebugSlotsEngine)
        .Button("Last Hit Window", kGrey, &Content::OnClickDebugLastHit)
        .Button("Debug Backend", kGrey, &Content::DebugBackend)
        .Button("Debug events", kGrey, &Content::DebugEvents)
        .Button("Frame Rate: SHOW", kGrey, &Content::OnToggleFPS)
        .Button("Memory Use: SHOW", kGrey, &Content::OnToggleMemoryUse);
    // The four sampling buttons share one handler, which works out the number of spins from the
    // button object's name.
    l.Section("Economy", kSectionRed)
        .Button("Increment Bet", kRed, &Content::OnIncrementBet)
        .Button("Decrement Bet", kRed, &Content::OnDecrementBet)
        .Button("Clear Sample Data", kWhite, &Content::OnResetSamplingClick)
        .Button("Sample 1k Plays", kRed, &Content::OnSamplerButtonClick)
        .Button("Sample 10k Plays", kRed, &Content::OnSamplerButtonClick)
        .Button("Sample 100k Plays", kRed, &Content::OnSamplerButtonClick)
        .Button("Sample 1M Plays", kRed, &Content::OnSamplerButtonClick);
    l.Section("Store", kSectionWhite)
        .Table(2, 10, 10)
        .Label("Vip Level : ", 300)
        .Label("25", 300, &Content::playerVipLevel)
        .Table(3, 10, 10)
        .Button(" - ", kRed, &Content::DeductVipLevel)
        .Button("RESET", kRed, &Content::OnResetVipLevelButtonClicked)
        .Button(" + ", kRed, &Content::AddVipLevel)
        .Table(2, 10, 10)
        .Label("Scratcher Iteration Cheat: ", 300)
        .Checkbox(&Content::ToggleScratcherIteration)
        .Table(1, 10, 10)
        .Button("Next LTO", kRed, nullptr)
        .Table(1, 10, 10)
        .Button("Reset Purchases", kRed, &Content::ResetPurchasesButtonClicked)
        .InSection()
        .Button("Remove Ads: PURCHASE!", kRed, nullptr)
        .Button("Next LTO!", kCyan, &Content::OnCycleLTOs);
    // The day and pace buttons share AddDays and TimeScaleSliderChange, which compare the sender
    // with the stored button fields. A new button therefore needs both a field here and an entry
    // in the handler's list, or pressing it changes nothing. The buttons under (Minimize) shift
    // the date without the notify flag.
    l.Section("Date & Time", kBlue)
        .Table(2, 10, 10)
        .Label("Simulated Date:", 300)
        .Label("", 300, &Content::currentDate)
        .Table(3, 10, 10)
        .Button("-21", kBlue, &Content::AddDays, &Content::minus21days)
        .Space(200, 10)
        .Button("+21", kBlue, &Content::AddDays, &Content::plus21days)
        .Button("-14", kBlue, &Content::AddDays, &Content::minus14days)
        .Space(200, 10)
        .Button("+14", kBlue, &Content::AddDays, &Content::plus14days)
        .Table(3, 10, 10)
        .Button("-1", kBlue, &Content::AddDays, &Content::minus1days)
        .Button("RESET", kRed, &Content::OnResetDays)
        .Button("+1", kBlue, &Content::AddDays, &Content::plus1days)
        .InSection()
        .Label("(Minimize)", 200)
        .Table(3, 10, 10)
        .Button("-1", kBlue, &Content::AddDays, &Content::minus1daysQuiet)
        .Button("RESET", kRed, &Content::OnResetDays)
        .Button("+1", kBlue, &Content::AddDays, &Content::plus1daysQuiet)
        .InSection()
        .Button("RESTART GAME", kRed, &Content::doExitApp)
        .Table(2, 10, 10)
        .Label("TimeScale ", 300)
        .Label("1.00 ", 200, &Content::timeScaleValue)
        .Table(6, 10, 10)
        .Button(".25", {0.25F, 0.25F, 1, 1}, &Content::TimeScaleSliderChange,
                &Content::timePlusQuarter, 80)
        .Button(".5", {0.5F, 0.5F, 0.9F, 1}, &Content::TimeScaleSliderChange,
                &Content::timePlusHalf, 80)
        .Button(".75", {0.75F, 0.75F, 0.85F, 1}, &Content::TimeScaleSliderChange,
                &Content::timePluseThreeQuarter, 80)
        .Button("1", {0.8F, 0.8F, 0.8F, 1}, &Content::TimeScaleSliderChange, &Content::timeOne, 80)
        .Button("1.5", kRed, &Content::TimeScaleSliderChange, &Content::timePlusOneAndHalf, 80)
        .Button("2", {1, 0.35F, 0, 1}, &Content::TimeScaleSliderChange, &Content::timePlusTwo, 80);
    l.Section("Ads", kSectionGreen)
        .Table(2, 20, 20)
        .Button("Show Mediation Suite", kLightYellow, &Content::ShowAdMediationSuite);
    // The rows are a member of a local object, so this copies them; Build runs once, so the copy
    // is made once.
    return l.rows;
}

}  // namespace

// The rows are built on the first call and live until the program ends, so the reference stays
// valid. The language makes sure that a simultaneous first call builds them only once.
const std::vector<ScriptedDebugLayoutRow>& ScriptedDebugLayout() {
    static const std::vector<ScriptedDebugLayoutRow> rows = Build();
    return rows;
}

}  // namespace zentorra::debug
