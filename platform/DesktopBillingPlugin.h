#pragma once
// Desktop stand-in for the phone's billing plugin (Java class kClassName). It answers through the
// native bridge's callbacks as the phone's plugin does: "BillingSupported" a frame after an init
// with a key; purchases owned until consumed, consumed by product id; the owned purchases as the
// history. What it owns survives the process in a state file in the data folder, so a game that
// ends between payment and grant finds its purchase again at the next start. Tests script each
// purchase's answer; every call is recorded (the key only as a fingerprint).

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/NativeBridge.h"

namespace platform {

class DesktopBillingPlugin : public NativePlugin {
public:
    static constexpr const char* kClassName = "com.zentorra.plugins.billing.BillingPlugin";
    static constexpr const char* kStateFile = "billing_standin.json";
    static constexpr const char* kPackageName = "com.zentorra.blackjack";

    enum class Outcome {
        Success,
        Pending,                    // paid later: no answer until CompletePending
        Cancel,                     // the player backs out: "-1005"
        Failure,                    // a store error carrying `failureCode`
        ConsumeFailure,             // bought; its consume is refused and it stays owned
        LostPurchaseCallback,       // bought; the purchase answer never arrives
        LostConsumeCallback,        // bought and consumed; the consume answer never arrives
        DuplicatePurchaseCallback,  // the purchase answer arrives twice
        DuplicateConsumeCallback,   // the consume answer arrives twice
        GarbageReceipt,             // bought; the purchase answer is not a purchase
    };
    struct Script {
        Outcome outcome = Outcome::Success;
        std::string failureCode = "-1008";
    };
    struct Purchase {
        std::string sku;
        std::string token;
        std::string orderId;
        std::string json;  // the purchase object as the callbacks carry it
        Outcome outcome = Outcome::Success;
    };

    // A plugin for the running engine, registered under kClassName, with the state file read.
    static DesktopBillingPlugin& Install();
    // The installed plugin of the running engine; null when none.
    static DesktopBillingPlugin* Installed();

    // The answer to the next purchase of that product; unscripted purchases succeed.
    void ScriptNext(const std::string& sku, Script script);
    // The pending purchases are paid: owned and answered.
    void CompletePending();

    const std::vector<Purchase>& Owned() const { return owned_; }
    const std::vector<Purchase>& PendingPurchases() const { return pending_; }
    const std::vector<std::string>& ConsumedTokens() const { return consumed_; }
    // Every call, as "method arg, arg", in order.
    const std::vector<std::string>& Calls() const { return calls_; }

    std::string Call(std::string_view method, const std::vector<NativeArg>& args) override;

private:
    void Init(const std::vector<NativeArg>& args);
    void PurchaseProduct(const std::vector<NativeArg>& args);
    void ConsumeProduct(const std::vector<NativeArg>& args);
    void QueryInventory(const std::vector<NativeArg>& args);
    void QueryHistory();
    Purchase NewPurchase(const std::string& sku, Outcome outcome);
    void Answer(const std::string& method, const std::string& payload, int times = 1) const;
    void Load();
    void Save() const;

    std::string receiver_;
    std::vector<Purchase> owned_;
    std::vector<Purchase> pending_;
    std::vector<std::string> consumed_;
    std::int64_t nextOrder_ = 1;
    std::map<std::string, std::vector<Script>> scripts_;
    std::vector<std::string> calls_;
};

}  // namespace platform
