/*
 * Turns JSON documents into tournament definitions and finished results, and writes the results
 * back. Both readers take the same top-level list and read fields through small helpers that
 * replace a missing or unreadable value with an empty text or zero. FeeOf decides which
 * definitions are kept, and the history is cut to its last entries both on reading and on writing.
 */
#include "blackjack/tournaments/TournamentRecords.h"

#include <fmt/format.h>

#include <charconv>

#include "app/player/JsonFields.h"
#include "blackjack/rules/TournamentRules.h"
#include "engine/log/Log.h"

namespace zentorra::blackjack {
namespace {

constexpr const char* kList = "tournaments";

std::string TextOf(const engine::Json& entry, std::string_view key) {
    const engine::Json* member = entry.Find(key);
    // A missing key gives an empty text silently; only a value that is present but not text is
    // warned about.
    if (member == nullptr) return {};
    const auto text = member->Text();
    if (!text) {
        fields::WarnUnreadable(key);
        return {};
    }
    return std::string(*text);
}

std::int32_t WholeOf(const engine::Json& entry, std::string_view key) {
    return fields::Read(entry, key, fields::Int32).value_or(0);
}

}  // namespace

std::int32_t FeeOf(const TournamentDefinition& definition) {
    const std::string_view fee = definition.fee;
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(fee.data(), fee.data() + fee.size(), value);
    // Parsing stops at the first character that is not a digit, so the end must be checked too:
    // "5000" gives 5000, while "5000x", "5,000", an empty text and 3000000000, which overflows,
    // all give 0.
    const bool whole = error == std::errc{} && end == fee.data() + fee.size() && value > 0;
    return whole ? value : 0;
}

std::vector<TournamentDefinition> ReadDefinitions(const engine::Json& document) {
    std::vector<TournamentDefinition> definitions;
    const engine::Json* list = document.Find(kList);
    if (list == nullptr || !list->IsArray()) {
        engine::log::Error("The tournament definitions hold no list \"tournaments\"");
        return definitions;
    }
    std::int32_t order = 0;
    for (const engine::Json& entry : *list->AsArray()) {
        // Counted before the fee check, so a skipped entry leaves a gap: with the second of three
        // left out, the others keep 1 and 3.
        ++order;
        TournamentDefinition definition;
        definition.name = TextOf(entry, "name");
        definition.fee = TextOf(entry, "fee");
        definition.icon = TextOf(entry, "icon");
        definition.order = order;
        if (FeeOf(definition) == 0) {
            engine::log::Error(fmt::format(
                "Tournament definition {} (\"{}\") left out: its fee \"{}\" is not a positive "
                "whole number",
                order, definition.name, definition.fee));
            continue;
        }
        // The presence of the key decides, not its value: a written 0 stays 0 and is not replaced
        // by the computed experience. A missing "rank" counts as place index 0.
        definition.exp = entry.Find("exp") != nullptr
                             ? WholeOf(entry, "exp")
                             : static_cast<std::int32_t>(getTournamentExp(
                                   WholeOf(entry, "rank"), FeeOf(definition), ExpSpecials{}));
        definitions.push_back(std::move(definition));
    }
    return definitions;
}

std::optional<std::vector<TournamentResult>> ReadHistory(const engine::Json& document) {
    const engine::Json* list = document.Find(kList);
    // An absent list gives no value, which callers can tell from a list that is present but empty.
    if (list == nullptr || !list->IsArray()) return std::nullopt;
    std::vector<TournamentResult> results;
    for (const engine::Json& entry : *list->AsArray()) {
        if (!entry.IsObject()) {
            engine::log::Warning("A tournament history entry is not an object; it is left out");
            continue;
        }
        TournamentResult result;
        result.name = TextOf(entry, "name");
        result.date = fields::Read(entry, "date", fields::Time).value_or(engine::DateTime{});
        result.rank = WholeOf(entry, "rank");
        result.payout = WholeOf(entry, "payout");
        result.exp = WholeOf(entry, "exp");
        results.push_back(std::move(result));
    }
    if (results.size() > kKeptResults) {
        // Entries go from the front: of 23 results the first 3 are dropped and the last 20 keep
        // their order.
        results.erase(results.begin(), results.end() - static_cast<std::ptrdiff_t>(kKeptResults));
    }
    return results;
}

engine::Json WriteHistory(const std::vector<TournamentResult>& results) {
    engine::JsonArray entries;
    // The sizes are unsigned, so the subtraction is made only when it cannot wrap; 23 results
    // start at index 3.
    const std::size_t first = results.size() > kKeptResults ? results.size() - kKeptResults : 0;
    for (std::size_t i = first; i < results.size(); ++i) {
        const TournamentResult& result = results[i];
        entries.emplace_back(engine::JsonObject{{"name", result.name},
                                                {"date", result.date.ToString()},
                                                {"rank", result.rank},
                                                {"exp", result.exp},
                                                {"payout", result.payout}});
    }
    return engine::JsonObject{{kList, std::move(entries)}};
}

}  // namespace zentorra::blackjack
