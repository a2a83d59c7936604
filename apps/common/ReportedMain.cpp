/*
 * Runs a program body, passes its status through unchanged and turns an escaping exception into a
 * stderr line and status 1.
 */
#include "apps/common/ReportedMain.h"

#include <cstdio>
#include <exception>

namespace zentorra::cli {

int RunReportingExceptions(int (*body)(int argc, char** argv), int argc, char** argv) {
    try {
        return body(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
    } catch (...) {
        std::fputs("stopped by an unknown exception\n", stderr);
    }
    return 1;
}

}  // namespace zentorra::cli
