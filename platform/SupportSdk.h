#pragma once
// Desktop stand-in for the customer-support service's SDK: it opens no screens and records what
// it was asked, the API key only as a fingerprint.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/service/Service.h"

namespace platform {

class SupportSdk : public engine::Service<SupportSdk> {
public:
    using Fields = std::map<std::string, std::string>;

    void Install(const std::string& apiKey, const std::string& domain, const std::string& appId,
                 const Fields& config);
    void SetUserIdentifier(const std::string& id);
    void ShowConversation(const Fields& options);
    void ShowFAQs();
    // The metadata as text fields; the tag list joined with ",".
    void UpdateMetadata(const Fields& metadata);
    void RegisterDeviceToken(const std::string& token);

    const std::vector<std::string>& Calls() const { return calls_; }
    const Fields& Metadata() const { return metadata_; }

    static std::unique_ptr<SupportSdk> MakeDefault() { return std::make_unique<SupportSdk>(); }

private:
    std::vector<std::string> calls_;
    Fields metadata_;
};

}  // namespace platform
