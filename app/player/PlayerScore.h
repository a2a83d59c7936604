#pragma once
// The game screens' side of credits and experience: applies credit changes to the player record,
// tells the displays to refresh ("UpdatePlayerStats"), reports the balance to tracking, animates
// the experience bar and turns a share of the balance into a rounded bet.
//
// A delayed credit grant is in the record at once (so the next save keeps it, whatever happens
// during the delay); only what the displays show is held back until the delay ends.

#include <cstdint>
#include <string>

#include "app/core/Notification.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/decimal/Decimal.h"

namespace zentorra {

class PlayerScore : public engine::Behaviour {
public:
    using Decimal = engine::Decimal;

    // The cached instance, else the first one in the scene.
    static PlayerScore* Instance();

    Decimal displayExp;
    Decimal updateExpSpeed = 2;
    engine::Ref<engine::GameObject> newBetShine;
    std::int32_t playcount = 0;
    // Fast experience, switched by the debug tools only; nothing in the product reads it.
    bool forceFastExp = false;

    void AddCredits(const Decimal& num, double updateDelay, bool tournamentMode,
                    bool postNotification);
    void UpdatePlayerWithCredits(const Decimal& num, bool postNotification);
    void RemoveCredits(const Decimal& num);
    // The displays' side alone, for a change already made to the record: what AddCredits and
    // RemoveCredits do after changing the balance.
    void ShowCreditsAdded(const Decimal& num, double updateDelay, bool postNotification);
    void ShowCreditsRemoved(const Decimal& num);
    void SetCredits(const Decimal& num);
    void UpdateCreditsDisplays(bool animated = false, double updateDelay = 0);
    void UpdateCreditsTextNow() { UpdateCreditsDisplays(); }
    // The experience bar's count-up; the caller starts it.
    engine::Routine UpdateExperienceUI(double delay);
    float ExperiencePercent() const;
    // A share of the player's balance (clamped to [minCreds, maxCreds]) per base bet, kept to
    // two significant digits from 100 up.
    Decimal GetBetFromPercentage(const Decimal& percent, const Decimal& minCreds,
                                 const Decimal& maxCreds, const Decimal& betBaseMult = 1) const;
    // The same for any balance; 0 without a base multiplier or when the share overflows.
    static Decimal BetFromPercentage(const Decimal& balance, const Decimal& percent,
                                     const Decimal& minCreds, const Decimal& maxCreds,
                                     const Decimal& betBaseMult);
    void ClearNewBetAvailable();
    static const std::string& getGoalMachine();
    void increasePlayCount() { ++playcount; }
    void SetExp(const Decimal&) {}
    void UpdatePlayerLevelText() {}

    // Credits granted whose display is still held back.
    const Decimal& PendingDisplayCredits() const { return pendingDisplay_; }

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;

private:
    void FirstCoinHasReachedDestination();
    engine::Routine ReleaseAfter(double seconds, Decimal amount, bool postNotification);
    void Release(const Decimal& amount, bool postNotification);
    void PostUpdatePlayerStats();
    void RefreshExperienceWidgets() const;

    Decimal pendingDisplay_;
};

}  // namespace zentorra
