/*
 * Forks, runs the program with its standard output sent into a pipe, reads that to the end and
 * then reports how the child ended.
 */
#include "support/ChildProcess.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace testsupport {

ChildRun RunChild(const std::string& program, const std::vector<std::string>& arguments) {
    ChildRun run;
    int out[2];
    if (pipe(out) != 0) return run;
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        execv(program.c_str(), argv.data());
        // Reached only when execv fails; 127 then makes exitedCleanly false.
        _exit(127);
    }
    // While the parent holds this write end, read never reports the end of the output and the loop
    // below would hang.
    close(out[1]);
    char buffer[256];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) {
        run.output.append(buffer, static_cast<std::size_t>(n));
    }
    close(out[0]);
    int status = 0;
    // Waiting comes after the reading, since a child blocked on a full pipe could not exit.
    waitpid(pid, &status, 0);
    run.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    run.exitedCleanly = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}

}  // namespace testsupport
