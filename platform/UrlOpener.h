#pragma once
// Opens a web page or the mail composer through the platform (SDL), never through a shell. Only
// http, https and mailto links are opened; anything else is refused with a log line. Every
// request is recorded, so tests and tools see what would have opened.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/service/Service.h"

namespace platform {

class UrlOpener : public engine::Service<UrlOpener> {
public:
    virtual ~UrlOpener() = default;

    // Whether the link was handed to the platform.
    bool Open(std::string_view url);
    const std::vector<std::string>& Opened() const { return opened_; }

    static bool AllowedScheme(std::string_view url);
    // Hands links to SDL_OpenURL.
    static std::unique_ptr<UrlOpener> MakeDefault();

protected:
    virtual bool Launch(const std::string& url);

private:
    std::vector<std::string> opened_;
};

// Records links without opening anything (tests, headless runs).
class RecordingUrlOpener final : public UrlOpener {
protected:
    bool Launch(const std::string& /*url*/) override { return true; }
};

}  // namespace platform
