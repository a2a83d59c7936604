#pragma once
// Runs a test's child program to its end or its death, for the crash-restart tests that kill a
// game process at a chosen step and look at what its stores kept.

#include <string>
#include <vector>

namespace testsupport {

struct ChildRun {
    bool killed = false;         // ended by SIGKILL
    bool exitedCleanly = false;  // exit code 0
    std::string output;          // what it printed on its standard output
};

ChildRun RunChild(const std::string& program, const std::vector<std::string>& arguments);

}  // namespace testsupport
