#pragma once
// The app's front for client errors: a broken expectation of the client (a missing service, an
// invalid reply, a failed request) that must show in every build. Written at error level, so the
// error reporter collects it too.

#include <string_view>

namespace zentorra {

class D {
public:
    D() = delete;

    // `context` names the scene object the error points at, or is empty. No filter applies.
    static void LogClientError(std::string_view text, std::string_view context = {});
};

}  // namespace zentorra
