#include "slots/screen/MachineTutorials.h"

#include <string>

#include "engine/ui/BoxCollider.h"
#include "engine/ui/Transform.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UITweens.h"
#include "slots/engine/BrevantoGame.h"
#include "slots/engine/SlotsEngine.h"
#include "slots/screen/TemplateParts.h"
#include "ui/layout/UISavedLayouts.h"
#include "ui/tutorial/StoreTutorialFocus.h"
#include "ui/tutorial/UITutorialManager.h"

namespace zentorra {

namespace {

using namespace template_parts;

// Above every part of the machine screen, the help included; the windows draw above it.
constexpr int kTutorialPanelDepth = 80;
constexpr int kShadeDepth = 0;
constexpr int kBubbleDepth = 40;
constexpr float kShadeAlpha = 0.75f;
// The tail's travel (41..325) fits a bubble of this width whose left edge is the window's origin.
constexpr Vec2 kBubble{366, 110};
constexpr Color kBubbleColour{0.98f, 0.95f, 0.85f, 1};
constexpr Color kStarColour{1, 0.85f, 0.2f, 1};
// The bubble's centre stands 150 from its control; the star lands at the tip of its tail, clear
// of the text. A star flying down lands the bubble's height above its bottom baseline.
constexpr float kBubbleRise = 150;
constexpr float kBelowBubble = kBubbleRise - 80;

// Where a pointer group stands: at its control, in each layout.
struct ControlPlace {
    Vec3 landscape;
    Vec3 portrait;
};

// What a pointer group says and where its parts lie, relative to its control. `pointA` above
// the control sends the star up to the top baseline; below it, down to the bottom one.
struct GroupShape {
    std::string name;
    ControlPlace control;
    const char* text;
    Vec3 pointA;
    float baseLine;
    // The bubble's left edge from the control, per layout: a control near the screen's side
    // keeps its bubble on the screen.
    ControlPlace window;
};

void PlaceByLayout(GameObject& object, ControlPlace place) {
    auto& layout = object.AddComponent<UISavedLayoutTransform>();
    layout.landscapeLayout = {place.landscape, {}, {1, 1, 1}};
    layout.portraitLayout = {place.portrait, {}, {1, 1, 1}};
    engine::ui::Transform::Of(object).SetLocalPosition(place.landscape);
}

// The speech bubble scales in after the star has set off; its tail hangs towards the control.
GameObject& BuildSpeechWindow(GameObject& group, const GroupShape& shape,
                              TutorialAnimationHandle& handle) {
    GameObject& window = AddChild(group, "Window");
    PlaceByLayout(window, shape.window);
    auto& scale = window.AddComponent<engine::ui::TweenScale>();
    scale.from = {0.01f, 0.01f, 1};
    scale.to = {1, 1, 1};
    scale.delay = 0.35f;
    scale.duration = 0.3f;
    scale.method = engine::ui::UITweener::Method::EaseOut;
    engine::ui::Transform::Of(window).SetLocalScale(scale.from);
    auto& background =
        AddSprite(window, "Bubble", {kBubble.x / 2, 0, 0}, kBubble, kBubbleColour, kBubbleDepth);
    auto& text = AddLabel(window, "Text", {kBubble.x / 2, 0, 0}, 26,
                          static_cast<int>(kBubble.x) - 30, kBubbleDepth + 1);
    text.SetText(shape.text);
    text.SetColor({0.1f, 0.08f, 0.2f, 1});
    GameObject& tail = AddChild(window, "Tail");
    const float towardsControl = shape.pointA.y > 0 ? -1.0f : 1.0f;
    AddSprite(tail, "Point", {0, towardsControl * (kBubble.y / 2 + 8), 0}, {22, 22}, kBubbleColour,
              kBubbleDepth);
    handle.windowScale = &scale;
    handle.background = &background;
    handle.windowCenterNode = &background.gameObject();
    handle.windowTail = &tail;
    return window;
}

TutorialAnimationHandle& BuildGroup(GameObject& panel, const GroupShape& shape) {
    GameObject& group = AddChild(panel, shape.name);
    group.SetActive(false);
    PlaceByLayout(group, shape.control);
    auto& handle = group.AddComponent<TutorialAnimationHandle>();
    GameObject& pointA = AddChild(group, "PointA", shape.pointA);
    handle.pointA = &pointA;
    GameObject& baseLine = AddChild(group, "BaseLine", {0, shape.baseLine, 0});
    if (shape.pointA.y > 0) {
        handle.baseLineTop = &baseLine;
    } else {
        handle.baseLineBottom = &baseLine;
    }
    BuildSpeechWindow(group, shape, handle);
    auto& star = AddSprite(group, "Star", shape.pointA, {26, 26}, kStarColour, kBubbleDepth + 2);
    auto& flight = star.gameObject().AddComponent<engine::ui::TweenPosition>();
    flight.delay = 0.1f;
    flight.duration = 0.6f;
    flight.method = engine::ui::UITweener::Method::EaseInOut;
    auto& pulse = star.gameObject().AddComponent<engine::ui::TweenColor>();
    pulse.from = kStarColour;
    pulse.to = {1, 1, 1, 1};
    pulse.delay = 0.7f;
    pulse.duration = 0.5f;
    pulse.style = engine::ui::UITweener::Style::PingPong;
    handle.starPosition = &flight;
    handle.starColor = &pulse;
    return handle;
}

// The shade darkens the whole screen in either layout; the panel itself catches the taps.
GameObject& BuildPanel(GameObject& tutorials, UITutorialManager& manager) {
    GameObject& panel = AddChild(tutorials, "TutorialPanel");
    panel.SetActive(false);
    panel.AddComponent<engine::ui::UIPanel>().SetDepth(kTutorialPanelDepth);
    auto& box = panel.AddComponent<engine::ui::BoxCollider>();
    box.SetSize({2600, 2600, 1});
    box.SetEnabled(false);
    auto& shade = AddSprite(panel, "Shade", {}, {2600, 2600}, {0, 0, 0, 1}, kShadeDepth);
    auto& fade = shade.gameObject().AddComponent<engine::ui::TweenAlpha>();
    fade.from = 0;
    fade.to = kShadeAlpha;
    fade.duration = 0.3f;
    shade.SetAlpha(0);
    manager.panel = &panel;
    manager.windowBoxCollider = &box;
    manager.tweenAlphaBG = &fade;
    return panel;
}

// Outside the machine's scene no machine runs, so no price can leave the player short.
std::optional<engine::Decimal> RunningPlayPrice() {
    if (BrevantoGame::currentScene() != BrevantoGame::GameScenes::game) return std::nullopt;
    SlotsEngine* slots = SlotsEngine::Instance();
    const SlotMachine* machine = slots != nullptr ? slots->machine() : nullptr;
    if (machine == nullptr) return std::nullopt;
    return machine->currentPlayPrice();
}

}  // namespace

void BuildMachineTutorials(GameObject& screen) {
    StoreTutorialFocus::SetPlayPriceSource(RunningPlayPrice);
    GameObject& tutorials = AddChild(screen, "Tutorials");
    auto& manager = tutorials.AddComponent<UITutorialManager>();
    GameObject& panel = BuildPanel(tutorials, manager);
    manager.maxBetButton = screen.FindChild("SpinControls/BetControls/MaxBet");
    manager.changeBetButton = screen.FindChild("SpinControls/BetControls/BetList");
    manager.storeButton = screen.FindChild("TopBar/Amounts/CreditsView/More");
    // The controls' places follow the spin controls' and the top bar's layouts.
    manager.maxBetTutorial =
        &BuildGroup(panel, {"MaxBetTutorial",
                            {{-160, -313, 0}, {44, -472, 0}},
                            "Bet more, win more! MAX BET plays the highest bet you can afford.",
                            {0, 28, 0},
                            kBelowBubble,
                            {{-183, kBubbleRise, 0}, {-183, kBubbleRise, 0}}});
    manager.changeBetTutorial =
        &BuildGroup(panel, {"ChangeBetTutorial",
                            {{-440, -313, 0}, {-194, -472, 0}},
                            "Tap here to choose the bet you play.",
                            {0, 28, 0},
                            kBelowBubble,
                            {{-60, kBubbleRise, 0}, {-60, kBubbleRise, 0}}});
    manager.storeButtonTutorial =
        &BuildGroup(panel, {"StoreTutorial",
                            {{319, 330, 0}, {306, 585, 0}},
                            "Need more credits? Tap MORE for the store.",
                            {0, -22, 0},
                            -kBelowBubble - kBubble.y,
                            {{-250, -kBubbleRise, 0}, {-325, -kBubbleRise, 0}}});
}

}  // namespace zentorra
