/*
 * Builds the happy-hour window and its day cell in code and registers both as templates. The
 * window's builder only wires parts together: HappyHourTextSetter fills the line for today, and
 * UICalendar is given the cell's template name and the table to use. Positions are measured from
 * the centre of the window or cell, so changing kSize or kCellSize moves the parts with it.
 */
#include "progression/bonuses/HappyHourPopup.h"

#include "appui/screens/LocalizedText.h"
#include "engine/core/Templates.h"
#include "progression/bonuses/HappyHourLabels.h"
#include "progression/bonuses/UICalendar.h"
#include "ui/ConnectionlessPopupManager.h"
#include "ui/WindowBuilder.h"

namespace zentorra {
namespace {

using engine::GameObject;
using engine::ui::Color;
using engine::ui::Vec2;

constexpr Vec2 kSize{1540, 520};
constexpr Vec2 kCellSize{196, 300};
constexpr Color kFrameColour{0.16F, 0.12F, 0.3F, 1};
constexpr Color kTitleColour{1, 0.85F, 0.35F, 1};
constexpr Color kTodayColour{0.55F, 1, 0.6F, 1};
constexpr Color kCellColour{0.27F, 0.22F, 0.46F, 1};
constexpr Color kMarkerColour{1, 0.8F, 0.2F, 1};
constexpr Color kDayColour{0.8F, 0.78F, 0.95F, 1};

void BuildCalendarDay(GameObject& root) {
    auto& day = root.AddComponent<UICalendarDay>();
    windows::AddSprite(root, "Background", {}, kCellSize, kCellColour, 4);
    // Inside the cell, so today's cell is laid out as wide as the others.
    auto& marker = windows::AddSprite(root, "Marker", {0, -kCellSize.y / 2 + 14, 0},
                                      {kCellSize.x - 20, 12}, kMarkerColour, 5);
    // The cell's builder only hands over the marker and the two labels; it sets no text and marks
    // no day as today.
    day.marker = marker.gameObject();
    day.dayLabel = windows::AddLabel(root, "DayLabel", {0, kCellSize.y / 2 - 36, 0}, 28,
                                     static_cast<int>(kCellSize.x) - 16, 5);
    day.dayLabel->SetColor(kDayColour);
    day.detailLabel = windows::AddLabel(root, "DetailLabel", {0, -20, 0}, 30,
                                        static_cast<int>(kCellSize.x) - 24, 5);
}

void BuildHappyHourPopup(GameObject& root) {
    windows::MakeWindowRoot(root);
    windows::AddSprite(root, "Frame", {}, kSize, kFrameColour);
    auto& window = root.AddComponent<HappyHourPopup>();
    auto& title = windows::AddLabel(root, "Title", {0, kSize.y / 2 - 55, 0}, 52, 900);
    title.SetColor(kTitleColour);
    title.SetText(LocalizedText("happy_hour", "Happy Hour"));

    auto& today = windows::AddLabel(root, "TodayLabel", {0, kSize.y / 2 - 118, 0}, 38, 1200);
    today.SetColor(kTodayColour);
    // The label gets its first text from the setter's Start and later ones from its Update, so
    // none is set here.
    root.AddComponent<HappyHourTextSetter>().happyHourLabel = today;

    // The seven cells and their padding, centred.
    const float rowWidth = UICalendar::kDays * (kCellSize.x + 16);
    // Seven cells of 196 plus 16 of padding make 1484, which fits the 1540 frame and starts the
    // table at x = -742.
    GameObject& table = windows::AddChild(root, "Table", {-rowWidth / 2, 100, 0});
    auto& layout = table.AddComponent<engine::ui::UITable>();
    layout.columns = UICalendar::kDays;
    layout.padding = {8, 8};
    auto& calendar = root.AddComponent<UICalendar>();
    calendar.dayPrefab = HappyHourPopup::kDayTemplate;
    calendar.table = layout;

    // The button's handler keeps a Ref to the window and tests it before each use, rather than
    // holding a bare reference.
    const engine::Ref<HappyHourPopup> self(window);
    windows::AddButton(root, "CloseButton", {kSize.x / 2 - 50, kSize.y / 2 - 50, 0}, {70, 70}, "X",
                       [self] {
                           if (self) self->Close();
                       });
}

}  // namespace

void HappyHourPopup::Close() {
    // Hides the window without destroying it.
    gameObject().SetActive(false);
}

void RegisterHappyHourPopup() {
    // The calendar refers to the day cell by this name alone, so the name here and the one given
    // to dayPrefab must stay the same constant.
    engine::RegisterTemplate(HappyHourPopup::kDayTemplate, BuildCalendarDay);
    RegisterWindowClass<HappyHourPopup>(BuildHappyHourPopup);
}

}  // namespace zentorra
