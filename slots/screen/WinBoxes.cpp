/*
 * Builds a grid of highlight boxes over the reels, lights and hides them for wins, and launches
 * effects that fly from a cell. CreateWinBoxes runs on the reels' initialization notice and fills
 * reelWinBoxes[reel][row], which the per-cell calls reach through GetWinBoxHighlighter. AddWinBox
 * starts a routine that tints the box, ties it to its line and shows the top symbol; later colour
 * changes make the boxes light or dim themselves. HideAll ends the win and raises spinSerial_, by
 * which waiting routines learn that they are out of date. Flights go from PlaceFlyer along a path
 * to FlyToTarget, and timers then refresh the free-spin text.
 */
#include "slots/screen/WinBoxes.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/core/NotificationCenter.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/log/Log.h"
#include "engine/ui/Transform.h"
#include "slots/rules/SlotMachine.h"
#include "slots/screen/FlyToTarget.h"
#include "slots/screen/FreeSpinUI.h"
#include "slots/screen/GameControlUI.h"
#include "slots/screen/LinesManager.h"
#include "slots/screen/Reel2DSymbolsStrip.h"
#include "slots/screen/ReelsManager.h"
#include "slots/screen/SlotsEngine.h"
#include "slots/screen/WinMessages.h"
#include "ui/CurrentLevel.h"
#include "ui/PresentationRandom.h"
#include "ui/SlotsSounds.h"

namespace zentorra {
namespace {

using engine::GameObject;
using engine::ui::Color;
using engine::ui::Transform;
using engine::ui::Vec3;

constexpr float kMiniGameStartZ = -193;
// The mini-game start is one burst, not a stream that would run on behind the mini-game.
constexpr int kMiniGameStartBurst = 40;

const SlotMachine* Machine() {
    SlotsEngine* slots = SlotsEngine::Instance();
    return slots != nullptr ? slots->machine() : nullptr;
}

// Falls back to the origin when there is no reels view or it gives no position, so the grid is
// still built.
Vec3 CellPosition(int reel, int row) {
    if (ReelsManager* reels = ReelsManager::Instance()) {
        if (auto at = reels->GetSymbolPosition(reel, row, 2)) return *at;
    }
    return {};
}

engine::ui::ParticleSystem* ParticlesOfChild(GameObject& object, std::string_view name) {
    GameObject* child = object.FindChild(name);
    return child != nullptr ? child->GetComponent<engine::ui::ParticleSystem>() : nullptr;
}

}  // namespace

// --- WinBoxParticleEffect ---

void WinBoxParticleEffect::Awake() {
    particleSystems.clear();
    for (auto* each : gameObject().GetComponentsInChildren<engine::ui::ParticleSystem>(true)) {
        particleSystems.emplace_back(each);
    }
    ObserveNotification(*this, notification::OnWinningLineColorChange,
                        &WinBoxParticleEffect::OnWinningLineColorChange);
}

void WinBoxParticleEffect::OnWinningLineColorChange() {
    LinesManager* lines = LinesManager::Instance();
    if (lines == nullptr) return;
    color = lines->GetLineColor(std::max(lines->GetCurrentFlashingLine(), 0));
    if (!useColor) return;
    for (const auto& particles : particleSystems) {
        if (!particles) continue;
        // Clearing first removes the particles of the previous line's colour, so that two colours
        // do not mix in the frame.
        particles->Clear();
        particles->startColor = color;
        particles->Play();
    }
}

// --- WinBoxHighlighter ---

void WinBoxHighlighter::Awake() {
    ObserveNotification(*this, notification::OnWinningLineColorChange,
                        &WinBoxHighlighter::OnWinningLineColorChange);
}

// Makes the cell's two companions: the top symbol under topSymbolRoot and, if boxEffectPrefab is
// set, the particle frame under winBoxesRoot. It reads the box's own position and scale, so the
// box must be placed and scaled before the call, as CreateWinBoxes does. Without a WinBoxes
// instance or a top symbol template it returns early and makes no particle frame either. A missing
// sprite or swap symbol is logged and its reference stays empty, which is why the other methods
// test each part before use.
void WinBoxHighlighter::CreateTopSymbol(int posX, int posY) {
    reelPosX = posX;
    reelPosY = posY;
    WinBoxes* boxes = WinBoxes::Instance();
    if (boxes == nullptr || boxes->topSymbolPrefab.empty()) return;
    GameObject* root = boxes->topSymbolRoot.Get();
    GameObject* made = engine::Instantiate(boxes->topSymbolPrefab, root);
    if (made == nullptr) return;
    GameObject& copy = *made;
    topSymbol = &copy;
    const Vec3 at = Transform::Of(gameObject()).position();
    const float z = root != nullptr ? Transform::Of(*root).position().z : at.z;
    // The box gives x and y but the root gives z, so the copy lies in the top symbols' layer: a
    // box at (100, 50, -5) under a root at z -20 gives (100, 50, -20).
    Transform::Of(copy).SetPosition({at.x, at.y, z});
    copy.SetActive(false);
    topSymbolSprite = copy.GetComponentInChildren<engine::ui::UISprite>(true);
    if (topSymbolSprite) {
        topSymbolSprite->SetDepth(topSymbolSprite->depth() + 1);
    } else {
        engine::log::Error("could not find ReelSymbol attached to winboxhighlighter " +
                           gameObject().Name());
    }
    topSymbolTweener = copy.GetComponent<engine::ui::TweenScale>();
    if (topSymbolTweener) {
        const float burst = ReelsManager::Instance() != nullptr
                                ? ReelsManager::Instance()->reelDisplayConfig.highlightBurstScale
                                : 1.22F;
        topSymbolTweener->from = {burst, burst, burst};
    }
    specialParticles = ParticlesOfChild(copy, "Particle System");
    if (!specialParticles)
        engine::log::Error("could not find 'specialParticles' for winboxhighlighter");
    specialParticlesBurst = ParticlesOfChild(copy, "Particle Burst");
    swapReelSymbol = copy.GetComponentInChildren<AnimatedSwapReelSymbol>(true);
    if (swapReelSymbol) {
        swapReelSymbol->SetupReelPos(reelPosX, reelPosY, true);
    } else {
        engine::log::Warning("could not find 'animatedReelSymbol' for winboxhighlighter");
    }
    GameObject* effect = boxEffectPrefab.empty()
                             ? nullptr
                             : engine::Instantiate(boxEffectPrefab, boxes->winBoxesRoot.Get());
    if (effect != nullptr) {
        GameObject& frame = *effect;
        Transform& placed = Transform::Of(frame);
        placed.SetPosition(Transform::Of(gameObject()).position());
        const Vec3 local = placed.localPosition();
        // The world position is copied first and then the local z alone is zeroed, which keeps the
        // frame on the box but puts it at its parent's depth.
        placed.SetLocalPosition({local.x, local.y, 0});
        const Vec3 scale = Transform::Of(gameObject()).localScale();
        placed.SetLocalScale({scale.x, scale.y, 1});
        winBoxParticleEffect = frame.GetComponentInChildren<WinBoxParticleEffect>(true);
        if (winBoxParticleEffect) {
            winBoxParticleEffect->gameObject().SetActive(false);
        } else {
            engine::log::Error("Did not initialize/find the particlePathTween effect",
                               frame.Name());
        }
    }
}

// With playStartEffect the symbol starts afresh: it pops, takes its sprite from item, plays its
// particles and remembers item in lastItem. Without it, as UpdateColors calls it when a line's
// turn comes, the symbol reappears with the sprite it already has and its particles stopped, and
// item is not used. Both ways set showing, which stays true until Hide, so a dimmed box can be lit
// again.
void WinBoxHighlighter::ActivateTopSymbol(const std::string& item, bool playStartEffect, int reel,
                                          int pos, bool playFullEffect) {
    if (topSymbol) topSymbol->SetActive(true);
    if (playStartEffect) {
        if (topSymbol) Transform::Of(*topSymbol).SetLocalScale({1.22F, 1.22F, 1});
        if (topSymbolTweener) {
            // The tween is rewound first, so that one which finished in an earlier win plays from
            // its start again.
            topSymbolTweener->Reset();
            topSymbolTweener->PlayForward();
        }
        SetTopSprite(item);
        const SlotMachine* machine = Machine();
        const bool lineSymbol = machine != nullptr && machine->IsLineSymbol(item);
        if (specialParticles) {
            // A line symbol gets the burst alone when there is one; other symbols get the stream
            // and the burst. Without a "Particle System" child neither plays, even where a burst
            // exists.
            if (lineSymbol && specialParticlesBurst) {
                specialParticlesBurst->Play();
            } else {
                specialParticles->Play();
                if (specialParticlesBurst) specialParticlesBurst->Play();
            }
        }
        lastItem = item;
        if (playFullEffect && swapReelSymbol && item == SlotMachine::SYMBOL_FREESPIN &&
            machine != nullptr && machine->type == MachineType::FiveStar) {
            swapReelSymbol->Play(SlotMachine::SYMBOL_WILD);
        }
    } else {
        if (specialParticlesBurst) specialParticlesBurst->Stop();
        if (specialParticles) specialParticles->Stop();
    }
    showing = true;
    WinBoxes* boxes = WinBoxes::Instance();
    ReelsManager* reels = ReelsManager::Instance();
    // The strip's own symbol is hidden so that it does not show behind the copy. DisableTopSymbol
    // brings it back by reelPosX and reelPosY, so reel and pos must be this box's own cell, or
    // another symbol would stay hidden.
    if (boxes != nullptr && boxes->hideBackgroundSymbolWhenHighlighting && reels != nullptr &&
        reel >= 0 && static_cast<std::size_t>(reel) < reels->ReelCount()) {
        reels->GetReel(static_cast<std::size_t>(reel)).GetSymbolStrip(true).HideSymbol(pos);
    }
}

void WinBoxHighlighter::SetTopSprite(const std::string& spriteName) {
    if (!topSymbolSprite) return;
    topSymbolSprite->SetSpriteName(spriteName);
    // The cell's own size (a widget's size is its scale), set whole so that it never compounds.
    if (ReelsManager* reels = ReelsManager::Instance()) {
        const ReelDisplayConfig& display = reels->reelDisplayConfig;
        const float size = Reel2DSymbolsStrip::kSymbolSize * display.symbolScale;
        topSymbolSprite->SetDimensions(size, size * display.symbolAspectRatio);
    }
}

// Leaves showing and lineConnections as they are: a box dimmed for another line's turn still
// belongs to the win. Hide is what ends that.
void WinBoxHighlighter::DisableTopSymbol() {
    WinBoxes* boxes = WinBoxes::Instance();
    ReelsManager* reels = ReelsManager::Instance();
    if (boxes != nullptr && boxes->hideBackgroundSymbolWhenHighlighting && reels != nullptr &&
        static_cast<std::size_t>(reelPosX) < reels->ReelCount()) {
        reels->GetReel(static_cast<std::size_t>(reelPosX))
            .GetSymbolStrip(true)
            .ShowSymbol(reelPosY);
    }
    if (topSymbol) topSymbol->SetActive(false);
}

void WinBoxHighlighter::TintTo(const Color& target, float seconds) {
    if (!WinBoxes::TintsBoxes()) return;
    engine::ui::TweenColor::Begin(gameObject(), seconds, target);
}

void WinBoxHighlighter::SetParticleFrame(bool on) {
    if (winBoxParticleEffect) winBoxParticleEffect->gameObject().SetActive(on);
}

void WinBoxHighlighter::UpdateColors() {
    if (lineConnections.empty() || !showing) return;
    LinesManager* lines = LinesManager::Instance();
    if (lines == nullptr) return;
    const int flashing = lines->GetCurrentFlashingLine();
    if (std::find(lineConnections.begin(), lineConnections.end(), flashing) !=
        lineConnections.end()) {
        const Color lit = lines->GetLineColor(flashing);
        // A box already lit in this colour does not restart its tween. Dimming writes unlitAlpha
        // into color, so after being lit as (1, 0, 0, 1) a dimmed box holds (1, 0, 0, 0.5); the
        // two differ, and the box lights again at its line's next turn.
        if (engine::ui::SameColor(color, lit)) return;
        color = lit;
        TintTo(lit, 0.25F);
        SetParticleFrame(true);
        ActivateTopSymbol(lastItem, false, reelPosX, reelPosY, false);
        return;
    }
    color.a = unlitAlpha;
    // Dimming keeps the stored red, green and blue and takes no time, while lighting fades in over
    // a quarter of a second.
    TintTo({color.r, color.g, color.b, unlitAlpha}, 0);
    SetParticleFrame(false);
    DisableTopSymbol();
}

// Ends the box's part in the win but does not touch the top symbol. That split lets HideAll keep a
// locked cell's symbol on view while its tint, frame and lines go.
void WinBoxHighlighter::Hide() {
    engine::ui::TweenColor& clear =
        engine::ui::TweenColor::Begin(gameObject(), 0.01F, {1, 1, 1, 0});
    clear.Reset();
    // The alpha is also set directly, so the box does not depend on the tween to vanish.
    if (auto* sprite = gameObject().GetComponent<engine::ui::UISprite>()) sprite->SetAlpha(0);
    SetParticleFrame(false);
    showing = false;
    lineConnections.clear();
    // The colour goes with the box: a box lit by the same line next spin lights again.
    color = {0, 0, 0, 0};
}

// --- WinBoxes ---

bool WinBoxes::TintsBoxes() {
    // With no level information the boxes are tinted; only the one listed machine type turns
    // tinting off.
    const CurrentLevelInfo* level = CurrentLevel();
    return level == nullptr || level->machineType != kUntintedMachineType;
}

void WinBoxes::Awake() {
    // This override replaces the base class's Awake, so that one has to be called by name.
    MonoSingleton<WinBoxes>::Awake();
    ObserveNotification(*this, notification::OnReelsInitialized, &WinBoxes::CreateWinBoxes);
    if (GameObject* frame = engine::FindWithTag(kPowerUpWinBoxTag)) {
        powerUpWinBox = frame;
        frame->SetActive(false);
    }
}

// Runs at every reels notice and replaces the grid. Four missing settings are logged, but only a
// missing machine or box template stops the build; the grid is then empty and GetWinBoxHighlighter
// returns null for any cell.
void WinBoxes::CreateWinBoxes() {
    const std::string& self = gameObject().Name();
    if (winBoxPrefab.empty()) engine::log::Error("WinBoxes has no win box template", self);
    if (!winBoxesRoot) {
        engine::log::Error(
            "WinBoxes has no winBoxesRoot: use \"WinBoxes\" or \"Highlighters\" under "
            "\"Panel_Highlighters\"",
            self);
    }
    if (topSymbolPrefab.empty()) engine::log::Error("WinBoxes has no top symbol template", self);
    if (!topSymbolRoot) {
        engine::log::Error(
            "WinBoxes has no topSymbolRoot: use \"TopSymbols\" under "
            "\"Panel_Highlighters\"",
            self);
    }
    const SlotMachine* machine = Machine();
    const Vec3 boxScale = BoxScale();
    reelWinBoxes.clear();
    if (machine == nullptr || winBoxPrefab.empty()) return;
    reelWinBoxes.resize(static_cast<std::size_t>(machine->numberOfReels));
    for (int reel = 0; reel < machine->numberOfReels; ++reel) {
        auto& column = reelWinBoxes[static_cast<std::size_t>(reel)];
        for (int row = 0; row < machine->numberOfRows; ++row) {
            GameObject* copy = engine::Instantiate(winBoxPrefab, winBoxesRoot.Get());
            auto* box = copy != nullptr ? copy->GetComponent<WinBoxHighlighter>() : nullptr;
            // A box that could not be made still takes its slot as an empty reference, so that the
            // index in the column remains the row number.
            column.emplace_back(box);
            if (box == nullptr) continue;
            Transform& placed = Transform::Of(*copy);
            const Vec3 cell = CellPosition(reel, row);
            const float z = winBoxesRoot ? Transform::Of(*winBoxesRoot).position().z : 0;
            placed.SetPosition({cell.x, cell.y, z});
            placed.SetLocalScale(boxScale);
            box->CreateTopSymbol(reel, row);
        }
    }
    // New boxes start hidden. This call also raises the serial, so routines still waiting to show
    // a box from before the rebuild end without touching the new grid.
    HideAll();
}

// Kept apart from winBoxScale, so that boxes made again for new reels do not grow.
Vec3 WinBoxes::BoxScale() const {
    const ReelsManager* reels = ReelsManager::Instance();
    if (reels == nullptr) return winBoxScale;
    const ReelDisplayConfig& display = reels->reelDisplayConfig;
    // With winBoxScale 182, a symbol scale of 0.5 and an aspect ratio of 1.5, a box is 182 x 0.5 =
    // 91 wide and 1.5 x 182 x 0.5 + 8 = 144.5 high. The 8 is added after scaling, so it does not
    // shrink with the symbols.
    const float width = winBoxScale.x * display.symbolScale;
    return {width, display.symbolAspectRatio * winBoxScale.y * display.symbolScale + 8,
            winBoxScale.z};
}

// Returns null for a cell outside the grid and for an empty slot alike, so callers test the result
// instead of checking ranges themselves.
WinBoxHighlighter* WinBoxes::GetWinBoxHighlighter(int reel, int num) const {
    if (reel < 0 || num < 0 || static_cast<std::size_t>(reel) >= reelWinBoxes.size())
        return nullptr;
    const auto& column = reelWinBoxes[static_cast<std::size_t>(reel)];
    if (static_cast<std::size_t>(num) >= column.size()) return nullptr;
    return column[static_cast<std::size_t>(num)].Get();
}

void WinBoxes::AddWinBox(int reel, int pos, int lineNumber, bool playFullEffect) {
    // The serial is passed by value: the routine keeps the number of the moment it was started and
    // can tell after its wait whether HideAll has run.
    StartCoroutine(AddWinBoxDelayed(reel, pos, lineNumber, playFullEffect, spinSerial_));
}

engine::Routine WinBoxes::AddWinBoxDelayed(int reel, int pos, int lineNumber, bool playFullEffect,
                                           std::uint64_t serial) {
    const SlotMachine* machine = Machine();
    // The symbol is read before the wait, so the box shows what the cell held when the win was
    // reported.
    const std::string symbol = machine != nullptr ? machine->GetSymbol(reel, pos) : std::string();
    if (lineNumber >= 1 && highlightDelay > 0) {
        co_await engine::WaitForSeconds{static_cast<double>(highlightDelay) * reel};
    }
    if (serial != spinSerial_) co_return;  // hidden since: this win is over
    // The box is looked up after the wait and not held across it, because CreateWinBoxes may have
    // cleared the grid in the meantime.
    WinBoxHighlighter* box = GetWinBoxHighlighter(reel, pos);
    if (box == nullptr) co_return;
    if (LinesManager* lines = LinesManager::Instance()) {
        box->TintTo(lines->GetLineColor(lineNumber), 0.05F);
    }
    if (lineNumber != 0) box->ConnectLineToWinBox(lineNumber);
    box->ActivateTopSymbol(symbol, true, reel, pos, playFullEffect);
    if (symbol == SlotMachine::SYMBOL_MINIGAME) PlayMiniGameStart(reel, pos);
    DarkenReels();
}

// Moves the screen's one effect object instead of making a copy, so a second mini-game symbol
// takes it away from the first. Nothing plays without the effect, the reels view or a position for
// the cell.
void WinBoxes::PlayMiniGameStart(int reel, int pos) {
    const GameControlUI* hud = GameControlUI::Instance();
    ReelsManager* reels = ReelsManager::Instance();
    if (hud == nullptr || !hud->stairwayStartPos || reels == nullptr) return;
    const std::optional<Vec3> at = reels->GetSymbolPosition(reel, pos, 2);
    if (!at) return;
    engine::ui::ParticleSystem& effect = *hud->stairwayStartPos;
    Transform& place = Transform::Of(effect.gameObject());
    // The world position goes first and the local depth after it; in the other order SetPosition
    // would overwrite the depth.
    place.SetPosition(*at);
    const Vec3 local = place.localPosition();
    // In front of the reels and the top symbols.
    place.SetLocalPosition({local.x, local.y, kMiniGameStartZ});
    effect.Play();
    effect.Emit(kMiniGameStartBurst);
}

// Highlights the cell at once, without a line or a tint. There is a single power-up frame, so
// after two calls it stands on the second cell.
void WinBoxes::AddWinBoxLightning(int reel, int pos) {
    WinBoxHighlighter* box = GetWinBoxHighlighter(reel, pos);
    if (box == nullptr) return;
    const SlotMachine* machine = Machine();
    const std::string symbol = machine != nullptr ? machine->GetSymbol(reel, pos) : std::string();
    if (powerUpWinBox) {
        Transform::Of(*powerUpWinBox).SetPosition(Transform::Of(box->gameObject()).position());
        powerUpWinBox->SetActive(true);
    }
    box->ActivateTopSymbol(symbol, true, reel, pos, false);
    DarkenReels();
}

void WinBoxes::LockSymbol(int reel, int row, bool lockSymbol) {
    WinBoxHighlighter* box = GetWinBoxHighlighter(reel, row);
    // A call that does not change the lock returns here, so repeating a lock does not replay the
    // symbol's pop and particles.
    if (box == nullptr || box->locked == lockSymbol) return;
    box->locked = lockSymbol;
    // Unlocking only clears the flag. The top symbol stays drawn until something disables it, such
    // as the next HideAll, which then no longer skips this box.
    if (!lockSymbol) return;
    const SlotMachine* machine = Machine();
    box->ActivateTopSymbol(machine != nullptr ? machine->GetSymbol(reel, row) : std::string(), true,
                           reel, row, false);
}

void WinBoxes::HideShown() {
    WinBoxes* boxes = Instance();
    if (boxes != nullptr && !boxes->reelWinBoxes.empty()) boxes->HideAll();
}

void WinBoxes::HideAll() {
    // Raised before the check for an empty grid, so that waiting routines are cancelled even when
    // there is nothing to hide.
    ++spinSerial_;
    if (reelWinBoxes.empty()) {
        engine::log::Warning("reelWinBoxes is null");
        return;
    }
    for (const auto& column : reelWinBoxes) {
        for (const auto& box : column) {
            if (!box) continue;
            // A locked cell keeps its top symbol through the hide; Hide below still clears its
            // tint, frame and line connections.
            if (!box->locked) box->DisableTopSymbol();
            box->Hide();
        }
    }
    // The power-up frame belongs to the win that is being hidden.
    if (powerUpWinBox) powerUpWinBox->SetActive(false);
    Undarken();
}

void WinBoxes::DarkenReels() {
    // Each box of a win calls this. With the flag, five boxes play the tween forward once, and
    // Undarken later reverses it once.
    if (darkened) return;
    darkened = true;
    if (darkenBG) darkenBG->PlayForward();
}

void WinBoxes::Undarken() {
    if (!darkened) return;
    darkened = false;
    if (darkenBG) darkenBG->PlayReverse();
}

void WinBoxes::DarkenReelsTimed(float time) {
    // Earlier timers are cancelled first; otherwise an Undarken left from a previous call could
    // end the new dark period too early.
    CancelInvoke();
    DarkenReels();
    Invoke("Undarken", &WinBoxes::Undarken, time);
}

// Shows the given item instead of the machine's symbol for the cell, with the pop but without a
// line, a tint or darkened reels.
void WinBoxes::ActivateTopSymbolPreview(int reel, int pos, const std::string& item) {
    if (WinBoxHighlighter* box = GetWinBoxHighlighter(reel, pos)) {
        box->ActivateTopSymbol(item, true, reel, pos, false);
    }
}

std::vector<Vec3> WinBoxes::CreateLightningPath(Vec3 start, Vec3 end, int minPoints,
                                                int maxPoints) {
    // Draws how many inner points the path gets. When maxPoints is not above minPoints no number
    // is drawn and minPoints is used as it stands; a count of 0 or less gives the plain two-point
    // path.
    const int k = maxPoints > minPoints
                      ? PresentationRandom::Source().next(minPoints, maxPoints + 1)
                      : minPoints;
    if (k <= 0) return {start, end};
    const float dx = end.x - start.x;
    const float dy = end.y - start.y;
    const float dz = end.z - start.z;
    const float distance = std::sqrt(dx * dx + dy * dy + dz * dz);
    std::vector<Vec3> path;
    path.reserve(static_cast<std::size_t>(k) + 4);
    path.push_back(start);
    path.push_back(start);
    for (int i = 1; i <= k; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(k + 1);
        // The swing is 0 at both ends and largest in the middle, a tenth of the distance. With k =
        // 4 and a distance of 100, the second point has t = 2 / 5 = 0.4 and an amplitude of (1 -
        // 0.2) x 100 x 0.1 = 8. It moves by up to 8 in x but only up to 0.8 in y, because r2 has a
        // tenth of r1's range. The path then has 4 + 4 = 8 points, counting the doubled ends.
        const float amplitude = (1 - std::abs(2 * t - 1)) * distance * 0.1F;
        const float r1 = PresentationRandom::Upto(2) - 1;
        const float r2 = PresentationRandom::Upto(0.2F) - 0.1F;
        path.push_back({start.x + dx * t + amplitude * r1, start.y + dy * t + amplitude * r2,
                        start.z + dz * t});
    }
    path.push_back(end);
    path.push_back(end);
    return path;
}

// Puts one copy of each end around the given points: a path of three becomes five, and an empty
// one becomes start and end.
std::vector<Vec3> WinBoxes::StartAndEndPath(Vec3 start, Vec3 end, const std::vector<Vec3>& path) {
    std::vector<Vec3> whole;
    whole.reserve(path.size() + 2);
    whole.push_back(start);
    whole.insert(whole.end(), path.begin(), path.end());
    whole.push_back(end);
    return whole;
}

// --- flights ---

GameObject* WinBoxes::FlyingStarParentObject() {
    // The panel found here is kept in flyingStarParent for later calls. While none is found, each
    // call looks again, so the free-spin screen may appear later than this object.
    if (!flyingStarParent) {
        if (const FreeSpinUI* screen = FreeSpinUI::Instance();
            screen != nullptr && screen->flyingStarParent) {
            flyingStarParent = &screen->flyingStarParent->gameObject();
        }
    }
    return flyingStarParent.Get();
}

// An anchor object set on this class comes before the panel's own point. That point is local to
// the panel and is turned into a world point, since the flight paths are built from world
// positions.
std::optional<Vec3> WinBoxes::FlyingStarMidPoint() {
    if (flyingStarMidPoint) return Transform::Of(*flyingStarMidPoint).position();
    const FreeSpinUI* screen = FreeSpinUI::Instance();
    if (screen == nullptr || !screen->flyingStarParent) return std::nullopt;
    const FreeSpinFlyingStarsPanel& panel = *screen->flyingStarParent;
    return Transform::Of(panel.gameObject()).TransformPoint(panel.flyingStarMidPoint);
}

GameObject* WinBoxes::PlaceFlyer(const std::string& prefab, int reel, int pos) {
    const WinBoxHighlighter* box = GetWinBoxHighlighter(reel, pos);
    GameObject* parent = FlyingStarParentObject();
    if (box == nullptr || parent == nullptr || prefab.empty()) {
        engine::log::Error("WinBoxes - no flyer from cell " + std::to_string(reel) + "," +
                               std::to_string(pos) + ": no box, flyer parent or template",
                           Name());
        return nullptr;
    }
    GameObject* flyer = engine::Instantiate(prefab, parent);
    if (flyer != nullptr) {
        // Placed by world position after parenting, so the parent's own offset does not move the
        // flyer off the box.
        Transform::Of(*flyer).SetPosition(Transform::Of(box->gameObject()).position());
    }
    return flyer;
}

FlyToTarget* WinBoxes::LaunchFlyer(const std::string& prefab, int reel, int pos) {
    GameObject* flyer = PlaceFlyer(prefab, reel, pos);
    if (flyer == nullptr) return nullptr;
    auto* flight = flyer->GetComponent<FlyToTarget>();
    if (flight == nullptr) {
        engine::log::Error("WinBoxes - the flyer template '" + prefab + "' has no FlyToTarget",
                           Name());
        // A copy without a FlyToTarget would stay at the cell for good, so it is destroyed, and
        // the null flight is returned for the caller to test.
        engine::Destroy(*flyer);
    }
    return flight;
}

std::vector<Vec3> WinBoxes::StarPath(Vec3 from, Vec3 to, bool useMidPoint) {
    std::vector<Vec3> path{from};
    if (useMidPoint) {
        if (const std::optional<Vec3> middle = FlyingStarMidPoint()) path.push_back(*middle);
    }
    path.push_back(to);
    return path;
}

void WinBoxes::CreateFlyingStarEffect(int reel, int pos, Vec3 flyToPos,
                                      const std::string& showAmmount,
                                      GameObject* sendReachedEventTo, float starFlyTime,
                                      bool useMidPoint, engine::tween::Ease starEase) {
    FlyToTarget* star = LaunchFlyer(flyingStarPrefab, reel, pos);
    if (star == nullptr) return;
    star->time = starFlyTime;
    star->flyEaseType = starEase;
    star->Fly(StarPath(Transform::Of(star->gameObject()).position(), flyToPos, useMidPoint),
              sendReachedEventTo);
    Invoke("UpdateFreeSpinsText", &WinBoxes::UpdateFreeSpinsText, starFlyTime);
    // The text is read when the timer fires, not here. All flights share this one field, so with
    // two stars in the air both refreshes show the text of the later star.
    specialShowAmmount = showAmmount;
    if (const SlotsSounds* sounds = SlotsSounds::Instance()) {
        SlotsSounds::PlaySound(sounds->rewards.getStar, "UI");
    }
}

void WinBoxes::CreateFlyingGenericEffect(const std::string& flyingPrefab, int reel, int pos,
                                         Vec3 flyToPos, const std::string& showAmmount,
                                         GameObject* sendReachedEventTo, bool useMidPoint,
                                         float genericFlyTime, engine::tween::Ease genericEase) {
    GameObject* flyer = PlaceFlyer(flyingPrefab, reel, pos);
    if (flyer == nullptr) return;
    // The path is fixed before the pop. The pop changes only the flyer's scale, so the starting
    // point still holds when the flight begins.
    std::vector<Vec3> path = StarPath(Transform::Of(*flyer).position(), flyToPos, useMidPoint);
    engine::log::Info(path.size() > 2 ? "Flying 3+ points" : "Flying A to B");
    specialShowAmmount = showAmmount;
    if (auto* flight = flyer->GetComponent<FlyToTarget>()) {
        flight->time = genericFlyTime;
        flight->flyEaseType = genericEase;
        // The routine gets references instead of plain pointers, because the flyer or the receiver
        // may be gone once the wait is over. No refresh of the text is scheduled here; WaitAndFly
        // does that at launch.
        StartCoroutine(WaitAndFly(engine::Ref<FlyToTarget>(flight), std::move(path),
                                  engine::Ref<GameObject>(sendReachedEventTo), kPopAndWaitTime));
    }
    if (const SlotsSounds* sounds = SlotsSounds::Instance()) {
        SlotsSounds::PlaySound(sounds->rewards.getStar, "UI");
    }
}

engine::Routine WinBoxes::WaitAndFly(engine::Ref<FlyToTarget> flyToTarget, std::vector<Vec3> path,
                                     engine::Ref<GameObject> sendReachedEventTo,
                                     float popAndWaitTime) {
    Transform& flyer = Transform::Of(flyToTarget->gameObject());
    const Vec3 rest = flyer.localScale();
    const Vec3 own = Transform::Of(gameObject()).localScale();
    // The swell is the gap between the flyer's resting scale and the popped one. With a manager
    // scale of 1 and a flyer scale of 0.8 it is 1 x 1.5 - 0.8 = 0.7, so a knock of 1 gives 1.5 and
    // a knock of 0 gives 0.8 again.
    const Vec3 swell{own.x * kPopScale - rest.x, own.y * kPopScale - rest.y,
                     own.z * kPopScale - rest.z};
    engine::tween::ValueTween pop;
    pop.timing = {popAndWaitTime, 0, engine::tween::Ease::Punch, false};
    // The tween runs apart from this routine, so it holds its own reference and checks it at each
    // update in case the flyer has gone.
    pop.onUpdate = [place = engine::Ref<Transform>(&flyer), rest, swell](float knock) {
        if (place) {
            place->SetLocalScale(
                {rest.x + swell.x * knock, rest.y + swell.y * knock, rest.z + swell.z * knock});
        }
    };
    engine::tween::Value(engine::Ref<engine::Object>(&flyer), std::move(pop));
    co_await engine::WaitForSeconds{popAndWaitTime};
    // Gone while it popped (its scene left, or something removed it): nothing flies.
    if (!flyToTarget) co_return;
    flyToTarget->Fly(std::move(path), sendReachedEventTo.Get());
    const SlotMachine* machine = Machine();
    // The free-spin text is refreshed only during free spins. The time counts from the launch,
    // after the pop: a flight of 1 second with a flyDelay of 0.5 refreshes 1.5 seconds from here.
    if (machine != nullptr && machine->spinType == SpinType::FREESPIN) {
        Invoke("UpdateFreeSpinsText", &WinBoxes::UpdateFreeSpinsText,
               static_cast<double>(flyToTarget->time) + flyToTarget->flyDelay);
    }
}

void WinBoxes::CreateFlyingPowerUpEffect(int reel, int pos, Vec3 flyTo,
                                         GameObject* sendReachedEventTo) {
    FlySparks(reel, pos, flyTo, sendReachedEventTo, std::nullopt);
}

void WinBoxes::CreateFlyingVerdaneEffect(int reel, int pos, Vec3 flyTo) {
    FlySparks(reel, pos, flyTo, nullptr, kVerdaneFlyTime);
}

void WinBoxes::FlySparks(int reel, int pos, Vec3 flyTo, GameObject* sendReachedEventTo,
                         std::optional<float> fixedTime) {
    for (int i = 0; i < powerUpEffectCount; ++i) {
        // A spark's time is cosmetic: drawn where a seed's spins never see it.
        const float time = fixedTime ? *fixedTime
                           : flyTime.x == flyTime.y
                               ? flyTime.x
                               : flyTime.x + PresentationRandom::Upto(flyTime.y - flyTime.x);
        FlyToTarget* spark = LaunchFlyer(flyingPowerUpPrefab, reel, pos);
        // The sparks share one template and one cell, so the first failure ends the loop instead
        // of logging the same error for each spark.
        if (spark == nullptr) return;
        spark->flyDelay = flyDelay;
        spark->time = time;
        spark->flyEaseType = easeType;
        // The path is made anew for each spark, so sparks from one cell to one target take
        // different routes.
        spark->Fly(CreateLightningPath(Transform::Of(spark->gameObject()).position(), flyTo,
                                       lightningPointsMin, lightningPointsMax),
                   sendReachedEventTo);
        Invoke("UpdateFreeSpinsText", &WinBoxes::UpdateFreeSpinsText, time);
    }
}

void WinBoxes::UpdateFreeSpinsText() {
    FreeSpinUI* screen = FreeSpinUI::Instance();
    if (screen == nullptr) return;
    screen->UpdateFreeSpinsText();
    // The counts above are refreshed in any case; the message needs a text as well. The text is
    // not cleared after it is shown, so a later refresh shows it again.
    if (!specialShowAmmount.empty() && screen->additionalSpinsMessage) {
        screen->additionalSpinsMessage->ShowMessage(specialShowAmmount);
    }
}

}  // namespace zentorra
