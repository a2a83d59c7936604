#include "platform/DesktopBillingPlugin.h"

#include <algorithm>
#include <random>
#include <stdexcept>

#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "engine/storage/Files.h"
#include "engine/time/Clock.h"
#include "platform/CallLog.h"

namespace platform {
namespace {

struct Installation {
    std::shared_ptr<DesktopBillingPlugin> plugin;
};

std::filesystem::path StatePath() {
    return engine::Files::DataPath() / DesktopBillingPlugin::kStateFile;
}

std::string Text(const std::vector<NativeArg>& args, std::size_t index) {
    if (index >= args.size()) return {};
    const auto* text = std::get_if<std::string>(&args[index]);
    return text != nullptr ? *text : std::string();
}

std::vector<std::string> Texts(const std::vector<NativeArg>& args, std::size_t index) {
    if (index >= args.size()) return {};
    const auto* list = std::get_if<std::vector<std::string>>(&args[index]);
    return list != nullptr ? *list : std::vector<std::string>();
}

std::string Describe(std::string_view method, const std::vector<NativeArg>& args) {
    std::string line(method);
    for (std::size_t i = 0; i < args.size(); ++i) {
        line += i == 0 ? " " : ", ";
        std::visit(
            [&line](const auto& value) {
                using Value = std::decay_t<decltype(value)>;
                if constexpr (std::is_same_v<Value, std::string>) {
                    line += value;
                } else if constexpr (std::is_same_v<Value, bool>) {
                    line += value ? "true" : "false";
                } else if constexpr (std::is_same_v<Value, int>) {
                    line += std::to_string(value);
                } else {
                    line += "[";
                    for (std::size_t j = 0; j < value.size(); ++j) {
                        line += (j == 0 ? "" : " ") + value[j];
                    }
                    line += "]";
                }
            },
            args[i]);
    }
    return line;
}

std::string FailurePayload(const std::string& code, const std::string& message) {
    return engine::Json(engine::JsonObject{{"errorCode", 1},
                                           {"message", message + " (response: " + code + ")"}})
        .Write();
}

std::string RandomPart() {
    std::random_device device;
    std::uniform_int_distribution<std::uint64_t> draw;
    return std::to_string(draw(device));
}

}  // namespace

DesktopBillingPlugin& DesktopBillingPlugin::Install() {
    auto& installation = engine::EngineState<Installation>();
    installation.plugin = std::make_shared<DesktopBillingPlugin>();
    installation.plugin->Load();
    NativeBridge::Register(kClassName, installation.plugin);
    return *installation.plugin;
}

DesktopBillingPlugin* DesktopBillingPlugin::Installed() {
    auto* installation = engine::StaticState<Installation>();
    return installation != nullptr ? installation->plugin.get() : nullptr;
}

void DesktopBillingPlugin::ScriptNext(const std::string& sku, Script script) {
    scripts_[sku].push_back(std::move(script));
}

std::string DesktopBillingPlugin::Call(std::string_view method,
                                       const std::vector<NativeArg>& args) {
    std::vector<NativeArg> shown = args;
    if (method == "init" && !shown.empty()) shown[0] = Fingerprint(Text(args, 0));
    calls_.push_back(Describe(method, shown));
    if (method == "init") {
        Init(args);
    } else if (method == "purchaseProduct" || method == "subscribe") {
        PurchaseProduct(args);
    } else if (method == "consumeProduct") {
        ConsumeProduct(args);
    } else if (method == "queryInventory") {
        QueryInventory(args);
    } else if (method == "queryHistory") {
        QueryHistory();
    } else {
        throw std::invalid_argument("BillingPlugin has no method " + std::string(method));
    }
    return {};
}

void DesktopBillingPlugin::Init(const std::vector<NativeArg>& args) {
    receiver_ = Text(args, 1);
    if (!Text(args, 0).empty()) Answer("BillingSupported", "");
}

DesktopBillingPlugin::Purchase DesktopBillingPlugin::NewPurchase(const std::string& sku,
                                                                 Outcome outcome) {
    Purchase purchase;
    purchase.sku = sku;
    purchase.orderId = "GPA.DESKTOP-" + std::to_string(nextOrder_++);
    purchase.token = "tok-" + purchase.orderId + "-" + RandomPart();
    purchase.outcome = outcome;
    const engine::DateTime at = engine::Clock::Current().UtcNow();
    const std::int64_t now = at.ToUnixSeconds() * 1000 + at.Millisecond();
    engine::JsonObject data{{"packageName", kPackageName},
                            {"orderId", purchase.orderId},
                            {"productId", sku},
                            {"developerPayload", ""},
                            {"type", "inapp"},
                            {"purchaseTime", now},
                            {"purchaseState", 0},
                            {"purchaseToken", purchase.token}};
    const std::string original = engine::Json(data).Write();
    data.Set("signature", "sig-" + purchase.orderId);
    data.Set("originalJson", original);
    purchase.json = engine::Json(std::move(data)).Write();
    return purchase;
}

void DesktopBillingPlugin::PurchaseProduct(const std::vector<NativeArg>& args) {
    receiver_ = Text(args, 0);
    const std::string sku = Text(args, 1);
    Script script;
    auto& queued = scripts_[sku];
    if (!queued.empty()) {
        script = queued.front();
        queued.erase(queued.begin());
    }
    switch (script.outcome) {
        case Outcome::Cancel:
            Answer("PurchaseFailed", FailurePayload("-1005", "User cancelled"));
            return;
        case Outcome::Failure:
            Answer("PurchaseFailed", FailurePayload(script.failureCode, "Purchase failed"));
            return;
        case Outcome::Pending:
            pending_.push_back(NewPurchase(sku, Outcome::Success));
            Save();
            return;
        default:
            break;
    }
    owned_.push_back(NewPurchase(sku, script.outcome));
    Save();
    const Purchase& bought = owned_.back();
    switch (script.outcome) {
        case Outcome::LostPurchaseCallback:
            return;
        case Outcome::DuplicatePurchaseCallback:
            Answer("PurchaseSucceeded", bought.json, 2);
            return;
        case Outcome::GarbageReceipt:
            Answer("PurchaseSucceeded", "{\"productId\": " + bought.sku);
            return;
        default:
            Answer("PurchaseSucceeded", bought.json);
            return;
    }
}

void DesktopBillingPlugin::CompletePending() {
    for (Purchase& purchase : pending_) {
        owned_.push_back(std::move(purchase));
        Answer("PurchaseSucceeded", owned_.back().json);
    }
    pending_.clear();
    Save();
}

void DesktopBillingPlugin::ConsumeProduct(const std::vector<NativeArg>& args) {
    receiver_ = Text(args, 0);
    const std::string sku = Text(args, 1);
    const auto found = std::find_if(owned_.begin(), owned_.end(),
                                    [&sku](const Purchase& p) { return p.sku == sku; });
    if (found == owned_.end()) {
        Answer("ConsumePurchaseFailed", "Nothing owned of " + sku + " (response: 8)");
        return;
    }
    if (found->outcome == Outcome::ConsumeFailure) {
        found->outcome = Outcome::Success;
        Answer("ConsumePurchaseFailed", "Consume of " + sku + " failed (response: 6)");
        return;
    }
    const Purchase consumed = *found;
    owned_.erase(found);
    consumed_.push_back(consumed.token);
    Save();
    if (consumed.outcome == Outcome::LostConsumeCallback) return;
    Answer("ConsumePurchaseSucceeded", consumed.json,
           consumed.outcome == Outcome::DuplicateConsumeCallback ? 2 : 1);
}

void DesktopBillingPlugin::QueryInventory(const std::vector<NativeArg>& args) {
    engine::JsonArray products;
    for (const std::string& sku : Texts(args, 0)) {
        products.push_back(engine::JsonObject{{"productId", sku},
                                              {"type", "inapp"},
                                              {"title", sku},
                                              {"description", sku},
                                              {"price", "$0.99"},
                                              {"price_currency_code", "USD"},
                                              {"price_amount_micros", "990000"}});
    }
    Answer("QueryInventorySucceeded", engine::Json(std::move(products)).Write());
}

void DesktopBillingPlugin::QueryHistory() {
    std::string list = "[";
    for (std::size_t i = 0; i < owned_.size(); ++i) list += (i == 0 ? "" : ",") + owned_[i].json;
    Answer("QueryHistorySucceeded", list + "]");
}

void DesktopBillingPlugin::Answer(const std::string& method, const std::string& payload,
                                  int times) const {
    for (int i = 0; i < times; ++i) NativeBridge::SendCallback(receiver_, method, payload);
}

void DesktopBillingPlugin::Load() {
    const auto text = engine::Files::ReadText(StatePath());
    if (!text) return;
    const auto state = engine::Json::Parse(*text);
    if (!state || !state->IsObject()) {
        engine::log::Error("Billing stand-in: unreadable state file " + StatePath().string());
        return;
    }
    const auto read = [](const engine::Json* list) {
        std::vector<Purchase> purchases;
        if (list == nullptr || !list->IsArray()) return purchases;
        for (const engine::Json& entry : *list->AsArray()) {
            Purchase purchase;
            const auto field = [&entry](const char* key) {
                const engine::Json* value = entry.Find(key);
                const auto found = value != nullptr ? value->AsString() : std::nullopt;
                return found ? std::string(*found) : std::string();
            };
            purchase.sku = field("sku");
            purchase.token = field("token");
            purchase.orderId = field("orderId");
            purchase.json = field("json");
            if (!purchase.token.empty()) purchases.push_back(std::move(purchase));
        }
        return purchases;
    };
    owned_ = read(state->Find("owned"));
    pending_ = read(state->Find("pending"));
    if (const engine::Json* consumed = state->Find("consumed"); consumed && consumed->IsArray()) {
        for (const engine::Json& token : *consumed->AsArray()) {
            if (const auto name = token.AsString()) consumed_.emplace_back(*name);
        }
    }
    if (const engine::Json* next = state->Find("nextOrder"))
        nextOrder_ = next->AsInt64().value_or(1);
}

void DesktopBillingPlugin::Save() const {
    const auto write = [](const std::vector<Purchase>& purchases) {
        engine::JsonArray list;
        for (const Purchase& p : purchases) {
            list.push_back(engine::JsonObject{
                {"sku", p.sku}, {"token", p.token}, {"orderId", p.orderId}, {"json", p.json}});
        }
        return engine::Json(std::move(list));
    };
    engine::JsonArray consumed(consumed_.begin(), consumed_.end());
    const engine::Json state(engine::JsonObject{{"owned", write(owned_)},
                                                {"pending", write(pending_)},
                                                {"consumed", engine::Json(std::move(consumed))},
                                                {"nextOrder", nextOrder_}});
    if (!engine::Files::WriteAtomic(StatePath(), state.Write())) {
        engine::log::Error("Billing stand-in: the state file cannot be written");
    }
}

}  // namespace platform
