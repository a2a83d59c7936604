#include "slots/screen/WinPresentationParts.h"

#include "engine/core/Templates.h"
#include "engine/fx/ParticleQuads.h"
#include "engine/tween/UITweens.h"
#include "engine/ui/Transform.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UITable.h"
#include "slots/engine/Reel2DSymbolsStrip.h"
#include "slots/screen/BigWinEffect.h"
#include "slots/screen/FlyToTarget.h"
#include "slots/screen/GameControlUI.h"
#include "slots/screen/WinBoxes.h"
#include "slots/screen/WinMessages.h"
#include "ui/WindowBuilder.h"
#include "ui/coins/CoinStacks.h"

namespace zentorra {
namespace {

using engine::GameObject;
using engine::ui::Transform;
using windows::AddChild;
using windows::AddLabel;

constexpr const char* kWinBox = "prefabs/MachineScreen/WinBox";
constexpr const char* kTopSymbol = "prefabs/MachineScreen/TopSymbol";
constexpr const char* kWinMessage = "prefabs/MachineScreen/WinMessage";
constexpr const char* kFlyingStar = "prefabs/MachineScreen/FlyingStar";
constexpr const char* kSpark = "prefabs/MachineScreen/PowerUpSpark";
constexpr int kStacks = 5;

// A cell-sized square, tinted by the line that lights it (transparent while hidden).
void BuildWinBox(GameObject& root) {
    auto& frame = root.AddComponent<engine::ui::UISprite>();
    frame.SetDimensions(1, 1);
    frame.SetColor({1, 1, 1, 0});
    root.AddComponent<WinBoxHighlighter>();
}

// The cell's symbol drawn again above the reels, with its pop and its sparkles. The pop scales
// the root; the picture below it keeps the cell's size.
void BuildTopSymbol(GameObject& root) {
    GameObject& symbol = AddChild(root, "Symbol");
    auto& picture = symbol.AddComponent<engine::ui::UISprite>();
    picture.SetDimensions(Reel2DSymbolsStrip::kSymbolSize, Reel2DSymbolsStrip::kSymbolSize);
    auto& pop = root.AddComponent<engine::ui::TweenScale>();
    pop.to = {1, 1, 1};
    pop.duration = 0.3F;
    pop.SetEnabled(false);
    GameObject& sparkles = AddChild(root, "Particle System");
    auto& particles = sparkles.AddComponent<engine::ui::ParticleSystem>();
    particles.startColor = {1, 0.95F, 0.6F, 1};
    particles.startSize = 6;
    particles.startLifetime = 0.6F;
    particles.minVelocity = {-120, -120};
    particles.maxVelocity = {120, 120};
    sparkles.AddComponent<engine::fx::ParticleQuads>().SetDepth(2);
}

// A flyer of the win boxes: a glowing dot with a trail, gone when it lands.
void BuildFlyer(GameObject& root, float size, engine::ui::Color color) {
    auto& dot = root.AddComponent<engine::ui::UISprite>();
    dot.SetDimensions(size, size);
    dot.SetColor(color);
    dot.SetDepth(10);
    auto& flight = root.AddComponent<FlyToTarget>();
    flight.sprite = &dot;
    root.AddComponent<DestroyOnDestinationReached>();
    GameObject& trail = AddChild(root, "Particle System");
    auto& particles = trail.AddComponent<engine::ui::ParticleSystem>();
    particles.startColor = color;
    particles.startSize = size / 4;
    particles.startLifetime = 0.3F;
    particles.minVelocity = {-40, -40};
    particles.maxVelocity = {40, 40};
    trail.AddComponent<engine::fx::ParticleQuads>().SetDepth(9);
}

void BuildFlyingStar(GameObject& root) {
    BuildFlyer(root, 44, {1, 0.85F, 0.25F, 1});
}

void BuildSpark(GameObject& root) {
    BuildFlyer(root, 16, {0.6F, 0.9F, 1, 1});
}

void BuildWinMessage(GameObject& root) {
    root.AddComponent<engine::ui::UIPanel>().SetDepth(40);
    auto& message = root.AddComponent<WinMessage>();
    auto& text = AddLabel(root, "Label", {}, 34, 900, 1);
    text.SetColor({1, 0.9F, 0.4F, 1});
    message.messageLabel = &text;
}

void BuildBoxes(GameObject& screen, GameObject& reelArea) {
    GameObject& object = AddChild(screen, "WinBoxes");
    auto& boxes = object.AddComponent<WinBoxes>();
    GameObject& highlighters = AddChild(reelArea, "Highlighters");
    highlighters.AddComponent<engine::ui::UIPanel>().SetDepth(1);
    GameObject& tops = AddChild(reelArea, "TopSymbols");
    tops.AddComponent<engine::ui::UIPanel>().SetDepth(6);
    // Framing the cell, not its neighbours.
    boxes.winBoxScale = {Reel2DSymbolsStrip::kSymbolSize, Reel2DSymbolsStrip::kSymbolSize, 1};
    boxes.winBoxPrefab = kWinBox;
    boxes.topSymbolPrefab = kTopSymbol;
    boxes.winBoxesRoot = &highlighters;
    boxes.topSymbolRoot = &tops;
    boxes.flyingStarPrefab = kFlyingStar;
    boxes.flyingPowerUpPrefab = kSpark;
    // The reels' background darkens while a win shows.
    if (GameObject* background = reelArea.FindChild("ReelsBackground")) {
        auto& darken = background->AddComponent<engine::ui::TweenColor>();
        darken.from = {0.02F, 0.02F, 0.06F, 1};
        darken.to = {0, 0, 0, 1};
        darken.duration = 0.3F;
        darken.SetEnabled(false);
        boxes.darkenBG = &darken;
    }
}

void BuildCoinStacks(GameObject& screen, GameObject& credits, GameControlUI& hud) {
    credits.SetTag(GeneralCoinStack::kDestinationTag);
    // The coins stand along the foot of the reels, over the bottom row.
    GameObject& row = AddChild(screen, "CoinStacks", {0, -235, 0});
    row.SetTag(BigWinEffect::kCoinStackTag);
    row.AddComponent<engine::ui::UIPanel>().SetDepth(60);
    auto& manager = row.AddComponent<GeneralCoinStackManager>();
    for (int i = 0; i < kStacks; ++i) {
        // The tallest stack in the middle, the others outwards in turn.
        static constexpr float kPlace[kStacks] = {0, -70, 70, -140, 140};
        GameObject& column = AddChild(row, "Stack" + std::to_string(i), {kPlace[i], 0, 0});
        manager.coinStacks.emplace_back(&column.AddComponent<GeneralCoinStack>());
    }
    hud.coinStacks = &manager;
}

void BuildMessages(GameObject& screen, GameControlUI& hud) {
    GameObject& column = AddChild(screen, "WinMessageStack", {0, 200, 0});
    auto& table = column.AddComponent<engine::ui::UITable>();
    table.columns = 1;
    auto& stack = column.AddComponent<WinMessageStack>();
    stack.winMessagePrefab = kWinMessage;
    hud.winMessageStack = &stack;
}

}  // namespace

void RegisterWinPresentationTemplates() {
    engine::RegisterTemplate(kWinBox, BuildWinBox);
    engine::RegisterTemplate(kTopSymbol, BuildTopSymbol);
    engine::RegisterTemplate(kWinMessage, BuildWinMessage);
    engine::RegisterTemplate(kFlyingStar, BuildFlyingStar);
    engine::RegisterTemplate(kSpark, BuildSpark);
    RegisterBigWinTemplate();
    RegisterStackCoinTemplate();
}

void BuildWinPresentation(GameObject& screen, GameObject& reelArea, GameObject& credits,
                          GameControlUI& hud) {
    BuildBoxes(screen, reelArea);
    BuildCoinStacks(screen, credits, hud);
    BuildMessages(screen, hud);
}

}  // namespace zentorra
