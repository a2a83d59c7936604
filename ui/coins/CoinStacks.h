#pragma once
// After a win the screen piles flat coins into a row of stacks, lets them stand, then flies them
// coin by coin to a destination (normally the credits counter); the first coin to arrive posts
// "UpdatePlayerStats", so the counter moves when the coins land. The machine screen, the store's
// coin packages and the tournament result window use the same classes:
//   GeneralCoinStackManager  the row of stacks: coins per stack from an amount, glow, sparkles,
//                            sounds and the cash-out;
//   GeneralCoinStack         one stack with its pool of coins, made once and reused;
//   FlyingCoin               one coin with its fall and its flight.
// Scatter and timing draws come from the screens' own random source.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/decimal/Decimal.h"
#include "engine/tween/Easing.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/UISprite.h"

namespace zentorra {

class GeneralCoinStack;
class GeneralCoinStackManager;

class FlyingCoin : public engine::Cloneable<FlyingCoin, engine::Behaviour> {
public:
    engine::Ref<engine::ui::UISprite> sprite;
    engine::Ref<GeneralCoinStack> mGeneralCoinStack;

    void Init(GeneralCoinStack& stack);
    // The fall into place k of the stack, after its share of the fall interval.
    void SetupEnter(engine::tween::Ease curve, float fallIntervalTime, int index);
    // The flight of coin k to the stack's destination.
    void SetupExit(engine::tween::Ease curve, int index);
    // The flight's end: the stack's arrival effect, then the coin hides.
    void OnTweenComplete();
    bool IsMoving() const;

private:
    std::uint64_t tween_ = 0;
};

class GeneralCoinStack : public engine::Cloneable<GeneralCoinStack, engine::Behaviour> {
public:
    using Vec3 = engine::ui::Vec3;

    static constexpr const char* kDestinationTag = "CoinDestinationParticle";
    // The product's flat coin (the currency theme names it).
    static constexpr const char* kStackCoinTemplate = "prefabs/Currency/StackCoin";

    std::int32_t numberOfCoins = 15;
    std::int32_t baseDepth = 16;
    float coinSpacing = 8;
    float cashOutDelay = 0;
    float CashOutSpeed = 5;
    float flyTime = 0.8F;
    float fallTime = 1;
    float fallInterval = 0.05F;
    Vec3 fallStartOffset{0, 400, 0};
    std::int32_t randomX = 3;
    std::vector<engine::Ref<FlyingCoin>> coins;
    // The coin's template path; empty, the currency theme's stack coin (a plain coin sprite
    // without one).
    std::string coinPrefab;
    engine::Ref<engine::GameObject> cashOutTarget;
    engine::Ref<engine::ui::ParticleSystem> coinCollectedParticle;

    bool ready = false;
    bool initialized = false;
    float fallIntervalTime = 0;
    engine::Ref<GeneralCoinStackManager> GCSM;
    // The copy of the destination the coins fly to, and the default it returns to.
    engine::Ref<engine::GameObject> myCashOutTarget;
    engine::Ref<engine::GameObject> originalCashOutTargetPosition;

    void CreatePool();
    // Copies the destination once, at the first start: later enablings keep that copy, so
    // copies never pile up and a redirect never becomes the default.
    void CheckCashOutTarget();
    void Init();
    // The coins leave for the destination; a stack not ready does nothing. How many coins left.
    int CashOut();
    void Clear();
    void PlayEffect();
    void ChangeCashOutTarget(engine::GameObject* destination);
    void ResetToDefaultPosition();
    void OnCollectBonusReady();

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;

private:
    engine::GameObject& MakeCoin();
    bool started_ = false;
};

// Registers the flat coin at GeneralCoinStack::kStackCoinTemplate.
void RegisterStackCoinTemplate();

class GeneralCoinStackManager
    : public engine::Cloneable<GeneralCoinStackManager, engine::Behaviour> {
public:
    static constexpr double kAutoCashOutDelay = 1.4;

    engine::audio::AudioClip coinEndSound;
    // The manager's own sound (the landing of the coins), on a voice of its own; none, no sounds.
    engine::audio::AudioClip groundHitSound;
    std::vector<engine::Ref<GeneralCoinStack>> coinStacks;
    std::int32_t minAmt = 25;
    std::int32_t maxAmt = 48;
    float stackVariance = 5;
    float defaultCoins = 0;
    engine::Ref<engine::ui::ParticleSystem> sparkles;
    float particleStrength = 10;
    engine::Ref<engine::GameObject> coinGlow;
    engine::Ref<engine::GameObject> buttonGlow;
    engine::Ref<engine::GameObject> parentPanel;
    bool disableParentPanelWhenFinished = false;

    float coinStackGroundHitDelay = 0;
    float coinStackLastCoinDelay = 0;
    bool keepDefaultCoins = false;
    bool firstStackReachedDestination = false;
    bool initializedCoinPool = false;
    bool isQuitting = false;

    // The coins per stack for an amount: the shares (L - i) / L of a base count, a count past
    // maxAmt cut to a random count just below it. Draws from the screens' random source.
    static std::vector<std::int32_t> CoinCounts(double amount, int stacks, int minAmt, int maxAmt,
                                                float stackVariance);

    void PlayStackAnimation(const engine::Decimal& amount);
    void PlayDefaultStackAnimation();
    void BuildStacks(const engine::Decimal& amount, float glowStrength);
    void BuildStacks1();
    void BuildStacks2();
    void BuildStacks3();
    void BuildStacks4();
    void BuildStacks5();
    void BuildStacks6();
    void BuildStacksPreset(int num);
    // A cash-out that moves no coin posts "UpdatePlayerStats" at once: what the counters show
    // never stays behind the record.
    void CashOutStacks();
    void CancelAutoCashOut();
    void ChangeCashOutTarget(engine::GameObject* destination, bool delayOneFrame);
    engine::Routine ChangeCashOutTargetDelayed(engine::Ref<engine::GameObject> destination);
    void ResetToDefaultPosition();
    void ClearStacks();
    void SetCoinGlow(float strength);
    void FirstCoinInAStackReachedDestination();
    void DisableParentPanel();
    void PlayGroundHitSound();
    void StopSound();
    void OnSpinStart();

protected:
    void Awake() override;
    void Start() override;
    void OnApplicationQuit() override;

private:
    void MakePools();
    void PostStats();
};

}  // namespace zentorra
