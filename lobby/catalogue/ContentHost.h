#pragma once
// The bundles' source in the game: the content host of the application configuration
// (contentHostUrl, bundleFileExtension). A machine's bundle is "<host>blackjack/v1/<name><ext>":
// over https (or http) through the engine's requests, with a time-out, or read from a local
// folder when the host has no scheme (relative to the packed data). Each bundle read is kept
// under the data folder by name and version, so a later run loads it without a request.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "lobby/catalogue/LoadRemoteAsset.h"

namespace zentorra {

class ContentHostLoader final : public BundleLoader {
public:
    static constexpr const char* kBundlePath = "blackjack/v1/";
    // A request that has not answered by then fails, so the next one can run.
    static constexpr std::chrono::milliseconds kTimeout{30'000};

    ContentHostLoader(std::string hostUrl, std::string fileExtension,
                      std::chrono::milliseconds timeout = kTimeout);
    // The host and extension of the application configuration.
    static std::unique_ptr<ContentHostLoader> FromConfig();

    std::unique_ptr<BundleFetch> Fetch(const std::string& bundleName,
                                       std::int32_t bundleVersion) override;

    // Where a bundle of that name and version is kept.
    std::filesystem::path CachePath(const std::string& bundleName,
                                    std::int32_t bundleVersion) const;

private:
    std::string hostUrl_;
    std::string fileExtension_;
    std::chrono::milliseconds timeout_;
};

}  // namespace zentorra
