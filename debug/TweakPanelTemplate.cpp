/*
 * Builds the tweak panel's object tree from code and registers the builder as a template. Build
 * puts DebugTweakPanel on the root, creates the window parked at the right edge, and fills it with
 * player stats, a table of buttons, a time-scale slider and a tab that brings the window in. Every
 * control ends in a call on the DebugTweakPanel, made through a Ref that is tested first. The
 * selectors are built last and handed to the panel, which opens them.
 */
#include "debug/TweakPanelTemplate.h"

#include <functional>
#include <string>

#include "debug/DebugGameSwipeGesture.h"
#include "debug/DebugTweakPanel.h"
#include "debug/ReadOutLabels.h"
#include "debug/SelectorTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISlider.h"
#include "lobby/menus/LobbyWidgets.h"

namespace zentorra::debug {
namespace {

using engine::GameObject;
namespace w = lobby_widgets;

// Lower than the depths of the forced-results panel (16) and the selectors (20 and 21), so those
// are drawn over this panel.
constexpr float kCameraDepth = 15;
// The parked position, the tab, the title and the rows are all worked out from the width and
// height, so a new size moves them along.
constexpr float kWidth = 640;
constexpr float kHeight = 600;
constexpr float kTabWidth = 70;
// Parked just off a 1280-unit-wide screen: only its tab, on its left side, shows.
constexpr float kParkedX = 640 + kWidth / 2;
constexpr float kParkedY = -40;
// With steps of 180 across and 66 down, these buttons keep 10 units between them both ways.
constexpr engine::ui::Vec2 kButtonSize{170, 56};
constexpr float kColumnStep = 180;
// Three columns centred on the window, at -180, 0 and 180; a fourth would need a new start value.
constexpr float kFirstColumn = -kColumnStep;
constexpr float kRowStep = 66;
constexpr engine::ui::Color kWindowColor{0.1F, 0.1F, 0.16F, 0.94F};
constexpr engine::ui::Color kButtonColor{0.55F, 0.75F, 1, 1};
// Marks the controls that change credits, and the live values beside the title.
constexpr engine::ui::Color kCreditsColor{1, 0.85F, 0.3F, 1};
constexpr engine::ui::Color kTabColor{1, 0.8F, 0, 1};

using Operation = void (DebugTweakPanel::*)();

// Light buttons read better with dark captions.
void DarkCaption(GameObject& button) {
    // The caption is looked up by its child name; a button without a "Label" child keeps its
    // colours.
    if (GameObject* caption = button.FindChild("Label")) {
        if (auto* label = caption->GetComponent<engine::ui::UILabel>())
            label->SetColor({0, 0, 0, 1});
    }
}

// One button of the table. The name becomes the object's name, which matters when operation is
// null: such a button calls AdjustCredits with the pressed object instead of a member function.
struct Control {
    const char* name;
    const char* caption;
    Operation operation;
    engine::ui::Color color = kButtonColor;
};

// AdjustCredits reads its amount from the pressed control's object name.
constexpr Control kAdjustCredits{"1000000", "+1,000,000", nullptr, kCreditsColor};
// The minus sign belongs to the amount in the name; the caption with its commas is only for
// reading.
constexpr Control kTakeCredits{"-1000000", "-1,000,000", nullptr, kCreditsColor};

// Connects a press to an action on the panel. The action also gets the pressed object, which
// AdjustCredits needs, and is skipped once the panel is gone.
void OnClick(GameObject& button, const engine::Ref<DebugTweakPanel>& panel,
             std::function<void(DebugTweakPanel&, GameObject&)> action) {
    engine::ui::UIEventListener::Get(button).onClick.Add(
        [panel, action = std::move(action)](GameObject& sender) {
            if (panel) action(*panel.Get(), sender);
        });
}

void Controls(GameObject& window, DebugTweakPanel& panel) {
    const engine::Ref<DebugTweakPanel> self(&panel);
    // Six rows of exactly three, placed in this order from the top. Entries that give no colour
    // take kButtonColor.
    const Control rows[][3] = {
        {{"LevelDown", "Level -", &DebugTweakPanel::OnLevelDownButtonClicked},
         {"LevelUp", "Level +", &DebugTweakPanel::OnLevelUpButtonClicked},
         {"ResetPlayer", "Reset Player", &DebugTweakPanel::OnResetPlayerButtonClicked}},
        {{"Minus50", "-50%", &DebugTweakPanel::OnMinus50PercentButtonClicked, kCreditsColor},
         {"Plus50", "+50%", &DebugTweakPanel::OnPlus50PercentButtonClicked, kCreditsColor},
         {"InitCredits", "Init Credits", &DebugTweakPanel::OnSetInitCreditsButtonClicked,
          kCreditsColor}},
        {{"PlusBet", "+ Bet", &DebugTweakPanel::OnIncCurrentBetCreditsButtonClicked, kCreditsColor},
         {"PlusTenBets", "+ 10 Bets", &DebugTweakPanel::OnIncCurrentBetX10CreditsButtonClicked,
          kCreditsColor},
         {"MinusBet", "- Bet", &DebugTweakPanel::OnDecCurrentBetCreditsButtonClicked,
          kCreditsColor}},
        {kAdjustCredits,
         kTakeCredits,
         {"FreeItem", "Free Item", &DebugTweakPanel::OnResetFreePurchaseButtonClicked}},
        {{"DoubleUp", "Double Up", &DebugTweakPanel::ToggleDoubleUpCheat},
         {"Backend", "Backend", &DebugTweakPanel::DebugBackend},
         {"Events", "Events", &DebugTweakPanel::DebugEvents}},
        {{"Machines", "Machines", &DebugTweakPanel::OnLevelSelectButtonClicked},
         {"Languages", "Languages", &DebugTweakPanel::OnLanguageSelectButtonClicked},
         {"DontShow", "Don't Show", &DebugTweakPanel::OnDebugTweakPanelDontShowClicked}},
    };
    // The first row is at 300 - 90 = 210 and each next one 66 lower, down to -120 for the sixth.
    // After the loop y is -186, where the time scale's caption goes, so an added row pushes the
    // slider down as well, towards the window's lower edge at -300.
    float y = kHeight / 2 - 90;
    for (const auto& row : rows) {
        float x = kFirstColumn;
        for (const Control& control : row) {
            GameObject& button = w::Button(window, control.name, control.caption, {x, y, 0},
                                           kButtonSize, control.color);
            DarkCaption(button);
            if (control.operation != nullptr) {
                // Copied out of the table because the callback outlives it: rows is a local array
                // that is gone when Controls returns.
                const Operation operation = control.operation;
                OnClick(button, self,
                        [operation](DebugTweakPanel& p, GameObject&) { (p.*operation)(); });
            } else {
                OnClick(button, self,
                        [](DebugTweakPanel& p, GameObject& sender) { p.AdjustCredits(sender); });
            }
            x += kColumnStep;
        }
        y -= kRowStep;
    }
    // The time scale: its slider across the window, the value beside its caption.
    w::Label(window, "TimeScaleCaption", {-150, y, 0}, 24, 21).SetText("Time scale");
    panel.timeScaleLabel = &w::Label(window, "TimeScaleValue", {40, y, 0}, 24, 21);
    // A starting text, shown until the panel writes a value of its own.
    panel.timeScaleLabel->SetText("1.00");
    GameObject& sliderObject = w::Child(window, "TimeScaleSlider", {0, y - 50, 0});
    w::Sprite(sliderObject, "Track", {}, {480, 24}, {0.3F, 0.3F, 0.35F, 1}, 20);
    // Placed at the left end of the 480-unit track. The bar inside is 1 unit wide and shifted by
    // 0.5, so its left edge is on this origin and stretching makes it grow to the right only: at a
    // stretch of 240 it covers -240 to 0, half of the track.
    GameObject& fill = w::Child(sliderObject, "Fill", {-240, 0, 0});
    // The slider stretches the fill sideways only: the bar has the track's height.
    w::Sprite(fill, "Bar", {0.5F, 0, 0}, {1, 24}, kButtonColor, 21);
    auto& slider = sliderObject.AddComponent<engine::ui::UISlider>();
    slider.foreground = &fill;
    // Has to match the track's size, or the full bar would end short of the track or run past it.
    slider.fullSize = {480, 24};
    engine::ui::AddWidgetCollider(sliderObject);
    // The panel gets the slider before the callback is added. The callback drops the reported
    // value, as TimeScaleSliderChange takes no argument.
    panel.timeScaleSlider = &slider;
    slider.onValueChange.Add([self](float) {
        if (self) self->TimeScaleSliderChange();
    });
}

// The level and the credits beside the title, live, so a control's effect shows at once.
void PlayerStats(GameObject& window) {
    using Stat = DebugSetLabelToPlayerStat::PlayerStatToShow;
    // The x values put the level 70 units in from the left edge, at -250, and the credits 90 in
    // from the right, at 230, which leaves the middle to the title.
    const struct {
        const char* name;
        const char* caption;
        Stat stat;
        float x;
    } stats[] = {{"Level", "Level", Stat::Level, -kWidth / 2 + 70},
                 {"Credits", "Credits", Stat::Credits, kWidth / 2 - 90}};
    for (const auto& stat : stats) {
        w::Label(window, std::string(stat.name) + "Caption", {stat.x, kHeight / 2 - 18, 0}, 18, 21)
            .SetText(stat.caption);
        auto& value = w::Label(window, std::string(stat.name) + "Value",
                               {stat.x, kHeight / 2 - 42, 0}, 22, 21);
        value.SetColor(kCreditsColor);
        // Added to the value label's own object, because the component takes its label from there
        // and disables itself without one.
        value.gameObject().AddComponent<DebugSetLabelToPlayerStat>().playerStatToShow = stat.stat;
    }
}

// Runs on the template's root object. DebugTweakPanel is added early because the later steps write
// their objects into its fields or connect callbacks to it.
void Build(GameObject& root) {
    engine::ui::UIRoot& uiRoot = engine::ui::UIRoot::Create("DebugTweakRoot");
    // Under the root, so the panel's UI is removed together with it.
    uiRoot.gameObject().SetParent(&root);
    GameObject& ui = uiRoot.gameObject();
    auto& panel = root.AddComponent<DebugTweakPanel>();
    // The window is centred on its own origin.
    panel.draggableCenterPositionX = 0;
    panel.autoShowInLobby = true;
    panel.autoShowInGame = true;
    if (GameObject* camera = ui.FindChild("Camera")) {
        camera->GetComponent<engine::ui::UICamera>()->SetDepth(kCameraDepth);
        panel.camera = camera;
    }
    // Dims the game behind the window. At depth 5 it is below the window's background at 10, so it
    // doesn't cover the window, and its collider lets it take presses.
    auto& background = w::Sprite(ui, "CancelBG", {}, {4000, 2000}, {0, 0, 0, 0.5F}, 5);
    engine::ui::AddWidgetCollider(background.gameObject());
    panel.cancelBG = &background.gameObject();

    // Starts parked: with its centre at x = 960 and a half width of 320, the window's left edge is
    // exactly on the screen's right edge at 640.
    GameObject& window = w::Child(ui, "Window", {kParkedX, kParkedY, 0});
    panel.draggableRoot = &window;
    w::Sprite(window, "Background", {}, {kWidth, kHeight}, kWindowColor, 10);
    w::Label(window, "Title", {0, kHeight / 2 - 30, 0}, 28, 21).SetText("Tweak Panel");
    PlayerStats(window);
    // The tab is centred 355 units left of the window's centre and is 64 wide, so while parked it
    // covers 573 to 637 on the screen, just inside the edge at 640.
    GameObject& tab = w::Button(window, "Tab", "T\nW\nE\nA\nK", {-kWidth / 2 - kTabWidth / 2, 0, 0},
                                {kTabWidth - 6, 160}, kTabColor);
    DarkCaption(tab);
    const engine::Ref<DebugTweakPanel> self(&panel);
    OnClick(tab, self, [](DebugTweakPanel& p, GameObject&) { p.CenterWindowPosition(); });
    // The tab answers a press and a swipe; the swipe goes left because the window comes in from
    // the right.
    auto& swipe = tab.AddComponent<DebugGameSwipeGesture>();
    swipe.activateOnSwipeDirection = DebugGameSwipeGesture::SwipeDirection::Left;
    swipe.debugFeature = DebugGameSwipeGesture::DebugFeatures::TweakCheatPanel;
    Controls(window, panel);

    // The tweak panel switches only the selectors: their cameras stay on.
    const DebugSelectors selectors = BuildDebugSelectors(root);
    if (selectors.levelCamera != nullptr) selectors.levelCamera->SetActive(true);
    // Each selector is handed over only if it was made, so otherwise the panel's field keeps its
    // initial value.
    if (selectors.levelSelector != nullptr) panel.levelSelector = selectors.levelSelector;
    if (selectors.languageSelector != nullptr)
        panel.DebugLanguageSelector = selectors.languageSelector;
}

}  // namespace

void RegisterTweakPanelTemplate() {
    // Uses the path constant of DebugTweakPanelInstantiator, so both sides name the same template.
    // This has to run before that path is instantiated.
    engine::RegisterTemplate(DebugTweakPanelInstantiator::kPanelPath, Build);
}

}  // namespace zentorra::debug
