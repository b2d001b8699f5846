#include "print_notice.h"

#include <string>
#include <string_view>

#include "line_column.h"
#include "text_width.h"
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

// What the spooler said, as one row: its first line that says anything, in the visible
// form, without the blanks at its end, cut to the width of the row.
std::string spoolerRow(std::string_view message) {
    while (message.starts_with('\n') || message.starts_with('\r')) message.remove_prefix(1);
    message = message.substr(0, message.find('\n'));
    while (!message.empty() && (message.back() == '\r' || message.back() == ' ')) message.remove_suffix(1);
    const std::string visible = visibleText(message);
    std::size_t bytes = 0;
    for (int columns = 0; bytes < visible.size();) {
        const TextCharacter next = firstCharacter(std::string_view(visible).substr(bytes));
        if (columns + next.columns > lineWidth) break;
        bytes += next.bytes;
        columns += next.columns;
    }
    return visible.substr(0, bytes);
}

}  // namespace

void showPrintNotice(TextScreen& screen, const PrintOutcome& outcome) {
    // Paths and the system's reasons come from outside: they reach the screen only in their
    // visible form, as the name does.
    if (screen.column() != 1) screen.endLine();
    screen.printLine("");
    screen.printLine(std::string(notPrintedText) + visibleText(outcome.printerProblem) + ".");
    if (const std::string said = spoolerRow(outcome.spoolerMessage); !said.empty()) screen.printLine(said);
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
