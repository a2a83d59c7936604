#pragma once
// A program's body run so that an exception escaping it ends the program as its other failures
// do, with the message on stderr and status 1, rather than with an abort.

namespace zentorra::cli {

int RunReportingExceptions(int (*body)(int argc, char** argv), int argc, char** argv);

}  // namespace zentorra::cli
