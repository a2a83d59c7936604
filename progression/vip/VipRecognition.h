#pragma once
// Players are thanked on Fridays with a gift worth about a five-dollar package, on a schedule
// that depends on their kind (non-buyer, buyer, whale); whales are asked once for feedback.
//
// Dates are the app clock's local time; the scheduled target is kept as invariant date text.
// A gift is granted only on its target day; one whose day passed is replaced, and one granted
// but not yet collected is offered again, also after a restart.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/time/DateTime.h"
#include "engine/ui/UILabel.h"

namespace zentorra {

class VipRecognitionManager {
public:
    // Purchases above 90 dollars.
    static bool PlayerIsWhale();
};

class VipRecognitionFriday : public engine::Behaviour {
public:
    enum class TypeOfUser { NonBuyer = 0, Buyer = 1, Whale = 2 };

    static constexpr const char* futureGiftKey = "player_scheduled_friday_gift";
    static constexpr const char* lastRewardKey = "last_friday_reward";
    // A granted gift waiting for its collect: its amount.
    static constexpr const char* grantedGiftKey = "player_granted_friday_gift";
    // The gift's tag on its notifications, which share a type with the happy hours'.
    static constexpr const char* notificationTag = "friday_gift";
    static constexpr int kGiftPriority = 113;

    struct ScheduledGift {
        engine::DateTime targetDate;  // local
        std::int32_t amount = 0;
        TypeOfUser type = TypeOfUser::NonBuyer;
    };

    float updateIntervalSeconds = 30;
    bool isInitialized = false;
    double LastCheckTime = -600;

    // Grants today's gift or schedules the next; true when it scheduled a new one.
    static bool FridayGiftLogic();
    static void ScheduleFutureGiftAndNotification();
    static bool GiftStillApplies(const ScheduledGift& gift);
    static engine::DateTime GetNextDateWhenGiftWillApply(TypeOfUser type);
    static int DaysUntilNextFriday(int minimumDays);
    static TypeOfUser FindOutTypeOfUser();
    // Nothing for a missing key; a damaged one is logged and counts as none.
    static std::optional<ScheduledGift> ReadCurrentGift();
    static void CleanupFutureGifts();
    static void GrantFridayAward();
    static std::int32_t FiveDollarCredits();
    static void HandleCollected();
    static const char* TypeName(TypeOfUser type);

    void OnDataReady();
    void OnBonusCollected();
    void OnPurchaseCompleted();

protected:
    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

private:
    void Check();
};

class VIPGiftPopup : public engine::Behaviour {
public:
    engine::Ref<engine::ui::UILabel> giftAmountLabel;
    engine::Ref<engine::ui::UILabel> vipAmountLabel;
    engine::Ref<engine::ui::UILabel> totalAmountLabel;
    engine::Ref<engine::ui::UILabel> vipDescLabel;
    std::int32_t totalAmount = 0;

    void SetData(std::int32_t giftCredit);
    // Pays the gift once, with its stamp in the same save, and closes.
    void CollectReward();

private:
    bool collected_ = true;
};

// Asks a whale for feedback once, after a purchase.
class VipRecognitionFeedback : public engine::Behaviour {
public:
    static constexpr const char* kFeedbackKey = "vip_feedback";

    static bool HasPromptedFeedback();
    static void HasPromptedFeedback(bool prompted);
    void OnPurchaseCompleted();
    void DoCheckFeedback();

protected:
    void Awake() override;
};

class VipFeedbackPopup : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> feedbackPrompt;
    engine::Ref<engine::GameObject> thankYouPrompt;

    void yesFeedback();
    void noFeedback();

protected:
    void OnEnable() override;
};

// Registers the gift and feedback windows under "VIPGiftPopup" and "VipFeedbackPopup".
void RegisterVipRecognitionWindows();

}  // namespace zentorra
