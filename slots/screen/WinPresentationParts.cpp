/*
 * Builds in code the objects that present a win and wires them to the components that drive them.
 * Registration ties template paths to builder functions; the screen build then hands the same
 * paths to the win boxes and the message stack, which create copies on demand. The remaining parts
 * are built once under the screen or the reel area, and the HUD receives pointers to the mini-game
 * burst, the coin-stack manager and the message stack. The coin stacks get their horizontal places
 * later, when the reels announce that they are initialized.
 */
#include "slots/screen/WinPresentationParts.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/core/NotificationCenter.h"
#include "engine/core/Templates.h"
#include "engine/fx/ParticleQuads.h"
#include "engine/ui/Transform.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UITable.h"
#include "engine/ui/UITweens.h"
#include "slots/engine/Reel2DSymbolsStrip.h"
#include "slots/engine/ReelsManager.h"
#include "slots/screen/BigWinEffect.h"
#include "slots/screen/FlyToTarget.h"
#include "slots/screen/GameControlUI.h"
#include "slots/screen/WinBoxes.h"
#include "slots/screen/WinMessages.h"
#include "ui/WindowBuilder.h"
#include "ui/coins/CoinStacks.h"
#include "ui/theme/GameVisuals.h"

namespace zentorra {

// Shared by the star and the spark templates, which differ only in size and colour. The trail
// scales with the dot: a size of 44 gives particles of 11, a size of 16 gives particles of 4. Its
// quads sit one depth below the dot, so the dot stays in front.
void BuildFlyer(engine::GameObject& root, float size, engine::ui::Color color) {
    auto& dot = root.AddComponent<engine::ui::UISprite>();
    dot.SetDimensions(size, size);
    dot.SetColor(color);
    dot.SetDepth(10);
    auto& flight = root.AddComponent<FlyToTarget>();
    // The flight component is given the dot it works with; both live on the same root.
    flight.sprite = &dot;
    root.AddComponent<DestroyOnDestinationReached>();
    engine::GameObject& trail = windows::AddChild(root, "Particle System");
    auto& particles = trail.AddComponent<engine::ui::ParticleSystem>();
    particles.startColor = color;
    particles.startSize = size / 4;
    particles.startLifetime = 0.3F;
    particles.minVelocity = {-40, -40};
    particles.maxVelocity = {40, 40};
    trail.AddComponent<engine::fx::ParticleQuads>().SetDepth(9);
}

namespace {

using engine::GameObject;
using engine::ui::Transform;
using windows::AddChild;
using windows::AddLabel;

// These paths are the keys between registration and use: each is registered with its builder and
// also handed to the component that instantiates it, so both sides must go on using the same
// constant.
constexpr const char* kWinBox = "prefabs/MachineScreen/WinBox";
constexpr const char* kTopSymbol = "prefabs/MachineScreen/TopSymbol";
constexpr const char* kWinMessage = "prefabs/MachineScreen/WinMessage";
constexpr const char* kFlyingStar = "prefabs/MachineScreen/FlyingStar";
constexpr const char* kSpark = "prefabs/MachineScreen/PowerUpSpark";
// One for each gap between five reels.
constexpr int kStacks = 4;

// A cell-sized square, tinted by the line that lights it (transparent while hidden).
void BuildWinBox(GameObject& root) {
    auto& frame = root.AddComponent<engine::ui::UISprite>();
    // One unit on purpose: BuildBoxes sets winBoxScale to the symbol size, so scaling this square
    // by it gives exactly one cell. A larger sprite here would make the box outgrow the cell by
    // the same factor.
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
    symbol.AddComponent<AnimatedSwapReelSymbol>().symbolSprite = &picture;
    auto& pop = root.AddComponent<engine::ui::TweenScale>();
    pop.to = {1, 1, 1};
    pop.duration = 0.3F;
    // Left disabled so that the pop does not run by itself when a copy is made; whoever shows the
    // symbol has to enable it.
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

void BuildFlyingStar(GameObject& root) {
    BuildFlyer(root, 44, {1, 0.85F, 0.25F, 1});
}

void BuildSpark(GameObject& root) {
    BuildFlyer(root, 16, {0.6F, 0.9F, 1, 1});
}

void BuildWinMessage(GameObject& root) {
    // The panel sits on the same root as the WinMessage, where SetupOnce looks first, so it need
    // not be assigned here. The message then fades as a whole through this panel's alpha.
    root.AddComponent<engine::ui::UIPanel>().SetDepth(40);
    // WinMessageStack looks for this component on the root of the copy, so it must not move to a
    // child.
    auto& message = root.AddComponent<WinMessage>();
    auto& text = AddLabel(root, "Label", {}, 34, 900, 1);
    text.SetColor({1, 0.9F, 0.4F, 1});
    message.messageLabel = &text;
}

// The burst a mini-game symbol's win box sets off where it stands: gold sparks rising.
void BuildMiniGameStart(GameObject& reelArea, GameControlUI& hud) {
    GameObject& holder = AddChild(reelArea, "MiniGameStart");
    holder.AddComponent<engine::ui::UIPanel>().SetDepth(12);
    // The effect is a child of the panel's holder, so it can be moved to a win box without moving
    // the panel itself.
    GameObject& object = AddChild(holder, "Effect");
    auto& sparks = object.AddComponent<engine::ui::ParticleSystem>();
    sparks.startColor = {1, 0.8F, 0.25F, 1};
    sparks.startSize = 10;
    sparks.startLifetime = 0.9F;
    // The vertical speed is positive at both ends, 60 to 260, so every spark starts upwards, while
    // the sideways range is even around zero.
    sparks.minVelocity = {-90, 60};
    sparks.maxVelocity = {90, 260};
    sparks.gravityModifier = 0.15F;
    object.AddComponent<engine::fx::ParticleQuads>();
    hud.stairwayStartPos = &sparks;
}

void BuildBoxes(GameObject& screen, GameObject& reelArea) {
    GameObject& object = AddChild(screen, "WinBoxes");
    // The component lives under the screen, but the boxes and symbols it creates go under two
    // roots in the reel area, and so share the reels' coordinates. The panel depths, 1 and 6, keep
    // the redrawn symbols above the highlight squares.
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
        // Disabled until a win needs it, so the background keeps its own colour at first.
        darken.SetEnabled(false);
        boxes.darkenBG = &darken;
    }
}

// Stands the coin stacks in the gaps between the reels, the innermost gaps first (the tallest
// stack comes first), so that the falling and piled coins cover no cell's picture or label.
class CoinStacksBetweenReels : public engine::Behaviour {
protected:
    void Awake() override {
        // The gaps depend on where the reels stand, which is known only once they are initialized,
        // so the placing waits for the notification and is repeated each time it comes.
        ObserveNotification(*this, notification::OnReelsInitialized,
                            &CoinStacksBetweenReels::Place);
    }

private:
    void Place() {
        const ReelsManager* reels = ReelsManager::Instance();
        auto* manager = GetComponent<GeneralCoinStackManager>();
        // At least two reels are needed for one gap. This also keeps the list from being empty
        // when the loop below takes a remainder by its size.
        if (reels == nullptr || manager == nullptr || reels->ReelCount() < 2) return;
        // Symbol positions are brought into this row's local space, because the stacks are placed
        // by local position.
        const engine::ui::Affine2 toLocal = Transform::LocalToWorldOf(gameObject()).Inverse();
        std::vector<float> gaps;
        for (int reel = 0; reel + 1 < static_cast<int>(reels->ReelCount()); ++reel) {
            const auto left = reels->GetSymbolPosition(reel, 0);
            const auto right = reels->GetSymbolPosition(reel + 1, 0);
            // One missing position abandons the whole placing, so the stacks keep their former
            // places rather than being spread over an incomplete set of gaps.
            if (!left || !right) return;
            gaps.push_back(toLocal.Apply({(left->x + right->x) / 2, left->y}).x);
        }
        // Sorts by distance from the row's centre. Gaps at -150, -50, 50 and 150 become -50, 50,
        // -150, 150. Rounding makes mirrored gaps count as equal despite small float differences,
        // and the stable sort then keeps the left one first.
        std::stable_sort(gaps.begin(), gaps.end(), [](float a, float b) {
            return std::round(std::abs(a)) < std::round(std::abs(b));
        });
        for (std::size_t i = 0; i < manager->coinStacks.size(); ++i) {
            GeneralCoinStack* stack = manager->coinStacks[i].Get();
            if (stack == nullptr) continue;
            Transform& place = Transform::Of(stack->gameObject());
            const auto at = place.localPosition();
            // Only x changes; the height set by the builder stays. With fewer gaps than stacks the
            // places repeat: three reels have two gaps, so stacks 2 and 3 share the places of
            // stacks 0 and 1.
            place.SetLocalPosition({gaps[i % gaps.size()], at.y, at.z});
        }
    }
};

void BuildCoinStacks(GameObject& reelArea, GameObject& credits, GameControlUI& hud) {
    // The coins' destination is marked by tag, so the stacks need no direct pointer to the
    // counter.
    credits.SetTag(GeneralCoinStack::kDestinationTag);
    // The coins stand along the foot of the reels' window, and follow the reels' layout.
    GameObject& row = AddChild(reelArea, "CoinStacks", {0, -235, 0});
    row.SetTag(BigWinEffect::kCoinStackTag);
    row.AddComponent<engine::ui::UIPanel>().SetDepth(60);
    auto& manager = row.AddComponent<GeneralCoinStackManager>();
    for (int i = 0; i < kStacks; ++i) {
        GameObject& column = AddChild(row, "Stack" + std::to_string(i));
        // The order of this list matters: CoinStacksBetweenReels gives the innermost gap to the
        // first entry.
        manager.coinStacks.emplace_back(&column.AddComponent<GeneralCoinStack>());
    }
    // Must sit on the same object as the manager, which it finds with GetComponent when placing
    // the stacks.
    row.AddComponent<CoinStacksBetweenReels>();
    // Sparkles of the currency rise from the piled coins and fall back while they stand.
    GameObject& sparkles = AddChild(row, "CoinSparkles", {0, 40, 0});
    auto& particles = sparkles.AddComponent<engine::ui::ParticleSystem>();
    particles.startSize = 7;
    particles.startLifetime = 1.2F;
    particles.minVelocity = {-160, 180};
    particles.maxVelocity = {160, 420};
    sparkles.AddComponent<engine::fx::ParticleQuads>().SetDepth(3);
    auto& look = sparkles.AddComponent<VariableGameBasedParticle>();
    look.affectParticleGravity = true;
    look.coinGravity = 0.6F;
    look.cashGravity = 0.3F;
    manager.sparkles = &particles;
    hud.coinStacks = &manager;
}

void BuildMessages(GameObject& screen, GameControlUI& hud) {
    GameObject& column = AddChild(screen, "WinMessageStack", {0, 200, 0});
    auto& table = column.AddComponent<engine::ui::UITable>();
    // A single column puts the messages of one win below each other; the stack lays the table out
    // again when a message is added or removes itself.
    table.columns = 1;
    auto& stack = column.AddComponent<WinMessageStack>();
    stack.winMessagePrefab = kWinMessage;
    hud.winMessageStack = &stack;
}

}  // namespace

// Has to run before the first win is shown, since the win boxes and the message stack hold only
// paths and depend on these registrations to make their copies.
void RegisterWinPresentationTemplates() {
    engine::RegisterTemplate(kWinBox, BuildWinBox);
    engine::RegisterTemplate(kTopSymbol, BuildTopSymbol);
    engine::RegisterTemplate(kWinMessage, BuildWinMessage);
    engine::RegisterTemplate(kFlyingStar, BuildFlyingStar);
    engine::RegisterTemplate(kSpark, BuildSpark);
    RegisterBigWinTemplate();
    RegisterStackCoinTemplate();
}

// Call once for each screen: every call adds a new set of children and points the HUD at the
// newest ones.
void BuildWinPresentation(GameObject& screen, GameObject& reelArea, GameObject& credits,
                          GameControlUI& hud) {
    BuildBoxes(screen, reelArea);
    BuildMiniGameStart(reelArea, hud);
    BuildCoinStacks(reelArea, credits, hud);
    BuildMessages(screen, hud);
}

}  // namespace zentorra
