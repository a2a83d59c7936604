/*
 * Turns each request into one line of text appended to a shared call list, in the order the
 * requests came. Metadata is also kept as fields, since its line says only that an update
 * happened.
 */
#include "platform/SupportSdk.h"

#include <fmt/format.h>

#include "platform/CallLog.h"

namespace platform {
namespace {

// The map iterates in key order, so equal fields give equal text: b=2 and a=1 become "a=1,b=2".
std::string Joined(const SupportSdk::Fields& fields) {
    std::string text;
    for (const auto& [key, value] : fields) {
        text += fmt::format("{}{}={}", text.empty() ? "" : ",", key, value);
    }
    return text;
}

}  // namespace

void SupportSdk::Install(const std::string& apiKey, const std::string& domain,
                         const std::string& appId, const Fields& config) {
    calls_.push_back(
        fmt::format("install {} {} {} {}", Fingerprint(apiKey), domain, appId, Joined(config)));
}

void SupportSdk::SetUserIdentifier(const std::string& id) {
    calls_.push_back(fmt::format("user {}", id));
}

void SupportSdk::ShowConversation(const Fields& options) {
    calls_.push_back(fmt::format("conversation {}", Joined(options)));
}

void SupportSdk::ShowFAQs() {
    calls_.push_back("faqs");
}

void SupportSdk::UpdateMetadata(const Fields& metadata) {
    // Replaces the whole set; fields missing from the new metadata are gone.
    metadata_ = metadata;
    calls_.push_back("metadata");
}

void SupportSdk::RegisterDeviceToken(const std::string& token) {
    calls_.push_back(fmt::format("token {}", token));
}

}  // namespace platform
