#include <fmt/format.h>
#include <rapidjson/error/en.h>
#include <rapidjson/reader.h>

#include <utility>

#include "engine/json/Json.h"
#include "engine/json/Utf8.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

// Numbers arrive as their text. Decoding in place (into a copy of the text) keeps the
// reader off its internal stack, whose first use is undefined behaviour in this version of
// the library. The reader recurses, but the builder refuses to open a container beyond the
// depth limit, which bounds the recursion. The tail after the document is checked by the
// caller, so a stray NUL byte (which ends the in-place text) is caught too.
constexpr unsigned ReaderFlags =
    rapidjson::kParseInsituFlag | rapidjson::kParseNumbersAsStringsFlag |
    rapidjson::kParseValidateEncodingFlag | rapidjson::kParseStopWhenDoneFlag;

// The reader's in-place stream over a buffer of known size. The library's own one trusts a
// NUL terminator, and its UTF-8 check reads up to three bytes past the terminator after a
// truncated sequence; this one gives NUL at the end instead of reading on.
class InPlaceStream {
public:
    using Ch = char;

    explicit InPlaceStream(std::string& buffer)
        : begin_(buffer.data()), end_(buffer.data() + buffer.size()), read_(begin_) {}

    Ch Peek() const { return read_ == end_ ? '\0' : *read_; }
    Ch Take() { return read_ == end_ ? '\0' : *read_++; }
    std::size_t Tell() const { return static_cast<std::size_t>(read_ - begin_); }

    // Decoded text is written over the text already read. Only a truncated sequence at the
    // very end, where Take gives NUL without moving, can try to write further: it is refused
    // by the reader anyway, so those bytes are dropped.
    Ch* PutBegin() { return write_ = read_; }
    void Put(Ch c) {
        if (write_ != end_) *write_++ = c;
    }
    std::size_t PutEnd(Ch* begin) { return static_cast<std::size_t>(write_ - begin); }
    void Flush() {}

private:
    Ch* begin_;
    Ch* end_;
    Ch* read_;
    Ch* write_ = nullptr;
};

}  // namespace
}  // namespace engine

// The reader copies the stream while reading a number and finds the number's start in the
// original, as it does for its own in-place stream.
template <>
struct rapidjson::StreamTraits<engine::InPlaceStream> {
    enum { copyOptimization = 1 };
};

namespace engine {
namespace {

// Runs the reader over a copy of the text; gives the result and where the reader stopped.
template <typename Handler>
std::pair<rapidjson::ParseResult, std::size_t> Read(std::string_view text, Handler& handler) {
    std::string buffer(text);
    InPlaceStream stream(buffer);
    rapidjson::Reader reader;
    const rapidjson::ParseResult result = reader.Parse<ReaderFlags>(stream, handler);
    return {result, stream.Tell()};
}

bool OnlyBlanks(std::string_view text) {
    return text.find_first_not_of(" \t\n\r") == std::string_view::npos;
}

// Accepts a document that is one number and nothing else.
struct NumberOnly : rapidjson::BaseReaderHandler<rapidjson::UTF8<>, NumberOnly> {
    bool Default() { return false; }
    bool RawNumber(const char*, rapidjson::SizeType, bool) { return true; }
};

}  // namespace

// Receives the reader's events and builds the tree with an explicit stack of open
// containers, enforcing the depth limit and rejecting text the reader lets through.
class Json::TreeBuilder : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, TreeBuilder> {
public:
    // Only raw numbers are expected; any other event is a reader fault.
    bool Default() { return Fail("unexpected reader event"); }

    bool Null() { return Put(Json()); }
    bool Bool(bool value) { return Put(Json(value)); }
    bool RawNumber(const char* text, rapidjson::SizeType length, bool) {
        Json number;
        number.value_ = NumberLexeme{std::string(text, length)};
        return Put(std::move(number));
    }
    bool String(const char* text, rapidjson::SizeType length, bool) {
        const std::string_view value(text, length);
        if (!utf8::IsValid(value)) return Fail(LoneSurrogate);
        return Put(Json(std::string(value)));
    }
    bool Key(const char* text, rapidjson::SizeType length, bool) {
        const std::string_view key(text, length);
        if (!utf8::IsValid(key)) return Fail(LoneSurrogate);
        open_.back().key.assign(key);
        return true;
    }
    bool StartObject() { return Open(Json(JsonObject{})); }
    bool EndObject(rapidjson::SizeType) { return Close(); }
    bool StartArray() { return Open(Json(JsonArray{})); }
    bool EndArray(rapidjson::SizeType) { return Close(); }

    std::string_view Failure() const { return failure_; }
    std::optional<Json> TakeRoot() { return std::move(root_); }

private:
    // The reader turns an escaped surrogate without its partner into the bytes of a
    // surrogate code point, which are not UTF-8.
    static constexpr std::string_view LoneSurrogate = "lone surrogate in a \\u escape";

    struct OpenContainer {
        Json container;
        std::string key;  // the member whose value comes next, in an object
    };

    bool Fail(std::string_view reason) {
        failure_ = reason;
        return false;
    }

    bool Open(Json container) {
        if (open_.size() >= MaxDepth) {
            return Fail(fmt::format("nesting deeper than {} levels", MaxDepth));
        }
        open_.push_back({std::move(container), {}});
        return true;
    }

    bool Close() {
        Json done = std::move(open_.back().container);
        open_.pop_back();
        return Put(std::move(done));
    }

    bool Put(Json value) {
        if (open_.empty()) {
            root_ = std::move(value);
        } else if (JsonArray* array = open_.back().container.AsArray()) {
            array->push_back(std::move(value));
        } else {
            open_.back().container.AsObject()->Set(std::move(open_.back().key), std::move(value));
        }
        return true;
    }

    std::vector<OpenContainer> open_;
    std::optional<Json> root_;
    std::string failure_;
};

std::optional<Json> Json::Parse(std::string_view text) {
    const auto refuse = [](std::size_t offset, std::string_view reason) {
        log::Warning(fmt::format("JSON text refused at offset {}: {}", offset, reason));
        return std::nullopt;
    };
    if (text.size() > MaxInputBytes) {
        return refuse(0,
                      fmt::format("{} bytes is over the limit of {}", text.size(), MaxInputBytes));
    }
    TreeBuilder builder;
    const auto [result, end] = Read(text, builder);
    if (result.IsError()) {
        const std::string_view reason = builder.Failure().empty()
                                            ? rapidjson::GetParseError_En(result.Code())
                                            : builder.Failure();
        return refuse(result.Offset(), reason);
    }
    if (!OnlyBlanks(text.substr(end))) return refuse(end, "text after the document");
    return builder.TakeRoot();
}

std::optional<Json> Json::Number(std::string_view lexeme) {
    // Checked by the same reader as documents, so every number made here reads back.
    if (lexeme.empty() || lexeme.size() > MaxInputBytes) return std::nullopt;
    if (lexeme.front() != '-' && (lexeme.front() < '0' || lexeme.front() > '9')) {
        return std::nullopt;
    }
    NumberOnly handler;
    const auto [result, end] = Read(lexeme, handler);
    if (result.IsError() || end != lexeme.size()) return std::nullopt;
    Json number;
    number.value_ = NumberLexeme{std::string(lexeme)};
    return number;
}

}  // namespace engine
