/*
 * Serves a picture from the cache folder or downloads it, and hands it to the callback. Create
 * passes the request to Begin, which finishes it on the spot for a refused name or a cached file
 * and otherwise launches it through the handler. The transfer's completion function only records
 * the bytes or the failure; decoding, storing and calling back are left to fireCallback.
 */
#include "app/server/ImageRequest.h"

#include <chrono>
#include <utility>

#include "app/server/NetworkThreadingHandler.h"
#include "engine/log/Log.h"
#include "engine/net/Reachability.h"
#include "engine/net/WebRequest.h"
#include "engine/storage/Files.h"

namespace zentorra::net {

namespace {

constexpr int kBlankSize = 256;

// The hook lives inside the function so that it is constructed on first use, whichever source file
// sets or reads it first.
ErrorPopupHook& PopupHook() {
    static ErrorPopupHook hook;
    return hook;
}

void ShowConnectionError() {
    const std::string title = "Connection Failed!";
    const std::string message =
        "\nConnection is required\n to download Scrapbooks.\nPlease reconnect to internet.";
    if (const ErrorPopupHook& hook = PopupHook()) {
        hook(title, message);
    } else {
        engine::log::Warning("ImageRequest: error popup: " + title + " " + message);
    }
}

}  // namespace

// Construction and start are separate steps because Begin needs a shared pointer to the finished
// object. For a cached file the callback runs before this returns, so it cannot count on the
// caller having the pointer yet.
std::shared_ptr<ImageRequest> ImageRequest::Create(std::string url, std::string filename,
                                                   ImageCallback imgComplete, bool showErrors,
                                                   bool destroy, bool cached) {
    auto request =
        std::make_shared<ImageRequest>(Passkey{}, std::move(url), std::move(filename),
                                       std::move(imgComplete), showErrors, destroy, cached);
    Begin(request);
    return request;
}

// url_ is copied into the base before it is moved into _url, and pathToLocalImage is joined from
// _path and _filename, so those two must stay declared ahead of it.
ImageRequest::ImageRequest(Passkey, std::string url_, std::string filename,
                           ImageCallback imgComplete, bool showErrors, bool destroy, bool cached_)
    : JsonRequest(url_, destroy),
      _url(std::move(url_)),
      _path(CacheFolder()),
      _filename(std::move(filename)),
      pathToLocalImage(_path / _filename),
      _showErrors(showErrors),
      cached(cached_),
      _imgOnComplete(std::move(imgComplete)) {}

std::filesystem::path ImageRequest::CacheFolder() {
    return engine::Files::DataPath() / "scrapbooks";
}

// The second test also refuses subfolders: "a.png" passes, "sub/a.png" and "sub\a.png" do not, on
// every platform.
bool ImageRequest::IsCacheName(std::string_view name) {
    return engine::Files::IsSafeRelativeName(name) &&
           name.find_first_of("/\\") == std::string_view::npos;
}

bool ImageRequest::ImageInLocal(std::string_view imgPath) {
    return IsCacheName(imgPath) && engine::Files::Exists(CacheFolder() / imgPath);
}

std::optional<engine::Texture> ImageRequest::LoadLocally(std::string_view /*remoteURL*/,
                                                         std::string_view fileName) {
    if (!IsCacheName(fileName)) return std::nullopt;
    const auto bytes = engine::Files::ReadBytes(CacheFolder() / fileName);
    if (!bytes) return std::nullopt;
    return Decode(*bytes);
}

engine::Texture ImageRequest::Decode(const std::vector<std::uint8_t>& bytes) {
    // Bytes that do not decode leave the blank texture: the picture still counts as loaded.
    engine::Texture texture(kBlankSize, kBlankSize);
    texture.LoadImage(bytes);
    return texture;
}

// Replaces the previous hook; an empty one sends the messages back to the log.
void ImageRequest::SetErrorPopup(ErrorPopupHook hook) {
    PopupHook() = std::move(hook);
}

void ImageRequest::Begin(const std::shared_ptr<ImageRequest>& request) {
    // The name is checked before anything touches the disk. This path calls back directly, so no
    // error popup appears even when showErrors is set.
    if (!IsCacheName(request->_filename)) {
        engine::log::Warning("ImageRequest: refused a cache file name that is not one plain name");
        request->error = true;
        request->completed = true;
        request->CallBack(std::nullopt);
        return;
    }
    // The disk is tried before the network check, so cached pictures also load offline.
    if (auto texture = LoadLocally(request->_url, request->_filename)) {
        request->completed = true;
        request->imageTexture = std::move(texture);
        request->CallBack(request->imageTexture);
        return;
    }
    if (!engine::net::NetworkReachable()) {
        // The request is neither completed nor called back here; Failed() is how a caller can
        // notice.
        request->error = true;
        return;
    }
    NetworkThreadingHandler::Launch(request->_url, request);
}

void ImageRequest::webRequestExecute() {
    engine::net::WebRequestOptions options;
    options.url = _url;
    options.connectTimeout = std::chrono::seconds(10);
    options.transferTimeout = std::chrono::seconds(60);
    options.maxBodyBytes = kMaxImageBytes;
    options.maxRedirects = 5;
    // The lambda holds a plain this, so the request has to outlive its transfer, which it owns
    // through StartTransfer.
    StartTransfer(std::make_unique<engine::net::WebRequest>(
        std::move(options), [this](engine::net::WebResponse response) {
            if (response.Succeeded()) {
                lnFile = std::move(response.body);
            } else {
                error = true;
                engine::log::Warning("ImageRequest: the download failed: " +
                                     std::string(engine::net::ErrorName(response.error)) + ": " +
                                     response.errorText);
            }
            // Set last, once lnFile or error is in place for fireCallback to read.
            completed = true;
        }));
}

void ImageRequest::fireCallback() {
    if (error) {
        if (_showErrors) ShowConnectionError();
        CallBack(std::nullopt);
        return;
    }
    // The flag governs decoding, not storing: with cached false the file is still written but the
    // callback gets no picture, and Failed() tells that apart from a failed download.
    if (cached) imageTexture = Decode(lnFile);
    // A picture that could not be stored is still shown: only the next request downloads again.
    if (!Store()) engine::log::Warning("ImageRequest: the picture could not be cached");
    CallBack(imageTexture);
}

bool ImageRequest::Store() const {
    // The && skips the write when the folder could not be made.
    return engine::Files::CreateDirectories(_path) &&
           engine::Files::WriteAtomic(pathToLocalImage, std::span<const std::uint8_t>(lnFile));
}

void ImageRequest::CallBack(const std::optional<engine::Texture>& texture) {
    // The member is emptied before the call, so a second CallBack, even one made from inside the
    // callback, does nothing.
    if (ImageCallback callback = std::exchange(_imgOnComplete, nullptr)) {
        callback(_filename, texture);
    }
}

void ImageRequest::Cleanup() {
    JsonRequest::Cleanup();
    // Drops the callback with whatever it captured; a later CallBack finds nothing to run.
    _imgOnComplete = nullptr;
}

}  // namespace zentorra::net
