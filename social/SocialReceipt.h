#pragma once
// The result of an invite from the phone's contacts. The native inviter reports how many SMS
// and e-mail invitations went out; the counts are tracked and reported to the daily goals and,
// on an incentivised receipt, paid in credits (capped) and shown in the granted-items window.
// The reward and the time of the invite are saved in one flush.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/time/DateTime.h"
#include "engine/ui/Callbacks.h"

namespace zentorra {

class SocialReceipt : public engine::Behaviour {
public:
    static constexpr const char* SMS_JSON_KEY = "sms";
    static constexpr const char* EMAIL_JSON_KEY = "email";
    static constexpr const char* NO_CONTACTS_KEY = "no_contacts";
    static constexpr const char* viralsSentKey = "date_virals_sent";

    // The granted-items window (title, amount, button text).
    using GrantedWindow = std::function<void(const std::string&, std::int64_t, const std::string&)>;

    bool Incentivized = true;
    std::int32_t inviteMultiplier = 10;
    std::int32_t maxAwardableCredits = 2000;
    engine::Ref<engine::GameObject> noContactsWindow;

    // The scene's receipt; made, non-incentivised, when there is none.
    static SocialReceipt& Instance();
    static engine::ui::Callbacks<>& InviteSucceeded();
    static void SetGrantedWindow(GrantedWindow window);

    // The native inviter's result text. False when it was refused (nothing granted).
    bool inviteResult(const std::string& jsonResult);

    static engine::DateTime GetLastViralDate();
    static engine::Ticks GetTimeSinceLastViral();
    static std::int64_t GetDaysSinceLastViral();
};

}  // namespace zentorra
