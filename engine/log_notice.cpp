#include "log_notice.h"

#include <string>
#include <string_view>

#include "visible_text.h"

namespace quiz {

namespace {

// The texts of the notice after a result that the class's log did not take.
constexpr std::string_view notWrittenText = "The result was not written to the class's results log";
constexpr std::string_view keptText = "It was kept in your own results log";
constexpr std::string_view notKeptText = "Nor could it be kept in your own results log";
constexpr std::string_view noOwnFolderText = "Nor is there a folder of your own to keep it in.";
constexpr std::string_view keptNowhereText = "This result was kept nowhere.";
constexpr std::string_view reasonText = "Reason: ";
constexpr std::string_view goOnText = "Press Enter to go on";

}  // namespace

void showLogNotice(TextScreen& screen, const LogOutcome& outcome) {
    // Paths and the system's reasons come from outside: they reach the screen only in their
    // visible form, as the name does.
    if (screen.column() != 1) screen.endLine();
    screen.printLine("");
    screen.printLine(notWrittenText);
    screen.printLine(visibleText(outcome.classLog));
    screen.printLine(std::string(reasonText) + visibleText(outcome.classProblem) + ".");
    if (outcome.ownLog.empty()) {
        screen.printLine(noOwnFolderText);
    } else {
        screen.printLine(outcome.ownProblem.empty() ? keptText : notKeptText);
        screen.printLine(visibleText(outcome.ownLog));
        if (!outcome.ownProblem.empty()) screen.printLine(std::string(reasonText) + visibleText(outcome.ownProblem) + ".");
    }
    if (outcome.ownLog.empty() || !outcome.ownProblem.empty()) screen.printLine(keptNowhereText);
    screen.print(goOnText);
    screen.readLine();
}

}  // namespace quiz
