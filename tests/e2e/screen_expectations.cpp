/*
 * Judges an emulated screen and answers with a gtest result, where a failure carries a dump of the
 * whole screen. showsRows does the text comparison that showsOnly and showsNameQuestion build on,
 * while the cursor, the colours and the date and time have checks of their own. Nothing here waits
 * for the program, so a caller has to let the output settle first. Rows and columns count from 1,
 * and a check stops at the first thing that differs. nameQuestionRow and showsNameQuestion walk
 * the same greeting steps and have to count rows alike.
 */
#include "screen_expectations.h"

#include <cstdio>
#include <ctime>
#include <regex>

#include "expected_output.h"
#include "line_text.h"

namespace e2e {

namespace {

::testing::AssertionResult failure(const EmulatedScreen& screen, const std::string& what) {
    return ::testing::AssertionFailure() << what << "\nThe screen shows:\n" << screen.dump();
}

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

// Formats the local date. tm_mon counts from 0 and tm_year from 1900, so month 0, day 5 and year
// 124 give 01-05-2024.
std::string today(std::time_t at) {
    std::tm local{};
    localtime_r(&at, &local);
    char text[40];
    std::snprintf(text, sizeof text, "%02d-%02d-%04d", local.tm_mon + 1, local.tm_mday, local.tm_year + 1900);
    return text;
}

}  // namespace

::testing::AssertionResult showsRows(const EmulatedScreen& screen, int firstRow, const std::vector<std::string>& rows) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int row = firstRow + static_cast<int>(i);
        // Trailing blanks of the expected text are dropped, so "? " is compared as "?". Whether
        // the blank after the question mark was printed shows only in the cursor's column, hence
        // the separate cursorAt checks.
        const std::string expected = program_table::rightTrimmed(rows[i]);
        // An expected row off the screen fails even if it is blank, and it has to be caught before
        // the row is read below.
        if (row < 1 || row > screen.rows())
            return failure(screen, "row " + std::to_string(row) + " should show " + quoted(expected) +
                                       " but lies outside the screen");
        if (screen.row(row) != expected)
            return failure(screen, "row " + std::to_string(row) + " should show\n  " + quoted(expected) +
                                       "\nbut shows\n  " + quoted(screen.row(row)));
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult showsOnly(const EmulatedScreen& screen, int firstRow, const std::vector<std::string>& rows) {
    if (auto result = showsRows(screen, firstRow, rows); !result) return result;
    for (int row = 1; row <= screen.rows(); ++row) {
        // With firstRow 2 and three rows, rows 2 to 4 were compared above, which leaves row 1 and
        // rows 5 onwards to be empty. An empty list skips nothing, so the whole screen must be
        // blank.
        if (row >= firstRow && row < firstRow + static_cast<int>(rows.size())) continue;
        if (!screen.row(row).empty())
            return failure(screen, "row " + std::to_string(row) + " should be empty but shows " +
                                       quoted(screen.row(row)));
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult cursorAt(const EmulatedScreen& screen, int row, int column) {
    const Position at = screen.cursor();
    if (at.row == row && at.column == column) return ::testing::AssertionSuccess();
    return failure(screen, "the cursor should stand at row " + std::to_string(row) + ", column " +
                               std::to_string(column));
}

::testing::AssertionResult showsColours(const EmulatedScreen& screen, Colours colours) {
    const bool redOnCyan = colours == Colours::RedOnCyan;
    for (int row = 1; row <= screen.rows(); ++row) {
        for (int column = 1; column <= screen.columns(); ++column) {
            const Cell cell = screen.cell(row, column);
            const Colour background = redOnCyan ? Colour::Cyan : Colour::Default;
            const Colour foreground = redOnCyan ? Colour::Red : Colour::Default;
            const bool blank = cell.character == ' ';
            // On cyan, the foreground of a blank is ignored because it cannot be seen: a blank in
            // the default foreground passes, a letter in it fails. With the terminal's defaults,
            // blanks must have the default foreground too.
            if (cell.background != background || ((!blank || !redOnCyan) && cell.foreground != foreground))
                return failure(screen, "the cell at row " + std::to_string(row) + ", column " +
                                           std::to_string(column) + " ('" + cell.character + "') is " +
                                           nameOf(cell.foreground) + " on " + nameOf(cell.background) +
                                           ", not " + nameOf(foreground) + " on " + nameOf(background));
        }
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult showsDateAndTime(const EmulatedScreen& screen, int dateRow) {
    // The date is checked against the clock on both sides of the wait, for runs at midnight.
    const std::time_t now = std::time(nullptr);
    const std::string date = screen.row(dateRow);
    // A screen drawn at 23:59:50 and checked at 00:00:20 still shows yesterday's date, which the
    // time 60 seconds back accepts. From 00:01:00 on, yesterday's date fails.
    if (date != today(now) && date != today(now - 60))
        return failure(screen, "row " + std::to_string(dateRow) + " should show today's date " + today(now));
    static const std::regex clock("([01][0-9]|2[0-3]):[0-5][0-9]:[0-5][0-9]");
    // The whole row has to match, so 24:00:00 or a time with text after it fails. Only the form is
    // checked, not the time against the clock.
    if (!std::regex_match(screen.row(dateRow + 1), clock))
        return failure(screen, "row " + std::to_string(dateRow + 1) + " should show the time as HH:MM:SS");
    return ::testing::AssertionSuccess();
}

// Counts rows without looking at a screen. From row 5, a line that wraps to two rows, a date and a
// time put the question on row 9; a Clear starts the count again at 1, and a Colours step takes no
// row.
int nameQuestionRow(const program_table::ProgramTable& table, int rowUnderEntry) {
    int row = rowUnderEntry;
    for (const program_table::Step& step : table.greetingSteps) {
        if (step.kind == program_table::StepKind::Clear) row = 1;
        if (step.kind == program_table::StepKind::Line)
            row += static_cast<int>(program_table::wrapped(step.text).size());
        if (step.kind == program_table::StepKind::DateLine || step.kind == program_table::StepKind::TimeLine) ++row;
    }
    return row;
}

::testing::AssertionResult showsNameQuestion(const EmulatedScreen& screen, const program_table::ProgramTable& table,
                                             int rowUnderEntry) {
    // The greeting's steps from the row under the entry, then the name question.
    int row = rowUnderEntry;
    for (const program_table::Step& step : table.greetingSteps) {
        switch (step.kind) {
        case program_table::StepKind::Clear:
            row = 1;
            break;
        case program_table::StepKind::Line:
            // A long line takes several screen rows, so each wrapped piece is compared on its own
            // row and moves the count on by one.
            for (const std::string& shown : program_table::wrapped(step.text)) {
                if (auto result = showsRows(screen, row, {shown}); !result) return result;
                ++row;
            }
            break;
        case program_table::StepKind::DateLine:
            // This checks the date row and the time row under it together, but moves on by one row
            // only. The TimeLine step that follows counts the second row and checks nothing
            // itself.
            if (auto result = showsDateAndTime(screen, row); !result) return result;
            ++row;
            break;
        case program_table::StepKind::TimeLine:
            ++row;
            break;
        case program_table::StepKind::Colours:
            break;
        }
    }
    const std::string question = table.nameQuestion + "? ";
    if (auto result = showsRows(screen, row, {question}); !result) return result;
    for (int below = row + 1; below <= screen.rows(); ++below)
        if (!screen.row(below).empty())
            return failure(screen, "row " + std::to_string(below) + " under the name question should be empty");
    // The cursor stands one column past the question and its "? ": a question of 25 characters
    // makes 27 with the marker, so column 28. This also proves the trailing blank, which showsRows
    // cannot see.
    return cursorAt(screen, row, static_cast<int>(question.size()) + 1);
}

}  // namespace e2e
