/*
 * Reads the requested logs into one ClassTotals and writes the reports asked for, or plain text
 * when neither HTML nor CSV was. main() first lets the options end the run, then feeds each log
 * through readLog(), whose callbacks filter passes into the totals and count malformed lines; the
 * reports follow the last log. A log or report that fails sets the exit status to 1 without
 * stopping the rest.
 */
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "class_totals.h"
#include "report_options.h"
#include "report_outputs.h"
#include "results_reader.h"
#include "system_output.h"
#include "terminal.h"
#include "text_width.h"

namespace {

// How many malformed lines are named one by one on standard error.
constexpr long namedMalformedLines = 5;

void sayError(const std::string& text) {
    platform::writeAll(platform::standardError(), "nursing-exams-report: " + quiz::visibleText(text) + "\n");
}

// Writes the text to the file, "-" being standard output; false when it could not.
bool writeOut(const std::string& file, const std::string& text) {
    if (file == "-") return platform::writeAll(platform::standardOutput(), text);
    std::FILE* out = std::fopen(file.c_str(), "wb");
    if (out == nullptr) {
        sayError(file + ": " + std::strerror(errno));
        return false;
    }
    const bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size();
    // fclose() may change errno, so the error of a short write is saved first. The close is tested
    // too, as buffered text may be written only then, and it comes first in the condition so that
    // the file is closed after a short write as well.
    const int error = errno;
    if (std::fclose(out) != 0 || !written) {
        sayError(file + ": " + std::strerror(written ? errno : error));
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const report::OptionsAnswer answer = report::reportOptions(argc, argv, std::getenv("NURSING_EXAMS_RESULTS"));
    if (!answer.request) {
        const bool written = platform::writeAll(platform::standardOutput(), answer.output) &&
                             platform::writeAll(platform::standardError(), answer.error);
        // A failed write turns a status of 0 into 1 and leaves another status as it is.
        return written || answer.status != 0 ? answer.status : 1;
    }
    const report::ReportRequest& request = *answer.request;

    int status = 0;
    report::ClassTotals totals;
    report::ReadingFacts facts{{}, 0, request.since, request.program};
    for (const std::string& log : request.logs) {
        std::FILE* file = log == "-" ? stdin : std::fopen(log.c_str(), "rb");
        if (file == nullptr) {
            sayError(log + ": " + std::strerror(errno));
            status = 1;
            continue;
        }
        facts.logs.push_back(log);
        std::string error;
        // The banks must be the ones the totals were built on, since add() finds a program by its
        // pointer's place among them.
        const bool read = report::readLog(
            file, report::programBanks(),
            [&](const report::LoggedPass& pass) {
                if (!request.program.empty() && pass.program->name != request.program) return;
                // Compares as many characters as since has, so a time that begins with since is
                // kept: 7 characters are set against the first 7 of the end.
                if (!request.since.empty() && pass.ended.compare(0, request.since.size(), request.since) < 0) return;
                totals.add(pass);
            },
            [&](long line, const std::string& reason) {
                // The count runs on across the logs, so 5 malformed lines are named in all, not 5
                // for each log.
                if (++facts.malformed <= namedMalformedLines)
                    sayError(log + ":" + std::to_string(line) + ": " + reason + "; skipped");
            },
            error);
        // Passes handed over before the error stay in the totals.
        if (!read) {
            sayError(log + ": " + error);
            status = 1;
        }
        if (file != stdin) std::fclose(file);
    }
    if (facts.malformed > namedMalformedLines)
        sayError(std::to_string(facts.malformed) + " malformed lines skipped in all");

    if (!request.htmlFile.empty() && !writeOut(request.htmlFile, report::htmlReport(totals, facts))) status = 1;
    if (request.csv && !writeOut("-", report::csvReport(totals))) status = 1;
    if (request.htmlFile.empty() && !request.csv) {
        // Bold on a terminal by the programs' rule of TERM; bold is no colour, which NO_COLOR
        // would leave out.
        const bool emphasis = platform::screenOutputFor(platform::takesEscapes(platform::standardOutput()),
                                                        std::getenv("TERM"), nullptr) != platform::ScreenOutput::PlainText;
        if (!writeOut("-", report::textReport(totals, facts, emphasis))) status = 1;
    }
    return status;
}
