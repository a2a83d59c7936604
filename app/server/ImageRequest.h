#pragma once
// One picture fetched by its full URL and kept in the image cache (the data folder's
// "scrapbooks/"), so it is downloaded once and loaded from disk afterwards. Driven by a request
// handler like a JSON request, but never queued: a download starts at once and leaves the JSON
// queue alone.
//
// The cache file name comes from the caller and often from outside; it must be one plain name
// (no folder part, no ".."), so nothing is ever read or written outside the cache folder.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/server/JsonRequest.h"
#include "engine/render/Texture.h"

namespace zentorra::net {

// Called at most once with the cache file name and the picture; nothing when it failed or the
// caller asked for no decoding.
using ImageCallback =
    std::function<void(const std::string& filename, const std::optional<engine::Texture>& texture)>;

// Shows an error popup (title, message). The popup manager installs it; until then the popup
// is written to the log.
using ErrorPopupHook = std::function<void(const std::string& title, const std::string& message)>;

class ImageRequest : public JsonRequest {
    struct Passkey {};

public:
    static constexpr std::size_t kMaxImageBytes = 16 * 1024 * 1024;

    // When the file is cached, decodes it and calls back before returning; otherwise, with a
    // network up, starts the download (without one, nothing happens at all). An unsafe file
    // name is refused: a warning, and a callback with nothing.
    static std::shared_ptr<ImageRequest> Create(std::string url, std::string filename,
                                                ImageCallback imgComplete, bool showErrors = true,
                                                bool destroy = false, bool cached = true);

    ImageRequest(Passkey, std::string url, std::string filename, ImageCallback imgComplete,
                 bool showErrors, bool destroy, bool cached);

    static std::filesystem::path CacheFolder();
    // True when the cache folder holds that file name.
    static bool ImageInLocal(std::string_view imgPath);
    // The cached picture of that name (remoteURL is not used); nothing when not cached. A file
    // that does not decode gives a blank 256 x 256 texture.
    static std::optional<engine::Texture> LoadLocally(std::string_view remoteURL,
                                                      std::string_view fileName);

    static void SetErrorPopup(ErrorPopupHook hook);

    const std::filesystem::path& PathToDownloadedImage() const { return pathToLocalImage; }
    bool Failed() const { return error; }

    void fireCallback() override;
    void Cleanup() override;

protected:
    void webRequestExecute() override;

private:
    static void Begin(const std::shared_ptr<ImageRequest>& request);
    void CallBack(const std::optional<engine::Texture>& texture);
    bool Store() const;
    static bool IsCacheName(std::string_view name);
    static engine::Texture Decode(const std::vector<std::uint8_t>& bytes);

    std::string _url;
    std::filesystem::path _path;
    std::string _filename;
    std::filesystem::path pathToLocalImage;
    bool _showErrors = true;
    bool cached = true;
    bool error = false;
    std::vector<std::uint8_t> lnFile;
    std::optional<engine::Texture> imageTexture;
    ImageCallback _imgOnComplete;
};

}  // namespace zentorra::net
