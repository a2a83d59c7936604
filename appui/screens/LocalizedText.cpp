/*
 * Looks a key up in the source set here, or in the toolkit's language table when there is none.
 */
#include "appui/screens/LocalizedText.h"

#include <utility>

#include "engine/loop/Engine.h"
#include "engine/ui/UILocalize.h"

namespace zentorra {

namespace {
struct Source {
    std::function<std::string(const std::string&, const std::string&)> lookup;
};
}  // namespace

void SetLocalizedTextSource(
    std::function<std::string(const std::string& key, const std::string& defaultText)> source) {
    if (auto* state = engine::StaticState<Source>()) state->lookup = std::move(source);
}

std::string LocalizedText(const std::string& key, const std::string& defaultText) {
    const auto* state = engine::StaticState<Source>();
    // An empty function counts as no source, so setting one brings the language table back.
    if (state != nullptr && state->lookup) return state->lookup(key, defaultText);
    return engine::ui::UILocalize::Text(key, defaultText);
}

}  // namespace zentorra
