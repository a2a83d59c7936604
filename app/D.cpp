/*
 * Passes client errors to the engine log at error level, unfiltered.
 */
#include "app/D.h"

#include "engine/log/Log.h"

namespace zentorra {

void D::LogClientError(std::string_view text, std::string_view context) {
    engine::log::Error(text, context);
}

}  // namespace zentorra
