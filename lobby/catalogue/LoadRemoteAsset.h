#pragma once
// The downloadable machines' bundles: fetched one at a time from the content host, oldest
// request first, kept for the process by machine name, and announced to the lobby's tile
// builder as each arrives. A failed or timed-out fetch is logged and dropped (the machine stays
// missing, a later request tries again) and the queue goes on.

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "engine/core/Behaviour.h"
#include "engine/service/Service.h"
#include "lobby/catalogue/MachineBundle.h"

namespace zentorra {

// One fetch under way: polled each frame until it answers with the bundle or an error text.
class BundleFetch {
public:
    using Result = std::variant<std::shared_ptr<const MachineBundle>, std::string>;
    virtual ~BundleFetch() = default;
    virtual std::optional<Result> Poll() = 0;
};

// Where bundles come from (the content host, or a test's stand-in).
class BundleLoader : public engine::Service<BundleLoader> {
public:
    virtual ~BundleLoader() = default;
    virtual std::unique_ptr<BundleFetch> Fetch(const std::string& bundleName,
                                               std::int32_t bundleVersion) = 0;
    static std::unique_ptr<BundleLoader> MakeDefault();
};

class LoadRemoteAsset : public engine::Behaviour {
public:
    // The downloader, made on first use on an object kept across scenes.
    static LoadRemoteAsset* Instance();
    static bool AssetLoaded(const std::string& bundleName);
    static std::shared_ptr<const MachineBundle> GetBundle(const std::string& bundleName);
    // Who hears of each bundle that arrived (the lobby's tile builder sets it).
    static void SetDownloadListener(std::function<void(const std::string& bundleName)> listener);

    void ExecuteRequest(const std::string& bundleName, std::int32_t bundleVersion);
    bool executing() const { return fetch_ != nullptr; }
    std::size_t queued() const { return queue_.size(); }

protected:
    void Update() override;

private:
    struct Request {
        std::string name;
        std::int32_t version = 0;
    };
    void Run(Request request);
    void Next();

    std::optional<Request> current_;
    std::unique_ptr<BundleFetch> fetch_;
    std::deque<Request> queue_;
};

}  // namespace zentorra
