/*
 * Serves the table's screen with its wording, its amounts and its orientation. A key goes first
 * through the English map, and the reading found there is handed to LocalizedText as the fallback
 * beside the key itself. The map is the one piece of state here, and it isn't changed after it is
 * built.
 */
#include "blackjack/view/TableTexts.h"

#include <map>

#include "appui/screens/LocalizedText.h"
#include "engine/decimal/Decimal.h"
#include "engine/ui/Screen.h"

namespace zentorra::blackjack {

namespace {

const std::map<std::string, std::string, std::less<>>& English() {
    // Built on the first call and kept, so the reference handed out stays valid for later lookups.
    static const std::map<std::string, std::string, std::less<>> texts = {
        {"WIN", "WIN"},
        {"LOSE", "LOSE"},
        {"BUST", "BUST"},
        {"PUSH", "PUSH"},
        // The side-bet shine runs while the side-bet label reads exactly this.
        {"none", "NONE"},
        {"DEAL", "DEAL"},
        {"HIT", "HIT"},
        {"STAND", "STAND"},
        {"DOUBLE", "DOUBLE"},
        {"SPLIT", "SPLIT"},
        {"SURRENDER", "SURRENDER"},
        {"INSURANCE", "INSURANCE"},
        {"NO INSURANCE", "NO"},
        {"BET", "BET"},
        {"SIDE BET", "SIDE BET"},
        {"BET ALL", "BET ALL"},
        {"MAX", "MAX"},
        {"2X BET", "2X BET"},
        {"LEVEL", "LEVEL"},
        {"TOP UP", "Running low on chips? Visit the store!"},
        {"INSURANCE?", "INSURANCE?"},
        {"SIDE WIN", "SIDE BET WIN"},
        {"INSURANCE WIN", "INSURANCE PAYS"},
        {"BLACKJACK", "BLACKJACK"},
        {"RANK GOAL", "NEXT RANK"},
        {"CREDITS", "CREDITS"},
        {"HOME", "HOME"},
        {"LEVEL UP", "LEVEL UP!"},
    };
    return texts;
}

}  // namespace

std::string TableText(const std::string& key) {
    const auto& english = English();
    const auto found = english.find(key);
    // A key the map lacks becomes its own fallback: "NO INSURANCE" falls back to "NO", while an
    // unlisted "FOO" falls back to "FOO".
    return LocalizedText(key, found != english.end() ? found->second : key);
}

std::string Amount(std::int64_t amount) {
    // Groups thousands, so 1234567 reads "1,234,567" and 0 still reads "0".
    return engine::Decimal(amount).Format("#,##0");
}

UISavedLayoutType CurrentLayoutType() {
    // The comparison is strict, so a square screen counts as Landscape.
    return engine::ui::Screen::height() > engine::ui::Screen::width()
               ? UISavedLayoutType::Portrait
               : UISavedLayoutType::Landscape;
}

}  // namespace zentorra::blackjack
