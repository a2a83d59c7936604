/*
 * Runs one reel: two symbol strips, of which one is in front, and a ring of sprites that stands in
 * for them while the reel turns. Spin writes the new symbols into the back strip and winds up the
 * front one; the wind-up's end swaps the strip for the ring and times the stop, which brings the
 * filled strip to the front, bounces it and reports the reel idle. Tumble takes another path,
 * where symbols fall out of one strip and into the other. The manager supplies machine, settings
 * and sounds and hears of each change of state, so Init must run before any of this.
 */
#include "slots/screen/Reel.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/fx/ParticleQuads.h"
#include "engine/log/Log.h"
#include "engine/loop/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Transform.h"
#include "engine/ui/UICamera.h"
#include "slots/rules/ReelFeatureMachines.h"
#include "slots/rules/SlotMachine.h"
#include "slots/screen/BrevantoGame.h"
#include "slots/screen/FiveStarFillBar.h"
#include "slots/screen/FreeSpinUI.h"
#include "slots/screen/ReelSettleEffects.h"
#include "slots/screen/ReelsManager.h"
#include "slots/screen/SymbolPositions2D.h"

namespace zentorra {

namespace {

// The stop bounce: a decaying knock towards the offset that ends back at rest.
float Punch(float t) {
    // Three half swings of shrinking height: about 0.83 at t = 1/6, -0.5 at t = 1/2 and 0.17 at t
    // = 5/6, with zero at both ends, so the strips start and finish in place.
    return std::sin(t * 3.0f * std::numbers::pi_v<float>) * (1.0f - t);
}

engine::GameObject& MakeChild(engine::GameObject& parent, std::string name) {
    engine::GameObject& child = engine::GameObject::Create(std::move(name));
    child.SetParent(&parent);
    return child;
}

}  // namespace

void Reel::Awake() {
    symbolColorSet_ = engine::Ref<SymbolColorSet>(engine::FindObjectOfType<SymbolColorSet>());
    // Children of the reel are placed in units of which kUnitsPerCell make one cell; this scale
    // brings them back to the manager's cells.
    engine::ui::Transform::Of(gameObject())
        .SetLocalScale({1 / ReelsManager::kUnitsPerCell, 1 / ReelsManager::kUnitsPerCell, 1});
}

double Reel::WindUpDuration(bool staggered, bool freeSpin, const ReelAnimationConfiguration& config,
                            int reelNumber, int reels) {
    // Staggering takes precedence over the free-spin time. With windUpTime 0.5, staggerTime 0.1
    // and five reels, reel 0 gets 0 and reel 4 gets 0.4; on six reels reel 0 would get -0.1, which
    // is raised to 0.
    if (staggered) {
        // Reel 0's wind-up is 0 on five reels; more reels than that would go below 0.
        return std::max(0.0, static_cast<double>(config.windUpTime) +
                                 static_cast<double>(config.staggerTime) * (reelNumber - reels));
    }
    return freeSpin ? kFreeSpinWindUp : config.windUpTime;
}

void Reel::Init(ReelsManager& manager, const ReelAnimationConfiguration& animConfig) {
    manager_ = engine::Ref<ReelsManager>(&manager);
    animConfig_ = animConfig;
    // The machine is dereferenced unchecked, and reelNumber is already used to read symbols, so
    // both must be set before Init is called.
    const SlotMachine& machine = *manager.Machine();
    const ReelDisplayConfig& config = manager.reelDisplayConfig;
    const int rows = machine.numberOfRows;

    engine::GameObject& root = MakeChild(gameObject(), "Strips");
    stripsRoot_ = engine::Ref<engine::GameObject>(&root);
    Reel2DSymbolsStrip::CellParts parts;
    parts.foregroundOffset = foregroundOffset;
    parts.backgroundOffset = backgroundOffset;
    parts.tileTemplate = manager.symbolBackgroundTemplate;
    parts.rankFrames = ReelSymbol::MakesRankFrames(
        BrevantoGame::currentScene() == BrevantoGame::GameScenes::mainMenu, config);
    SymbolPositions2D* registry = SymbolPositions2D::Instance();
    SymbolPositions2D::PositionStrip* positions =
        registry != nullptr ? &registry->CreateStrip() : nullptr;
    engine::ui::UICamera* camera = engine::ui::UICamera::ForObject(gameObject());
    for (int i = 0; i < 2; ++i) {
        engine::GameObject& object = MakeChild(root, fmt::format("Reel2DSymbolsStrip {}", i + 1));
        auto& strip = object.AddComponent<Reel2DSymbolsStrip>();
        strip.Init(rows, config, parts);
        // A strip holds one extra cell above and one below the window: with 3 rows, rows -1 to 3
        // fill indexes 0 to 4. Index is therefore row + 1.
        for (int row = -1; row <= rows; ++row)
            strip.SetSymbol(row, machine.GetSymbol(reelNumber, row));
        // Only the second strip's cells are registered as positions; both strips have the same
        // layout, so one set is enough.
        if (positions != nullptr && i == 1) {
            for (int index = 0; index < rows + 2; ++index) {
                positions->Add(strip.GetSymbolByIndex(index)->gameObject(), camera);
            }
        }
        strip.Show(false);
        strips_[static_cast<std::size_t>(i)] = engine::Ref<Reel2DSymbolsStrip>(&strip);
    }
    // Both strips were hidden in the loop; the front one alone becomes visible until the first
    // spin.
    strips_[static_cast<std::size_t>(ForeIndex())]->Show(true);
    BuildRing(machine);
    ShowMotionBlur(false);
    // Needs the strips to exist, because the bursts take their places from a strip's row count.
    if (manager.isTumbler()) BuildBursts(rows);
    BuildBorderEffect(manager.borderTracerEffect);
}

void Reel::BuildBorderEffect(const std::string& path) {
    if (path.empty()) return;
    engine::GameObject* effect = engine::Instantiate(path, &gameObject());
    if (effect == nullptr) return;
    // Stays inactive until a near hit calls for it; an empty path or a failed copy leaves the reel
    // without the effect, which later code checks for.
    effect->SetActive(false);
    borderEffect_ = engine::Ref<engine::GameObject>(effect);
}

void Reel::BuildBursts(int rows) {
    bursts_.clear();
    for (int row = 0; row < rows; ++row) {
        engine::GameObject& object = MakeChild(gameObject(), fmt::format("Burst {}", row));
        engine::ui::Transform::Of(object).SetLocalPosition(GetSymbolLocalPosition(row));
        auto& burst = object.AddComponent<engine::ui::ParticleSystem>();
        burst.startColor = {1, 0.85f, 0.4f, 1};
        burst.startSize = 10;
        burst.startLifetime = 0.5f;
        burst.minVelocity = {-260, -260};
        burst.maxVelocity = {260, 260};
        object.AddComponent<engine::fx::ParticleQuads>().SetDepth(30);
        bursts_.emplace_back(&burst);
    }
}

engine::ui::ParticleSystem* Reel::Burst(int row) const {
    // Reels of a machine that does not tumble have no bursts, so each row gives null here.
    if (row < 0 || static_cast<std::size_t>(row) >= bursts_.size()) return nullptr;
    return bursts_[static_cast<std::size_t>(row)].Get();
}

void Reel::BuildRing(const SlotMachine& machine) {
    const ReelDisplayConfig& config = manager_->reelDisplayConfig;
    engine::GameObject& ringObject = MakeChild(gameObject(), "MotionBlur");
    ringPanel_ = engine::Ref<engine::ui::UIPanel>(&ringObject.AddComponent<engine::ui::UIPanel>());
    // The window's half height plus half a row, so the front of the ring covers the window.
    ringRadius_ = config.RowSpacing() * static_cast<float>(machine.numberOfRows + 1) / 2.0f;
    // At least one sprite, since PlaceRing divides the full circle by their number.
    const int count = std::max(config.motionBlurSymbolsCount, 1);
    ringSuffix_ = config.useMotionBlur ? kBlurSuffix : "";
    ringWidth_ =
        std::min(Reel2DSymbolsStrip::kSymbolSize * config.symbolScale, config.motionBlurMaxWidth);
    ringHeight_ = config.RowSpacing() * config.motionBlurStretch;
    // A tile is as wide as the template's (no wider than the blur may be) and a row high: the
    // blur's stretch is the symbol's, not the tile's.
    if (const engine::GameObject* tile = manager_->symbolBackgroundTemplate.Get()) {
        const auto* sprite = tile->GetComponent<engine::ui::UISprite>();
        ringTileWidth_ = std::min(sprite != nullptr ? sprite->localSize().x : ringWidth_,
                                  config.motionBlurMaxWidth);
        ringTileHeight_ = config.RowSpacing();
    }
    ring_.clear();
    ringTiles_.clear();
    for (int k = 0; k < count; ++k) {
        engine::GameObject& object = MakeChild(ringObject, fmt::format("s{}", k));
        auto& sprite = object.AddComponent<engine::ui::UISprite>();
        sprite.SetDepth(k);
        ring_.emplace_back(&sprite);
        BuildRingTile(ringObject, k);
        // The tile must be built first, because skinning also tints it.
        SkinRing(static_cast<std::size_t>(k), machine.GetSymbol(reelNumber, k));
    }
    PlaceRing();
}

void Reel::BuildRingTile(engine::GameObject& ringObject, int k) {
    if (!manager_->symbolBackgroundTemplate) return;
    engine::GameObject& tile =
        engine::Instantiate(*manager_->symbolBackgroundTemplate.Get(), &ringObject);
    tile.SetName(fmt::format("sB{}", k));
    tile.SetActive(true);
    auto* sprite = tile.GetComponent<engine::ui::UISprite>();
    if (sprite == nullptr) {
        engine::log::Warning(
            fmt::format("Warning - cound not get UI sprite background on motion blur {}. Reel {}",
                        tile.Name(), gameObject().Name()));
        // An empty entry keeps tile k beside symbol k; without it the later tiles would follow the
        // wrong sprites. With no template at all the list stays empty and RingTile gives null.
        ringTiles_.emplace_back();
        return;
    }
    sprite->SetSpriteName(kRingTileSprite);
    // Two below its own symbol's depth, so the tile lies behind it.
    sprite->SetDepth(k - 2);
    ringTiles_.emplace_back(sprite);
}

void Reel::SkinRing(std::size_t k, const std::string& code) {
    if (engine::ui::UISprite* sprite = RingSprite(k)) sprite->SetSpriteName(code + ringSuffix_);
    engine::ui::UISprite* tile = RingTile(k);
    // Without a colour set in the scene the tile keeps the colour it was built with.
    if (tile != nullptr && symbolColorSet_) tile->SetColor(symbolColorSet_->GetColor(code));
}

void Reel::RefreshMotionBlurSymbols() {
    const SlotMachine& machine = *manager_->Machine();
    for (std::size_t k = 0; k < ring_.size(); ++k) {
        SkinRing(k, machine.GetSymbol(reelNumber, static_cast<int>(k)));
    }
}

engine::ui::UISprite* Reel::RingSprite(std::size_t k) const {
    return k < ring_.size() ? ring_[k].Get() : nullptr;
}

engine::ui::UISprite* Reel::RingTile(std::size_t k) const {
    return k < ringTiles_.size() ? ringTiles_[k].Get() : nullptr;
}

// Each ring sprite stands on a cylinder about the horizontal axis: seen from the front it sits
// at radius x sin(angle), squashed by cos(angle), and is not drawn while it faces away.
void Reel::PlaceRing() {
    // With 12 sprites the step is 30 degrees. At ring angle 0 and radius 200, sprite 1 stands at
    // -30 degrees: y is -100 and its height is squashed to 0.87. Sprite 4 at -120 degrees faces
    // away and is switched off.
    const float step = 360.0f / static_cast<float>(ring_.size());
    for (std::size_t k = 0; k < ring_.size(); ++k) {
        engine::ui::UISprite* sprite = ring_[k].Get();
        if (sprite == nullptr) continue;
        const float degrees = ringAngle_ - static_cast<float>(k) * step;
        const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
        const float facing = std::cos(radians);
        const float y = ringRadius_ * std::sin(radians);
        const float squash = std::max(facing, 0.0f);
        sprite->gameObject().SetActive(facing > 0);
        engine::ui::Transform::Of(sprite->gameObject()).SetLocalPosition({0, y, 0});
        sprite->SetDimensions(ringWidth_, ringHeight_ * squash);
        if (engine::ui::UISprite* tile = RingTile(k)) {
            tile->gameObject().SetActive(facing > 0);
            engine::ui::Transform::Of(tile->gameObject()).SetLocalPosition({0, y, 0});
            tile->SetDimensions(ringTileWidth_, ringTileHeight_ * squash);
        }
    }
}

void Reel::Update() {
    if (state_ == ReelState::idle) return;
    // The step is in degrees per frame, scaled by timeScale, so a time scale of 0 freezes the
    // ring. fmod keeps the angle small, as a float that grew without end would lose precision.
    ringAngle_ = std::fmod(
        ringAngle_ + rotationStep_ * static_cast<float>(engine::Time::timeScale()), 360.0f);
    PlaceRing();
}

void Reel::ShowMotionBlur(bool state) {
    // A hide still waiting for its frame would blank a ring shown since.
    if (ringHide_) StopCoroutine(ringHide_);
    if (state) {
        ringPanel_->SetAlpha(1);
        return;
    }
    // The reel is passed as an argument, not captured: a lambda's captures die with the temporary
    // lambda, while the coroutine's frame keeps its parameters. Until the wait ends, the ring
    // stays drawn along with a strip shown in the meantime, so the window is not left empty.
    ringHide_ = StartCoroutine([](Reel& self) -> engine::Routine {
        co_await engine::WaitForFrames{};
        self.ringPanel_->SetAlpha(0);
    }(*this));
}

void Reel::SetSpinDirection(std::int32_t direction) {
    spinDirection_ = direction;
    // A negative step lowers the angle, which carries the front of the ring downwards for a
    // positive direction. Speed 10 with a random part of 2 gives -12 for direction 1. The random
    // part is whatever the latest Spin drew, so a new draw reaches the step at the next call.
    rotationStep_ = -(animConfig_.spinSpeed + spinSpeedRandomize_) * static_cast<float>(direction);
}

void Reel::UpdateNextSymbolStripSprites(bool setOnBackBuffer) {
    const SlotMachine& machine = *manager_->Machine();
    // The flag and GetSymbolStrip's parameter have opposite senses: true here means the back
    // strip, false there.
    Reel2DSymbolsStrip& strip = GetSymbolStrip(!setOnBackBuffer);
    for (int row = -1; row <= machine.numberOfRows; ++row) {
        strip.SetSymbol(row, machine.GetSymbol(reelNumber, row));
    }
}

Reel2DSymbolsStrip& Reel::GetSymbolStrip(bool current) const {
    // True gives the strip in front, false the one behind. SpinStopped and Tumble swap them, so a
    // reference taken before a swap changes its role after it.
    return *strips_[static_cast<std::size_t>(current ? ForeIndex() : backIndex_)].Get();
}

engine::Ref<engine::ui::UISprite> Reel::GetSymbolObject(int row) const {
    return GetSymbolStrip(true).GetSymbolObject(row);
}

engine::ui::Vec3 Reel::GetSymbolLocalPosition(int row) const {
    // The strip serves for its row count alone, which Init made the same for both.
    const Reel2DSymbolsStrip& strip = GetSymbolStrip(false);
    return {
        0,
        Reel2DSymbolsStrip::CellY(row + 1, strip.Rows(), manager_->reelDisplayConfig.RowSpacing()),
        0};
}

void Reel::MoveStripsRoot(float y) {
    engine::ui::Transform::Of(*stripsRoot_.Get()).SetLocalPosition({0, y, 0});
}

void Reel::Spin() {
    ReelsManager& manager = *manager_.Get();
    const SlotMachine& machine = *manager.Machine();
    state_ = ReelState::spinning;
    nearHitShown_ = false;
    manager.ReelChangedSpinningState(true);
    // Drops any stop or settle call left from the round before, which would otherwise end this
    // spin early.
    CancelInvoke();

    const double windUp = WindUpDuration(manager.spinStyle == ReelsManager::SpinStyle::Staggered,
                                         machine.spinType == SpinType::FREESPIN, animConfig_,
                                         reelNumber, machine.numberOfReels);
    spinSpeedRandomize_ =
        static_cast<float>(manager.NextViewDraw()) * animConfig_.spinSpeedRandomize;
    // The back strip is out of sight now, so the result can be written before the reel has even
    // moved; SpinStopped merely brings it forward.
    UpdateNextSymbolStripSprites(true);
    // Its mystery symbols change with every roll; the blur shows this roll's.
    if (machine.type == MachineType::MysteryStacks) RefreshMotionBlurSymbols();

    engine::tween::KillTweensOf(*stripsRoot_.Get());
    auto& root = engine::ui::Transform::Of(*stripsRoot_.Get());
    const float sign = spinDirection_ > 0 ? 1.0f : -1.0f;
    engine::tween::MoveTween move;
    // The strips are pulled windUpAmt cells up for a positive direction, down otherwise, against
    // the way the ring will turn.
    move.to = {0, sign * (animConfig_.windUpAmt * ReelsManager::kUnitsPerCell), 0};
    move.timing.duration = windUp;
    move.timing.ease = animConfig_.windUpEaseType;
    // The callback holds a Ref and tests it, so a reel destroyed during the wind-up is not called.
    move.onComplete = [self = engine::Ref<Reel>(this)] {
        if (self) self->WindUpComplete();
    };
    engine::tween::Move(engine::Ref<engine::ui::Transform>(&root), move);
}

void Reel::WindUpComplete() {
    GetSymbolStrip(true).Show(false);
    // Later reels stop later: with spinTime 1 and spinTimeIncrement 0.2, reel 3 stops 1.6 seconds
    // after its wind-up.
    SetStopCall(animConfig_.spinTime +
                animConfig_.spinTimeIncrement * static_cast<float>(reelNumber));
    ShowMotionBlur(true);
    manager_->ReelWindUpEnded();
}

void Reel::SetStopCall(double seconds) {
    // Replaces an earlier stop call, so that two of them cannot both end the same spin.
    CancelInvoke("SpinStopped");
    Invoke("SpinStopped", &Reel::SpinStopped, seconds);
}

void Reel::Stop() {
    if (state_ != ReelState::spinning || tumbling_) return;
    manager_->ReelBeganToStop();
    state_ = ReelState::stopping;
    // Reel 0 gets a delay of 0 and the others follow in order. The state is already stopping, so a
    // near hit found meanwhile no longer prolongs this reel.
    SetStopCall(manager_->reelDisplayConfig.stopDelay * static_cast<float>(reelNumber));
}

void Reel::SpinLonger(double extraTime) {
    if (state_ != ReelState::spinning) return;
    // The time left is replaced, not extended: a reel due in 0.4 seconds that is given 2 stops 2
    // seconds from now.
    CancelInvoke();
    Invoke("SpinStopped", &Reel::SpinStopped, extraTime);
}

void Reel::ShowNearHitEffect() {
    if (state_ != ReelState::spinning) return;
    // Recorded even when the reel has no border effect to show.
    nearHitShown_ = true;
    if (!borderEffect_) return;
    borderEffect_->SetActive(true);
    borderEffect_->SendMessage("StartEffectBonus");
}

void Reel::SpinStopped() {
    ReelsManager& manager = *manager_.Get();
    manager.ReelBeganToStop();
    state_ = ReelState::stopping;
    // The swap: the strip filled by Spin becomes the front one, and the old front is free for the
    // next result.
    backIndex_ = ForeIndex();
    GetSymbolStrip(true).Show(true);
    ShowMotionBlur(false);
    nearHitShown_ = false;
    if (borderEffect_ && borderEffect_->ActiveSelf()) borderEffect_->SendMessage("StopEffect");

    // A wind-up still under way would go on moving the root against the bounce, so it is ended and
    // the root put back first.
    engine::tween::KillTweensOf(*stripsRoot_.Get());
    MoveStripsRoot(0);
    const float sign = spinDirection_ > 0 ? 1.0f : -1.0f;
    // With stopBounceAmt 2 and a positive direction the amount is -0.125 of a cell; Punch scales
    // it, so the first knock goes down by about 0.1 of a cell.
    const float amount = sign * animConfig_.stopBounceAmt * -0.0625f * ReelsManager::kUnitsPerCell;
    engine::tween::ValueTween bounce;
    bounce.timing.duration = animConfig_.stopBounceTime;
    bounce.onUpdate = [self = engine::Ref<Reel>(this), amount](float t) {
        if (self) self->MoveStripsRoot(amount * Punch(t));
    };
    bounce.onComplete = [self = engine::Ref<Reel>(this)] {
        if (self) self->OnReelHasSettled();
    };
    engine::tween::Value(engine::Ref<engine::Object>(stripsRoot_.Get()), bounce);

    const SlotMachine& machine = *manager.Machine();
    // Before the bounce: the star bar drops this reel's star unless the machine keeps it.
    if (machine.type == MachineType::FiveStar) {
        const FreeSpinUI* freeSpins = FreeSpinUI::Instance();
        if (freeSpins != nullptr && freeSpins->fiveStarsFillBar) {
            freeSpins->fiveStarsFillBar->SpinFinished(reelNumber);
        }
    }
    if (machine.nearHitAfterReel == reelNumber) {
        // Begins with this reel, but its state is already stopping, so the two calls on it return
        // at once. With nearHitAfterReel 2 on five reels, reels 3 and 4 are the ones held back,
        // both for the same time from now.
        for (std::size_t d = static_cast<std::size_t>(reelNumber); d < manager.ReelCount(); ++d) {
            Reel& waiting = manager.GetReel(d);
            waiting.SpinLonger(manager.reelDisplayConfig.spinLongerTime);
            waiting.ShowNearHitEffect();
            manager.PlaySound("reels.spinLongerAnticipation");
        }
    }
    if (!manager.isTumbler()) manager.PlaySound("reels.stop");
}

void Reel::OnReelHasSettled() {
    // Goes idle before the manager is told, so a new spin begun from that call would not have its
    // state overwritten here.
    state_ = ReelState::idle;
    MoveStripsRoot(0);
    manager_->ReelChangedSpinningState(false);
    ShowFlyingSymbolEffects();
}

void Reel::Tumble() {
    ReelsManager& manager = *manager_.Get();
    const SlotMachine& machine = *manager.Machine();
    state_ = ReelState::spinning;
    // Makes Stop return early: a tumble runs to its own settle call and cannot be cut short.
    tumbling_ = true;
    nearHitShown_ = false;
    manager.ReelChangedSpinningState(true);
    engine::tween::KillTweensOf(*stripsRoot_.Get());
    MoveStripsRoot(0);
    UpdateNextSymbolStripSprites(true);
    // Both references are taken before the swap below, so old and next keep their meaning to the
    // end of the method.
    Reel2DSymbolsStrip& old = GetSymbolStrip(true);
    Reel2DSymbolsStrip& next = GetSymbolStrip(false);
    old.ResetPositions();
    next.ResetPositions();
    fallAwayDelays_.clear();
    // In a respin the old strip vanishes at once, with bursts where symbols were won; the new
    // strip then shows the symbols that stayed and drops in the rest. Otherwise the whole old
    // column falls out.
    if (machine.spinType == SpinType::RESPIN) {
        old.Show(false);
        BurstWinners(machine);
    } else {
        FallAway(old);
    }
    const double longest = FallIn(next, machine);
    backIndex_ = ForeIndex();
    next.Show(true);
    for (Reel2DSymbolsStrip* strip : {&old, &next}) strip->SetPeripherierySymbolsVisible(false);
    CancelInvoke();
    // Counts from the last symbol to start falling: its delay, its fall time and a fixed margin.
    // If nothing falls, longest is 0 and the reel still settles after the other two.
    tumbleSettleDelay_ = longest + animConfig_.tumbleInTime + kTumbleSettleDelay;
    Invoke("OnTumbleHasSettled", &Reel::OnTumbleHasSettled, tumbleSettleDelay_);
}

// The bottom row leaves first, each row above it tumbleBetweenIncrement later.
void Reel::FallAway(Reel2DSymbolsStrip& strip) {
    const double start = manager_->NextViewDraw() * kTumbleStartSpread;
    const int rows = strip.Rows();
    for (int row = 0; row < rows; ++row) {
        // With 3 rows and an increment of 0.1, row 2 leaves 0.1 after the common delay and row 0
        // 0.3 after it. The start is drawn once for the reel, so its rows keep even gaps.
        const double delay = start + animConfig_.tumbleOutDelay +
                             animConfig_.tumbleBetweenIncrement * static_cast<float>(rows - row);
        strip.FallAway(row, delay, animConfig_);
        fallAwayDelays_.push_back(delay);
    }
}

void Reel::BurstWinners(const SlotMachine& machine) {
    const TumblingReels* tumbling = manager_->TumblerMachine();
    if (tumbling == nullptr) return;
    const FlagGrid& bursting = tumbling->burstingSymbols();
    for (int row = 0; row < machine.numberOfRows; ++row) {
        engine::ui::ParticleSystem* burst = Burst(row);
        // The grid may be smaller than the machine's window, so its bounds are tested before the
        // flag is read.
        if (burst == nullptr || reelNumber >= bursting.reels() || row >= bursting.rows() ||
            bursting(reelNumber, row) == 0) {
            continue;
        }
        engine::tween::ValueTween wait;
        // A tween of no length serves as a timer: its completion emits the particles after a delay
        // drawn for each row, so the bursts do not all go off together.
        wait.timing = {0, manager_->NextViewDraw() * kBurstSpread, engine::tween::Ease::Linear,
                       false};
        wait.onComplete = [system = engine::Ref<engine::ui::ParticleSystem>(burst)] {
            if (system) system->Emit(kBurstParticles);
        };
        engine::tween::Value(engine::Ref<engine::Object>(burst), std::move(wait));
    }
}

// From the bottom row up: a symbol that fell n rows comes in from n rows above, each falling
// row tumbleBetweenIncrement after the one below it. Without the machine's drops the whole
// column falls in.
double Reel::FallIn(Reel2DSymbolsStrip& strip, const SlotMachine& machine) {
    const TumblingReels* tumbling = manager_->TumblerMachine();
    const bool respin = machine.spinType == SpinType::RESPIN;
    const int rows = strip.Rows();
    double start = manager_->NextViewDraw() * kTumbleStartSpread;
    double longest = 0;
    // -1 marks the rows that do not fall.
    fallInDelays_.assign(static_cast<std::size_t>(rows), -1);
    for (int row = rows - 1; row >= 0; --row) {
        int drop = rows;
        if (tumbling != nullptr) {
            const Grid<std::int32_t>& drops = tumbling->symbolDropAmount();
            drop = reelNumber < drops.reels() && row < drops.rows() ? drops(reelNumber, row) : 0;
        }
        // A resting row uses up no increment. In a respin with drops 2, 2, 0 from the top, an
        // increment of 0.1 and a start of 0, row 2 stays, row 1 falls at 0, row 0 at 0.1, and the
        // result is 0.1.
        if (drop <= 0) continue;
        const double delay = start + (respin ? 0.0 : animConfig_.tumbleInDelay);
        strip.FallFrom(row, drop, delay, animConfig_, [manager = manager_] {
            if (manager) manager->PlaySound("reels.tumbleStop");
        });
        fallInDelays_[static_cast<std::size_t>(row)] = delay;
        start += animConfig_.tumbleBetweenIncrement;
        longest = std::max(longest, delay);
    }
    return longest;
}

void Reel::OnTumbleHasSettled() {
    ReelsManager& manager = *manager_.Get();
    // Left to reel 0, so the state changes once and not again for each reel; the test also leaves
    // a manager that is in another state alone.
    if (reelNumber == 0 && manager.GetSpinState() == ReelsManager::SpinState::Spin) {
        manager.ChangeSpinState(ReelsManager::SpinState::EndOfSpin);
    }
    state_ = ReelState::idle;
    tumbling_ = false;
    // The old symbols have fallen out of the window: their strip rests hidden until used again.
    Reel2DSymbolsStrip& old = GetSymbolStrip(false);
    // The strips were swapped when the tumble began, so the back one is the old one. Its cells go
    // back to their places, ready to be filled for the next round.
    old.Show(false);
    old.ResetPositions();
    manager.ReelChangedSpinningState(false);
    ShowFlyingSymbolEffects();
}

void Reel::ShowFlyingSymbolEffects() {
    ReelSettleEffects(*manager_.Get(), reelNumber).Show();
}

}  // namespace zentorra
