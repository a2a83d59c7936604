/*
 * Gets a machine's bundle from the kept copy or from the host, and hands it back as a BundleFetch
 * to be polled. Fetch tries the kept file first, then a web request or a folder, depending on how
 * the host is written. Results known at once come wrapped in Answered, while WebFetch stays empty
 * until its request calls back, so callers can treat both alike. Bytes from the host pass through
 * Unpack, which writes them to the cache only after BundleArchive has accepted them.
 */
#include "lobby/catalogue/ContentHost.h"

#include <fmt/format.h>

#include <chrono>
#include <optional>
#include <utility>

#include "app/App.h"
#include "app/config/ApplicationConfig.h"
#include "engine/log/Log.h"
#include "engine/net/WebRequest.h"
#include "engine/storage/Files.h"
#include "engine/storage/Resources.h"
#include "lobby/catalogue/BundleArchive.h"
#include "ui/PlainName.h"

namespace zentorra {
namespace {

bool IsWebAddress(const std::string& url) {
    // Only these lowercase prefixes count; a host in another form is taken as a folder.
    return url.starts_with("https://") || url.starts_with("http://");
}

// A fetch whose answer is known at once.
class Answered final : public BundleFetch {
public:
    explicit Answered(Result result) : result_(std::move(result)) {}
    std::optional<Result> Poll() override { return result_; }

private:
    Result result_;
};

// Reads the bundle's bytes and keeps a good bundle in the cache.
BundleFetch::Result Unpack(std::string_view bytes, const std::string& name, std::int32_t version,
                           const std::filesystem::path& cache) {
    auto result = BundleArchive::Read(bytes, name, version);
    if (std::holds_alternative<std::shared_ptr<const MachineBundle>>(result)) {
        // This overload reports a filesystem error through the code and does not throw, so failing
        // to make the cache folder does not end the unpacking here.
        std::error_code ignored;
        std::filesystem::create_directories(cache.parent_path(), ignored);
        engine::Files::WriteAtomic(cache, bytes);
    }
    return result;
}

class WebFetch final : public BundleFetch {
public:
    WebFetch(const std::string& url, std::chrono::milliseconds timeout, std::string name,
             std::int32_t version, std::filesystem::path cache)
        : name_(std::move(name)), version_(version), cache_(std::move(cache)) {
        engine::net::WebRequestOptions options;
        options.url = url;
        options.connectTimeout = timeout;
        options.transferTimeout = timeout;
        options.maxBodyBytes = BundleArchive::kMaxBytes;
        // The callback keeps this, so the object must stay at its address while the request runs.
        // Fetch hands it out by unique_ptr, which moves the pointer and not the object.
        request_ = std::make_unique<engine::net::WebRequest>(
            std::move(options), [this](const engine::net::WebResponse& response) {
                if (!response.Succeeded()) {
                    result_ = Result(std::string(engine::net::ErrorName(response.error)) + ": " +
                                     response.errorText);
                    return;
                }
                result_ = Unpack(response.BodyText(), name_, version_, cache_);
            });
    }
    std::optional<Result> Poll() override { return result_; }

private:
    std::string name_;
    std::int32_t version_;
    std::filesystem::path cache_;
    std::optional<Result> result_;
    // Declared last so that it is destroyed first, while the result and the names its callback
    // uses still exist.
    std::unique_ptr<engine::net::WebRequest> request_;
};

}  // namespace

ContentHostLoader::ContentHostLoader(std::string hostUrl, std::string fileExtension,
                                     std::chrono::milliseconds timeout)
    : hostUrl_(std::move(hostUrl)), fileExtension_(std::move(fileExtension)), timeout_(timeout) {}

std::unique_ptr<ContentHostLoader> ContentHostLoader::FromConfig() {
    const ApplicationConfig* config = App::Config();
    const ApplicationConfig fallback;
    const ApplicationConfig& settings = config != nullptr ? *config : fallback;
    return std::make_unique<ContentHostLoader>(settings.contentHostUrl,
                                               settings.bundleFileExtension);
}

std::filesystem::path ContentHostLoader::CachePath(const std::string& bundleName,
                                                   std::int32_t bundleVersion) const {
    // Version 3 of "vegas" with the extension ".zip" is kept as "bundles/vegas-3.zip", so version
    // 4 misses that file and is fetched anew.
    return engine::Files::DataPath() / "bundles" /
           fmt::format("{}-{}{}", bundleName, bundleVersion, fileExtension_);
}

std::unique_ptr<BundleFetch> ContentHostLoader::Fetch(const std::string& bundleName,
                                                      std::int32_t bundleVersion) {
    // Tested before anything else because the name becomes part of a file path and of the address.
    if (!IsPlainName(bundleName)) {
        return std::make_unique<Answered>(
            BundleFetch::Result(std::string("not a plain bundle name")));
    }
    const std::filesystem::path cache = CachePath(bundleName, bundleVersion);
    if (const auto kept = engine::Files::ReadText(cache)) {
        return std::make_unique<Answered>(BundleArchive::Read(*kept, bundleName, bundleVersion));
    }
    const std::string file = kBundlePath + bundleName + fileExtension_;
    if (IsWebAddress(hostUrl_)) {
        // Nothing is put between the two parts, so a web host has to end in a slash; the folder
        // case below joins with a path separator instead.
        return std::make_unique<WebFetch>(hostUrl_ + file, timeout_, bundleName, bundleVersion,
                                          cache);
    }
    std::filesystem::path folder(hostUrl_);
    if (folder.is_relative()) folder = engine::Resources::Root() / folder;
    const auto bytes = engine::Files::ReadText(folder / file);
    if (!bytes) {
        return std::make_unique<Answered>(
            BundleFetch::Result("no bundle at " + (folder / file).string()));
    }
    return std::make_unique<Answered>(Unpack(*bytes, bundleName, bundleVersion, cache));
}

}  // namespace zentorra
