#pragma once
// Runs a built program of the project through the shell and keeps what it wrote.

#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace zentorra::testing {

struct ProgramRun {
    int status = -1;  // the exit code, -1 when the program did not exit by itself
    std::string output;
};

// `command` run by the shell, its standard error folded into the output.
inline ProgramRun RunProgram(const std::string& command) {
    ProgramRun run;
    FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    if (pipe == nullptr) return run;
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) run.output += buffer;
    const int status = ::pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

}  // namespace zentorra::testing
