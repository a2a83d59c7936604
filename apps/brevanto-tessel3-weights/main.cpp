// brevanto-tessel3-weights: writes the source of the Tessel3 machine's weight tables
// (slots/machines/Tessel3StopWeights.cpp) by the rules of Tessel3WeightGenerator.h.

#include <CLI/CLI.hpp>
#include <cstdio>
#include <fstream>
#include <string>

#include "apps/common/CommandLineChecks.h"
#include "apps/common/ReportedMain.h"
#include "slots/machines/Tessel3WeightGenerator.h"

namespace {

// Generates the weight tables, then writes them as source text to the file named on the command
// line. Generation comes before the file is opened, so a failure there leaves an existing file
// untouched. Both kinds of failure print a message and return 1.
int Run(int argc, char** argv) {
    std::string output;
    CLI::App app{"Writes the source of the Tessel3 machine's stop-combination weights."};
    app.add_option("output", output, "the source file to write")
        ->required()
        ->check(zentorra::cli::NotEmpty("a file name"));
    CLI11_PARSE(app, argc, argv);

    std::string error;
    const zentorra::Tessel3Weights::Tables tables = zentorra::Tessel3Weights::Generate(error);
    if (!error.empty()) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    // Truncation drops the old contents, and binary mode keeps line endings the same on every
    // platform.
    std::ofstream file(output, std::ios::binary | std::ios::trunc);
    file << zentorra::Tessel3Weights::WriteSource(tables);
    // Closing flushes the buffered text, so the one test below catches a failed open, write or
    // flush.
    file.close();
    if (!file) {
        std::fprintf(stderr, "cannot write %s\n", output.c_str());
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    return zentorra::cli::RunReportingExceptions(Run, argc, argv);
}
