#pragma once
// What a desktop stand-in of an outside service was sent, one JSON object per line appended to a
// file in the app's data folder, so a person can see what would have reached the service.
// Keys and tokens of the configuration are secrets: callers write them only as Fingerprint.

#include <string>
#include <string_view>

#include "engine/json/Json.h"

namespace platform {

class CallLog {
public:
    // fileName: a plain name under engine::Files::DataPath().
    explicit CallLog(std::string fileName) : fileName_(std::move(fileName)) {}

    // Appends the line; a failure is logged as a warning and the call is otherwise lost, as a
    // service that cannot be reached would lose it.
    void Append(const engine::JsonObject& line) const;

    const std::string& FileName() const { return fileName_; }

private:
    std::string fileName_;
};

// A short stable stand-in for a secret: "#" and eight hexadecimal digits of a hash of it, enough
// to tell two secrets apart in a log and useless for getting the secret back.
std::string Fingerprint(std::string_view secret);

}  // namespace platform
