#include "print_notice.h"

#include <string>
#include <string_view>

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
    if (screen.column() != 1) screen.endLine();
    screen.printLine("");
    screen.printLine(std::string(notPrintedText) + outcome.printerProblem + ".");
    const bool saved = outcome.kind == PrintOutcome::Kind::Saved;
    screen.printLine(saved ? savedText : notSavedText);
    screen.printLine(outcome.file);
    if (!saved) {
        screen.printLine(std::string(reasonText) + outcome.fileProblem + ".");
        screen.printLine(noCopyText);
    }
    screen.print(goOnText);
    screen.readLine();
}

}  // namespace quiz
