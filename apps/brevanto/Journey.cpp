/*
 * Turns the text of a journey into commands. Parse takes the stream line by line and hands each to
 * ParseLine, which strips the comment, splits off the verb and returns a command, an empty
 * optional for a line with nothing to do, or a string saying why it cannot be read. The first such
 * string ends the parse, so a caller gets a complete Script or one error, never a script cut
 * short.
 */
#include "apps/brevanto/Journey.h"

#include <array>
#include <charconv>
#include <cmath>
#include <sstream>

namespace zentorra::journey {
namespace {

// A "#" that begins the line or follows a space starts a comment, so a text may hold one.
std::string WithoutComment(const std::string& text) {
    for (std::size_t at = 0; at < text.size(); ++at) {
        // "expect Seat#3" keeps its text, while "expect Seat #3" is cut to "expect Seat ".
        if (text[at] == '#' && (at == 0 || text[at - 1] == ' ' || text[at - 1] == '\t')) {
            return text.substr(0, at);
        }
    }
    return text;
}

std::string Trimmed(const std::string& text) {
    // The "\r" is trimmed because getline leaves it on lines that end in "\r\n".
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

std::optional<double> Number(const std::string& word) {
    double value = 0;
    const char* end = word.data() + word.size();
    const auto [at, error] = std::from_chars(word.data(), end, value);
    // The whole word must be used up: "12px" stops before end and is refused. from_chars also
    // reads "inf" and "nan", which isfinite turns away.
    if (error != std::errc() || at != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

std::optional<double> Seconds(const std::string& word) {
    const auto seconds = Number(word);
    // Both ends are allowed, so 0 and 3600 pass.
    if (!seconds || *seconds < 0 || *seconds > kLongestLineSeconds) return std::nullopt;
    return seconds;
}

using Parsed = std::variant<std::optional<Command>, std::string>;

Parsed ParseDrag(const std::string& argument) {
    const auto words = Words(argument);
    // The count is checked first because the code below indexes words 0 to 4 without looking.
    if (words.size() != 5) return std::string("drag takes X1 Y1 X2 Y2 SECONDS");
    std::array<float, 4> points{};
    for (std::size_t i = 0; i < points.size(); ++i) {
        const auto value = Number(words[i]);
        if (!value) return "'" + words[i] + "' is not a window pixel";
        points[i] = static_cast<float>(*value);
    }
    const auto seconds = Seconds(words[4]);
    if (!seconds) {
        return "'" + words[4] + "' is not a time from 0 to " +
               std::to_string(static_cast<int>(kLongestLineSeconds)) + " seconds";
    }
    return std::optional<Command>(Drag{points[0], points[1], points[2], points[3], *seconds});
}

Parsed ParseApart(const std::string& argument) {
    const auto words = Words(argument);
    if (words.size() != 2) return std::string("expect-apart takes two names");
    return std::optional<Command>(ExpectApart{words[0], words[1]});
}

}  // namespace

Parsed ParseLine(const std::string& raw) {
    const std::string text = Trimmed(WithoutComment(raw));
    if (text.empty()) return std::optional<Command>();
    const auto space = text.find_first_of(" \t");
    const std::string verb = text.substr(0, space);
    // Without a space, substr(0, npos) above took the whole line as the verb. Spaces inside the
    // argument survive, so "tap Spin Now" looks for "Spin Now".
    const std::string argument = space == std::string::npos ? "" : Trimmed(text.substr(space));
    // Checks the argument against what the verb wants; the command is already built by then and is
    // dropped when the check fails.
    const auto needs = [&](bool wanted, Command command) -> Parsed {
        if (wanted && argument.empty()) return verb + " needs an argument";
        if (!wanted && !argument.empty()) return verb + " takes no argument";
        return std::optional<Command>(std::move(command));
    };
    if (verb == "tap") return needs(true, Tap{argument});
    if (verb == "back") return needs(false, Back{});
    if (verb == "idle") return needs(false, Idle{});
    if (verb == "expect") return needs(true, Expect{argument, true});
    if (verb == "expect-not") return needs(true, Expect{argument, false});
    if (verb == "expect-readable") return needs(true, Expect{argument, true, true});
    if (verb == "expect-scene") return needs(true, ExpectScene{argument});
    if (verb == "expect-drawn") return needs(true, ExpectDrawn{argument, true});
    if (verb == "expect-not-drawn") return needs(true, ExpectDrawn{argument, false});
    if (verb == "expect-picture") return needs(true, ExpectDrawn{argument, true, true});
    if (verb == "expect-apart") return ParseApart(argument);
    if (verb == "expect-credits") return needs(false, ExpectCredits{});
    if (verb == "expect-quit") return needs(false, ExpectQuit{});
    if (verb == "scene") return needs(false, PrintScene{});
    if (verb == "credits") return needs(false, PrintCredits{});
    if (verb == "shot") return needs(true, Shot{argument});
    if (verb == "drag") return ParseDrag(argument);
    if (verb == "wait") {
        const auto seconds = Seconds(argument);
        // A missing argument lands here too, since an empty word is no number, and so does "wait 1
        // 2".
        if (!seconds) {
            return "wait takes a time from 0 to " +
                   std::to_string(static_cast<int>(kLongestLineSeconds)) + " seconds";
        }
        return std::optional<Command>(Wait{*seconds});
    }
    return "unknown command '" + verb + "'";
}

std::variant<Script, ParseError> Parse(std::istream& in) {
    Script script;
    int number = 0;
    for (std::string raw; std::getline(in, raw);) {
        // Counted before parsing, so blank and comment lines count as well and the number matches
        // the file.
        ++number;
        auto parsed = ParseLine(raw);
        if (const auto* why = std::get_if<std::string>(&parsed)) {
            return ParseError{number, Trimmed(raw), *why};
        }
        // The optional is empty for a blank or comment line, which adds nothing to the script.
        if (auto& command = std::get<std::optional<Command>>(parsed)) {
            script.lines.push_back({number, Trimmed(WithoutComment(raw)), std::move(*command)});
        }
    }
    return script;
}

}  // namespace zentorra::journey
