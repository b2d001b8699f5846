#include "print_notice.h"

#include <string>
#include <string_view>

#include "visible_text.h"

namespace quiz {

namespace {

// The texts of the notice after a copy that the printer did not take.
constexpr std::string_view notPrintedText = "The printer did not take this copy: ";
constexpr std::string_view savedText = "It was saved in the file";
constexpr std::string_view notSavedText = "Nor could it be saved in the file";
constexpr std::string_view reasonText = "Reason: ";
constexpr std::string_view noCopyText = "There is no copy of this test.";
constexpr std::string_view goOnText = "Press Enter to go on";

}  // namespace

void showPrintNotice(TextScreen& screen, const PrintOutcome& outcome) {
    // Paths and the system's reasons come from outside: they reach the screen only in their
    // visible form, as the name does.
    if (screen.column() != 1) screen.endLine();
    screen.printLine("");
    screen.printLine(std::string(notPrintedText) + visibleText(outcome.printerProblem) + ".");
    for (const CopyFileTry& file : outcome.files) {
        screen.printLine(file.problem.empty() ? savedText : notSavedText);
        screen.printLine(visibleText(file.file));
        if (!file.problem.empty()) screen.printLine(std::string(reasonText) + visibleText(file.problem) + ".");
    }
    if (outcome.kind == PrintOutcome::Kind::Lost) screen.printLine(noCopyText);
    screen.print(goOnText);
    screen.readLine();
}

}  // namespace quiz
