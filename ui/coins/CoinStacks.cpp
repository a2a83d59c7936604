/*
 * Drops stacks of coins and later flies them to a cash-out target, with sparkles, glow and sounds
 * timed to match. The manager's BuildStacks sets how many coins each stack shows and starts the
 * stacks, whose pooled coins fall one after another. CashOutStacks sends them off, and each
 * arrival goes from coin to stack to manager, which posts a stats update for the first. A stack
 * must be built by Init before CashOut moves anything, and each build allows one cash-out. Delayed
 * steps run through Invoke by method name, so Awake has to register the names first.
 */
#include "ui/coins/CoinStacks.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "app/core/NotificationCenter.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/log/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Transform.h"
#include "ui/PresentationRandom.h"
#include "ui/theme/GameCurrencyTheme.h"

namespace zentorra {
namespace {

using engine::GameObject;
using engine::ui::Transform;
using engine::ui::Vec3;

constexpr const char* kSoundVoice = "CoinStacks";
constexpr float kShrunkGlow = 0.001F;

float Between(float low, float high) {
    return low + PresentationRandom::Upto(high - low);
}

// Starts at the object itself and climbs, so the nearest manager wins; null when there is none up
// to the root.
GeneralCoinStackManager* ManagerAbove(GameObject& object) {
    for (GameObject* at = &object; at != nullptr; at = at->Parent()) {
        if (auto* manager = at->GetComponent<GeneralCoinStackManager>()) return manager;
    }
    return nullptr;
}

}  // namespace

// --- FlyingCoin ---

void FlyingCoin::Init(GeneralCoinStack& stack) {
    // SetupEnter and SetupExit use this reference without a test, so Init has to come first.
    mGeneralCoinStack = &stack;
    if (!sprite) sprite = gameObject().GetComponentInChildren<engine::ui::UISprite>(true);
}

// Puts the coin above its place in the stack and lets it fall there. One random x serves both
// start and landing, so the fall is straight. The landing height is spacing times index whatever
// the coin's height was before, so a reused coin still lands in its place.
void FlyingCoin::SetupEnter(engine::tween::Ease curve, float fallIntervalTime, int index) {
    GeneralCoinStack& stack = *mGeneralCoinStack;
    const int count = std::max(stack.numberOfCoins, 1);
    if (sprite) sprite->SetDepth(stack.baseDepth + index);
    Transform& transform = Transform::Of(gameObject());
    // The stack narrows upwards: with 10 coins and randomX 20, coin 0 strays by up to about 20 and
    // coin 5 by about 10.
    const float scatter = (1 - static_cast<float>(index) / static_cast<float>(count)) *
                          static_cast<float>(stack.randomX);
    const Vec3 at = transform.localPosition();
    const float x = Between(-scatter, scatter + 1) + stack.fallStartOffset.x;
    transform.SetLocalPosition(
        {x, at.y + stack.coinSpacing * static_cast<float>(index) + stack.fallStartOffset.y, at.z});
    engine::tween::Kill(tween_);
    engine::tween::MoveTween fall;
    fall.to = {x, stack.coinSpacing * static_cast<float>(index), at.z};
    fall.local = true;
    // Higher coins start later: at an interval of 0.05, coin 3 waits 0.2 plus a small random
    // delay.
    fall.timing = {stack.fallTime,
                   static_cast<double>(index + 1) * fallIntervalTime + Between(0.01F, 0.05F), curve,
                   false};
    tween_ = engine::tween::Move(&transform, std::move(fall));
}

// Flies the coin to the stack's target and hides it on arrival. Without a target it flies to where
// it already is, so the completion still runs and the coin is still hidden.
void FlyingCoin::SetupExit(engine::tween::Ease curve, int index) {
    GeneralCoinStack& stack = *mGeneralCoinStack;
    const int count = std::max(stack.numberOfCoins, 1);
    Transform& transform = Transform::Of(gameObject());
    engine::tween::Kill(tween_);
    engine::tween::MoveTween flight;
    if (GameObject* destination = stack.myCashOutTarget.Get()) {
        GameObject* parent = gameObject().Parent();
        const Vec3 world = Transform::Of(*destination).position();
        // The flight works in local space, so the target's world position is converted to the
        // parent's space.
        flight.to = parent != nullptr ? Transform::Of(*parent).InverseTransformPoint(world) : world;
    } else {
        flight.to = transform.localPosition();
    }
    flight.local = true;
    // The top coins leave first: with 10 coins and CashOutSpeed 2, coin 9 waits 0.05 and coin 0
    // waits 0.5, on top of the common delay.
    const float lead =
        static_cast<float>(count - index) / (stack.CashOutSpeed * static_cast<float>(count));
    flight.timing = {stack.flyTime + Between(-0.1F, 0.1F),
                     stack.cashOutDelay + lead + PresentationRandom::Upto(0.06F), curve, false};
    flight.onComplete = [self = engine::Ref<FlyingCoin>(this)] {
        if (self) self->OnTweenComplete();
    };
    tween_ = engine::tween::Move(&transform, std::move(flight));
}

void FlyingCoin::OnTweenComplete() {
    tween_ = 0;
    if (GeneralCoinStack* stack = mGeneralCoinStack.Get()) stack->PlayEffect();
    gameObject().SetActive(false);
}

// A fall that has landed leaves its id in tween_, so a non-zero id alone does not mean movement.
bool FlyingCoin::IsMoving() const {
    return tween_ != 0 && engine::tween::IsTweening(tween_);
}

// --- GeneralCoinStack ---

void GeneralCoinStack::Awake() {
    if (!initialized && coins.empty()) CreatePool();
}

void GeneralCoinStack::Start() {
    started_ = true;
    CheckCashOutTarget();
}

void GeneralCoinStack::OnEnable() {
    // Enabling before Start does nothing, since Start makes the first check itself; later enabling
    // tries again if no target was found.
    if (started_) CheckCashOutTarget();
}

namespace {

void BuildStackCoin(GameObject& coin) {
    auto& picture = coin.AddComponent<engine::ui::UISprite>();
    picture.SetDimensions(48, 14);
    picture.SetColor({0.98F, 0.78F, 0.18F, 1});
    coin.AddComponent<FlyingCoin>();
}

}  // namespace

void RegisterStackCoinTemplate() {
    engine::RegisterTemplate(GeneralCoinStack::kStackCoinTemplate, BuildStackCoin);
}

// Uses the stack's own template or, only when none is named, the theme's, and falls back to the
// plain coin. The result carries a FlyingCoin in every case, which CreatePool relies on.
GameObject& GeneralCoinStack::MakeCoin() {
    GameObject* coin = nullptr;
    if (!coinPrefab.empty()) {
        coin = engine::Instantiate(coinPrefab, &gameObject());
    } else if (const GameCurrencyTheme* theme = GameCurrencyTheme::Configured()) {
        const std::string* path = theme->GetCurrencyStackPrefab();
        if (path != nullptr && engine::HasTemplate(*path)) {
            coin = engine::Instantiate(*path, &gameObject());
        }
    }
    if (coin == nullptr) {
        // No template to copy: the plain coin, so a win still shows its coins.
        coin = &GameObject::Create("Coin");
        coin->SetParent(&gameObject());
        BuildStackCoin(*coin);
    }
    if (coin->GetComponent<FlyingCoin>() == nullptr) coin->AddComponent<FlyingCoin>();
    return *coin;
}

// Works in two ways. When the object has children, the k-th child is bound to the k-th existing
// slot and no slot is added; a child lacking a FlyingCoin leaves its slot null. Otherwise a new
// pool of hidden coins is made, sized by the manager's maxAmt, or 48 without a manager.
void GeneralCoinStack::CreatePool() {
    GameObject& object = gameObject();
    if (object.ChildCount() > 0) {
        // Coins placed in the template: rebind them, never reaching past the pool.
        const std::size_t bound = std::min(object.ChildCount(), coins.size());
        for (std::size_t k = 0; k < bound; ++k) {
            auto* coin = object.Children()[k]->GetComponent<FlyingCoin>();
            coins[k] = coin;
            if (coin != nullptr) coin->Init(*this);
        }
        if (!GCSM) GCSM = ManagerAbove(object);
        return;
    }
    GCSM = ManagerAbove(object);
    const int size = GCSM ? GCSM->maxAmt : 48;
    coins.clear();
    coins.reserve(static_cast<std::size_t>(std::max(size, 0)));
    for (int k = 0; k < size; ++k) {
        GameObject& coin = MakeCoin();
        coin.SetActive(false);
        auto* flying = coin.GetComponent<FlyingCoin>();
        flying->Init(*this);
        coins.emplace_back(flying);
    }
    initialized = true;
}

// Makes an inactive marker for the coins to fly to: x and y from the destination, z from this
// stack, so the flight ends at the stack's depth. An existing target is kept. The second reference
// to the marker lets ResetToDefaultPosition undo ChangeCashOutTarget.
void GeneralCoinStack::CheckCashOutTarget() {
    if (myCashOutTarget) return;
    if (!cashOutTarget) cashOutTarget = engine::FindWithTag(kDestinationTag);
    GameObject* destination = cashOutTarget.Get();
    if (destination == nullptr) return;
    GameObject& copy = GameObject::Create(fmt::format("{} clone", destination->Name()));
    copy.SetParent(destination->Parent());
    Transform& placed = Transform::Of(copy);
    placed.SetLocalPosition(Transform::Of(*destination).localPosition());
    const Vec3 there = Transform::Of(*destination).position();
    placed.SetPosition({there.x, placed.position().y, Transform::Of(gameObject()).position().z});
    copy.SetActive(false);
    myCashOutTarget = &copy;
    originalCashOutTargetPosition = &copy;
}

// Shows and drops the first numberOfCoins coins, no more than the pool holds, hides the rest and
// arms CashOut.
void GeneralCoinStack::Init() {
    if (coins.empty()) CreatePool();
    const int count = std::min(numberOfCoins, static_cast<int>(coins.size()));
    fallIntervalTime = numberOfCoins > 0 ? fallInterval / static_cast<float>(numberOfCoins) : 0;
    for (int k = 0; k < count; ++k) {
        FlyingCoin* coin = coins[static_cast<std::size_t>(k)].Get();
        if (coin == nullptr) continue;
        coin->gameObject().SetActive(true);
        coin->SetupEnter(engine::tween::Ease::Linear, fallIntervalTime, k);
    }
    for (std::size_t k = static_cast<std::size_t>(std::max(count, 0)); k < coins.size(); ++k) {
        if (FlyingCoin* coin = coins[k].Get()) coin->gameObject().SetActive(false);
    }
    ready = true;
}

// Returns how many coins took off, which tells the manager whether an arrival is to be expected.
// ready is cleared at the end, so a second call returns 0 until Init has run again.
int GeneralCoinStack::CashOut() {
    if (!ready) return 0;
    const int count = std::min(numberOfCoins, static_cast<int>(coins.size()));
    int moved = 0;
    for (int k = 0; k < count; ++k) {
        if (!coins[static_cast<std::size_t>(k)]) {
            engine::log::Error(
                "GeneralCoinStack has flying coins missing in the coin array. Repairing Coin Pool");
            CreatePool();
        }
        if (FlyingCoin* coin = coins[static_cast<std::size_t>(k)].Get()) {
            coin->SetupExit(engine::tween::Ease::InQuad, k);
            ++moved;
        }
    }
    ready = false;
    if (GCSM && GCSM->sparkles) GCSM->sparkles->Stop();
    return moved;
}

void GeneralCoinStack::Clear() {
    for (const auto& coin : coins) {
        if (coin) coin->gameObject().SetActive(false);
    }
}

void GeneralCoinStack::PlayEffect() {
    if (coinCollectedParticle) coinCollectedParticle->Play();
    if (GCSM) GCSM->FirstCoinInAStackReachedDestination();
}

void GeneralCoinStack::ChangeCashOutTarget(GameObject* destination) {
    myCashOutTarget = destination;
}

void GeneralCoinStack::ResetToDefaultPosition() {
    myCashOutTarget = originalCashOutTargetPosition;
}

void GeneralCoinStack::OnCollectBonusReady() {
    if (GCSM && GCSM->sparkles) GCSM->sparkles->Play();
    Init();
}

// --- GeneralCoinStackManager ---

std::vector<std::int32_t> GeneralCoinStackManager::CoinCounts(double amount, int stacks, int minAmt,
                                                              int maxAmt, float stackVariance) {
    // Stacks get smaller from first to last. Amount 11000, minAmt 10, variance 1 and 3 stacks give
    // max(440, 10) * 0.04 = 17.6, and the shares 1, 2/3 and 1/3 of it are cut to 17, 11 and 5
    // coins.
    std::vector<std::int32_t> counts;
    const auto a = static_cast<float>(amount);
    const float base = std::max(a * 0.04F, static_cast<float>(minAmt)) * 0.04F;
    for (int i = 0; i < stacks; ++i) {
        const float share = static_cast<float>(stacks - i) / static_cast<float>(stacks);
        // Bounded before the cast, as a float outside the integer's range has no defined
        // conversion.
        const float v = std::clamp(base * (stackVariance * share), 0.0F, 2'000'000'000.0F);
        auto n = static_cast<std::int32_t>(v);
        if (n > maxAmt) {
            // Stacks over the cap end a random step below it rather than all at the same height:
            // maxAmt 48 with a cut of 3 gives 45.
            const auto cut = 1 + static_cast<std::int32_t>(PresentationRandom::Source().next(0, 5));
            n = std::clamp(n, 1, std::max(maxAmt - cut, 1));
        }
        counts.push_back(n);
    }
    return counts;
}

void GeneralCoinStackManager::Awake() {
    Answers("CashOutStacks", &GeneralCoinStackManager::CashOutStacks);
    Answers("DisableParentPanel", &GeneralCoinStackManager::DisableParentPanel);
    Answers("PlayGroundHitSound", &GeneralCoinStackManager::PlayGroundHitSound);
    Answers("StopSound", &GeneralCoinStackManager::StopSound);
    for (int preset = 1; preset <= 6; ++preset) {
        static constexpr std::array<void (GeneralCoinStackManager::*)(), 6> kBuilds = {
            &GeneralCoinStackManager::BuildStacks1, &GeneralCoinStackManager::BuildStacks2,
            &GeneralCoinStackManager::BuildStacks3, &GeneralCoinStackManager::BuildStacks4,
            &GeneralCoinStackManager::BuildStacks5, &GeneralCoinStackManager::BuildStacks6};
        Answers(fmt::format("BuildStacks{}", preset),
                kBuilds[static_cast<std::size_t>(preset - 1)]);
    }
    ObserveNotification(*this, notification::OnSpinStart, &GeneralCoinStackManager::OnSpinStart);
    if (!initializedCoinPool) MakePools();
}

void GeneralCoinStackManager::Start() {
    if (sparkles) sparkles->Stop();
    if (defaultCoins > 0) PlayDefaultStackAnimation();
}

void GeneralCoinStackManager::OnApplicationQuit() {
    isQuitting = true;
    CancelInvoke();
}

void GeneralCoinStackManager::MakePools() {
    for (const auto& stack : coinStacks) {
        if (stack && stack->coins.empty()) stack->CreatePool();
    }
    initializedCoinPool = !coinStacks.empty();
}

void GeneralCoinStackManager::PlayStackAnimation(const engine::Decimal& amount) {
    if (!initializedCoinPool) MakePools();
    BuildStacks(amount, 1);
    // Has to follow BuildStacks, whose CancelInvoke would drop it.
    Invoke("CashOutStacks", kAutoCashOutDelay);
}

void GeneralCoinStackManager::PlayDefaultStackAnimation() {
    if (!initializedCoinPool) MakePools();
    CancelInvoke();
    // Makes BuildStacks leave each stack's own numberOfCoins alone; the amount then has no effect
    // on the counts.
    keepDefaultCoins = true;
    BuildStacks(engine::Decimal::FromDouble(defaultCoins).value_or(engine::Decimal()), 1.7F);
}

void GeneralCoinStackManager::BuildStacks(const engine::Decimal& amount, float glowStrength) {
    if (sparkles) {
        sparkles->Clear();
        sparkles->Play();
    }
    // Drops a cash-out or sound still pending from the previous build, which would otherwise hit
    // the new stacks.
    CancelInvoke();
    const auto stacks = static_cast<int>(coinStacks.size());
    const std::vector<std::int32_t> counts =
        keepDefaultCoins ? std::vector<std::int32_t>()
                         : CoinCounts(amount.ToDouble(), stacks, minAmt, maxAmt, stackVariance);
    float groundHit = 320;
    float lastCoin = 0;
    for (int i = 0; i < stacks; ++i) {
        GeneralCoinStack* stack = coinStacks[static_cast<std::size_t>(i)].Get();
        if (stack == nullptr) continue;
        if (!keepDefaultCoins) stack->numberOfCoins = counts[static_cast<std::size_t>(i)];
        const float d = stack->cashOutDelay + stack->fallTime;
        groundHit = std::min(groundHit, d);
        // For one stack with d = 1.0 and 30 coins, the end sound is set for 1.0 + 0.6 - 0.2 = 1.4.
        if (lastCoin < d) lastCoin = d + 0.02F * static_cast<float>(stack->numberOfCoins) - 0.2F;
        stack->Init();
    }
    SetCoinGlow(glowStrength);
    if (buttonGlow)
        buttonGlow->SendMessage("GlowOn", engine::SendMessageOptions::DontRequireReceiver);
    // Without stacks there is nothing landing to be heard.
    if (!groundHitSound.empty() && stacks > 0) {
        Invoke("PlayGroundHitSound", groundHit);
        Invoke("StopSound", lastCoin);
        coinStackGroundHitDelay = groundHit;
        coinStackLastCoinDelay = lastCoin;
    }
}

void GeneralCoinStackManager::BuildStacks1() {
    BuildStacks(400, 0.5F);
}
void GeneralCoinStackManager::BuildStacks2() {
    BuildStacks(700, 1.0F);
}
void GeneralCoinStackManager::BuildStacks3() {
    BuildStacks(1000, 1.5F);
}
void GeneralCoinStackManager::BuildStacks4() {
    BuildStacks(1500, 1.7F);
}
void GeneralCoinStackManager::BuildStacks5() {
    BuildStacks(2200, 1.9F);
}
void GeneralCoinStackManager::BuildStacks6() {
    BuildStacks(3500, 2.4F);
}

void GeneralCoinStackManager::BuildStacksPreset(int num) {
    const std::string name = fmt::format("BuildStacks{}", num);
    // Only names registered in Awake are run, so a num outside 1 to 6 does nothing.
    if (AnswersMessage(name)) Invoke(name, 0);
}

void GeneralCoinStackManager::CashOutStacks() {
    if (sparkles) sparkles->Stop();
    float t = 0;
    int moved = 0;
    for (const auto& stack : coinStacks) {
        if (!stack) continue;
        // A single stack with flyTime 0.8 gives t = 1.05, and the panel is then switched off 2.05
        // after this call.
        if (stack->flyTime > t) t = stack->flyTime + 0.25F;
        moved += stack->CashOut();
    }
    if (disableParentPanelWhenFinished) Invoke("DisableParentPanel", t + 1);
    if (coinGlow) SetCoinGlow(kShrunkGlow);
    // Cleared before the empty case below, which the latch could otherwise stop. With no coin on
    // its way the arrival is reported at once, so the stats are still posted.
    firstStackReachedDestination = false;
    if (moved == 0) FirstCoinInAStackReachedDestination();
}

void GeneralCoinStackManager::CancelAutoCashOut() {
    // The manager is passed as a parameter because parameters live in the coroutine's frame, while
    // a capture would go with the temporary lambda. After the wait every pending Invoke is
    // dropped, sounds included.
    StartCoroutine([](GeneralCoinStackManager& self) -> engine::Routine {
        co_await engine::WaitForFrames{};
        self.CancelInvoke();
    }(*this));
}

void GeneralCoinStackManager::ChangeCashOutTarget(engine::GameObject* destination,
                                                  bool delayOneFrame) {
    if (delayOneFrame) {
        StartCoroutine(ChangeCashOutTargetDelayed(destination));
        return;
    }
    for (const auto& stack : coinStacks) {
        if (stack) stack->ChangeCashOutTarget(destination);
    }
}

engine::Routine GeneralCoinStackManager::ChangeCashOutTargetDelayed(
    engine::Ref<engine::GameObject> destination) {
    co_await engine::WaitForFrames{};
    ChangeCashOutTarget(destination.Get(), false);
}

void GeneralCoinStackManager::ResetToDefaultPosition() {
    for (const auto& stack : coinStacks) {
        if (stack) stack->ResetToDefaultPosition();
    }
}

void GeneralCoinStackManager::ClearStacks() {
    for (const auto& stack : coinStacks) {
        if (stack) stack->Clear();
    }
    if (coinGlow) SetCoinGlow(kShrunkGlow);
    if (sparkles) {
        sparkles->Stop();
        sparkles->Clear();
    }
}

// The glow is placed by the heights of the first and third stacks, so without both it is left
// untouched and only the sparkle rate can change.
void GeneralCoinStackManager::SetCoinGlow(float strength) {
    if (coinGlow && coinStacks.size() >= 3 && coinStacks[0] && coinStacks[2]) {
        Transform& glow = Transform::Of(*coinGlow);
        glow.SetLocalScale({kShrunkGlow, kShrunkGlow, 1});
        engine::tween::ValueTween grow;
        grow.from = kShrunkGlow;
        grow.to = strength;
        grow.timing = {0.8, 0.45, engine::tween::Ease::Linear, false};
        grow.onUpdate = [glow = engine::Ref<Transform>(&glow)](float s) {
            if (glow) glow->SetLocalScale({s, s, 1});
        };
        engine::tween::Value(coinGlow.Get(), std::move(grow));
        const Vec3 at = glow.localPosition();
        glow.SetLocalPosition({at.x, coinStacks[2]->fallStartOffset.y + 32, at.z});
        engine::tween::MoveTween rise;
        // Uses the height just set: with both offsets at 300 and strength 1, the glow starts at y
        // 332 and the move's target y is 15 + 32 = 47.
        rise.to = {0, 15 * strength + (glow.localPosition().y - coinStacks[0]->fallStartOffset.y),
                   0};
        rise.timing = {coinStacks[2]->fallTime + 0.3, 0, engine::tween::Ease::InQuad, false};
        engine::tween::Move(&glow, std::move(rise));
    }
    if (!keepDefaultCoins && sparkles) sparkles->rateOverTime = particleStrength * strength;
}

void GeneralCoinStackManager::FirstCoinInAStackReachedDestination() {
    // One update per cash-out; CashOutStacks clears the latch.
    if (firstStackReachedDestination) return;
    firstStackReachedDestination = true;
    PostStats();
}

void GeneralCoinStackManager::PostStats() {
    if (NotificationCenter* center = NotificationCenter::DefaultCenter()) {
        center->PostNotification(this, notification::UpdatePlayerStats);
    }
}

void GeneralCoinStackManager::DisableParentPanel() {
    if (parentPanel) {
        parentPanel->SetActive(false);
    } else if (GameObject* parent = gameObject().Parent()) {
        parent->SetActive(false);
    }
}

void GeneralCoinStackManager::PlayGroundHitSound() {
    if (!isQuitting)
        engine::audio::SoundManager::Instance().PlayCapped(groundHitSound, kSoundVoice);
}

void GeneralCoinStackManager::StopSound() {
    // The end sound takes the landing sound's voice, which stops it.
    if (!isQuitting) engine::audio::SoundManager::Instance().PlayCapped(coinEndSound, kSoundVoice);
}

// Coins still lying are sent off when a spin starts. Stacks already cashed out return 0, and if no
// coin moves the stats are posted straight away.
void GeneralCoinStackManager::OnSpinStart() {
    CashOutStacks();
}

}  // namespace zentorra
