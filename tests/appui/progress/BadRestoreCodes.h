#pragma once
// Codes the restore form refuses before any request, with the error line each one shows: the
// logic and the window are tested against the same table.

namespace zentorra::testing {

struct BadRestoreCodes {
    const char* supportId;
    const char* linkCode;
    const char* error;
};

inline constexpr BadRestoreCodes kBadRestoreCodes[] = {
    {"", "654321", "Invalid Support Id or Link Code"},
    {"1234-5678", "", "Invalid Support Id or Link Code"},
    {"12345678", "654321", "Invalid Support Id, add dashes eg. 1234-5678-9100"},
};

}  // namespace zentorra::testing
