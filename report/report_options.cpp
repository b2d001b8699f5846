/*
 * Turns the words of the command line into either a complete request or a final answer with its
 * text and exit status. The words are taken once, left to right, and the first help, version or
 * refused word ends the reading, so later words are not looked at. Values are checked as they are
 * met, against the table of programs and the time reader of the results logs. The log from the
 * environment is considered last, when the words named none.
 */
#include "report_options.h"

#include <string_view>

#include "program_banks.h"
#include "results_reader.h"
#include "text_width.h"

namespace report {

namespace {

constexpr std::string_view name = "nursing-exams-report";

std::string usage() { return "Usage: " + std::string(name) + " [OPTION]... [LOG]...\n"; }

std::string help() {
    std::string programs;
    for (const ProgramBank& program : programBanks()) programs += (programs.empty() ? "" : " ") + std::string(program.name);
    return usage() +
           "Reports the class from the results logs of the nursing exams, read as they go:\n"
           "each student's passes with the latest and the best result, each program's passes\n"
           "and the spread of its scores, each question's share of wrong answers. A LOG of -\n"
           "is standard input; without a LOG, the log NURSING_EXAMS_RESULTS names is read.\n"
           "See " + std::string(name) + "(1).\n"
           "\n"
           "  --html FILE     write the report as one HTML page to FILE (-: standard output)\n"
           "  --csv           write the table of the questions as CSV on standard output\n"
           "  --since DATE    only the passes that ended on DATE (YYYY-MM-DD) or later,\n"
           "                  or at its time (YYYY-MM-DDTHH:MM[:SS]) or later\n"
           "  --program NAME  only the passes of the program NAME, one of\n"
           "      " + programs + "\n"
           "  -h, --help      show this help and exit\n"
           "  --version       show the program's name and version and exit\n";
}

// The reason may quote a word from the command line, so its control characters are made visible
// before it reaches the terminal; the line ends are added afterwards to stay real ones.
OptionsAnswer refused(const std::string& why) {
    return {std::nullopt, 2, "", std::string(name) + ": " + quiz::visibleText(why) + "\n" + usage()};
}

// True for a date, or a date and time of day, as --since takes them.
bool sinceDate(const std::string& text) {
    // The two steps build on each other: "2026-03-07" becomes "2026-03-07T00:00", then
    // "2026-03-07T00:00:00". The offset added below only completes the form that instantOf takes;
    // the instant itself is not used.
    std::string full = text;
    if (full.size() == 10) full += "T00:00";
    if (full.size() == 16) full += ":00";
    return full.size() == 19 && full[10] == 'T' && instantOf(full + "+00:00").has_value();
}

}  // namespace

OptionsAnswer reportOptions(int argc, const char* const* argv, const char* resultsLog) {
    ReportRequest request;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        // A lone "-" is a log, not an option, and so is an empty word.
        if (optionsEnded || word == "-" || !word.starts_with('-')) {
            request.logs.push_back(word);
            continue;
        }
        if (word == "--") {
            optionsEnded = true;
            continue;
        }
        if (word == "--help" || word == "-h") return {std::nullopt, 0, help(), ""};
        if (word == "--version") return {std::nullopt, 0, std::string(name) + " " + REPORT_VERSION + "\n", ""};
        if (word == "--csv") {
            request.csv = true;
            continue;
        }
        // An option with a value, as the next word or after "=".
        const std::size_t equals = word.find('=');
        const std::string option = word.substr(0, equals);
        // "--csv=x" also ends here as unknown, since only these three take a value.
        if (option != "--html" && option != "--since" && option != "--program") {
            return refused("unknown option '" + word + "'");
        }
        std::string value;
        if (equals != std::string::npos) {
            value = word.substr(equals + 1);
        } else if (i + 1 < argc) {
            // The next word is the value whatever it looks like, so "--html -" works and "--html
            // --" names a file "--". The increment keeps it from being read again as a log or
            // option.
            value = argv[++i];
        } else {
            return refused("option '" + option + "' needs a value");
        }
        if (option == "--html") {
            if (value.empty()) return refused("option '--html' needs a file");
            request.htmlFile = value;
        } else if (option == "--since") {
            if (!sinceDate(value)) return refused("'" + value + "' is not a date YYYY-MM-DD or a time YYYY-MM-DDTHH:MM");
            // Kept as typed, not in the completed form; a repeated option replaces the earlier
            // value.
            request.since = value;
        } else {
            if (programNamed(value) == nullptr) return refused("'" + value + "' is not a program of this package");
            request.program = value;
        }
    }
    if (request.logs.empty()) {
        if (resultsLog == nullptr || *resultsLog == '\0')
            return refused("no log named, and NURSING_EXAMS_RESULTS names none");
        request.logs.push_back(resultsLog);
    }
    return {request, 0, "", ""};
}

}  // namespace report
