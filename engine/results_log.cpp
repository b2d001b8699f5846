/*
 * Writes one CSV line per finished pass to the class's results log and, when that fails, to a log
 * in the student's own state folder. record builds the line once and returns an outcome that says
 * where it went; showLogNotice later turns that outcome into the student's notice. The text
 * helpers come in pairs that must change together: answersText with readAnswers, and csvText with
 * unguardedText.
 */
#include "results_log.h"

#include <chrono>
#include <cstdio>
#include <utility>

#include "account.h"
#include "text_width.h"
#include "whole_append.h"

namespace quiz {

namespace {

// The student's own log, in the account's folder for state.
constexpr std::string_view ownLogFolder = "nursing-exams";
constexpr std::string_view ownLogName = "results.csv";

// The texts of the notice after a result that the class's log did not take.
constexpr std::string_view notWrittenText = "The result was not written to the class's results log";
constexpr std::string_view keptText = "It was kept in your own results log";
constexpr std::string_view notKeptText = "Nor could it be kept in your own results log";
constexpr std::string_view noOwnFolderText = "Nor is there a folder of your own to keep it in.";
constexpr std::string_view keptNowhereText = "This result was kept nowhere.";

// True when a spreadsheet would take the text for a formula, or it would read as one that
// csvText guarded.
bool needsGuard(std::string_view text) {
    while (text.starts_with('\'')) text.remove_prefix(1);
    // Leading apostrophes were skipped above, so "'=1" needs a guard just as "=1" does; otherwise
    // a reader could not tell a typed apostrophe from an added one.
    return !text.empty() && std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos;
}

// The columns that both forms of a line begin with, without a line end.
std::string firstColumns(const PassResult& result) {
    const PassEntries& pass = result.pass;
    std::string missed;
    for (int n = pass.firstNumber; n <= pass.lastNumber; ++n) {
        if (!pass.tally.missed(n)) continue;
        // Separated by spaces, not commas, so that the numbers stay in one unquoted column, such
        // as "3 7 12"; the column is empty when nothing was missed.
        if (!missed.empty()) missed += ' ';
        missed += std::to_string(n);
    }
    return result.ended + "," + std::string(result.program) + "," + csvText(pass.name) + "," +
           std::to_string(pass.tally.right()) + "," + std::to_string(pass.tally.wrong()) + "," +
           (pass.tally.failed() ? "FAILED" : "PASSED") + "," + missed;
}

// The mode is what differs between the two logs: 0660 lets a group share the class's log, 0600
// keeps the student's own to its owner.
platform::AppendRules logRules(unsigned mode) {
    return {.header = resultsHeader,
            .newFileMode = mode,
            .lockPatience = std::chrono::milliseconds(ResultsLog::patienceMilliseconds)};
}

}  // namespace

ResultsLog::ResultsLog(std::string path, std::string program, std::string stateFolder, std::string account,
                       std::string host)
    : path_(std::move(path)),
      program_(std::move(program)),
      stateFolder_(std::move(stateFolder)),
      account_(std::move(account)),
      host_(std::move(host)) {}

LogOutcome ResultsLog::record(const PassEntries& pass) const {
    // The end time is taken once, so the line carries the same time whichever log takes it.
    const PassResult result{isoTime(std::time(nullptr)), program_, account_, host_, pass};
    const std::string line = resultsLine(result);
    const std::string earlierLine = earlierResultsLine(result);
    // The same result in the shorter form, handed to the append beside the current one for a log
    // that has the earlier header.
    const platform::EarlierForm earlier{earlierResultsHeader, earlierLine};
    LogOutcome outcome;
    const std::optional<platform::AppendProblem> problem = platform::appendWhole(path_, line, logRules(0660), earlier);
    if (!problem) return outcome;
    outcome.written = false;
    outcome.classLog = platform::fullPath(path_);
    outcome.classProblem = fileProblemText(*problem);
    // The error line is set whenever the class's log fails, even if the student's own log then
    // takes the result.
    outcome.errorLine = program_ + ": the result was not written to the results log " + visibleText(path_) + ": " +
                        visibleText(outcome.classProblem) + "\n";
    // Returning with ownLog empty is how showLogNotice learns that there was no folder to try.
    if (stateFolder_.empty()) return outcome;
    // The student's own results are the student's alone.
    const std::string folder = platform::pathIn(stateFolder_, std::string(ownLogFolder));
    platform::makeOwnFolders(folder);
    const std::string ownLog = platform::pathIn(folder, std::string(ownLogName));
    outcome.ownLog = platform::fullPath(ownLog);
    // An empty ownProblem beside a filled ownLog means that the result was kept there.
    if (const auto ownProblem = platform::appendWhole(ownLog, line, logRules(0600), earlier))
        outcome.ownProblem = fileProblemText(*ownProblem);
    return outcome;
}

std::string resultsLine(const PassResult& result) {
    // Adds account, computer, start time and answers after the seven columns of the earlier form;
    // new columns belong here, since firstColumns serves both forms.
    return firstColumns(result) + "," + csvText(visibleText(result.account)) + "," +
           csvText(visibleText(result.host)) + "," + std::string(result.pass.started) + "," +
           csvText(answersText(result.pass.answers)) + "\r\n";
}

std::string earlierResultsLine(const PassResult& result) { return firstColumns(result) + "\r\n"; }

// Joins the entries with single spaces, escaping "%" and " " inside them so that a bare space only
// ever separates: "A", "" and "B C" become "A  B%20C", where the two spaces in a row hold the
// empty entry.
std::string answersText(std::span<const std::string> entries) {
    std::string text;
    bool first = true;
    for (const std::string& entry : entries) {
        if (!first) text += ' ';
        first = false;
        for (const char c : entry) {
            if (c == '%')
                text += "%25";
            else if (c == ' ')
                text += "%20";
            else
                text += c;
        }
    }
    return text;
}

// Undoes answersText. Any "%" not followed by 25 or 20 makes it return false, with the entries
// read so far left in the vector.
bool readAnswers(std::string_view text, std::vector<std::string>& entries) {
    entries.clear();
    // There is one entry from the start, so an empty text reads as one empty entry, not as none.
    entries.emplace_back();
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == ' ') {
            entries.emplace_back();
        } else if (c != '%') {
            // At the end of the text the substr calls below come out short, match neither code,
            // and a cut-off escape is refused.
            entries.back() += c;
        } else if (text.substr(i + 1, 2) == "25" || text.substr(i + 1, 2) == "20") {
            entries.back() += text[i + 2] == '5' ? '%' : ' ';
            i += 2;
        } else {
            return false;
        }
    }
    return true;
}

std::string csvText(std::string_view text) {
    std::string field = "\"";
    // The guard goes inside the quotes: =1 becomes "'=1", which a spreadsheet takes as text.
    if (needsGuard(text)) field += '\'';
    for (const char c : text) {
        // A quote inside the field is doubled, as CSV asks.
        if (c == '"') field += '"';
        field += c;
    }
    return field + "\"";
}

std::string_view unguardedText(std::string_view text) {
    // Takes off one apostrophe, and only where csvText would have added it: "'=1" gives "=1" and
    // "''=1" gives "'=1", while "'tis" stays whole.
    if (text.starts_with('\'') && needsGuard(text.substr(1))) text.remove_prefix(1);
    return text;
}

std::string isoTime(const std::tm& local, const std::tm& utc) {
    // The offset from the two broken-down times of one moment: they are at most a day apart.
    int days = local.tm_yday - utc.tm_yday;
    // Across a year's end the day numbers jump, so the years decide. Local 01:30 on 1 January
    // against 23:30 UTC the day before gives 1 day, and (24 + 1 - 23) * 60 = 120 minutes, written
    // +02:00.
    if (local.tm_year != utc.tm_year) days = local.tm_year > utc.tm_year ? 1 : -1;
    const int minutes = (days * 24 + local.tm_hour - utc.tm_hour) * 60 + local.tm_min - utc.tm_min;
    // The sign is printed apart from the size, because -30 minutes divided by 60 is 0 and would
    // lose it; this way it reads -00:30.
    const int away = minutes < 0 ? -minutes : minutes;
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d%c%02d:%02d", local.tm_year + 1900,
                  local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec, minutes < 0 ? '-' : '+',
                  away / 60, away % 60);
    return text;
}

// Both broken-down times must come from the same moment, since the offset is their difference.
std::string isoTime(std::time_t moment) {
    std::tm local{};
    std::tm utc{};
    localtime_r(&moment, &local);
    gmtime_r(&moment, &utc);
    return isoTime(local, utc);
}

// Expects an outcome whose class log failed, as it opens with that failure unconditionally; the
// ownLog and ownProblem fields then choose the rest.
void showLogNotice(TextScreen& screen, const LogOutcome& outcome) {
    beginNotice(screen);
    screen.printLine(notWrittenText);
    screen.printLine(visibleText(outcome.classLog));
    printReason(screen, outcome.classProblem);
    if (outcome.ownLog.empty()) {
        screen.printLine(noOwnFolderText);
    } else {
        screen.printLine(outcome.ownProblem.empty() ? keptText : notKeptText);
        screen.printLine(visibleText(outcome.ownLog));
        if (!outcome.ownProblem.empty()) printReason(screen, outcome.ownProblem);
    }
    // True in both cases where no file holds the result: no folder of the student's own, or an own
    // log that failed too.
    if (outcome.ownLog.empty() || !outcome.ownProblem.empty()) screen.printLine(keptNowhereText);
    endNotice(screen);
}

}  // namespace quiz
