/*
 * Tells the student what became of a result line that the class's log did not take. The strings of
 * the outcome choose the texts: an empty ownLog means there was no own log to try, and an empty
 * ownProblem beside a path means that log took the line.
 */
#include "log_notice.h"

#include <string>
#include <string_view>

#include "text_width.h"

namespace quiz {

namespace {

// The texts of the notice after a result that the class's log did not take.
constexpr std::string_view notWrittenText = "The result was not written to the class's results log";
constexpr std::string_view keptText = "It was kept in your own results log";
constexpr std::string_view notKeptText = "Nor could it be kept in your own results log";
constexpr std::string_view noOwnFolderText = "Nor is there a folder of your own to keep it in.";
constexpr std::string_view keptNowhereText = "This result was kept nowhere.";

}  // namespace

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
    // Both ways of keeping nothing meet here: no own log at all, whatever ownProblem holds, or an
    // own log that reported a problem.
    if (outcome.ownLog.empty() || !outcome.ownProblem.empty()) screen.printLine(keptNowhereText);
    endNotice(screen);
}

}  // namespace quiz
