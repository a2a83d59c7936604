#pragma once
// What a machine reads of the world around it while it generates and pays a spin: the player's
// level and balance, the engine's selected bet and switches, the bonus-spin winnings and the
// engine's own uniform draw. The slot engine answers in play; the simulator answers with fixed
// values, so a machine runs the same with or without a scene.

#include <cstdint>

#include "engine/decimal/Decimal.h"

namespace zentorra {

class SpinContext {
public:
    using Decimal = engine::Decimal;

    virtual ~SpinContext() = default;

    virtual std::int32_t PlayerLevel() const = 0;
    // The balance after the price of the current spin was taken.
    virtual Decimal PlayerCredits() const = 0;
    virtual Decimal SelectedBet() const = 0;
    // The bet lock: while it is set the bet and lines stay as they are (a machine's feature
    // that must play on at one bet sets it).
    virtual bool BetSelectionLocked() const = 0;
    virtual void LockBetSelection() = 0;
    virtual void UnlockBetSelection() = 0;
    virtual bool HasPowerSpins() const = 0;
    virtual bool PowerUpActive() const = 0;
    virtual Decimal PowerUpMultiplier() const = 0;
    virtual Decimal BonusSpinWinnings() const = 0;
    virtual void AddBonusSpinWinnings(const Decimal& amount) = 0;
    virtual Decimal BonusSpinMaxWinnings() const = 0;
    // Uniform in [0, 1], both ends included.
    virtual float UnitValue() = 0;
    // True when none of the answers above but the uniform draw and the bonus-spin winnings
    // changes while a machine is bound to this context (a simulated player): what a machine
    // works out from them may then be kept for the whole run.
    virtual bool Settled() const { return false; }
    // The debug tools' switch that forces free spins; a machine that wins free spins without a
    // symbol reads it here (always off in the simulator).
    virtual bool DebugForceFreespin() const { return false; }
};

// The context of a machine that no engine drives: a seasoned player with no balance to guard,
// bet 1, no power spins; its uniform draw comes from the engine's random source.
class DetachedSpinContext final : public SpinContext {
public:
    static DetachedSpinContext& Instance();

    std::int32_t PlayerLevel() const override { return 100; }
    Decimal PlayerCredits() const override { return Decimal(); }
    Decimal SelectedBet() const override { return Decimal(1); }
    bool BetSelectionLocked() const override { return betLocked_; }
    void LockBetSelection() override { betLocked_ = true; }
    void UnlockBetSelection() override { betLocked_ = false; }
    bool HasPowerSpins() const override { return false; }
    bool PowerUpActive() const override { return false; }
    Decimal PowerUpMultiplier() const override { return Decimal(1); }
    Decimal BonusSpinWinnings() const override { return bonusWinnings_; }
    void AddBonusSpinWinnings(const Decimal& amount) override { bonusWinnings_ += amount; }
    Decimal BonusSpinMaxWinnings() const override { return Decimal(1000); }
    float UnitValue() override;

private:
    Decimal bonusWinnings_;
    bool betLocked_ = false;
};

}  // namespace zentorra
